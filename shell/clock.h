// F7: the time in a box at the top right of the work band, until a key.
#pragma once

namespace shell {

void ShowClock();

}  // namespace shell
