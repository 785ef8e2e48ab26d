// The directory services: masks, listings and path expansion. Paths use "/";
// names are returned as the shell holds them (CP437, see FileLineToCp437).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// "*" and "?" wildcards, letters compared without regard to case.
bool MatchMask(std::string_view name, std::string_view mask);

// The regular files of dir (a directory path, "" for the current one) whose
// names match the mask; hidden names (starting with ".") and directories are
// left out. Sorted by byte codes.
std::vector<std::string> ListFiles(std::string_view dir, std::string_view mask);

// The current directory, absolute, ending with "/".
std::string CurrentDirectory();

// An absolute path: a relative path starts from the current directory; "."
// and ".." components are resolved by the text of the path. A final "/" is
// kept. A "\" counts as "/".
std::string ExpandPath(std::string_view path);

}  // namespace console
