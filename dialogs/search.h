// The search in the file of the active window: Alt-R asks for a text and
// shows its first occurrence, Ctrl-L the next one.
#pragma once

#include <cstdint>
#include <string>

namespace dialogs {

// The text and the window of the last search, read by Ctrl-L; SearchWindow 0
// means that no search has been made.
extern std::string SearchString;
extern uint8_t SearchWindow;
// The file line of the last match, or of the last line read when there was
// none.
extern int32_t FoundLine;

// The prompt: empties text, then edits it (25 characters, typing
// overwrites); cancelled is false only after Enter, an empty text included.
// After Esc the text is empty. The box stays on the screen.
void AskSearchText(std::string& text, bool& cancelled);

// Reads the searched file until a line holds pattern (case told apart; an
// empty pattern is in no line), adding 1 to line for every line read. With
// restart the file is opened afresh at its first line; without, the search
// reads on after the last line read. The file stays open.
void SearchText(bool restart, const std::string& pattern, int32_t& line, bool& found);

// Alt-R: a new search from the top of the active window's file.
void StartSearch();
// Ctrl-L: the next occurrence in the window of the last Alt-R.
void RepeatSearch();

// Closes the searched file (start-up and tests).
void ResetSearch();

}  // namespace dialogs
