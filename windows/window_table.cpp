/*
 * Holds the shared window table and paints windows into the work band through the console cursor
 * and colours. Drawing also writes state: DrawWindow stores geometry, active flag and colours in
 * the record, then paints the frame, interior rows, title and counter from it. Interior cells come
 * from InteriorCell, which reads the window's buffer and falls back to blanks. The small setters
 * change records without painting, so a caller must redraw for their effect to show. Overlap is
 * settled by drawing order alone, later windows covering earlier ones.
 */
#include "windows/window_table.h"

#include <string>

#include "console/crt.h"
#include "screen/bands.h"

namespace windows {

std::array<WindowRecord, kWindowSlots + 1> WindowTable;
uint8_t WindowCount = 6;
uint8_t ActiveWindow = 6;
uint8_t SwitchDirection = 1;

namespace {

// Indexed directly by window number; row 0 is what InitialLayoutOf returns for a number outside 1
// to 7.
const InitialLayout kInitial[kWindowSlots + 1] = {
    {"", "", 1, 1, 79, 23, 0, {0, 0, 0, 0}},
    {"Algorithme.Vtn", "Algorithme", 1, 1, 60, 10, 0, {7, 3, 15, 2}},
    {"Donnees.Vtn", "Données", 61, 1, 79, 10, 0, {8, 4, 15, 2}},
    {"Resultats.Vtn", "Résultats", 61, 11, 79, 23, 0, {9, 5, 15, 2}},
    {"Simulation.Vtn", "Simulation", 1, 11, 60, 23, 0, {10, 9, 15, 2}},
    {"Fichiers.Vtn", "Fichiers", 61, 1, 79, 23, 0, {14, 15, 1, 14}},
    {"Guide12.Txt", "VORTELIAN I", 18, 5, 70, 20, 1, {11, 4, 14, 0}},
    {"usage1.txt", "Utilisation", 1, 1, 79, 23, 1, {4, 15, 1, 15}},
};

constexpr FrameSet kSingle{218, 196, 191, 179, 192, 217};
constexpr FrameSet kDouble{201, 205, 187, 186, 200, 188};

void WriteRepeated(uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) console::WriteChar(ch);
}

}  // namespace

// Any non-zero value gives the double frame, whereas DrawWindow shows the bar and the counter only
// when the flag is exactly 1.
const FrameSet& FrameFor(uint8_t active) { return active == 0 ? kSingle : kDouble; }

const InitialLayout& InitialLayoutOf(int n) {
  return kInitial[(n >= 1 && n <= kWindowSlots) ? n : 0];
}

// Assigning a fresh record also frees the old one's buffer, since the record owns it.
void ResetWindowTable() {
  for (auto& w : WindowTable) w = WindowRecord{};
  WindowCount = 6;
  ActiveWindow = 6;
  SwitchDirection = 1;
}

void MakeActive(uint8_t n) {
  if (n < 1 || n > kWindowSlots) return;
  // The old flag is cleared before the new one is set, so calling this for the window that is
  // already active leaves it active.
  WindowTable[ActiveWindow].active = 0;
  WindowTable[n].active = 1;
  ActiveWindow = n;
}

void Deactivate(uint8_t n) {
  if (n >= 1 && n <= kWindowSlots) WindowTable[n].active = 0;
}

void SetVisible(uint8_t n, bool visible) {
  if (n < 1 || n > kWindowSlots) return;
  WindowTable[n].visible = visible ? 1 : 0;
  // ActiveWindow keeps its value here, and showing the window again does not bring the flag back;
  // that takes MakeActive or a draw with active set.
  if (!visible) WindowTable[n].active = 0;
}

void ReleaseBuffer(uint8_t n) {
  if (n < 1 || n > kWindowSlots) return;
  WindowTable[n].buffer.reset();
}

void SetWideTitle(uint8_t n, std::string_view title) {
  if (n >= 1 && n <= kWindowSlots) WindowTable[n].title = std::string(title.substr(0, kWideTitleChars));
}

void PlaceWindow(uint8_t n, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (n < 1 || n > kWindowSlots) return;
  WindowRecord& w = WindowTable[n];
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
}

void DrawInitialLayout() {
  for (int n = 1; n <= 6; ++n) WindowTable[n].visible = 1;
  for (int n = 1; n <= 6; ++n) {
    const InitialLayout& l = InitialLayoutOf(n);
    WindowTable[n].lineNumber = 1;
    DrawWindow(n, l.x1, l.y1, l.x2, l.y2, l.active, l.colours);
  }
  WindowCount = 6;
  ActiveWindow = 6;
}

bool RowShowsLine(const WindowRecord& w, int32_t row) {
  const int32_t line = w.topLine + row - 1;
  return w.buffer && line >= 1 && line <= w.lineCount && line <= kBufferLines;
}

