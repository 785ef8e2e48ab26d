// The list of algorithm files shown in window 5.
#pragma once

#include <string>
#include <string_view>

namespace dialogs {

// The mask last typed in the mask prompt; empty at start.
extern std::string FileMask;

// Lists the regular files that match the mask (a directory part is allowed;
// a mask without "." names a directory, whose "*.alg" files are listed) into
// "Fichiers.Vtn", one name a line, sorted by byte codes. Sets notFound when
// nothing matched and directory to the expanded directory of the mask.
// Returns false when "Fichiers.Vtn" could not be written.
bool BuildFileList(std::string_view mask, bool& notFound, std::string& directory);

// The mask prompt: edits FileMask in place (emptied first); cancelled is set
// unless the student leaves with Enter. "*" may be typed, "?" not.
void AskMask(bool& cancelled);

// Masque: a new mask, and window 5 lists what it matches. Nothing matched:
// error 9, and the former list, its directory (FileListDir) and CurrentFile stay. Otherwise
// CurrentFile is emptied so that the next tool command asks for a name.
// fromMenu writes the hint line the menu's closing steps expect.
void MaskCommand(bool fromMenu);

}  // namespace dialogs
