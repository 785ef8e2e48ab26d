// F8: the colour mode, in which a letter chooses one of the four colours of
// the active window and the up and down arrows step it.
#pragma once

#include "modes/window_keys.h"

namespace modes {

// Writes the mode's hint line and runs keys until Esc, or F10: then the
// caller opens the menu and enters the mode again, the selection ended.
// Nothing is redrawn on leaving; the caller rewrites its own hint line.
ModeEnd CustomiseColours();

}  // namespace modes