WindowCell InteriorCell(const WindowRecord& w, int32_t row, int32_t column, bool bar) {
  WindowCell cell{' ', w.colours.texte, w.colours.fond};
  if (!RowShowsLine(w, row)) return cell;
  if (bar) cell.background = w.colours.barre;
  const std::string& text = w.buffer->lines[w.topLine + row - 1];
  // With firstColumn 11, column 1 reads position 11, which is text[10]. Past the end of the text
  // the cell stays blank but keeps the bar background, so the bar spans the full width.
  const int32_t pos = w.firstColumn + column - 1;
  if (pos >= 1 && pos <= static_cast<int32_t>(text.size()))
    cell.ch = static_cast<uint8_t>(text[pos - 1]);
  return cell;
}

void WriteInteriorRow(const WindowRecord& w, int32_t row, bool bar) {
  console::GotoXY(w.x1 + 1, w.y1 + row);
  for (int32_t column = 1; column <= w.x2 - w.x1 - 1; ++column) {
    const WindowCell cell = InteriorCell(w, row, column, bar);
    console::TextColor(cell.texte);
    console::TextBackground(cell.background);
    console::WriteChar(cell.ch);
  }
}

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

void DrawWindow(int n, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t active,
                ColourSet colours) {
  if (n < 1 || n > kWindowSlots) return;
  // The record must be updated before any painting, because WriteInteriorRow and WriteLineCounter
  // take their columns from it.
  PlaceWindow(static_cast<uint8_t>(n), x1, y1, x2, y2);
  WindowRecord& w = WindowTable[n];
  w.active = active;
  w.colours = colours;

  const FrameSet& f = FrameFor(active);
  screen::SelectBand(screen::WorkBand);
  console::TextColor(colours.texte);
  console::TextBackground(colours.contour);

  const int width = x2 - x1 - 1;
  console::GotoXY(x1, y1);
  console::WriteChar(f.topLeft);
  WriteRepeated(f.horizontal, width);
  console::WriteChar(f.topRight);

  for (int i = 1; i <= y2 - y1 - 1; ++i) {
    console::GotoXY(x1, y1 + i);
    console::WriteChar(f.vertical);
    WriteInteriorRow(w, i, active == 1 && w.barRow == i);
    // The interior row left its own background set; the right edge, the next row's left edge, the
    // bottom line and the title all need contour.
    console::TextBackground(colours.contour);
    console::WriteChar(f.vertical);
  }

  console::GotoXY(x1, y2);
  console::WriteChar(f.bottomLeft);
  WriteRepeated(f.horizontal, width);
  console::WriteChar(f.bottomRight);

  console::GotoXY(x1 + 1, y1);
  console::WriteNumber(n);
  console::WriteChar(' ');
  // The number and a space take x1 + 1 and x1 + 2, so the title may run from x1 + 3 to x2 - 1: 15
  // characters for a frame from 61 to 79.
  const int titleChars = Min(x2 - x1 - 3, static_cast<int32_t>(w.title.size()));
  if (titleChars >= 1) console::Write(std::string_view(w.title).substr(0, titleChars));

  if (w.active == 1) WriteLineCounter(w, y2);
}

void WriteLineCounter(const WindowRecord& w, int row) {
  const std::string digits = std::to_string(w.lineNumber);
  std::string cells(static_cast<size_t>(Max(6 - static_cast<int32_t>(digits.size()), 0)), '\xCD');
  cells += digits;
  const int room = w.x2 - 1 - (w.x1 + 2) + 1;
  if (room < 1) return;
  if (static_cast<int>(cells.size()) > room) cells.resize(static_cast<size_t>(room));
  console::GotoXY(w.x1 + 2, row);
  console::Write(cells);
}

void RedrawWindow(int n, uint8_t active) {
  if (n < 1 || n > kWindowSlots) return;
  const WindowRecord& w = WindowTable[n];
  DrawWindow(n, w.x1, w.y1, w.x2, w.y2, active, w.colours);
}

void RedrawWorkArea() {
  screen::SelectBand(screen::WorkBand);
  console::TextBackground(0);
  console::TextColor(15);
  console::ClrScr();
  if (WindowCount == 0) return;
  int n = ActiveWindow;
  for (int k = 0; k < WindowCount; ++k) {
    // Steps round the ring starting after the active window: with six windows and window 3 active,
    // the order is 4, 5, 6, 1, 2, 3.
    n = n % WindowCount + 1;
    const WindowRecord& w = WindowTable[n];
    if (w.visible) DrawWindow(n, w.x1, w.y1, w.x2, w.y2, w.active, w.colours);
  }
}

}  // namespace windows
