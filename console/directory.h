// The directory services: masks, listings and path expansion. Paths use "/";
// names are returned as the shell holds them (CP437, see FileLineToCp437).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// "*" and "?" wildcards, ASCII letters compared without regard to case; name
// and mask are CP437. As on DOS, a mask ending in ".*" also takes a name
// without any point ("*.*" is every file, "ESSAI.*" takes ESSAI).
bool MatchMask(std::string_view name, std::string_view mask);

// The regular files of dir (a directory path, "" for the current one) whose
// names match the mask; hidden names (starting with "."), names holding a
// control character (bytes 1 to 31 and 127) and directories are left out, a
// symbolic link counts by what it points to. Names in shell form,
// sorted by byte codes; a directory that cannot be read gives no names.
std::vector<std::string> ListFiles(std::string_view dir, std::string_view mask);

// The current directory, absolute, ending with "/", in shell form.
std::string CurrentDirectory();

// An absolute path: a relative path starts from the current directory; "."
// and ".." components are resolved by the text of the path ("/.." is "/").
// A "\" counts as "/", repeated "/" count as one. A final "/" is kept, and a
// path ending in "." or ".." names a directory, so it ends with "/" too.
std::string ExpandPath(std::string_view path);

// The directory of the running program (as on disk, without a final "/"),
// or "" when the system does not say.
std::string ExecutableDir();

}  // namespace console
