/*
 * Holds the tool state's starting values: no file confirmed, blank action.
 */
#include "tools/tool_state.h"

namespace tools {

std::string CurrentFile;
bool NoCurrentFile = true;
char LastAction = ' ';

}  // namespace tools
