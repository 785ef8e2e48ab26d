// The seven windows of the work band: their records, the table that holds
// them, and their drawing. Every other subsystem addresses windows by number
// and changes them only through the operations of windows/.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace windows {

constexpr int kWindowSlots = 7;    // 1-6 work windows, 7 the usage window
constexpr int kBufferLines = 100;  // lines a window holds in memory
constexpr int kLineChars = 120;    // characters held of a line
constexpr int kNameChars = 30;     // characters of a title
// Characters of a window's file name: a name picked from the list carries
// its whole directory, which a title may cut but a re-read must not.
constexpr int kFileNameChars = 255;

// Background of the frame line, of the interior, colour of all characters,
// background of the bar line. Stepped through 0-255 by the colour mode.
struct ColourSet {
  uint8_t contour = 0;
  uint8_t fond = 0;
  uint8_t texte = 0;
  uint8_t barre = 0;
};

// Lines a window shows in place of a file's, each made when it is read (the
// table of values of a replay: its rows exist as the changes they show, not
// as a file). Line numbers are 1-based; a line is CP437, as a file's.
struct LineSource {
  virtual ~LineSource() = default;
  virtual int32_t Count() const = 0;
  virtual std::string Line(int32_t line) const = 0;
};

// A movable slice of at most 100 lines of the window's file.
struct TextBuffer {
  std::array<std::string, kBufferLines + 1> lines;  // 1-based; [0] unused
};

// Line numbers are kept in 32 bits: a course file is small, but a window can
// be pointed at any file and its counter must not wrap past 32767.
struct WindowRecord {
  std::string fileName;
  int32_t lineNumber = 1;
  uint8_t visible = 0;
  uint8_t x1 = 1, y1 = 1, x2 = 79, y2 = 23;
  uint8_t altX1 = 1, altY1 = 1, altX2 = 79, altY2 = 23;
  uint8_t active = 0;
  std::string title;
  std::unique_ptr<TextBuffer> buffer;
  int32_t lineCount = 0;
  int32_t lastLineRead = 0;
  int32_t topLine = 1;
  uint8_t atEnd = 1;
  int32_t firstColumn = 1;
  int32_t barRow = 1;
  ColourSet colours;
  // Set: the window's lines come from it, not from fileName (its owner
  // clears it before the window shows a file again).
  const LineSource* source = nullptr;
  // Where some lines of the file start, as End noted them while it counted:
  // (lines before it, byte offset). Good while the file keeps the size and
  // time it had then, so that a slide near the end seeks instead of reading
  // from the start.
  std::vector<std::pair<long, int64_t>> marks;
  int64_t markedSize = -1;
  int64_t markedTime = 0;
};

// Index 0 is unused so that window n is WindowTable[n].
extern std::array<WindowRecord, kWindowSlots + 1> WindowTable;
extern uint8_t WindowCount;
extern uint8_t ActiveWindow;
// 1 after F6 and at start, 255 after Shift-F6.
extern uint8_t SwitchDirection;

// The initial layout of a window: file, title, frame, drawn active, colours.
struct InitialLayout {
  const char* fileName;  // as written in the sources (UTF-8)
  const char* title;
  uint8_t x1, y1, x2, y2;
  uint8_t active;
  ColourSet colours;
};
const InitialLayout& InitialLayoutOf(int n);

// The frame characters (CP437): single for an inactive window, double for
// the active one.
struct FrameSet {
  uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
const FrameSet& FrameFor(uint8_t active);

// Forgets every window (tests and start-up): empty records, no buffers.
void ResetWindowTable();

// The changes other subsystems make to the table. None of them draws.

// Moves the active flag from the active window to window n, which becomes
// ActiveWindow.
void MakeActive(uint8_t n);
// Clears window n's active flag only.
void Deactivate(uint8_t n);
// Shows or hides window n in the repaints; a hidden window loses its active
// flag too.
void SetVisible(uint8_t n, bool visible);
// Gives window n's buffer back (the usage window's, when it closes); the
// record keeps its file name and shows no line until it is loaded again.
void ReleaseBuffer(uint8_t n);
// A title wider than the 30 characters of the others, for a window that
// lays out a header in its frame; cut where the frame ends when drawn.
constexpr int kWideTitleChars = 76;
void SetWideTitle(uint8_t n, std::string_view title);
// Stores a rectangle as window n's place.
void PlaceWindow(uint8_t n, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
// Windows 1 to 6 visible, counter 1, drawn in their initial layout from 1 to
// 6 so that window 6 lies on top and is active. Expects them loaded.
void DrawInitialLayout();

// One cell of a window, as DrawWindow draws it: the CP437 byte, the text
// colour and the background colour (colour numbers as in a ColourSet).
struct WindowCell {
  uint8_t ch = ' ';
  uint8_t texte = 15;
  uint8_t background = 0;
  bool operator==(const WindowCell&) const = default;
};

// Interior row `row` of w shows a line of its buffer.
bool RowShowsLine(const WindowRecord& w, int32_t row);
// Interior cell (row, column) of w, counted from 1: the character of the line
// on that row that stands in that column after firstColumn, or a blank; on
// barre when `bar` is set and the row shows a line, otherwise on fond. Every
// painter of a window's interior takes its cells from here.
WindowCell InteriorCell(const WindowRecord& w, int32_t row, int32_t column, bool bar);
// Interior row `row` of w, from column x1 + 1 to x2 - 1.
void WriteInteriorRow(const WindowRecord& w, int32_t row, bool bar);

// Stores the geometry, the active flag and the colours into record n, then
// draws window n: frame, number and title, interior, bar, line counter.
void DrawWindow(int n, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t active,
                ColourSet colours);
// The line counter of a window on its frame row `row`, in the current
// colours: lineNumber right-aligned in six cells from column x1 + 2, the free
// cells filled with "═". A number too long for the frame is cut at x2 - 1, so
// that the counter never reaches the corner, nor column 80 of the band.
void WriteLineCounter(const WindowRecord& w, int row);

// DrawWindow with window n's stored geometry and colours.
void RedrawWindow(int n, uint8_t active);
// Clears the work band and draws every visible window, the active one last.
void RedrawWorkArea();

int32_t Min(int32_t a, int32_t b);
int32_t Max(int32_t a, int32_t b);

}  // namespace windows
