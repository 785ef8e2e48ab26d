// Which window the student works in, and how large it is.
#pragma once

namespace windows {

// F6: the next visible window becomes active; only the two windows concerned
// are drawn again.
void NextWindow();
// Shift-F6: the previous visible window.
void PreviousWindow();
// F5: swaps the active window's place with its alternate place; draws
// nothing (the caller runs RedrawWorkArea).
void ZoomWindow();
// F3: shows window 6 again and makes it active.
void OpenPresentation();
// Alt-F3: hides window 6 and makes window 1 active.
void ClosePresentation();

}  // namespace windows
