// F7: the time in a box at the top right of the work band, until a key.
#pragma once

namespace modes {

void ShowClock();

}  // namespace modes
