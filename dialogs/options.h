// The options passed to the course programs.
#pragma once

#include <string>

namespace dialogs {

// Four short strings of at most 3 characters, in this order.
struct ToolOptionSet {
  std::string retrait;        // indentation step
  std::string traceComplete;  // full trace
  std::string majuscules;     // keywords in upper case
  std::string limiteBoucles;  // loop limit
};

extern ToolOptionSet ToolOptions;

// "4", "OUI", "OUI", "3".
void SetDefaultToolOptions();

}  // namespace dialogs
