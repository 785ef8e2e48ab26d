// The options passed to the course programs, and the dialog that sets them.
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

// The options box over columns 18-70, rows 10-22 of the screen: arrows move
// between the options, Space steps the value under the cursor, Enter stores
// the four values shown in ToolOptions, Esc leaves it as it was. Every opening
// shows the first value of each option, not the current ones. Leaves the text
// window set to the box; the caller repaints.
void EditOptions();

}  // namespace dialogs
