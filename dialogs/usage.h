// The usage window: window 7, showing the shipped text "usage1.txt" over the
// whole work band, to be scrolled and printed.
#pragma once

namespace dialogs {

// Loads window 7 afresh (top of the text, counter 1), draws it and reads keys
// until Esc: Alt-I prints the text, the nine scrolling keys move it, every
// other key does nothing. Gives the buffer back at the end and leaves the
// window's last picture on the screen. Expects ActiveWindow to be 7.
void ShowUsage();

// Alt-U and the menu's U: window 7 made active for ShowUsage, then the window
// that was active before. The caller repaints, or not.
void UsageCommand();

}  // namespace dialogs
