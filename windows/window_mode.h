// Ctrl-F5: moving and resizing the active window one cell per key. A step
// writes only the cells that change; the cells it uncovers are recomputed
// from the other windows' records and buffers, never from a saved screen.
#pragma once

#include <cstdint>

namespace windows {

// The one-cell strip beside a window that RepaintStrip works on: the column
// x2 + 1, the column x1 - 1, the row y2 + 1 or the row y1 - 1.
enum class StripSide : uint8_t { Right, Left, Below, Above };

// One cell as DrawWindow draws it: the CP437 byte, the text colour and the
// background colour (colour numbers as in a ColourSet).
struct WindowCell {
  uint8_t ch = ' ';
  uint8_t texte = 15;
  uint8_t background = 0;
  bool operator==(const WindowCell&) const = default;
};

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

// HOOKS for F1 (the help pages) and F10 (the menu) inside the mode. Empty
// until those commands exist; while empty the two keys are ignored. Once
// bound, the mode rewrites its hint line after either of them and redraws
// the work band after the help.
extern void (*ManageWindowHelp)();
extern void (*ManageWindowMenu)();

// The Ctrl-F5 mode: writes its hint line and runs keys until Esc. Nothing is
// redrawn on leaving; the caller rewrites its own hint line.
void ManageWindow();

}  // namespace windows
