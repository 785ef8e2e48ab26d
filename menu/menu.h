// F10: the menu of the shell's commands, one letter each, in a small box at
// the top left of the screen.
#pragma once

#include <cstdint>

namespace menu {

// Draws the box (with the Trace item after a simulation), reads letters in
// either case and carries out the chosen command; returns the key that
// closed the menu (upper-cased). U, a T that is not allowed and any other key
// leave it waiting, undrawn.
uint8_t ChooseFromMenu();

// The menu: its hint line, the choice, then the title line and the work area
// repainted; after the options it opens again.
void RunMenu();

}  // namespace menu
