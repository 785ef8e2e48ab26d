// Scrolling: the bar, pages, slides of the slice, Home, End and ShowLine, read
// back from the scripted screen and the window record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "console/crt.h"
#include "console/script.h"
#include "screen/bands.h"
#include "test_support.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

using namespace windows;
using console::CellAt;
using console::RowText;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::ScreenRow;
using testing_support::WriteFile;

namespace {

// contour blue, fond green, texte cyan, barre red: every background tells
// which it is.
constexpr ColourSet kColours{1, 2, 3, 4};
constexpr uint8_t kWin = 1;
const char* const kFile = "f.txt";

std::string Lines(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "ligne " + std::to_string(i) + "\r\n";
  return s;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The counter as the screen shows it, "═" filling six cells.
std::string CounterText(int32_t n) {
  const std::string digits = std::to_string(n);
  std::string s;
  for (size_t i = digits.size(); i < 6; ++i) s += "═";
  return s + digits;
}

WindowRecord& W() { return WindowTable[kWin]; }

// Interior row i of window 1 as text, trailing blanks dropped.
std::string Shown(int row) {
  const WindowRecord& w = W();
  return TrimRight(RowText(ScreenRow(w.y1 + row), w.x1 + 1, w.x2 - 1));
}

std::string Counter() {
  const WindowRecord& w = W();
  return RowText(ScreenRow(w.y2), w.x1 + 2, w.x1 + 7);
}

// Puts a mark into an interior cell, to see whether an operation rewrites it.
void Mark(int row, int column = 1) {
  screen::SelectBand(screen::WorkBand);
  console::GotoXY(W().x1 + column, W().y1 + row);
  console::WriteChar('#');
}
bool Marked(int row, int column = 1) {
  return CellAt(W().x1 + column, ScreenRow(W().y1 + row)).ch == '#';
}

// Everything the record promises, against itself, against the numbering of
// the fixture's lines ("ligne k" is file line k) and against the screen: the
// slice's shape, every interior row and its background, the counter, and
// (inSync) that the counter names the line under the bar.
::testing::AssertionResult Consistent(bool inSync, bool numberedSlots = true) {
  const WindowRecord& w = W();
  const int height = w.y2 - w.y1 - 1;
  const int width = w.x2 - w.x1 - 1;
  const int32_t before = w.lastLineRead - w.lineCount;
  auto fail = [&] {
    return ::testing::AssertionFailure()
           << "topLine " << w.topLine << " barRow " << w.barRow << " lineCount " << w.lineCount
           << " lastLineRead " << w.lastLineRead << " lineNumber " << w.lineNumber << ": ";
  };
  if (w.barRow < 1 || w.barRow > height) return fail() << "bar outside the interior";
  if (w.lineCount < 0 || w.lineCount > 100 || before < 0 || before % 50 != 0)
    return fail() << "not a slice starting at a line 50m + 1";
  if (before > 0 && w.lineCount < 50) return fail() << "short slice away from the start";
  if (!w.atEnd && w.lineCount != 100) return fail() << "lines after a buffer that is not full";
  if (numberedSlots)
    for (int32_t k = 1; k <= w.lineCount; ++k)
      if (w.buffer->lines[k] != "ligne " + std::to_string(before + k))
        return fail() << "slot " << k << " holds \"" << w.buffer->lines[k] << "\"";
  for (int row = 1; row <= height; ++row) {
    const int32_t slot = w.topLine + row - 1;
    const bool real = slot >= 1 && slot <= w.lineCount;
    std::string expected;
    if (real) {
      const std::string& text = w.buffer->lines[slot];
      const size_t from = static_cast<size_t>(w.firstColumn - 1);
      if (from < text.size()) expected = text.substr(from, width);
    }
    if (Shown(row) != TrimRight(expected))
      return fail() << "row " << row << " shows \"" << Shown(row) << "\"";
    const int wantBg = (real && row == w.barRow ? w.colours.barre : w.colours.fond) & 7;
    for (int x = w.x1 + 1; x < w.x2; ++x)
      if (Bg(x, ScreenRow(w.y1 + row)) != wantBg) return fail() << "row " << row << " background";
  }
  if (Counter() != CounterText(w.lineNumber)) return fail() << "counter shows " << Counter();
  if (inSync && w.lineCount > 0) {
    const int32_t barSlot = w.topLine + w.barRow - 1;
    if (barSlot < 1 || barSlot > w.lineCount) return fail() << "bar off the text";
    if (w.lineNumber != before + barSlot) return fail() << "counter is not the bar's line";
  }
  return ::testing::AssertionSuccess();
}

class Scrolling : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void Restart() {
    console::StartScripted();
    ResetWindowTable();
  }
  // Window 1 at columns 1-30 (width 28) with `height` interior rows, active.
  void Open(const std::string& name, const std::string& bytes, int height, uint8_t active = 1) {
    WriteFile(name, bytes);
    LoadWindowFile(kWin, name, "T", true);
    DrawWindow(kWin, 1, 1, 30, static_cast<uint8_t>(height + 2), active, kColours);
  }
  void OpenLines(int count, int height) { Open(kFile, Lines(count), height); }
  testing_support::ScratchDir dir_;
};

void Repeat(int times, void (*op)(uint8_t)) {
  for (int i = 0; i < times; ++i) op(kWin);
}
void PageDown(uint8_t n) { ScrollPageDown(n, false); }

}  // namespace

