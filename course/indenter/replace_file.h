// Replacing the algorithm file by its arranged text without ever leaving it
// half written: the new text goes to a file beside it, reaches the disk, and
// only then takes the file's name; the former text stays as the ".BAK" file.
#pragma once

#include <string>
#include <string_view>

namespace indenter {

// ESSAI.ALG -> ESSAI.BAK, ESSAI -> ESSAI.BAK (the extension replaced, the
// directory kept); a file of that name in another case is reused.
std::string BackupPath(const std::string& path);

struct ReplaceResult {
  bool ok = false;
  int error = 0;       // errno of the step that failed
  std::string step;    // what failed, in French: "écrire le nouveau texte", ...
};

// Writes newText as the file at path (which exists, as a regular file) and
// oldText as its backup. A symbolic link is followed: its target is arranged,
// its backup beside it, and the link stays. A file with several hard links
// is rewritten in place, after its backup, so that all its names see the
// new text. On failure the file at path is as it was.
ReplaceResult ReplaceFile(const std::string& path, std::string_view oldText,
                          std::string_view newText);

}  // namespace indenter
