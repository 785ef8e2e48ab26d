// Imprimer: the algorithm file, or the file of a window chosen by its number,
// sent to the printer line by line.
#pragma once

#include <string_view>

namespace dialogs {

// The window-number prompt. Sets NoCurrentFile, then each digit 1 to 7 makes
// that window's file CurrentFile (window 7's name is empty until the usage
// window has been opened). Enter clears NoCurrentFile when CurrentFile names
// a file; Esc leaves it set, CurrentFile keeping a choice made before it.
void AskWindowNumber();

// Sends the file to the printer, each line as the line reader gives it (at
// most 255 characters) with CR LF, and nothing else. The first failure stops
// the job and shows error 7 once; the lines sent stay sent. An empty file
// sends nothing. A file that cannot be opened is said on the error line.
void PrintFile(std::string_view name);

// The Imprimer command: from the main loop it prints CurrentFile at once when
// a file is chosen and asks for a window otherwise; from the menu it always
// asks. The caller repaints.
void PrintCommand(bool fromMenu);

}  // namespace dialogs
