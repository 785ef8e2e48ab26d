// The steps of the F8 mode: the four colours of the active window, each
// stepped through 0-255.
#pragma once

#include <cstdint>

#include "windows/window_table.h"

namespace windows {

// The member of c that a letter chooses (C contour, F fond, T texte, B barre,
// in either case), or nullptr for any other key.
uint8_t* ColourMember(ColourSet& c, uint8_t letter);

// The member chosen by `letter` of the active window's colours one step up
// (255 wraps to 0) or down (0 wraps to 255), then the window drawn again in
// its new colours. A letter that names no member changes nothing.
void StepColour(uint8_t letter, bool up);

}  // namespace windows