TEST_F(Scrolling, EveryLengthAgainstEveryHeightPagesToBothEnds) {
  // Pages down to the last line and up to the first, then End and Home, on
  // files around the buffer's and the slides' boundaries; after every key the
  // record, the screen and the counter agree.
  for (int lines : {0, 1, 11, 40, 45, 100, 101, 250, 300}) {
    for (int height : {2, 10, 14, 21}) {
      Restart();
      OpenLines(lines, height);
      const std::string at = std::to_string(lines) + " lines, height " + std::to_string(height);
      int32_t last = -1;
      for (int k = 0; k < 400 && W().lineNumber != last; ++k) {
        last = W().lineNumber;
        PageDown(kWin);
        ASSERT_TRUE(Consistent(true)) << at << ", PgDn " << k + 1;
      }
      EXPECT_EQ(W().lineNumber, lines) << at;  // an empty file: 0, the last line read
      EXPECT_EQ(W().atEnd, 1) << at;
      for (int k = 0; k < 400 && W().lineNumber > 1; ++k) {
        ScrollPageUp(kWin);
        ASSERT_TRUE(Consistent(true)) << at << ", PgUp " << k + 1;
      }
      EXPECT_EQ(W().lineNumber, lines == 0 ? 0 : 1) << at;
      EXPECT_EQ(W().lastLineRead, W().lineCount) << at << ": back at the file's start";
      ScrollEnd(kWin);
      ASSERT_TRUE(Consistent(true)) << at << ", End";
      EXPECT_EQ(W().lineNumber, lines) << at;
      ScrollHome(kWin);
      ASSERT_TRUE(Consistent(true)) << at << ", Home";
      EXPECT_EQ(W().lineNumber, 1) << at;
    }
  }
}

TEST_F(Scrolling, PageDownThroughA250LineFileSlidesWhenThePageAfterNextRunsOut) {
  OpenLines(250, 10);
  for (int p = 1; p <= 8; ++p) {
    PageDown(kWin);
    SCOPED_TRACE(p);
    EXPECT_EQ(W().topLine, 1 + 10 * p);
    EXPECT_EQ(Shown(1), "ligne " + std::to_string(1 + 10 * p));
    EXPECT_EQ(W().barRow, 10);
    EXPECT_EQ(Counter(), CounterText(10 * p + 10));
    EXPECT_EQ(W().lastLineRead, 100);
  }
  // Slots 81-90 on view: the page after next would end past slot 100.
  PageDown(kWin);
  EXPECT_EQ(W().lastLineRead, 150);
  EXPECT_EQ(W().lineCount, 100);
  EXPECT_FALSE(W().atEnd);
  EXPECT_EQ(W().topLine, 41);
  EXPECT_EQ(Shown(1), "ligne 91");
  EXPECT_EQ(Shown(10), "ligne 100");
  EXPECT_EQ(Counter(), CounterText(100));
  EXPECT_TRUE(Consistent(true));
}

