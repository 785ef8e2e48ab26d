// Placeholder until the directory services land.
#include "console/directory.h"

namespace console {
bool MatchMask(std::string_view, std::string_view) { return false; }
std::vector<std::string> ListFiles(std::string_view, std::string_view) { return {}; }
std::string CurrentDirectory() { return "/"; }
std::string ExpandPath(std::string_view path) { return std::string(path); }
}  // namespace console
