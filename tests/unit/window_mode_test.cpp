// The Ctrl-F5 mode: moving and resizing the active window, read back from the
// scripted screen cell by cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/key_codes.h"
#include "console/crt.h"
#include "console/script.h"
#include "modes/window_mode.h"
#include "screen/bands.h"
#include "test_support.h"
#include "windows/loading.h"
#include "windows/switching.h"
#include "windows/window_mode.h"
#include "windows/window_table.h"

using namespace windows;
using console::Cell;
using console::CellAt;
using testing_support::Bg;
using testing_support::ScreenRow;
using testing_support::WriteFile;

namespace {

// ---------------------------------------------------------------- keys

struct Key {
  bool extended;
  uint8_t code;
};

// One character a key: the letters below are the extended keys of the mode,
// any other character is that plain key.
std::vector<Key> Keys(std::string_view s) {
  std::vector<Key> keys;
  for (char ch : s) {
    int scan = -1;
    switch (ch) {
      case 'R': scan = console::kScanRight; break;      // wider
      case 'L': scan = console::kScanLeft; break;       // narrower
      case 'D': scan = console::kScanDown; break;       // taller
      case 'U': scan = console::kScanUp; break;         // shorter
      case '>': scan = console::kScanCtrlRight; break;
      case '<': scan = console::kScanCtrlLeft; break;
      case '^': scan = console::kScanCtrlPgUp; break;
      case 'v': scan = console::kScanCtrlPgDn; break;
      case '{': scan = console::kScanCtrlUp; break;
      case '}': scan = console::kScanCtrlDown; break;
      case 'Z': scan = console::kScanF5; break;
      case 'N': scan = console::kScanF6; break;
      case 'P': scan = console::kScanShiftF6; break;
      case 'O': scan = console::kScanF3; break;
      case 'C': scan = console::kScanAltF3; break;
      case 'K': scan = console::kScanF7; break;
      case 'H': scan = console::kScanF1; break;
      default: break;
    }
    keys.push_back(scan < 0 ? Key{false, static_cast<uint8_t>(ch)}
                            : Key{true, static_cast<uint8_t>(scan)});
  }
  return keys;
}

// Runs the mode on the keys followed by Esc; every key must be read, and
// none more.
void Press(const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    if (k.extended) console::PushExtended(k.code);
    else console::PushKey(k.code);
  }
  console::PushKey(console::kKeyEsc);
  EXPECT_EQ(modes::ManageWindow(), modes::ModeEnd::Esc);
  ASSERT_EQ(console::PendingKeys(), 0u);
}
void Press(std::string_view keys) { Press(Keys(keys)); }

// ---------------------------------------------------------------- screen

using Band = std::vector<Cell>;  // the 23 rows of the work band

Band Snapshot() {
  Band b;
  for (int r = 1; r <= 23; ++r)
    for (int x = 1; x <= 80; ++x) b.push_back(CellAt(x, ScreenRow(r)));
  return b;
}

std::string Describe(const Cell& c) {
  char attr[8];
  std::snprintf(attr, sizeof attr, "%02X", c.attr);
  const std::string glyph = console::Cp437ToUtf8(std::string(1, static_cast<char>(c.ch)));
  return "'" + glyph + "' attr " + attr;
}

// Empty when the bands agree, else the first differing cell and how many.
std::string Difference(const Band& got, const Band& want) {
  int count = 0;
  std::string first;
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    if (count++ == 0)
      first = "column " + std::to_string(i % 80 + 1) + ", band row " + std::to_string(i / 80 + 1) +
              ": shows " + Describe(got[i]) + ", expected " + Describe(want[i]);
  }
  return count == 0 ? "" : first + " (" + std::to_string(count) + " cells differ)";
}

// The screen attribute of a text colour and a background, as the console
// makes it.
uint8_t AttrOf(uint8_t texte, uint8_t background) {
  const uint8_t saved = console::TextAttr();
  console::TextColor(texte);
  console::TextBackground(background);
  const uint8_t attr = console::TextAttr();
  console::SetTextAttr(saved);
  return attr;
}

Cell CellOf(const WindowCell& w) { return Cell{w.ch, AttrOf(w.texte, w.background)}; }

