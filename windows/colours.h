// F8: the four colours of the active window, stepped through 0-255.
#pragma once

namespace windows {

// The colour mode: C, F, T or B chooses a member, Up and Down step it and
// redraw the window; Esc ends the mode.
void CustomiseColours();

}  // namespace windows
