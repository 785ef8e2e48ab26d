// The diff renderer behind TerminalFlush: from what the terminal shows to what
// the screen model holds, the shortest byte string we can find (cursor moves,
// colour changes, UTF-8 glyphs). Pure, so that it is tested without a terminal.
#pragma once

#include <cstdint>
#include <string>

#include "console/crt.h"

namespace console {

// What we know of the terminal between two renders.
struct RenderState {
  // Terminal cursor, 0-based, in screen cells; -1 when unknown. col ==
  // kScreenWidth means "just wrote the last column": the terminal may hold a
  // pending wrap there, so only a carriage return or an absolute move is safe.
  int row = -1;
  int col = -1;
  // The PC attribute the terminal's current SGR draws with; -1 when unknown.
  int attr = -1;
  bool cursorShown = false;
};

struct RenderStyle {
  bool trueColor = false;   // exact VGA palette with 38;2 / 48;2
  bool boldBright = false;  // bright text as bold + 30-37 (the Linux console)
};

// Appends to out what brings the terminal from shown to wanted (both
// kScreenWidth * kScreenHeight cells, row by row; shown == nullptr repaints
// every cell), then puts the cursor on (cursorX, cursorY) (1-based screen
// coordinates) and shows it. Updates st. Returns the UTF-8 bytes of the glyphs
// of the cells that changed.
uint64_t RenderDiff(const Cell* shown, const Cell* wanted, int cursorX, int cursorY,
                    RenderState& st, const RenderStyle& style, std::string& out);

// The character a CP437 byte is drawn as (0 and 255 as a plain space).
char32_t GlyphOf(uint8_t ch);

}  // namespace console