// What RedrawWorkArea clears the band to.
Cell Bare() { return Cell{' ', AttrOf(15, 0)}; }

// The screen that the repaint order describes: every visible window drawn
// whole, the others in the order of SwitchDirection starting after the
// active window, the active one last. A step must leave exactly this screen
// when it started from it. With SwitchDirection 1 it is RedrawWorkArea
// itself; with 255 it is the pile that successive Shift-F6 presses leave
// (a - 1 at the bottom, a + 1 just under a), which RedrawWorkArea never
// draws, so it is built here from DrawWindow alone.
Band ReferenceBand() {
  if (SwitchDirection == 1) {
    RedrawWorkArea();
  } else {
    screen::SelectBand(screen::WorkBand);
    console::TextBackground(0);
    console::TextColor(15);
    console::ClrScr();
    int m = ActiveWindow;
    for (int k = 1; k < WindowCount; ++k) {
      m = m <= 1 ? WindowCount : m - 1;
      if (WindowTable[m].visible) RedrawWindow(m, WindowTable[m].active);
    }
    RedrawWindow(ActiveWindow, 1);
  }
  return Snapshot();
}

// ---------------------------------------------------------------- windows

// Lines of many lengths, some empty, so that a cell's character tells which
// window, line and column it was taken from.
std::string TextOf(int n, int count) {
  std::string s;
  for (int k = 1; k <= count; ++k) {
    const int len = (k * 7 + n * 5) % 45;
    for (int c = 0; c < len; ++c) s += static_cast<char>('a' + (n * 3 + k + c) % 26);
    s += "\r\n";
  }
  return s;
}

// The start-up layout, window 6 active, with reading positions that put
// the bar, a scrolled view and a cut view into play.
void StartLayout() {
  const int lineCounts[7] = {0, 40, 0, 5, 150, 30, 60};
  for (int n = 1; n <= 6; ++n) {
    const std::string number = std::to_string(n);
    const std::string name = "w" + number + ".txt";
    WriteFile(name, TextOf(n, lineCounts[n]));
    const InitialLayout& l = InitialLayoutOf(n);
    LoadWindowFile(static_cast<uint8_t>(n), name, console::ToCp437(l.title), true);
    WindowTable[n].visible = 1;
    WindowTable[n].active = l.active;
    WindowTable[n].x1 = l.x1;
    WindowTable[n].y1 = l.y1;
    WindowTable[n].x2 = l.x2;
    WindowTable[n].y2 = l.y2;
    WindowTable[n].colours = l.colours;
  }
  WindowRecord& w4 = WindowTable[4];
  w4.topLine = 3;
  w4.firstColumn = 4;
  w4.barRow = 2;
  w4.lineNumber = 4;
  // Bars on the last interior row of windows 1, 5 and 6, so that the first
  // shortening of each carries its bar.
  const int32_t barRows[7] = {0, 8, 1, 4, 2, 21, 14};
  for (int n : {1, 3, 5, 6}) {
    WindowTable[n].barRow = barRows[n];
    WindowTable[n].lineNumber = barRows[n];
  }
  WindowCount = 6;
  ActiveWindow = 6;
  SwitchDirection = 1;
}

// Puts the active window at a place, the bar kept inside it.
void PlaceActive(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  WindowRecord& w = WindowTable[ActiveWindow];
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
  if (w.barRow > y2 - y1 - 1) {
    w.barRow = y2 - y1 - 1;
    w.lineNumber = w.topLine + w.barRow - 1;
  }
}

struct Rect {
  int x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};
Rect PlaceOf(int n) {
  const WindowRecord& w = WindowTable[n];
  return Rect{w.x1, w.y1, w.x2, w.y2};
}
std::string Show(const Rect& r) {
  return std::to_string(r.x1) + "," + std::to_string(r.y1) + "," + std::to_string(r.x2) + "," +
         std::to_string(r.y2);
}

class WindowMode : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A new screen and table, the layout drawn by RedrawWorkArea.
  void Fresh() {
    console::StartScripted();
    ResetWindowTable();
    StartLayout();
    RedrawWorkArea();
  }
  testing_support::ScratchDir dir_;
};

}  // namespace

