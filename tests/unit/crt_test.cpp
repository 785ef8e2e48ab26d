// The PC text screen model: windows, cursor, colours, wrap and scroll.
#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/script.h"

using namespace console;

namespace {

class Crt : public ::testing::Test {
 protected:
  void SetUp() override { StartScripted(); }
};

}  // namespace

TEST_F(Crt, WritingWrapsAtTheWindowEdgeAndScrollsPastItsLastRow) {
  Window(10, 5, 13, 6);  // 4 columns, 2 rows
  Write("abcdefg");
  EXPECT_EQ(RowText(5, 10, 13), "abcd");
  EXPECT_EQ(RowText(6, 10, 13), "efg ");
  // Writing the last cell scrolls at once: this is why nobody writes it.
  Write("h");
  EXPECT_EQ(RowText(5, 10, 13), "efgh");
  EXPECT_EQ(RowText(6, 10, 13), "    ");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  Write("ij");
  EXPECT_EQ(RowText(5, 10, 13), "efgh");
  EXPECT_EQ(RowText(6, 10, 13), "ij  ");
  // Nothing outside the window moved.
  EXPECT_EQ(CellAt(9, 5).ch, ' ');
  EXPECT_EQ(CellAt(14, 6).ch, ' ');
}

TEST_F(Crt, ScrollFillsTheNewRowInTheCurrentBackground) {
  Window(1, 1, 3, 1);
  TextBackground(4);
  Write("xyz");  // last cell of a one-row window: scrolls
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(CellAt(x, 1).ch, ' ');
    EXPECT_EQ(CellAt(x, 1).attr >> 4, 4);
  }
}

TEST_F(Crt, LineEndGoesToColumnOneOfTheNextRow) {
  Window(1, 1, 10, 3);
  Write("ab");
  WriteLn();
  Write("c");
  EXPECT_EQ(RowText(2, 1, 2), "c ");
  WriteLn();
  WriteLn();  // past the last row: scroll
  EXPECT_EQ(RowText(1, 1, 1), "c");
}

TEST_F(Crt, ControlBytesAreDrawnNotObeyed) {
  Write(std::string("a\r\n\x07\x18\x1a", 6));
  EXPECT_EQ(RowText(1, 1, 6), "a♪◙•↑→");
  EXPECT_EQ(WhereX(), 7);
}

TEST_F(Crt, ClearFillsOnlyTheWindowAndHomesTheCursor) {
  Write("outside");
  Window(3, 2, 5, 3);
  TextBackground(2);
  TextColor(14);
  GotoXY(2, 2);
  ClrScr();
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_EQ(CellAt(3, 2).attr, 0x2E);
  EXPECT_EQ(CellAt(5, 3).attr, 0x2E);
  EXPECT_EQ(CellAt(6, 3).attr, 0x07);
  EXPECT_EQ(RowText(1, 1, 7), "outside");
}

TEST_F(Crt, ColoursAndBlink) {
  struct Case {
    int text, background;
    uint8_t attr;
  } cases[] = {
      {15, 1, 0x1F},  {4, 15, 0x74},   // backgrounds keep their low three bits
      {132, 7, 0xF4},                   // 132 is blinking red
      {16, 0, 0x80},  {31, 0, 0x8F},    // 16 and more blink
      {14, 9, 0x1E},
  };
  for (const Case& c : cases) {
    SetTextAttr(0x07);
    TextBackground(c.background);
    TextColor(c.text);
    EXPECT_EQ(TextAttr(), c.attr) << c.text << " on " << c.background;
  }
  // A steady colour after a blinking one clears the blink.
  TextColor(132);
  TextColor(4);
  EXPECT_EQ(TextAttr() & 0x80, 0);
}

TEST_F(Crt, ImpossibleWindowsAndPositionsAreIgnored) {
  Window(2, 2, 10, 10);
  GotoXY(3, 3);
  Window(0, 1, 10, 10);
  Window(5, 5, 4, 6);
  Window(1, 1, 81, 25);
  EXPECT_EQ(CurrentWindow().x1, 2);
  EXPECT_EQ(WhereX(), 3);
  GotoXY(10, 1);  // the window is 9 wide
  GotoXY(1, 0);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(Crt, Numbers) {
  WriteNumber(-42);
  WriteNumber(1000000);
  EXPECT_EQ(RowText(1, 1, 10), "-421000000");
}

TEST(Cp437, LiteralsAndFileLines) {
  EXPECT_EQ(ToCp437("Données"), "Donn\x82" "es");
  EXPECT_EQ(ToCp437("╔═╗║↑↓↔"), "\xC9\xCD\xBB\xBA\x18\x19\x1D");
  // What CP437 lacks takes its closest form, as French text uses it.
  EXPECT_EQ(ToCp437("l’œuvre « coûte » 5 € – “oui”…"), "l'oeuvre \xAE co\x96te \xAF 5 EUR - \"oui\"...");
  EXPECT_EQ(ToCp437("À Ê Ô Ù Œ"), "A E O U OE");
  EXPECT_EQ(ToCp437("中"), "?");
  EXPECT_EQ(FileLineToCp437("caf\xC3\xA9"), "caf\x82");
  // Not UTF-8: the bytes are CP437 already.
  EXPECT_EQ(FileLineToCp437("caf\x82"), "caf\x82");
  EXPECT_EQ(Cp437ToUtf8("\xC9\x82\x7F"), "╔é⌂");
}

TEST(Cp437, Utf8ValidityRejectsOverlongsSurrogatesAndCutSequences) {
  struct Case {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"caf\xC3\xA9", true},          {"\xF0\x9F\x98\x80", true},  // é, an emoji
      {"\xEF\xBF\xBD", true},          {"\xF4\x8F\xBF\xBF", true},  // U+FFFD, U+10FFFF
      {"\xC0\x80", false},              {"\xE0\x80\x80", false},     // overlongs
      {"\xF0\x80\x80\x80", false},      {"\xED\xA0\x80", false},     // overlong, surrogate
      {"\xF4\x90\x80\x80", false},      {"\xF5\x80\x80\x80", false}, // past U+10FFFF
      {"\xC3", false},                  {"\xE2\x94", false},          // cut short
      {"\x80", false},                  {"\xC3\x28", false},          // stray, bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
  EXPECT_EQ(ToCp437("\xE0\x80\x80" "a"), "???a");
}
