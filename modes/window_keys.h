// The window keys that several modes read: the presentation window, zoom,
// switching, the clock, the help, the colour and window modes, and the nine
// scrolling keys. Each key stands for the same operation wherever it is read;
// each mode says which of them it takes and what it does after each one.
#pragma once

#include <cstdint>
#include <span>

#include "screen/bands.h"

namespace modes {

enum class WindowKey : uint8_t {
  Presentation,       // F3: OpenPresentation
  ClosePresentation,  // Alt-F3: ClosePresentation
  Zoom,               // F5: ZoomWindow
  Next,               // F6: NextWindow
  Previous,           // Shift-F6: PreviousWindow
  Clock,              // F7: ShowClock
  Help,               // F1: ShowHelp
  Colours,            // F8: the colour mode
  WindowMode,         // Ctrl-F5: the window mode
  // The scrolling operations on the active window.
  Home,       // ScrollHome
  LineUp,     // ScrollLineUp
  PageUp,     // ScrollPageUp
  Left,       // ScrollLeft
  Right,      // ScrollRight
  End,        // ScrollEnd
  LineDown,   // ScrollLineDown
  PageDown,   // ScrollPageDown, keepBar false
  ColumnOne,  // ScrollColumnOne
};

// What a mode does after the key's operation.
enum class Follow : uint8_t {
  None,
  Redraw,       // RedrawWorkArea
  Hints,        // the mode's own hint line
  RedrawHints,  // RedrawWorkArea, then the hint line
  HintsRedraw,  // the hint line, then RedrawWorkArea
};

struct KeyUse {
  WindowKey key;
  Follow follow;
};

enum class KeyResult : uint8_t {
  NotTaken,    // the key is none of the mode's window keys
  Done,        // operation and follow-up performed
  MenuWanted,  // F10 inside the colour or window mode that this key entered:
               // the caller opens the menu if it can, then gives the same
               // key again to go back into that mode
};

// How the colour mode and the window mode end: Esc, or F10, after which the
// caller opens the menu if it can and enters the mode again.
enum class ModeEnd : uint8_t { Esc, Menu };

// The scan code of a window key.
uint8_t ScanOf(WindowKey key);

// Performs the scan code's window key when `keys` holds it, with its
// follow-up, `hints` being the caller's hint line.
KeyResult HandleWindowKey(uint8_t scan, std::span<const KeyUse> keys, screen::HintContext hints);

}  // namespace modes