// ---------------------------------------------------------------- cells

// InactiveCell is what the strips are repainted from: it must agree with
// DrawWindow on every cell of a window, frame, label and text.
TEST_F(WindowMode, InactiveCellAgreesWithDrawWindowOnEveryCell) {
  struct Case {
    const char* name;
    int n;
    uint8_t x1, y1, x2, y2;
    const char* title;
    int lines;  // 0: an empty file
    int32_t topLine, firstColumn;
    ColourSet colours;
  } cases[] = {
      {"wide, whole title", 1, 1, 1, 60, 10, "Algorithme", 40, 1, 1, {7, 3, 15, 2}},
      {"title cut at 15", 5, 61, 1, 79, 23, "Un titre de trente caractères", 30, 1, 1, {14, 15, 1, 14}},
      {"narrowest and shortest", 6, 10, 5, 18, 8, "VORTELIAN I", 60, 1, 1, {11, 4, 14, 0}},
      {"scrolled down and right, rows past the end", 3, 20, 3, 50, 20, "Résultats", 12, 4, 6, {9, 5, 15, 2}},
      {"empty buffer", 2, 30, 2, 70, 12, "Données", 0, 1, 1, {8, 4, 15, 2}},
      {"view beyond every line", 4, 5, 10, 45, 22, "Simulation", 20, 1, 130, {10, 9, 15, 2}},
      {"blinking text, bright backgrounds", 4, 2, 2, 40, 9, "T", 20, 1, 1, {12, 9, 132, 10}},
  };
  for (const Case& c : cases) {
    console::StartScripted();
    ResetWindowTable();
    WriteFile("f.txt", TextOf(c.n, c.lines));
    LoadWindowFile(static_cast<uint8_t>(c.n), "f.txt", console::ToCp437(c.title), true);
    WindowTable[c.n].topLine = c.topLine;
    WindowTable[c.n].firstColumn = c.firstColumn;
    DrawWindow(c.n, c.x1, c.y1, c.x2, c.y2, 0, c.colours);
    for (int y = c.y1; y <= c.y2; ++y)
      for (int x = c.x1; x <= c.x2; ++x)
        ASSERT_EQ(CellAt(x, ScreenRow(y)), CellOf(InactiveCell(c.n, x, y)))
            << c.name << ", column " << x << ", row " << y;
    EXPECT_EQ(CellOf(InactiveCell(c.n, c.x2 + 1, c.y1)), Bare()) << c.name;
  }
}

// ---------------------------------------------------------------- steps

