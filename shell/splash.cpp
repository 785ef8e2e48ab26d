/*
 * Draws the opening and closing screens from double-line CP437 boxes, animated by drawing boxes of
 * changing size and colour with a fixed delay between them. Text written after a box takes the
 * colours that box left current, unless they are set again first. The splash ends by waiting for a
 * key, the farewell with a timed pause.
 */
#include "shell/splash.h"

#include <string>

#include "console/cp437.h"
#include "console/crt.h"

namespace shell {

const char* const kSplashAuthor = " Conception et réalisation : Alain Bellami ";
const char* const kSplashInstitution = " IUT d'Orléans, Département d'Informatique ";

namespace {

constexpr int kStepMs = 200;

// Converts first, so that an accented letter, two bytes in UTF-8, fills a single screen cell.
void At(int x, int y, const char* utf8) {
  console::GotoXY(x, y);
  console::Write(console::ToCp437(utf8));
}

void Repeat(uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) console::WriteChar(ch);
}

}  // namespace

void DrawDoubleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t textColour,
                   uint8_t frameBackground, uint8_t interiorBackground) {
  // Columns strictly between the borders: x1 = 1 and x2 = 79 give 77.
  const int inner = x2 - x1 - 1;
  console::TextColor(textColour);
  console::TextBackground(frameBackground);
  console::GotoXY(x1, y1);
  console::WriteChar(201);  // ╔
  Repeat(205, inner);       // ═
  console::WriteChar(187);  // ╗
  for (int i = 1; i <= y2 - y1 - 1; ++i) {
    console::GotoXY(x1, y1 + i);
    console::WriteChar(186);  // ║
    console::TextBackground(interiorBackground);
    Repeat(' ', inner);
    console::TextBackground(frameBackground);
    console::WriteChar(186);
  }
  console::GotoXY(x1, y2);
  console::WriteChar(200);  // ╚
  Repeat(205, inner);
  console::WriteChar(188);  // ╝
}

void ShowSplash() {
  console::TextBackground(0);
  console::ClrScr();
  for (int i = 1; i <= 5; ++i) {
    // From columns 33 to 47 and rows 10 to 14 up to columns 5 to 75 and rows 2 to 22: each box
    // covers the one before, so no clearing is needed.
    DrawDoubleBox(40 - 7 * i, 12 - 2 * i, 40 + 7 * i, 12 + 2 * i, i + 3, i + 5, i);
    console::Delay(kStepMs);
  }
  DrawDoubleBox(1, 1, 79, 25, 8, 10, 5);
  At(25, 8, " V  O  R  T  E  L  I  A  N ");
  At(8, 12, " Niveau 1 : I N I T I A T I O N   A   L' A L G O R I T H M I Q U E ");
  At(8, 16, kSplashAuthor);
  At(8, 17, kSplashInstitution);
  At(8, 21, " Version 2.01 ( 2 février 2001 ) ");
  console::TextBackground(5);
  console::TextColor(15);
  At(49, 24, " << Appuyer sur une touche >>");
  // The whole key: the scan code of an extended key must not reach the main
  // loop as a plain key of its own.
  console::ReadWholeKey();
}

void ShowFarewell() {
  console::TextBackground(0);
  console::ClrScr();
  DrawDoubleBox(1, 1, 79, 25, 6, 7, 5);
  for (int i = 1; i <= 4; ++i) {
    DrawDoubleBox(7 * i + 1, 2 * i + 1, 80 - 7 * i, 25 - 2 * i, i + 3, i + 5, i);
    console::Delay(kStepMs);
    // Smaller boxes cannot cover larger ones, hence the clearing; the last box stays as the
    // banner's frame.
    if (i < 4) {
      console::TextBackground(0);
      console::ClrScr();
    }
  }
  console::TextBackground(4);
  console::TextColor(15);
  At(32, 13, "         V         ");
  console::Delay(1000);
}

}  // namespace shell
