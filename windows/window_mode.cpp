#include "windows/window_mode.h"

#include <string>

#include "console/crt.h"
#include "screen/bands.h"
#include "windows/window_table.h"

namespace windows {

namespace {

// The limits of a window's place in the work band. Column 80 never belongs
// to a window, so that nothing is ever written into the band's last cell.
constexpr int kLeftmost = 1;
constexpr int kRightmost = 79;
constexpr int kTopmost = 1;
constexpr int kBottommost = 23;
constexpr int kNarrowest = 8;  // x2 - x1: 7 interior columns
constexpr int kShortest = 3;   // y2 - y1: 2 interior rows

// Blanks left on bare background get the colours RedrawWorkArea clears the
// band with, so that a step and a full redraw leave the very same cells.
constexpr uint8_t kBareText = 15;
constexpr uint8_t kBareBackground = 0;

bool IsWindow(int n) { return n >= 1 && n <= kWindowSlots; }

const FrameSet& FrameOf(const WindowRecord& w) { return FrameFor(w.active); }

void Put(int x, int y, uint8_t ch, uint8_t texte, uint8_t background) {
  console::TextColor(texte);
  console::TextBackground(background);
  console::GotoXY(x, y);
  console::WriteChar(ch);
}

void PutBare(int x, int y) { Put(x, y, ' ', kBareText, kBareBackground); }

// The bar lies where DrawWindow puts it: on the bar row of an active window
// (and only where that row shows a line), so that a step and a full redraw
// never differ.
bool BarOn(const WindowRecord& w, int i) { return w.active == 1 && w.barRow == i; }

// The bottom frame line of window w on row y.
void WriteBottomFrame(const WindowRecord& w, int y) {
  const FrameSet& f = FrameOf(w);
  const ColourSet& c = w.colours;
  Put(w.x1, y, f.bottomLeft, c.texte, c.contour);
  for (int x = w.x1 + 1; x <= w.x2 - 1; ++x) Put(x, y, f.horizontal, c.texte, c.contour);
  Put(w.x2, y, f.bottomRight, c.texte, c.contour);
}

// The line counter on row y, as DrawWindow writes it: only an active window
// has one.
void WriteActiveCounter(const WindowRecord& w, int y) {
  if (w.active != 1) return;
  console::TextColor(w.colours.texte);
  console::TextBackground(w.colours.contour);
  windows::WriteLineCounter(w, y);
}

int NextNumber(int m) { return m >= WindowCount ? 1 : m + 1; }
int PreviousNumber(int m) { return m <= 1 ? WindowCount : m - 1; }

// The other visible windows, in the order of SwitchDirection whatever the
// real stacking on the screen: a later window covers an earlier one.
void RepaintOthers(int n, uint8_t direction, StripSide side) {
  int m = n;
  for (int k = 1; k < WindowCount; ++k) {
    m = direction == 1 ? NextNumber(m) : PreviousNumber(m);
    if (m != n && IsWindow(m) && WindowTable[m].visible) RepaintStrip(n, m, side);
  }
}

void BlankColumn(int x, int fromY, int toY) {
  for (int y = fromY; y <= toY; ++y) PutBare(x, y);
}

void BlankRow(int y, int fromX, int toX) {
  for (int x = fromX; x <= toX; ++x) PutBare(x, y);
}

// A move by one cell (dx or dy is 1 or -1): the edge the window leaves becomes
// bare background, the window is drawn at its new place, and the strip it left
// is repainted from the windows under it.
void MoveBy(int n, uint8_t direction, int dx, int dy) {
  WindowRecord& w = WindowTable[n];
  screen::SelectBand(screen::WorkBand);
  StripSide left;
  if (dx > 0) {
    BlankColumn(w.x1, w.y1, w.y2);
    left = StripSide::Left;
  } else if (dx < 0) {
    BlankColumn(w.x2, w.y1, w.y2);
    left = StripSide::Right;
  } else if (dy < 0) {
    BlankRow(w.y2, w.x1, w.x2);
    left = StripSide::Below;
  } else {
    BlankRow(w.y1, w.x1, w.x2);
    left = StripSide::Above;
  }
  DrawWindow(n, static_cast<uint8_t>(w.x1 + dx), static_cast<uint8_t>(w.y1 + dy),
             static_cast<uint8_t>(w.x2 + dx), static_cast<uint8_t>(w.y2 + dy), w.active,
             w.colours);
  RepaintOthers(n, direction, left);
}

}  // namespace

WindowCell InactiveCell(int m, int x, int y) {
  if (!IsWindow(m)) return WindowCell{};
  const WindowRecord& w = WindowTable[m];
  if (x < w.x1 || x > w.x2 || y < w.y1 || y > w.y2) return WindowCell{};
  const ColourSet& c = w.colours;
  const bool left = x == w.x1, right = x == w.x2, top = y == w.y1, bottom = y == w.y2;
  if (!left && !right && !top && !bottom)
    return InteriorCell(w, y - w.y1, x - w.x1, false);

  const FrameSet& single = FrameFor(0);
  uint8_t ch = single.vertical;
  if (top) ch = left ? single.topLeft : right ? single.topRight : single.horizontal;
  else if (bottom) ch = left ? single.bottomLeft : right ? single.bottomRight : single.horizontal;
  if (top && x > w.x1) {
    // DrawWindow writes the number, a blank and the cut title last, over
    // the top line.
    const int titleChars = Min(w.x2 - w.x1 - 3, static_cast<int32_t>(w.title.size()));
    std::string label = std::to_string(m) + ' ';
    if (titleChars >= 1) label += w.title.substr(0, titleChars);
    const int k = x - (w.x1 + 1);
    if (k < static_cast<int>(label.size())) ch = static_cast<uint8_t>(label[k]);
  }
  return WindowCell{ch, c.texte, c.contour};
}

void RepaintStrip(int n, int m, StripSide side) {
  if (!IsWindow(n) || !IsWindow(m)) return;
  const WindowRecord& a = WindowTable[n];
  const WindowRecord& o = WindowTable[m];
  screen::SelectBand(screen::WorkBand);
  auto paint = [m](int x, int y) {
    const WindowCell cell = InactiveCell(m, x, y);
    Put(x, y, cell.ch, cell.texte, cell.background);
  };
  if (side == StripSide::Right || side == StripSide::Left) {
    const int x = side == StripSide::Right ? a.x2 + 1 : a.x1 - 1;
    if (x < o.x1 || x > o.x2) return;
    for (int y = Max(a.y1, o.y1); y <= Min(a.y2, o.y2); ++y) paint(x, y);
  } else {
    const int y = side == StripSide::Below ? a.y2 + 1 : a.y1 - 1;
    if (y < o.y1 || y > o.y2) return;
    for (int x = Max(a.x1, o.x1); x <= Min(a.x2, o.x2); ++x) paint(x, y);
  }
}

void GrowWidth(int n) {
  if (!IsWindow(n)) return;
  WindowRecord& w = WindowTable[n];
  if (w.x2 >= kRightmost) return;
  const FrameSet& f = FrameOf(w);
  const ColourSet c = w.colours;
  const int x1 = w.x1, y1 = w.y1, x2 = w.x2, y2 = w.y2;
  screen::SelectBand(screen::WorkBand);

  Put(x2, y1, f.horizontal, c.texte, c.contour);
  Put(x2 + 1, y1, f.topRight, c.texte, c.contour);
  for (int i = 1; i <= y2 - y1 - 1; ++i) {
    const WindowCell cell = InteriorCell(w, i, x2 - x1, BarOn(w, i));
    Put(x2, y1 + i, cell.ch, cell.texte, cell.background);
    Put(x2 + 1, y1 + i, f.vertical, c.texte, c.contour);
  }
  Put(x2, y2, f.horizontal, c.texte, c.contour);
  Put(x2 + 1, y2, f.bottomRight, c.texte, c.contour);
  // Each widening uncovers one more character of a cut title, in the column
  // of the old corner.
  if (static_cast<int>(w.title.size()) > x2 - x1 - 3)
    Put(x2, y1, static_cast<uint8_t>(w.title[x2 - x1 - 3]), c.texte, c.contour);
  w.x2 = static_cast<uint8_t>(x2 + 1);
}

void ShrinkWidth(int n, uint8_t direction) {
  if (!IsWindow(n)) return;
  WindowRecord& w = WindowTable[n];
  if (w.x2 - w.x1 <= kNarrowest) {
    MoveWindowLeft(n, direction);
    return;
  }
  const FrameSet& f = FrameOf(w);
  const ColourSet c = w.colours;
  const int y1 = w.y1, x2 = w.x2, y2 = w.y2;
  screen::SelectBand(screen::WorkBand);

  for (int y = y1; y <= y2; ++y) {
    PutBare(x2 - 1, y);
    PutBare(x2, y);
    const uint8_t ch = y == y1 ? f.topRight : y == y2 ? f.bottomRight : f.vertical;
    Put(x2 - 1, y, ch, c.texte, c.contour);
  }
  w.x2 = static_cast<uint8_t>(x2 - 1);
  RepaintOthers(n, direction, StripSide::Right);
}

void GrowHeight(int n) {
  if (!IsWindow(n)) return;
  WindowRecord& w = WindowTable[n];
  if (w.y2 >= kBottommost) return;
  const FrameSet& f = FrameOf(w);
  const ColourSet c = w.colours;
  const int y2 = w.y2;
  screen::SelectBand(screen::WorkBand);

  // The old bottom row becomes the last interior row; the bar stays where
  // it was, above it.
  Put(w.x1, y2, f.vertical, c.texte, c.contour);
  WriteInteriorRow(w, y2 - w.y1, BarOn(w, y2 - w.y1));
  Put(w.x2, y2, f.vertical, c.texte, c.contour);
  WriteBottomFrame(w, y2 + 1);
  WriteActiveCounter(w, y2 + 1);
  w.y2 = static_cast<uint8_t>(y2 + 1);
}

void ShrinkHeight(int n, uint8_t direction) {
  if (!IsWindow(n)) return;
  WindowRecord& w = WindowTable[n];
  if (w.y2 - w.y1 <= kShortest) {
    MoveWindowUp(n, direction);
    return;
  }
  const int y1 = w.y1, y2 = w.y2;
  screen::SelectBand(screen::WorkBand);

  BlankRow(y2, w.x1, w.x2);
  WriteBottomFrame(w, y2 - 1);
  // The bar was on the row that has just become frame: it goes up onto the
  // line above, and the counter follows it.
  if (w.barRow == y2 - y1 - 1) {
    --w.barRow;
    --w.lineNumber;
    WriteInteriorRow(w, w.barRow, BarOn(w, w.barRow));
  }
  w.y2 = static_cast<uint8_t>(y2 - 1);
  RepaintOthers(n, direction, StripSide::Below);
  WriteActiveCounter(w, w.y2);
}

void MoveWindowRight(int n, uint8_t direction) {
  if (IsWindow(n) && WindowTable[n].x2 < kRightmost) MoveBy(n, direction, 1, 0);
}

void MoveWindowLeft(int n, uint8_t direction) {
  if (IsWindow(n) && WindowTable[n].x1 > kLeftmost) MoveBy(n, direction, -1, 0);
}

void MoveWindowUp(int n, uint8_t direction) {
  if (IsWindow(n) && WindowTable[n].y1 > kTopmost) MoveBy(n, direction, 0, -1);
}

void MoveWindowDown(int n, uint8_t direction) {
  if (IsWindow(n) && WindowTable[n].y2 < kBottommost) MoveBy(n, direction, 0, 1);
}

}  // namespace windows