// After every key the band must be what a full drawing of the new geometry
// in the repaint order shows. Each case starts from that screen, so the
// stacking on the screen and the repaint order agree; the keys that switch
// windows keep them agreeing (F6 with direction 1, Shift-F6 with 255), and
// F5, F3 and Alt-F3 redraw the band in RedrawWorkArea's order, so they appear
// only with direction 1.
TEST_F(WindowMode, EveryStepLeavesTheBandOfAFullDrawing) {
  struct Case {
    const char* name;
    int active;
    uint8_t onlyDirection;  // 0: both 1 and 255
    bool zoomed;            // F5 first: the whole work band
    bool sparse;            // windows 2, 3, 5 and 6 hidden, as in the trace
    std::string keys;
  } cases[] = {
      {"6 moves every way over 1, 2, 3, 4 and 5", 6, 0, false, false,
       std::string(12, '>') + std::string(25, '<') + std::string(6, '^') + std::string(6, 'v') +
           std::string(12, '>')},
      {"6 narrows, shortens, then moves by the fallbacks and grows", 6, 0, false, false,
       std::string(46, 'L') + std::string(14, 'U') + std::string(10, 'R') + std::string(10, 'D')},
      {"2 moves down and left over 5, 3, 6 and 1", 2, 0, false, false,
       std::string(8, '<') + std::string(8, 'v') + std::string(12, 'L') + std::string(8, 'U') +
           std::string(5, '>')},
      {"5 shortens, narrows and moves away", 5, 0, false, false,
       std::string(25, 'U') + std::string(12, 'L') + std::string(30, '<') + std::string(5, 'v')},
      {"1 grows over everything and shrinks back", 1, 0, false, false,
       std::string(22, 'R') + std::string(14, 'D') + std::string(60, 'L') + std::string(12, 'U')},
      {"3 zoomed shrinks to the smallest and moves", 3, 0, true, false,
       std::string(75, 'L') + std::string(22, 'U') + std::string(10, '>') + std::string(10, 'v')},
      {"4 alone with 1 moves over bare background", 4, 0, false, true,
       std::string(25, '>') + std::string(12, '^') + std::string(30, '<') + "LLLUUU"},
      {"F6, F5, Alt-F3 and F3 between the steps", 6, 1, false, false,
       ">>>N<<<<vvvNLLLLLZUUUZRRC>>>O^^"},
      {"Shift-F6 between the steps", 6, 255, false, false, "P<<<<<P>>>>>^^^P^^^^<<<PLLLUU"},
  };
  for (const Case& c : cases) {
    for (const uint8_t direction : {uint8_t{1}, uint8_t{255}}) {
      if (c.onlyDirection != 0 && c.onlyDirection != direction) continue;
      Fresh();
      MakeActive(static_cast<uint8_t>(c.active));
      if (c.zoomed) ZoomWindow();
      if (c.sparse)
        for (int n : {2, 3, 5, 6}) WindowTable[n].visible = 0;
      SwitchDirection = direction;
      ReferenceBand();
      for (size_t k = 0; k < c.keys.size(); ++k) {
        Press(c.keys.substr(k, 1));
        const Band got = Snapshot();
        ASSERT_EQ(Difference(got, ReferenceBand()), "")
            << c.name << ", direction " << int(direction) << ", key " << k + 1 << " '"
            << c.keys[k] << "', window " << int(ActiveWindow) << " at "
            << Show(PlaceOf(ActiveWindow));
      }
    }
  }
}

TEST_F(WindowMode, LimitsAndTheFallbacksOfTheShrinkingKeys) {
  struct Case {
    const char* name;
    Rect start;
    const char* keys;
    Rect end;
  } cases[] = {
      {"Right at column 79", {30, 5, 79, 20}, "R", {30, 5, 79, 20}},
      {"Ctrl-Right at column 79", {30, 5, 79, 20}, ">", {30, 5, 79, 20}},
      {"Down at row 23", {18, 5, 70, 23}, "D", {18, 5, 70, 23}},
      {"Ctrl-PgDn at row 23", {18, 5, 70, 23}, "v", {18, 5, 70, 23}},
      {"Ctrl-Left at column 1", {1, 5, 50, 20}, "<", {1, 5, 50, 20}},
      {"Ctrl-PgUp at row 1", {18, 1, 70, 20}, "^", {18, 1, 70, 20}},
      {"Ctrl-Up at row 1", {18, 1, 70, 20}, "{", {18, 1, 70, 20}},
      {"Ctrl-Down at row 23", {18, 5, 70, 23}, "}", {18, 5, 70, 23}},
      {"Ctrl-Up and Ctrl-Down move as Ctrl-PgUp and Ctrl-PgDn", {18, 5, 70, 20}, "{{}", {18, 4, 70, 19}},
      {"Right widens", {18, 5, 70, 20}, "R", {18, 5, 71, 20}},
      {"Down lengthens", {18, 5, 70, 20}, "D", {18, 5, 70, 21}},
      {"Left narrows down to 9 columns", {30, 5, 39, 20}, "L", {30, 5, 38, 20}},
      {"Left at the narrowest moves left", {30, 5, 38, 20}, "L", {29, 5, 37, 20}},
      {"Left at the narrowest and column 1", {1, 5, 9, 20}, "L", {1, 5, 9, 20}},
      {"Up shortens down to 4 rows", {18, 8, 70, 12}, "U", {18, 8, 70, 11}},
      {"Up at the shortest moves up", {18, 8, 70, 11}, "U", {18, 7, 70, 10}},
      {"Up at the shortest and row 1", {18, 1, 70, 4}, "U", {18, 1, 70, 4}},
      {"every move of the smallest window at the corner", {1, 1, 9, 4}, "<^LU", {1, 1, 9, 4}},
      {"zoomed: Right, Down and the four moves", {18, 5, 70, 20}, "ZRD><^v", {1, 1, 79, 23}},
      {"zoomed: Left narrows", {18, 5, 70, 20}, "ZL", {1, 1, 78, 23}},
      {"zoomed: Up shortens", {18, 5, 70, 20}, "ZU", {1, 1, 79, 22}},
      {"zoomed, narrowed, then moved right", {18, 5, 70, 20}, "ZLL>>>", {3, 1, 79, 23}},
  };
  for (const Case& c : cases) {
    Fresh();
    PlaceActive(c.start.x1, c.start.y1, c.start.x2, c.start.y2);
    RedrawWorkArea();
    Press(c.keys);
    EXPECT_EQ(Show(PlaceOf(6)), Show(c.end)) << c.name;
    const Band got = Snapshot();
    EXPECT_EQ(Difference(got, ReferenceBand()), "") << c.name;
  }
}