TEST_F(Scrolling, PageDownNearTheEndOfTheText) {
  struct Case {
    const char* what;
    int lines, downsBefore;
    int32_t topLine, barRow, counter;
  } cases[] = {
      {"one line below the page", 11, 0, 11, 1, 11},
      {"text ends inside the page", 5, 1, 1, 5, 5},
      {"from the first line of a longer text", 30, 0, 11, 10, 20},
      {"empty file", 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    OpenLines(c.lines, 10);
    Repeat(c.downsBefore, ScrollLineDown);
    PageDown(kWin);
    EXPECT_EQ(W().topLine, c.topLine);
    EXPECT_EQ(W().barRow, c.barRow);
    EXPECT_EQ(W().lineNumber, c.counter);
    EXPECT_TRUE(Consistent(true));
  }
  // The line alone on its page: every other row blank.
  Restart();
  OpenLines(11, 10);
  PageDown(kWin);
  EXPECT_EQ(Shown(1), "ligne 11");
  EXPECT_EQ(Shown(2), "");
}

TEST_F(Scrolling, PageUpGoesBackOnePageOrToTheFirstLine) {
  struct Case {
    const char* what;
    int downs, pageDowns;
    int32_t topLine, counter;
  } cases[] = {
      {"view starting at line 6", 14, 0, 1, 1},
      {"a whole page back", 0, 2, 11, 11},
      {"already at the top", 3, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    OpenLines(30, 10);
    Repeat(c.downs, ScrollLineDown);
    Repeat(c.pageDowns, PageDown);
    ScrollPageUp(kWin);
    EXPECT_EQ(W().topLine, c.topLine);
    EXPECT_EQ(W().barRow, 1);
    EXPECT_EQ(W().lineNumber, c.counter);
    EXPECT_TRUE(Consistent(true));
  }
}

TEST_F(Scrolling, UpOnTheFirstLineAndDownOnTheLastMoveNothing) {
  struct Case {
    const char* what;
    int lines;
    bool atTheEnd;
    void (*op)(uint8_t);
  } cases[] = {
      {"Up on line 1", 30, false, ScrollLineUp},
      {"Down on the last line", 25, true, ScrollLineDown},
      {"Down on the last line of a long file", 250, true, ScrollLineDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    OpenLines(c.lines, 10);
    if (c.atTheEnd) ScrollEnd(kWin);
    const struct {
      int32_t lineNumber, topLine, barRow;
    } before{W().lineNumber, W().topLine, W().barRow};
    Mark(W().barRow, 20);
    c.op(kWin);
    EXPECT_EQ(W().lineNumber, before.lineNumber);
    EXPECT_EQ(W().topLine, before.topLine);
    EXPECT_EQ(W().barRow, before.barRow);
    EXPECT_TRUE(Marked(W().barRow, 20));  // the interior is not rewritten
    EXPECT_EQ(Counter(), CounterText(before.lineNumber));
  }
}

TEST_F(Scrolling, UpOnTheFirstLineOfABufferStartingAtLine51SlidesBack) {
  OpenLines(250, 10);
  ShowLine(120, kWin);  // buffer 51-150
  ShowLine(51, kWin);   // its first slot, under the bar on row 1
  ASSERT_EQ(W().lastLineRead, 150);
  ASSERT_EQ(W().topLine, 1);
  ASSERT_EQ(W().barRow, 1);
  ScrollLineUp(kWin);
  EXPECT_EQ(W().lastLineRead, 100);
  EXPECT_EQ(W().lineCount, 100);
  EXPECT_EQ(W().topLine, 50);
  EXPECT_EQ(W().barRow, 1);
  EXPECT_EQ(Shown(1), "ligne 50");
  EXPECT_EQ(Shown(10), "ligne 59");
  EXPECT_EQ(Counter(), CounterText(50));
  EXPECT_TRUE(Consistent(true));
}

TEST_F(Scrolling, BarMovesInsideThePageRewriteOnlyItsTwoRows) {
  OpenLines(30, 10);
  Mark(5);
  ScrollLineDown(kWin);
  EXPECT_EQ(Bg(2, ScreenRow(2)), 2);  // row 1 back on fond
  EXPECT_EQ(Bg(2, ScreenRow(3)), 4);  // row 2 under the bar
  EXPECT_EQ(Counter(), CounterText(2));
  EXPECT_TRUE(Marked(5));
  ScrollLineUp(kWin);
  EXPECT_EQ(Bg(2, ScreenRow(2)), 4);
  EXPECT_EQ(Bg(2, ScreenRow(3)), 2);
  EXPECT_EQ(Counter(), CounterText(1));
  EXPECT_TRUE(Marked(5));

  // From the last row the view scrolls and every row is written again.
  Repeat(9, ScrollLineDown);
  Mark(5);
  ScrollLineDown(kWin);
  EXPECT_FALSE(Marked(5));
  EXPECT_EQ(Shown(1), "ligne 2");
  EXPECT_EQ(Shown(10), "ligne 11");
  EXPECT_EQ(W().barRow, 10);
  // And back from the first row.
  Repeat(9, ScrollLineUp);
  Mark(5);
  ScrollLineUp(kWin);
  EXPECT_FALSE(Marked(5));
  EXPECT_EQ(Shown(1), "ligne 1");
  EXPECT_TRUE(Consistent(true));
}

TEST_F(Scrolling, SidewaysMovesChangeTheFirstColumnAndRedrawOnlyWhenItChanges) {
  struct Case {
    const char* what;
    void (*op)(uint8_t);
    int32_t from, to;
    const char* row1;  // when redrawn
  } cases[] = {
      {"Right", ScrollRight, 1, 2, "123456789abcdefghijklmnopqr"},
      {"Right up to 255", ScrollRight, 254, 255, ""},
      {"Right at 255", ScrollRight, 255, 255, nullptr},
      {"Left", ScrollLeft, 3, 2, "123456789abcdefghijklmnopqr"},
      {"Left at 1", ScrollLeft, 1, 1, nullptr},
      {"Ctrl-Home", ScrollColumnOne, 40, 1, "0123456789abcdefghijklmnopq"},
      {"Ctrl-Home at 1", ScrollColumnOne, 1, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Open(kFile, "0123456789abcdefghijklmnopqrstuvwxyz\r\nsecond\r\n", 10);
    W().firstColumn = c.from;
    RedrawWindow(kWin, 1);
    Mark(1, 27);
    // The counter is not the sideways moves' business.
    screen::SelectBand(screen::WorkBand);
    console::GotoXY(8, W().y2);
    console::WriteChar('#');
    c.op(kWin);
    EXPECT_EQ(W().firstColumn, c.to);
    EXPECT_EQ(CellAt(8, ScreenRow(W().y2)).ch, '#');
    if (c.row1) {
      EXPECT_FALSE(Marked(1, 27));
      EXPECT_EQ(TrimRight(RowText(ScreenRow(2), 2, 28)), c.row1);
      EXPECT_EQ(Bg(2, ScreenRow(2)), 4);
    } else {
      EXPECT_TRUE(Marked(1, 27));
    }
  }
}

TEST_F(Scrolling, EndShowsTheLastPageOfTheSlotGrid) {
  struct Case {
    int lines, height;
    const char* row1;
    int32_t barRow, lineCount;
  } cases[] = {
      {40, 10, "ligne 40", 1, 40},    // a multiple of the height: the last line alone
      {45, 10, "ligne 40", 6, 45},
      {7, 10, "ligne 1", 7, 7},       // fewer lines than rows: all of them
      {0, 10, "", 1, 0},              // counter 0, no bar
      {250, 10, "ligne 250", 1, 100},  // buffer 151-250
      {251, 10, "ligne 250", 2, 51},   // buffer 201-251
      {1000, 21, "ligne 984", 17, 100},  // buffer 901-1000, slot 84 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Restart();
    OpenLines(c.lines, c.height);
    ScrollLineDown(kWin);  // End starts from anywhere
    ScrollEnd(kWin);
    EXPECT_EQ(Shown(1), c.row1);
    EXPECT_EQ(W().barRow, c.barRow);
    EXPECT_EQ(W().lineCount, c.lineCount);
    EXPECT_EQ(W().lastLineRead, c.lines);
    EXPECT_TRUE(W().atEnd);
    EXPECT_EQ(Counter(), CounterText(c.lines));
    EXPECT_TRUE(Consistent(true));
  }
}

// End notes where the lines of the file's last buffers start, and the pages
// near the end go back and forth from them instead of reading the file from
// its start; once the file has changed, they read it again as before.
TEST_F(Scrolling, PagesNearTheEndAfterEndShowTheRightLinesAndAChangedFileIsReadAgain) {
  const auto lines = [](int count, const char* word) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += std::string(word) + " " + std::to_string(i) + std::string(static_cast<size_t>(i % 37), '.') + "\r\n";
    return s;
  };
  Open(kFile, lines(20000, "ligne"), 10);
  ScrollEnd(kWin);
  EXPECT_FALSE(W().marks.empty());
  Repeat(30, ScrollPageUp);  // 300 lines up: slides back across the noted starts
  EXPECT_EQ(W().lineNumber, 19700);
  EXPECT_EQ(Shown(1).substr(0, 11), "ligne 19700");
  EXPECT_TRUE(Consistent(true, false));
  Repeat(30, PageDown);
  EXPECT_EQ(Shown(1).substr(0, 11), "ligne 20000");
  EXPECT_TRUE(Consistent(true, false));
  // The same size, another text and time: the noted starts no longer hold.
  // One byte more on the first line, one less on the last: every line
  // between starts a byte further on.
  std::string other = lines(20000, "autre");
  other.insert(7, "X");
  other.erase(other.size() - 3, 1);
  ASSERT_EQ(other.size(), lines(20000, "ligne").size());
  WriteFile(kFile, other);
  struct stat st;
  ASSERT_EQ(::stat(kFile, &st), 0);
  const timespec later[2] = {{st.st_atim.tv_sec, 0}, {st.st_mtim.tv_sec + 5, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, kFile, later, 0), 0);
  Repeat(30, ScrollPageUp);
  EXPECT_EQ(Shown(1).substr(0, 11), "autre 19700");
  EXPECT_TRUE(Consistent(true, false));
}

TEST_F(Scrolling, HomeReadsTheFileAgainAndKeepsTheColumn) {
  OpenLines(250, 10);
  ScrollEnd(kWin);
  W().firstColumn = 3;
  WriteFile(kFile, "autre\r\n" + Lines(250).substr(9));  // line 1 changed on disk
  ScrollHome(kWin);
  EXPECT_EQ(W().lastLineRead, 100);
  EXPECT_EQ(W().topLine, 1);
  EXPECT_EQ(W().barRow, 1);
  EXPECT_EQ(W().firstColumn, 3);
  EXPECT_EQ(Shown(1), "tre");
  EXPECT_EQ(Counter(), CounterText(1));
}

TEST_F(Scrolling, LinesReadAgainGetTheTreatmentOfLoading) {
  // Line 150 of the file: 150 characters with a tab as its fifth.
  const std::string longLine = "abcd\te" + std::string(144, 'x');
  struct Case {
    const char* name;
    std::string held;
  } cases[] = {
      {"Simulation.Vtn", "d e" + std::string(114, 'x')},  // 117, from the fourth
      {"autre.txt", "abcd e" + std::string(114, 'x')},    // 120
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    std::string bytes;
    for (int i = 1; i < 150; ++i) bytes += "000ligne\r\n";
    Open(c.name, bytes + longLine + "\r\n", 10);
    ScrollEnd(kWin);  // buffer 51-150: line 150 in slot 100
    EXPECT_EQ(W().buffer->lines[100], c.held);
    EXPECT_EQ(Shown(1), c.held.substr(0, 28));
  }
}

TEST_F(Scrolling, ShowLinePutsTheLineUnderTheBar) {
  struct Case {
    int32_t first;  // an earlier ShowLine, 0 for none
    int32_t line;
    int32_t lastLineRead, topLine, barRow;
  } cases[] = {
      {200, 120, 150, 61, 10},  // buffer 151-250 rebuilt as 51-150
      {0, 5, 100, 1, 5},        // held: no reading
      {0, 10, 100, 1, 10},      // the first page's last row
      {0, 100, 150, 41, 10},    // the page ends on the last slot: slides first
      {0, 300, 300, 91, 10},    // the file's last line
      {120, 51, 150, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    OpenLines(300, 10);
    if (c.first) {
      ShowLine(c.first, kWin);
      if (c.first == 200) {
        ASSERT_EQ(W().lastLineRead, 250);
      }
    }
    ShowLine(c.line, kWin);
    EXPECT_EQ(W().lastLineRead, c.lastLineRead);
    EXPECT_EQ(W().topLine, c.topLine);
    EXPECT_EQ(W().barRow, c.barRow);
    EXPECT_EQ(Shown(c.barRow), "ligne " + std::to_string(c.line));
    EXPECT_EQ(Counter(), CounterText(c.line));
    EXPECT_TRUE(Consistent(true));
  }
}

TEST_F(Scrolling, ShowLineOfALineTheFileLacksShowsABlankInteriorAndEveryKeyGoesOnFromThere) {
  struct Case {
    int lines;
    int32_t line;
    int32_t lineCount, lastLineRead;  // the slice read for it
  } cases[] = {
      {0, 0, 0, 0},        // an empty search
      {30, 0, 30, 30},     // a step numbered 0
      {250, 0, 100, 100},
      {250, -5, 100, 100},
      {30, 31, 30, 30},
      {300, 320, 50, 300},   // read from line 251: the file's last 50
      {120, 160, 70, 120},   // read from line 101, too few: End's slice instead
      {260, 351, 60, 260},   // the skip runs off the end: End's slice
      {300, 30000, 100, 300},
  };
  void (*const keys[])(uint8_t) = {PageDown,    ScrollPageUp, ScrollLineDown,
                                   ScrollLineUp, ScrollRight,  ScrollLeft,
                                   ScrollColumnOne, ScrollHome, ScrollEnd};
  for (const Case& c : cases) {
    for (int k = -1; k < static_cast<int>(std::size(keys)); ++k) {
      SCOPED_TRACE(std::to_string(c.lines) + " lines, line " + std::to_string(c.line) +
                   ", key " + std::to_string(k));
      Restart();
      OpenLines(c.lines, 10);
      ShowLine(c.line, kWin);
      if (k < 0) {
        EXPECT_EQ(W().lineCount, c.lineCount);
        EXPECT_EQ(W().lastLineRead, c.lastLineRead);
        EXPECT_EQ(W().topLine, c.lineCount + 1);
        EXPECT_EQ(W().barRow, 1);
        EXPECT_EQ(Counter(), CounterText(c.line));
        for (int row = 1; row <= 10; ++row) {
          EXPECT_EQ(Shown(row), "") << row;
        }
        EXPECT_TRUE(Consistent(false));
      } else {
        keys[k](kWin);
        EXPECT_TRUE(Consistent(false));
        EXPECT_GE(W().topLine, 1);
        EXPECT_LE(W().topLine, W().lineCount + 1);
      }
    }
  }
}

TEST_F(Scrolling, FromLineZeroDownMovesNothingAndUpReachesTheLastLine) {
  OpenLines(30, 10);
  ShowLine(0, kWin);
  Mark(1);
  ScrollLineDown(kWin);
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(Counter(), CounterText(0));  // no line 1 under the bar to count
  ScrollLineUp(kWin);
  EXPECT_EQ(Shown(1), "ligne 30");
  EXPECT_EQ(W().barRow, 1);
  EXPECT_TRUE(Consistent(false));
}

TEST_F(Scrolling, EveryKeySequenceKeepsTheBarTheCounterAndTheSliceTogether) {
  struct Shape {
    int height, lines;
  } shapes[] = {{2, 1000}, {8, 1000}, {21, 1000}, {10, 137}};
  for (const Shape& s : shapes) {
    Restart();
    OpenLines(s.lines, s.height);
    std::mt19937 rng(static_cast<unsigned>(s.height * 7919 + s.lines));
    for (int step = 0; step < 400; ++step) {
      const unsigned op = rng() % 10;
      switch (op) {
        case 0: case 1: case 2: ScrollLineDown(kWin); break;
        case 3: case 4: ScrollLineUp(kWin); break;
        case 5: PageDown(kWin); break;
        case 6: ScrollPageUp(kWin); break;
        case 7: ShowLine(static_cast<int32_t>(1 + rng() % s.lines), kWin); break;
        case 8: ScrollHome(kWin); break;
        default: ScrollEnd(kWin); break;
      }
      const ::testing::AssertionResult ok = Consistent(true);
      ASSERT_TRUE(ok) << "height " << s.height << ", step " << step << ", op " << op;
    }
  }
}

TEST_F(Scrolling, TheLineCounterEndsInColumnX1Plus7OnTheFrame) {
  WriteFile(kFile, Lines(3));
  LoadWindowFile(kWin, kFile, "T", true);
  struct Case {
    int32_t number;
    const char* shown;
  } cases[] = {{1, "═════1"}, {250, "═══250"}, {0, "═════0"}, {-5, "════-5"}, {123456, "123456"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    DrawWindow(kWin, 10, 1, 40, 6, 0, ColourSet{1, 2, 3, 4});  // inactive: no counter of its own
    W().lineNumber = c.number;
    DrawLineCounter(kWin);
    EXPECT_EQ(RowText(ScreenRow(6), 10, 18), std::string("└─") + c.shown + "─");
    for (int x = 12; x <= 17; ++x) {
      EXPECT_EQ(Bg(x, ScreenRow(6)), 1);
      EXPECT_EQ(Fg(x, ScreenRow(6)), 3);
    }
  }
  // The operations draw the bar and the counter whatever the active flag.
  DrawWindow(kWin, 10, 1, 40, 6, 0, ColourSet{1, 2, 3, 4});
  W().lineNumber = 1;
  ScrollLineDown(kWin);
  EXPECT_EQ(Bg(11, ScreenRow(3)), 4);
  EXPECT_EQ(RowText(ScreenRow(6), 12, 17), "═════2");
}

TEST_F(Scrolling, AFileThatCannotBeReadAnyMoreLeavesTheWindowAsItWas) {
  namespace fs = std::filesystem;
  struct Breaker {
    const char* what;
    std::function<void()> breakIt, mend;
  };
  std::vector<Breaker> breakers = {
      {"deleted", [] { fs::remove(kFile); }, [] { WriteFile(kFile, Lines(250)); }},
      {"replaced by a directory",
       [] {
         fs::remove(kFile);
         fs::create_directory(kFile);
       },
       [] {
         fs::remove(kFile);
         WriteFile(kFile, Lines(250));
       }},
  };
  // Permissions do not stop root.
  if (geteuid() != 0)
    breakers.push_back({"unreadable", [] { chmod(kFile, 0); }, [] { chmod(kFile, 0644); }});

  struct Move {
    const char* what;
    std::function<void()> setup, op;
    int32_t topLine, barRow, lineNumber;  // afterwards
  } moves[] = {
      {"PgDn that needs a slide: moves within the slice", [] { Repeat(8, PageDown); },
       [] { PageDown(kWin); }, 91, 10, 100},
      {"Down that needs a slide: nothing moves",
       [] {
         Repeat(8, PageDown);
         Repeat(10, ScrollLineDown);
       },
       [] { ScrollLineDown(kWin); }, 91, 10, 100},
      {"PgUp that needs a slide back: to the slice's first line",
       [] {
         ShowLine(120, kWin);
         ShowLine(55, kWin);
       },
       [] { ScrollPageUp(kWin); }, 1, 1, 51},
      {"Up that needs a slide back: nothing moves",
       [] {
         ShowLine(120, kWin);
         ShowLine(51, kWin);
       },
       [] { ScrollLineUp(kWin); }, 1, 1, 51},
      {"Home", [] { ShowLine(120, kWin); }, [] { ScrollHome(kWin); }, 61, 10, 120},
      {"End", [] { ShowLine(120, kWin); }, [] { ScrollEnd(kWin); }, 61, 10, 120},
      {"ShowLine outside the slice", [] { ShowLine(120, kWin); }, [] { ShowLine(200, kWin); },
       61, 10, 120},
  };
  for (const Breaker& b : breakers) {
    for (const Move& m : moves) {
      SCOPED_TRACE(std::string(b.what) + ", " + m.what);
      Restart();
      OpenLines(250, 10);
      m.setup();
      const auto slots = W().buffer->lines;
      const int32_t lastLineRead = W().lastLineRead;
      b.breakIt();
      m.op();
      EXPECT_EQ(W().buffer->lines, slots);
      EXPECT_EQ(W().lastLineRead, lastLineRead);
      EXPECT_EQ(W().topLine, m.topLine);
      EXPECT_EQ(W().barRow, m.barRow);
      EXPECT_EQ(W().lineNumber, m.lineNumber);
      EXPECT_TRUE(Consistent(true));
      // And the window reads again once the file is back.
      b.mend();
      ScrollEnd(kWin);
      EXPECT_EQ(Counter(), CounterText(250));
      EXPECT_TRUE(Consistent(true));
    }
  }
}

TEST_F(Scrolling, AFileThatGrowsOrShrinksBetweenReadsGivesAConsistentView) {
  struct Case {
    const char* what;
    int lines;
    std::function<void()> before;
    int newLines;
    std::function<void()> after;
    int32_t lastLineRead, topLine, barRow, lineNumber;
  } cases[] = {
      {"grown, End counts again", 250, [] { ScrollEnd(kWin); }, 400, [] { ScrollEnd(kWin); },
       400, 100, 1, 400},
      {"shrunk below the slice, PgDn slides onto nothing new", 120, [] {}, 80,
       [] { Repeat(9, PageDown); }, 100, 41, 10, 100},
      {"shrunk below the slice, then End", 120, [] {}, 80, [] { ScrollEnd(kWin); }, 80, 80, 1,
       80},
      {"shrunk before a slide back: Up moves nothing", 250,
       [] {
         ScrollEnd(kWin);
         ShowLine(151, kWin);
       },
       120, [] { ScrollLineUp(kWin); }, 250, 1, 1, 151},
      {"shrunk before a slide back: PgUp stays in the slice", 250,
       [] {
         ScrollEnd(kWin);
         ShowLine(160, kWin);
       },
       30, [] { ScrollPageUp(kWin); }, 250, 1, 1, 151},
      {"shrunk under the line asked for", 300, [] { ShowLine(120, kWin); }, 100,
       [] { ShowLine(250, kWin); }, 100, 101, 1, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    OpenLines(c.lines, 10);
    c.before();
    WriteFile(kFile, Lines(c.newLines));
    c.after();
    EXPECT_EQ(W().lastLineRead, c.lastLineRead);
    EXPECT_EQ(W().topLine, c.topLine);
    EXPECT_EQ(W().barRow, c.barRow);
    EXPECT_EQ(W().lineNumber, c.lineNumber);
    EXPECT_TRUE(Consistent(c.topLine <= W().lineCount));
    // Every key still works from there.
    ScrollLineDown(kWin);
    ScrollPageUp(kWin);
    EXPECT_TRUE(Consistent(false));
  }
}

TEST_F(Scrolling, NothingHappensForAnUnknownWindowOrOneWithoutABuffer) {
  OpenLines(30, 10);
  WindowTable[2].x1 = 40;  // a frame, but never loaded
  WindowTable[2].y1 = 1;
  WindowTable[2].x2 = 60;
  WindowTable[2].y2 = 12;
  const std::vector<console::Cell> screen(console::ScreenCells(),
                                          console::ScreenCells() + 80 * 25);
  for (uint8_t n : {uint8_t{0}, uint8_t{2}, uint8_t{8}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(n));
    PageDown(n);
    ScrollPageUp(n);
    ScrollLineDown(n);
    ScrollLineUp(n);
    ScrollRight(n);
    ScrollLeft(n);
    ScrollColumnOne(n);
    ScrollHome(n);
    ScrollEnd(n);
    ShowLine(5, n);
    DrawInterior(n);
    DrawLineCounter(n);
    EXPECT_TRUE(std::equal(screen.begin(), screen.end(), console::ScreenCells()));
  }
  EXPECT_EQ(WindowTable[2].lineNumber, 1);
  EXPECT_EQ(WindowTable[2].firstColumn, 1);
}
