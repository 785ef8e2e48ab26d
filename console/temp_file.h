// A private scratch file of the program's own, outside the course folder.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Creates an empty file readable by its owner only, in TMPDIR (or /tmp),
// its name starting with `stem`; returns its path, or "" when none could be
// made. The caller deletes it.
std::string CreatePrivateFile(std::string_view stem);

}  // namespace console