TEST_F(WindowMode, ShorteningCarriesTheBarFromTheLastRow) {
  // Window 6 from row 5 to row 20: 14 interior rows.
  struct Case {
    int32_t topLine, barRow;
    const char* keys;
    int32_t barRowAfter, lineNumberAfter;
  } cases[] = {
      {1, 14, "U", 13, 13},
      {1, 5, "U", 5, 5},      // higher up: both stay
      {3, 14, "UU", 12, 14},  // carried at each step
      {1, 13, "UU", 12, 12},  // reached by the first step, carried by the second
  };
  for (const Case& c : cases) {
    Fresh();
    WindowRecord& w = WindowTable[6];
    w.topLine = c.topLine;
    w.barRow = c.barRow;
    w.lineNumber = c.topLine + c.barRow - 1;
    RedrawWorkArea();
    Press(c.keys);
    EXPECT_EQ(w.barRow, c.barRowAfter) << c.keys << " from bar row " << c.barRow;
    EXPECT_EQ(w.lineNumber, c.lineNumberAfter) << c.keys << " from bar row " << c.barRow;
    std::string counter = std::to_string(c.lineNumberAfter);
    counter = std::string(6 - counter.size(), '\xCD') + counter;
    EXPECT_EQ(console::RowText(ScreenRow(w.y2), 20, 25), console::Cp437ToUtf8(counter));
    EXPECT_EQ(Bg(19, ScreenRow(w.y1 + w.barRow)), 0);  // barre
    const Band got = Snapshot();
    EXPECT_EQ(Difference(got, ReferenceBand()), "") << c.keys << " from bar row " << c.barRow;
  }
}

TEST_F(WindowMode, WideningUncoversOneTitleCharacterPerStep) {
  const std::string title = console::ToCp437("Un titre de trente caractères");
  LoadWindowFile(6, "w6.txt", title, false);
  PlaceActive(10, 5, 25, 15);
  RedrawWorkArea();
  for (int oldX2 = 25; oldX2 < 79; ++oldX2) {
    Press("R");
    const int k = oldX2 - 10 - 3;  // 0-based: title character number k + 1
    const uint8_t want = static_cast<int>(title.size()) > k ? static_cast<uint8_t>(title[k]) : 205;
    ASSERT_EQ(CellAt(oldX2, ScreenRow(5)).ch, want) << "column " << oldX2;
    ASSERT_EQ(CellAt(oldX2 + 1, ScreenRow(5)).ch, 187) << "column " << oldX2;
    const Band got = Snapshot();
    ASSERT_EQ(Difference(got, ReferenceBand()), "") << "column " << oldX2;
  }
}

