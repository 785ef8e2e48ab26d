// The diff renderer: what reaches the terminal for a given change of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "console/render.h"

using namespace console;

namespace {

// A screen pair with a terminal that already shows `shown`, cursor at 1,1,
// light grey on black in force.
struct Screens {
  std::vector<Cell> shown = std::vector<Cell>(kScreenWidth * kScreenHeight);
  std::vector<Cell> wanted = shown;
  RenderState st{0, 0, 0x07, true};
  RenderStyle style;

  Cell& At(int x, int y) { return wanted[(y - 1) * kScreenWidth + x - 1]; }
  void Put(int x, int y, const std::string& text, uint8_t attr) {
    for (char ch : text) At(x++, y) = Cell{static_cast<uint8_t>(ch), attr};
  }
  std::string Render(int cursorX = 1, int cursorY = 1, uint64_t* changed = nullptr) {
    std::string out;
    const uint64_t c = RenderDiff(shown.data(), wanted.data(), cursorX, cursorY, st, style, out);
    if (changed) *changed = c;
    shown = wanted;
    return out;
  }
};

int CountSgr(const std::string& s) {
  static const std::regex sgr("\x1b\\[[0-9;]*m");
  return static_cast<int>(std::distance(std::sregex_iterator(s.begin(), s.end(), sgr),
                                        std::sregex_iterator()));
}

}  // namespace

TEST(Render, UnchangedScreenWritesNothing) {
  Screens s;
  s.Put(3, 4, "abc", 0x1E);
  s.Render(5, 6);
  EXPECT_EQ(s.Render(5, 6), "");
}

TEST(Render, OneChangedCellIsAMoveAndItsGlyph) {
  Screens s;
  s.At(10, 5) = Cell{'X', 0x07};
  uint64_t changed = 0;
  EXPECT_EQ(s.Render(1, 1, &changed), "\x1b[5;10HX\x1b[H");
  EXPECT_EQ(changed, 1u);
  // Another colour adds only what differs: the background stays black. A
  // line feed is the cheapest way one row down.
  s.At(1, 2) = Cell{'Y', 0x0E};
  EXPECT_EQ(s.Render(1, 1), "\n\x1b[93mY\x1b[H");
}

TEST(Render, ARowOfOneColourTakesOneSgr) {
  Screens s;
  s.Put(5, 3, "Bonjour", 0x1F);
  const std::string out = s.Render(12, 3);
  EXPECT_EQ(CountSgr(out), 1);
  EXPECT_NE(out.find("\x1b[97;44m"), std::string::npos) << out;
}

TEST(Render, CursorMovesTakeTheCheapestForm) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;  // x, y changed to 'Z'
    std::string expected;                    // between the first glyph and the end
  };
  const Case cases[] = {
      // Two unchanged cells in the same colour are cheaper to rewrite.
      {"short gap", {{1, 1}, {4, 1}}, "Z  Z"},
      {"long gap", {{1, 1}, {30, 1}}, "Z\x1b[28CZ"},
      // After the last column the terminal may hold a pending wrap: never a
      // relative move from there, CR LF to the next row.
      {"after last column", {{80, 3}, {1, 4}}, "Z\r\nZ"},
      {"next row further in", {{10, 3}, {12, 4}}, "Z\n Z"},
      {"far row", {{10, 3}, {10, 20}}, "Z\x1b[20;10HZ"},
  };
  for (const Case& c : cases) {
    Screens s;
    s.st = RenderState{-1, 0, 0x07, true};  // unknown row: the first move is absolute
    for (auto [x, y] : c.cells) s.At(x, y) = Cell{'Z', 0x07};
    const auto [lx, ly] = c.cells.back();
    const std::string out = s.Render(lx + 1, ly);
    const size_t first = out.find('Z');
    ASSERT_NE(first, std::string::npos) << c.what;
    EXPECT_EQ(out.substr(first), c.expected) << c.what;
  }
}

