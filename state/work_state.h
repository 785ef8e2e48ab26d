// The working state that the tool commands, the dialogs, the stepper and the
// menu all read and change: which algorithm file the course programs work
// on, what the last of them was, the options they get, and where the names
// of the file list lie.
#pragma once

#include <string>

namespace state {

// The algorithm file the tool commands work on (CP437).
extern std::string CurrentFile;
// Set while CurrentFile is not a file that the file-name prompt confirmed.
extern bool NoCurrentFile;
// "E", "A", "X", "S", or a blank before any tool command; "S" allows the trace.
extern char LastAction;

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

// The absolute directory of the names listed in window 5, ending with "/";
// empty until a list is built.
extern std::string FileListDir;

// No file chosen yet: the commands that need one ask for it.
bool NameNeeded();

}  // namespace state