TEST_F(WindowMode, WideningDrawsTheBarColumnOnlyWhereTheBarIs) {
  // Window 6 from column 18 to 40, bar on interior row 3 (band row 8); fond
  // shows as 4, barre as 0.
  struct Case {
    const char* name;
    int lines;
    int32_t barRow;
    int barBackground;
  } cases[] = {
      {"bar on a line", 60, 3, 0},
      {"empty buffer: no bar", 0, 3, 4},
      // DrawWindow shows no bar on a row past the last line; a step does not
      // paint one either.
      {"bar row past the last line", 2, 3, 4},
  };
  for (const Case& c : cases) {
    Fresh();
    WriteFile("bar.txt", TextOf(6, c.lines));
    LoadWindowFile(6, "bar.txt", "VORTELIAN I", false);
    WindowTable[6].barRow = c.barRow;
    PlaceActive(18, 5, 40, 15);
    RedrawWorkArea();
    Press("R");
    EXPECT_EQ(Bg(40, ScreenRow(8)), c.barBackground) << c.name;
    EXPECT_EQ(Bg(40, ScreenRow(7)), 4) << c.name;
    EXPECT_EQ(Bg(40, ScreenRow(9)), 4) << c.name;
    const Band got = Snapshot();
    EXPECT_EQ(Difference(got, ReferenceBand()), "") << c.name;
  }
}

// Window 5 lies over 2 and 3 on the screen; the column that window 6 leaves
// at column 70 shows whichever the repaint order puts last.
TEST_F(WindowMode, UncoveredCellsFollowTheRepaintOrderNotTheStacking) {
  struct Case {
    uint8_t direction;
    int upper, lower;  // the window shown on rows 5-10 and on rows 11-20
  } cases[] = {{1, 5, 5}, {255, 2, 3}};
  for (const Case& c : cases) {
    Fresh();  // RedrawWorkArea: 5 over 2 and 3
    SwitchDirection = c.direction;
    Press("<");
    for (int y = 5; y <= 20; ++y) {
      const int m = y <= 10 ? c.upper : c.lower;
      EXPECT_EQ(CellAt(70, ScreenRow(y)), CellOf(InactiveCell(m, 70, y)))
          << "direction " << int(c.direction) << ", row " << y;
    }
    // Beyond the strip the real stacking stays.
    EXPECT_EQ(CellAt(71, ScreenRow(5)), CellOf(InactiveCell(5, 71, 5)));
  }
}

TEST_F(WindowMode, CellsLeftOverBareBackgroundAreBlackBlanks) {
  // Window 4 alone below window 1: columns 1-60, rows 11-23.
  struct Case {
    const char* keys;
    Rect left;  // the cells the step leaves
  } cases[] = {
      {">", {1, 11, 1, 23}},
      {"L", {60, 11, 60, 23}},
      {"U", {1, 23, 60, 23}},
      {"^", {1, 23, 60, 23}},
  };
  for (const Case& c : cases) {
    Fresh();
    MakeActive(4);
    for (int n : {2, 3, 5, 6}) WindowTable[n].visible = 0;
    RedrawWorkArea();
    Press(c.keys);
    for (int y = c.left.y1; y <= c.left.y2; ++y)
      for (int x = c.left.x1; x <= c.left.x2; ++x)
        EXPECT_EQ(CellAt(x, ScreenRow(y)), Bare()) << c.keys << ": column " << x << ", row " << y;
  }
}

// ---------------------------------------------------------------- keys

TEST_F(WindowMode, EscAndTheIgnoredKeysLeaveTheBandAsItWas) {
  screen::ShowHints(screen::HintContext::WindowMode);
  const std::string modeHints = console::RowText(25);
  screen::ShowHints(screen::HintContext::Main);
  using namespace console;
  struct Case {
    const char* name;
    std::vector<Key> keys;
  } cases[] = {
      {"Esc alone", {}},
      {"plain keys",
       {{false, 'a'}, {false, kKeyEnter}, {false, ' '}, {false, kKeyBackspace}, {false, 'R'}}},
      {"Ctrl-F5, F8", {{true, kScanCtrlF5}, {true, kScanF8}}},
      {"the scrolling keys",
       {{true, kScanPgDn}, {true, kScanPgUp}, {true, kScanHome}, {true, kScanEnd},
        {true, kScanCtrlHome}}},
      {"F9, F2 and F4", {{true, kScanF9}, {true, kScanF2}, {true, kScanF4}}},
      // The help redraws the band in RedrawWorkArea's order, which is the
      // start-up picture, and writes the mode's hint line again.
      {"F1, both pages, Esc", {{true, kScanF1}, {false, 'S'}, {false, 'P'}, {false, kKeyEsc}}},
      {"an extended code 27 is not Esc", {{true, kKeyEsc}}},
  };
  for (const Case& c : cases) {
    const Band before = Snapshot();
    const Rect place = PlaceOf(6);
    const WindowRecord& w = WindowTable[6];
    const int32_t barRow = w.barRow, lineNumber = w.lineNumber;
    Press(c.keys);
    const Band after = Snapshot();
    EXPECT_EQ(Difference(after, before), "") << c.name;
    EXPECT_EQ(PlaceOf(6), place) << c.name;
    EXPECT_EQ(w.barRow, barRow) << c.name;
    EXPECT_EQ(w.lineNumber, lineNumber) << c.name;
    EXPECT_EQ(ActiveWindow, 6) << c.name;
    EXPECT_EQ(SwitchDirection, 1) << c.name;
    EXPECT_EQ(console::RowText(25), modeHints) << c.name;
  }
}

