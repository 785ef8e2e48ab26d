#include "console/crt.h"

#include <ctime>

#include "console/key_codes.h"


namespace console {

namespace {

Cell gCells[kScreenHeight][kScreenWidth];
WindowRect gWin;
int gCurX = 1;  // relative to the window
int gCurY = 1;
uint8_t gAttr = 0x07;
const InputBackend* gInput = nullptr;

int WinWidth() { return gWin.x2 - gWin.x1 + 1; }
int WinHeight() { return gWin.y2 - gWin.y1 + 1; }

void ScrollWindowUp() {
  for (int y = gWin.y1; y < gWin.y2; ++y)
    for (int x = gWin.x1; x <= gWin.x2; ++x) gCells[y - 1][x - 1] = gCells[y][x - 1];
  for (int x = gWin.x1; x <= gWin.x2; ++x) gCells[gWin.y2 - 1][x - 1] = Cell{' ', gAttr};
}

void NextRow() {
  gCurX = 1;
  if (gCurY < WinHeight()) {
    ++gCurY;
  } else {
    ScrollWindowUp();
  }
}

}  // namespace

void ResetScreen() {
  for (auto& row : gCells)
    for (auto& c : row) c = Cell{};
  gWin = WindowRect{};
  gCurX = gCurY = 1;
  gAttr = 0x07;
}

void Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2)
    return;
  gWin = WindowRect{x1, y1, x2, y2};
  gCurX = gCurY = 1;
}

void GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > WinWidth() || y > WinHeight()) return;
  gCurX = x;
  gCurY = y;
}

int WhereX() { return gCurX; }
int WhereY() { return gCurY; }

void TextColor(int c) {
  gAttr = static_cast<uint8_t>((gAttr & 0x70) | (c & 0x0F) | (c >= 16 ? 0x80 : 0));
}

void TextBackground(int c) { gAttr = static_cast<uint8_t>((gAttr & 0x8F) | ((c & 7) << 4)); }

uint8_t TextAttr() { return gAttr; }
void SetTextAttr(uint8_t attr) { gAttr = attr; }

void ClrScr() {
  for (int y = gWin.y1; y <= gWin.y2; ++y)
    for (int x = gWin.x1; x <= gWin.x2; ++x) gCells[y - 1][x - 1] = Cell{' ', gAttr};
  gCurX = gCurY = 1;
}

void WriteChar(uint8_t ch) {
  const int x = gWin.x1 + gCurX - 1;
  const int y = gWin.y1 + gCurY - 1;
  if (x >= 1 && x <= kScreenWidth && y >= 1 && y <= kScreenHeight)
    gCells[y - 1][x - 1] = Cell{ch, gAttr};
  if (gCurX < WinWidth()) {
    ++gCurX;
  } else {
    NextRow();
  }
}

void Write(std::string_view cp437) {
  for (char ch : cp437) WriteChar(static_cast<uint8_t>(ch));
}

void WriteNumber(long n) { Write(std::to_string(n)); }

void WriteLn() { NextRow(); }

void UseInputBackend(const InputBackend* backend) { gInput = backend; }

uint8_t ReadKey() {
  if (gInput) return gInput->readKey();
  return 27;  // no keyboard at all: behave as if the user left
}

void ReadWholeKey() {
  if (ReadKey() == 0) ReadKey();
}

uint8_t ReadPlainKey() {
  for (;;) {
    const uint8_t k = ReadKey();
    if (k != 0) return k;
    ReadKey();
  }
}

bool KeyPressed() { return gInput && gInput->keyPressed(); }

bool TakeEsc() { return gInput && gInput->takeEsc && KeyPressed() && gInput->takeEsc(); }

bool TakeEscFrom(std::deque<uint8_t>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == 0) {
      ++i;  // the scan code that follows
    } else if (codes[i] == kKeyEsc) {
      codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return true;
    }
  }
  return false;
}

void Delay(int ms) {
  if (ms > 0 && gInput) gInput->delay(ms);
}

ClockTime GetTime() {
  if (gInput && gInput->time) return gInput->time();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockTime{local.tm_hour, local.tm_min, local.tm_sec};
}

Cell CellAt(int x, int y) {
  if (x < 1 || y < 1 || x > kScreenWidth || y > kScreenHeight) return Cell{};
  return gCells[y - 1][x - 1];
}

const Cell* ScreenCells() { return &gCells[0][0]; }

WindowRect CurrentWindow() { return gWin; }

}  // namespace console