TEST(Render, FullRepaintDrawsEveryCellWithoutMovesBetweenRows) {
  Screens s;
  for (int y = 1; y <= kScreenHeight; ++y)
    s.Put(1, y, std::string(kScreenWidth, 'x'), 0x07);
  s.st = RenderState{};
  std::string out;
  const uint64_t changed = RenderDiff(nullptr, s.wanted.data(), 1, 1, s.st, s.style, out);
  EXPECT_EQ(changed, 2000u);
  EXPECT_EQ(std::count(out.begin(), out.end(), 'x'), 2000);
  EXPECT_EQ(out.find("\x1b[H\x1b[0;37;40mx"), 0u) << out.substr(0, 20);
  // One CR LF a row, the final move and the cursor shown: nothing more.
  EXPECT_EQ(out.size(), 3u + 10 + 2000 + 24 * 2 + 3 + 6);
  EXPECT_TRUE(out.ends_with("\x1b[H\x1b[?25h"));
}

TEST(Render, PcColoursMapToAnsiAndToTheVgaPalette) {
  struct Case {
    int pc;
    const char* fg;
    const char* bg;  // PC backgrounds are 0-7 only
    const char* fgRgb;
  };
  const Case cases[] = {
      {0, "30", "40", "0;0;0"},          {1, "34", "44", "0;0;170"},
      {2, "32", "42", "0;170;0"},        {3, "36", "46", "0;170;170"},
      {4, "31", "41", "170;0;0"},        {5, "35", "45", "170;0;170"},
      {6, "33", "43", "170;85;0"},       {7, "37", "47", "170;170;170"},
      {8, "90", nullptr, "85;85;85"},    {9, "94", nullptr, "85;85;255"},
      {10, "92", nullptr, "85;255;85"},  {11, "96", nullptr, "85;255;255"},
      {12, "91", nullptr, "255;85;85"},  {13, "95", nullptr, "255;85;255"},
      {14, "93", nullptr, "255;255;85"}, {15, "97", nullptr, "255;255;255"},
  };
  for (const Case& c : cases) {
    for (bool trueColor : {false, true}) {
      Screens s;
      s.style.trueColor = trueColor;
      s.st.attr = -1;
      const uint8_t bg = c.bg ? c.pc : (c.pc & 7);
      s.At(1, 1) = Cell{'A', static_cast<uint8_t>(c.pc | bg << 4)};
      const std::string out = s.Render(2, 1);
      std::string fg = trueColor ? std::string("38;2;") + c.fgRgb : c.fg;
      std::string bgCode = trueColor ? "48;2;" + std::string(cases[bg].fgRgb) : cases[bg].bg;
      EXPECT_EQ(out, "\x1b[0;" + fg + ";" + bgCode + "mA") << c.pc << " " << trueColor;
    }
  }
}

TEST(Render, BlinkAndLinuxBrightnessChangeOnlyTheirOwnAttribute) {
  struct Case {
    bool boldBright;
    uint8_t from, to;
    const char* sgr;
  };
  const Case cases[] = {
      {false, 0x07, 0x87, "\x1b[5m"},
      {false, 0x87, 0x07, "\x1b[25m"},
      {false, 0x87, 0x9F, "\x1b[97;44m"},  // blink kept, not repeated
      {true, 0x07, 0x0F, "\x1b[1m"},
      {true, 0x0F, 0x07, "\x1b[22m"},
      {true, 0x0F, 0x09, "\x1b[34m"},
      {true, 0x0F, 0x01, "\x1b[22;34m"},
  };
  for (const Case& c : cases) {
    Screens s;
    s.style.boldBright = c.boldBright;
    s.st.attr = c.from;
    s.At(1, 1) = Cell{'A', c.to};
    EXPECT_EQ(s.Render(2, 1), std::string(c.sgr) + "A") << int(c.from) << "->" << int(c.to);
  }
}

TEST(Render, Cp437BytesReachTheTerminalAsTheirGlyphs) {
  Screens s;
  const uint8_t bytes[] = {0xC9, 0xCD, 0xBB, 24, 25, 16, 0, 255, 0x82, 0xB0, 127};
  for (int i = 0; i < static_cast<int>(std::size(bytes)); ++i) s.At(1 + i, 1) = Cell{bytes[i], 0x07};
  uint64_t changed = 0;
  const std::string out = s.Render(12, 1, &changed);
  // Bytes 0 and 255 changed too (from a blank 0x20), and are drawn as spaces.
  EXPECT_EQ(out, "╔═╗↑↓►  é░⌂");
  EXPECT_EQ(changed, out.size());
}
