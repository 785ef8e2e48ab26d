// What the tool commands work on: the algorithm file and the last command run.
#pragma once

#include <string>

namespace tools {

// The algorithm file the tool commands work on (CP437).
extern std::string CurrentFile;
// Set while CurrentFile is not a file that the file-name prompt confirmed.
extern bool NoCurrentFile;
// "E", "A", "X", "S", or a blank before any tool command; "S" allows the trace.
extern char LastAction;

}  // namespace tools