TEST_F(WindowMode, SwitchingZoomAndThePresentationWorkInsideTheMode) {
  struct Case {
    const char* name;
    uint8_t directionBefore;
    const char* keys;
    int active;
    uint8_t direction;
    Rect place;  // of the window then active
  } cases[] = {
      {"F6 wraps to window 1 and sets direction 1", 255, "N", 1, 1, {1, 1, 60, 10}},
      {"Shift-F6 goes to window 5 and sets 255", 1, "P", 5, 255, {61, 1, 79, 23}},
      {"steps act on the window made active", 1, "NRRD", 1, 1, {1, 1, 62, 11}},
      {"Alt-F3 hides 6 and activates 1", 1, "C", 1, 1, {1, 1, 60, 10}},
      {"F3 brings 6 back, where it was", 1, "C>O", 6, 1, {18, 5, 70, 20}},
      {"a zoomed place is the one that changes", 1, "ZLUZ", 6, 1, {18, 5, 70, 20}},
      // The clock box is closed by the next key, the first Ctrl-Right here.
      {"F7 shows the clock until a key", 1, "K>>", 6, 1, {19, 5, 71, 20}},
  };
  for (const Case& c : cases) {
    Fresh();
    SwitchDirection = c.directionBefore;
    Press(c.keys);
    EXPECT_EQ(ActiveWindow, c.active) << c.name;
    EXPECT_EQ(SwitchDirection, c.direction) << c.name;
    EXPECT_EQ(Show(PlaceOf(ActiveWindow)), Show(c.place)) << c.name;
  }
  // After F5, L, U, F5 the alternate place holds the shrunk zoomed place.
  Fresh();
  Press("ZLUZ");
  const WindowRecord& w = WindowTable[6];
  EXPECT_EQ(Show(Rect{w.altX1, w.altY1, w.altX2, w.altY2}), Show(Rect{1, 1, 78, 22}));
}

// After the help the band is RedrawWorkArea's picture, whatever the steps
// and the switching left before, the mode's hint line is back, and the mode
// goes on with the same window.
TEST_F(WindowMode, F1ShowsTheHelpThenTheHintLineAndTheWholeBand) {
  struct Case {
    const char* name;
    const char* keys;  // before F1
    int active;
    Rect place;  // of the active window after F1 and one Right
  } cases[] = {
      {"after a move", ">>", 6, {20, 5, 73, 20}},
      {"after Shift-F6 and a move", "P<", 5, {60, 1, 79, 23}},
      {"zoomed", "Z", 6, {1, 1, 79, 23}},
  };
  for (const Case& c : cases) {
    Fresh();
    screen::ShowHints(screen::HintContext::WindowMode);
    const std::string modeHints = console::RowText(25);
    screen::ShowHints(screen::HintContext::Main);
    std::vector<Key> keys = Keys(c.keys);
    for (const Key& k : Keys("Hs\x1bR")) keys.push_back(k);
    Press(keys);
    EXPECT_EQ(ActiveWindow, c.active) << c.name;
    EXPECT_EQ(Show(PlaceOf(ActiveWindow)), Show(c.place)) << c.name;
    EXPECT_EQ(console::RowText(25), modeHints) << c.name;
    EXPECT_EQ(Bg(1, 25), 1) << c.name;
    // The Right after the help changes only what a step changes, so the
    // band stays a full drawing in RedrawWorkArea's order.
    const Band got = Snapshot();
    RedrawWorkArea();
    EXPECT_EQ(Difference(got, Snapshot()), "") << c.name;
  }
}

