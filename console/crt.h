// The PC text screen as the rest of the program sees it: 80 x 25 cells of a
// CP437 byte and an attribute, a current text window with its cursor and its
// colours, keys read one code a call, and delays. The semantics are those of the
// CRT units of the DOS compilers; where the output goes is the backend's affair
// (console/terminal.h for a real terminal, console/script.h for tests, which
// is linked into the tests only).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace console {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

// Attribute byte: bits 0-3 text colour, 4-6 background, 7 blink.
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Resets the model: blank light-grey-on-black screen, whole-screen window,
// cursor at 1,1. Called by the backends when they start.
void ResetScreen();

// Makes a rectangle (screen coordinates, 1-based) the current text window and
// puts the cursor at its top-left. An impossible rectangle is ignored.
void Window(int x1, int y1, int x2, int y2);
// Cursor position relative to the current window; outside it: ignored.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

// c & 15 is the colour; c >= 16 also sets blink.
void TextColor(int c);
// Only c & 7 counts.
void TextBackground(int c);
uint8_t TextAttr();
void SetTextAttr(uint8_t attr);

// Fills the window with blanks in the current attribute; cursor to 1,1.
void ClrScr();
// Puts one CP437 byte at the cursor and advances it, wrapping at the window's
// right edge and scrolling its contents up past its last row. Every byte is a
// glyph: control bytes are drawn, not obeyed.
void WriteChar(uint8_t ch);
void Write(std::string_view cp437);
// Decimal, no padding.
void WriteNumber(long n);
// Column 1 of the next row, scrolling at the bottom of the window.
void WriteLn();

// One key code a call: a plain character, or 0 and then the scan code.
uint8_t ReadKey();
// One whole key: both codes of an extended key are read.
void ReadWholeKey();
// Reads keys until a plain one and returns it; extended keys are read whole
// and dropped, so that a scan code is never taken for a character (End's is
// "O", Del's "S", Down's "P").
uint8_t ReadPlainKey();
// True when a key code is waiting (ReadKey would not block).
bool KeyPressed();
// True when an Esc key is among the keys typed ahead: it is taken, with the
// keys typed before it; otherwise nothing is taken. For a wait that Esc may
// cut short without eating the keys typed ahead for what comes next.
bool TakeEsc();
// Brings the output up to date and waits.
void Delay(int ms);

struct ClockTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
ClockTime GetTime();

// Where keys, delays and the time come from: the terminal while it runs, or
// a test's script. Without one, ReadKey answers Esc, nothing is waited and
// the time is the system's.
struct InputBackend {
  uint8_t (*readKey)();
  bool (*keyPressed)();
  void (*delay)(int ms);
  ClockTime (*time)();  // nullptr: the system clock
  bool (*takeEsc)() = nullptr;  // TakeEsc; nullptr: Esc never waits ahead
};
// For the backends' takeEsc: the codes up to and including the first plain
// Esc (an extended key's scan code is no Esc) leave the queue.
bool TakeEscFrom(std::deque<uint8_t>& codes);
// Called by the backends when they start (their own) and stop (nullptr).
void UseInputBackend(const InputBackend* backend);

// Reading the model back (screen coordinates, 1-based; outside the screen a
// blank cell is returned).
Cell CellAt(int x, int y);
const Cell* ScreenCells();  // kScreenWidth * kScreenHeight cells, row by row

// The current window, for those who need to save and restore it.
struct WindowRect {
  int x1 = 1, y1 = 1, x2 = kScreenWidth, y2 = kScreenHeight;
};
WindowRect CurrentWindow();

}  // namespace console
