// Ctrl-F5: the window mode, in which the arrows resize the active window and
// Ctrl with the arrows moves it, one cell per key.
#pragma once

#include "modes/window_keys.h"

namespace modes {

// Writes the mode's hint line and runs keys until Esc, or F10: then the
// caller opens the menu and enters the mode again. Nothing is redrawn on
// leaving; the caller rewrites its own hint line.
ModeEnd ManageWindow();

}  // namespace modes
