// The steps of the Ctrl-F5 mode: moving and resizing the active window one
// cell per key. A step writes only the cells that change; the cells it
// uncovers are recomputed from the other windows' records and buffers, never
// from a saved screen.
#pragma once

#include <cstdint>

#include "windows/window_table.h"

namespace windows {

// The one-cell strip beside a window that RepaintStrip works on: the column
// x2 + 1, the column x1 - 1, the row y2 + 1 or the row y1 - 1.
enum class StripSide : uint8_t { Right, Left, Below, Above };

// What DrawWindow shows at work-band cell (x, y) when it draws window m as
// an inactive window: single frame, number and title, text on fond, no bar,
// no line counter. A cell outside m's frame is a black blank.
WindowCell InactiveCell(int m, int x, int y);

// The steps, each on window n (the active window). direction is the
// SwitchDirection that orders the repainting of the cells left behind.
void GrowWidth(int n);                          // Right
void ShrinkWidth(int n, uint8_t direction);     // Left; at the narrowest, moves left
void GrowHeight(int n);                         // Down
void ShrinkHeight(int n, uint8_t direction);    // Up; at the shortest, moves up
void MoveWindowRight(int n, uint8_t direction); // Ctrl-Right
void MoveWindowLeft(int n, uint8_t direction);  // Ctrl-Left
void MoveWindowUp(int n, uint8_t direction);    // Ctrl-PgUp
void MoveWindowDown(int n, uint8_t direction);  // Ctrl-PgDn

// Repaints, for window m drawn inactive, the cells of the strip on one side
// of window n (its current geometry) that lie inside m.
void RepaintStrip(int n, int m, StripSide side);

}  // namespace windows