// ---------------------------------------------------------------- random

namespace {

// Everything that must hold after any key, whatever came before.
void ExpectInvariants(const std::string& where) {
  ASSERT_GE(ActiveWindow, 1) << where;
  ASSERT_LE(ActiveWindow, WindowCount) << where;
  ASSERT_TRUE(WindowTable[ActiveWindow].visible) << where;
  for (int n = 1; n <= WindowCount; ++n) {
    const WindowRecord& w = WindowTable[n];
    const std::string at = where + ", window " + std::to_string(n) + " at " + Show(PlaceOf(n));
    ASSERT_EQ(w.active, n == ActiveWindow ? 1 : 0) << at;
    for (const Rect& r : {PlaceOf(n), Rect{w.altX1, w.altY1, w.altX2, w.altY2}}) {
      ASSERT_GE(r.x1, 1) << at;
      ASSERT_LE(r.x2, 79) << at;
      ASSERT_GE(r.y1, 1) << at;
      ASSERT_LE(r.y2, 23) << at;
      ASSERT_GE(r.x2 - r.x1, 8) << at;
      ASSERT_GE(r.y2 - r.y1, 3) << at;
    }
    ASSERT_GE(w.barRow, 1) << at;
    ASSERT_LE(w.barRow, w.y2 - w.y1 - 1) << at;
    // Every buffer starts at file line 1, so the counter names the line
    // under the bar.
    ASSERT_EQ(w.lineNumber, w.topLine + w.barRow - 1) << at;
  }

  // The active window lies whole on top: drawing it again changes nothing.
  const Band before = Snapshot();
  RedrawWindow(ActiveWindow, 1);
  const Band redrawn = Snapshot();
  ASSERT_EQ(Difference(redrawn, before), "") << where << ": the active window";
  // Every other cell shows one of the windows that cover it, drawn inactive,
  // or a black blank where none does.
  const Rect a = PlaceOf(ActiveWindow);
  for (int y = 1; y <= 23; ++y) {
    for (int x = 1; x <= 80; ++x) {
      if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) continue;
      const Cell got = before[(y - 1) * 80 + (x - 1)];
      bool covered = false, shown = false;
      for (int m = 1; m <= WindowCount; ++m) {
        const WindowRecord& w = WindowTable[m];
        if (!w.visible || x < w.x1 || x > w.x2 || y < w.y1 || y > w.y2) continue;
        covered = true;
        shown = shown || got == CellOf(InactiveCell(m, x, y));
      }
      if (!covered) shown = got == Bare();
      ASSERT_TRUE(shown) << where << ": column " << x << ", row " << y << " shows " << Describe(got);
    }
  }
}

}  // namespace

TEST_F(WindowMode, RandomKeySequencesKeepEveryInvariant) {
  // The keys of the mode, the steps most often, with some that it ignores.
  const std::vector<std::string> keySet = {
      "R", "R", "L", "L", "D", "D", "U", "U", ">", ">", "<", "<", "^", "^", "v", "v", "{", "}",
      "Z", "N", "P", "O", "C", "Kx", "a", "Hsp\x1b",
  };
  const std::vector<Key> ignored = {{true, console::kScanF9},
                                    {true, console::kScanCtrlF5},
                                    {true, console::kScanF8},
                                    {true, console::kScanF2}};
  for (const unsigned seed : {1u, 2u, 3u}) {
    Fresh();
    std::mt19937 random(seed);
    std::string history;
    for (int k = 0; k < 1000; ++k) {
      const unsigned pick = random() % (keySet.size() + ignored.size());
      if (pick < keySet.size()) {
        Press(keySet[pick]);
        history += keySet[pick].substr(0, 1);
      } else {
        Press(std::vector<Key>{ignored[pick - keySet.size()]});
        history += '#';
      }
      if (history.size() > 40) history.erase(0, history.size() - 40);
      ExpectInvariants("seed " + std::to_string(seed) + ", key " + std::to_string(k + 1) +
                       ", last keys " + history);
      if (HasFatalFailure()) return;
    }
  }
}
