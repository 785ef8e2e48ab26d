/*
 * Holds the shared working state; a file counts as chosen only when NoCurrentFile is false and
 * CurrentFile is non-empty.
 */
#include "state/work_state.h"

namespace state {

std::string CurrentFile;
bool NoCurrentFile = true;
char LastAction = ' ';
ToolOptionSet ToolOptions;
std::string FileListDir;

void SetDefaultToolOptions() { ToolOptions = ToolOptionSet{"4", "OUI", "OUI", "3"}; }

bool NameNeeded() { return NoCurrentFile || CurrentFile.empty(); }

}  // namespace state
