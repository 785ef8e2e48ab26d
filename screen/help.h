// F1: the two help pages, drawn over the whole screen below the title line.
// Page 1 lists the keys of the environment, page 2 the shortcuts of the tool
// commands.
#pragma once

namespace screen {

// Shows page 1 and reads keys until Esc: S (or s) on page 1 turns to page 2,
// P (or p) on page 2 back to page 1, every other key is ignored. The screen
// is left as the help drew it and the whole screen is the text window; the
// caller repaints the work band and its hint line.
void ShowHelp();

}  // namespace screen
