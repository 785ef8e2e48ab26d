// Window drawing and loading, read back from the scripted screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/script.h"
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

std::string Lines(int count, const std::string& prefix = "ligne ") {
  std::string s;
  for (int i = 1; i <= count; ++i) s += prefix + std::to_string(i) + "\r\n";
  return s;
}

class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    console::StartScripted();
    ResetWindowTable();
  }
  testing_support::ScratchDir dir_;
};

// Screen text of band row r, columns a to b.
std::string BandRow(int r, int a, int b) { return RowText(ScreenRow(r), a, b); }

}  // namespace

TEST_F(Windows, InactiveWindowHasASingleFrameNumberTitleAndNoBar) {
  WriteFile("f.txt", "premier\r\nsecond\r\n");
  LoadWindowFile(1, "f.txt", "Algorithme", true);
  DrawWindow(1, 1, 1, 60, 10, 0, ColourSet{7, 3, 15, 2});

  EXPECT_EQ(BandRow(1, 1, 15), "┌1 Algorithme──");
  EXPECT_EQ(BandRow(1, 60, 60), "┐");
  EXPECT_EQ(BandRow(2, 1, 9), "│premier ");
  EXPECT_EQ(BandRow(2, 60, 60), "│");
  EXPECT_EQ(BandRow(10, 1, 10), "└─────────");  // no counter
  EXPECT_EQ(BandRow(10, 60, 60), "┘");
  // Frame and title in texte on contour; every interior row on fond.
  EXPECT_EQ(Fg(1, ScreenRow(1)), 15);
  EXPECT_EQ(Bg(1, ScreenRow(1)), 7);
  EXPECT_EQ(Bg(4, ScreenRow(1)), 7);
  for (int x = 2; x <= 59; ++x) {
    EXPECT_EQ(Bg(x, ScreenRow(2)), 3) << x;
    EXPECT_EQ(Fg(x, ScreenRow(2)), 15) << x;
  }
  EXPECT_EQ(Bg(60, ScreenRow(2)), 7);
  // Nothing beyond the frame.
  EXPECT_EQ(CellAt(61, ScreenRow(1)).attr, 0x07);
}

TEST_F(Windows, ActiveWindowHasADoubleFrameTheBarAndTheLineCounter) {
  WriteFile("f.txt", Lines(30));
  LoadWindowFile(6, "f.txt", "VORTELIAN I", true);
  WindowTable[6].barRow = 3;
  DrawWindow(6, 18, 5, 70, 20, 1, ColourSet{11, 4, 14, 0});

  EXPECT_EQ(BandRow(5, 18, 32), "╔6 VORTELIAN I═");
  EXPECT_EQ(BandRow(20, 18, 26), "╚══════1═");  // counter in columns 20-25
  EXPECT_EQ(BandRow(8, 18, 27), "║ligne 3  ");
  // The bar fills the whole interior width of its row, and only that row.
  for (int x = 19; x <= 69; ++x) {
    EXPECT_EQ(Bg(x, ScreenRow(8)), 0) << x;
    EXPECT_EQ(Bg(x, ScreenRow(7)), 4) << x;
  }
  EXPECT_EQ(Bg(70, ScreenRow(8)), 3);  // the border stays on contour (11 shows as 3)
  EXPECT_EQ(Fg(20, ScreenRow(8)), 14);
}

TEST_F(Windows, LineCounterIsRightAlignedInSixCells) {
  struct Case {
    int32_t number;
    int cells;
    const char* shown;
  } cases[] = {{1, 6, "═════1"}, {123, 6, "═══123"}, {32767, 6, "═32767"}, {1000000, 7, "1000000"}};
  WriteFile("f.txt", "x\r\n");
  LoadWindowFile(2, "f.txt", "T", true);
  for (const Case& c : cases) {
    WindowTable[2].lineNumber = c.number;
    DrawWindow(2, 10, 1, 40, 5, 1, ColourSet{1, 2, 3, 4});
    EXPECT_EQ(BandRow(5, 12, 12 + c.cells - 1), c.shown);
    EXPECT_EQ(Bg(12, ScreenRow(5)), 1);
  }
}

TEST_F(Windows, LongCounterStaysInsideTheFrame) {
  // The narrowest window in the band's last rows: an 8-digit counter would
  // reach column 80 of the band's last row and scroll the whole band.
  WriteFile("f.txt", "x\r\n");
  LoadWindowFile(3, "f.txt", "T", true);
  WindowTable[3].lineNumber = 12345678;
  DrawWindow(3, 71, 20, 79, 23, 1, ColourSet{1, 2, 3, 4});
  EXPECT_EQ(BandRow(23, 71, 80), "╚═123456╝ ");
  EXPECT_EQ(BandRow(20, 71, 73), "╔3 ");
}

TEST_F(Windows, TitleIsCutToTheFrame) {
  WriteFile("f.txt", "");
  struct Case {
    uint8_t x1, x2;
    const char* shown;  // the top frame from x1 + 1 on
  } cases[] = {
      {61, 79, "5 Un titre de tre┐"},  // x2 - x1 - 3 = 15 characters
      {1, 40, "5 Un titre de trente caractères ──"},  // titles hold 30 characters
      {10, 13, "5 ┐"},  // no room: the number and its blank only
  };
  for (const Case& c : cases) {
    console::StartScripted();
    LoadWindowFile(5, "f.txt", console::ToCp437("Un titre de trente caractères !!!"), true);
    DrawWindow(5, c.x1, 1, c.x2, 5, 0, ColourSet{1, 2, 3, 4});
    const int cells = static_cast<int>(console::ToCp437(c.shown).size());
    EXPECT_EQ(BandRow(1, c.x1 + 1, c.x1 + cells), c.shown) << int(c.x1);
  }
}

TEST_F(Windows, InteriorRowsAndHorizontalOffset) {
  WriteFile("f.txt", "abcdefghijklmnopqrstuvwxyz\r\nab\r\n\r\n");
  LoadWindowFile(3, "f.txt", "R", true);
  struct Case {
    int firstColumn;
    const char* row1;  // interior of width 10
    const char* row2;
  } cases[] = {
      {1, "abcdefghij", "ab        "},  // a long line is cut at the border
      {3, "cdefghijkl", "          "},  // exactly past the end of "ab"
      {30, "          ", "          "},
  };
  for (const Case& c : cases) {
    WindowTable[3].firstColumn = c.firstColumn;
    WindowTable[3].barRow = 2;
    DrawWindow(3, 1, 1, 12, 6, 1, ColourSet{1, 2, 3, 4});
    EXPECT_EQ(BandRow(2, 2, 11), c.row1) << c.firstColumn;
    EXPECT_EQ(BandRow(3, 2, 11), c.row2) << c.firstColumn;
    // A blank bar row still shows the bar.
    EXPECT_EQ(Bg(11, ScreenRow(3)), 4);
    // Rows past the file are fond blanks, even under the bar position.
    EXPECT_EQ(BandRow(5, 2, 11), "          ");
    EXPECT_EQ(Bg(2, ScreenRow(5)), 2);
  }
}

TEST_F(Windows, EmptyWindowShowsNoBarEvenWhenActive) {
  WriteFile("vide.txt", "");
  LoadWindowFile(4, "vide.txt", "Simulation", true);
  DrawWindow(4, 1, 11, 60, 23, 1, ColourSet{10, 9, 15, 2});
  for (int r = 12; r <= 22; ++r)
    for (int x = 2; x <= 59; ++x) ASSERT_EQ(Bg(x, ScreenRow(r)), 1) << x << "," << r;
}

TEST_F(Windows, RedrawWorkAreaDrawsTheActiveWindowLast) {
  WriteFile("f.txt", "");
  for (int n = 1; n <= 6; ++n) {
    const InitialLayout& l = InitialLayoutOf(n);
    LoadWindowFile(n, "f.txt", console::ToCp437(l.title), true);
    WindowTable[n].visible = 1;
    DrawWindow(n, l.x1, l.y1, l.x2, l.y2, l.active, l.colours);
  }
  // Window 6 active: window 5 lies over windows 2 and 3.
  RedrawWorkArea();
  EXPECT_EQ(BandRow(1, 61, 71), "┌5 Fichiers");
  EXPECT_EQ(BandRow(11, 75, 76), "  ");  // not the top frame of window 3
  EXPECT_EQ(BandRow(5, 18, 19), "╔6");

  // Window 2 active: drawn after 5, so on top of it.
  WindowTable[6].active = 0;
  WindowTable[2].active = 1;
  ActiveWindow = 2;
  RedrawWorkArea();
  EXPECT_EQ(BandRow(1, 61, 70), "╔2 Données");
  EXPECT_EQ(BandRow(10, 61, 68), "╚══════1");
  EXPECT_EQ(ActiveWindow, 2);

  // A hidden window leaves the black background.
  WindowTable[1].visible = 0;
  RedrawWorkArea();
  EXPECT_EQ(BandRow(1, 1, 3), "   ");
  EXPECT_EQ(Bg(1, ScreenRow(1)), 0);
}

TEST_F(Windows, LoadingFollowsTheReadingRules) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t lineCount;
    bool atEnd;
    const char* line1;
  } cases[] = {
      {"vide.txt", "", 0, true, ""},
      {"cent.txt", Lines(100), 100, true, "ligne 1"},
      {"long.txt", Lines(250), 100, false, "ligne 1"},
      {"tab.txt", "a\tb\r\n", 1, true, "a b"},
      {"Simulation.Vtn", console::ToCp437("000Cette fenêtre contiendra\r\n000\r\n"), 2, true, "Cette fenêtre contiendra"},
      {"simulation.vtn", console::ToCp437("000Cette fenêtre\r\n"), 1, true, "000Cette fenêtre"},
  };
  for (const Case& c : cases) {
    WriteFile(c.name, c.bytes);
    LoadWindowFile(4, c.name, "T", true);
    const WindowRecord& w = WindowTable[4];
    EXPECT_EQ(w.lineCount, c.lineCount) << c.name;
    EXPECT_EQ(w.lastLineRead, c.lineCount) << c.name;
    EXPECT_EQ(w.atEnd, c.atEnd) << c.name;
    EXPECT_EQ(w.buffer->lines[1], console::ToCp437(c.line1)) << c.name;
  }
  EXPECT_EQ(WindowTable[4].buffer->lines[2], "");  // "000" alone in the trace file
}

TEST_F(Windows, LongLinesAreHeldAsTheirFirst120Characters) {
  WriteFile("f.txt", std::string(150, 'x') + "\r\nsuite\r\n");
  LoadWindowFile(1, "f.txt", "T", true);
  EXPECT_EQ(WindowTable[1].buffer->lines[1], std::string(120, 'x'));
  EXPECT_EQ(WindowTable[1].buffer->lines[2], "suite");
  WriteFile("Simulation.Vtn", std::string(150, 'y') + "\r\n");
  LoadWindowFile(1, "Simulation.Vtn", "T", false);
  EXPECT_EQ(WindowTable[1].buffer->lines[1], std::string(117, 'y'));
}

TEST_F(Windows, ReloadingResetsThePositionAndKeepsGeometryAndColours) {
  WriteFile("f.txt", Lines(300));
  LoadWindowFile(2, "f.txt", "Avant", true);
  DrawWindow(2, 5, 3, 40, 12, 1, ColourSet{1, 2, 3, 4});
  WindowRecord& w = WindowTable[2];
  w.altX1 = 10;  // as a zoom leaves it
  w.topLine = 40;
  w.barRow = 5;
  w.firstColumn = 30;
  w.lineNumber = 240;
  w.lastLineRead = 250;
  const TextBuffer* buffer = w.buffer.get();

  LoadWindowFile(2, "f.txt", console::ToCp437("Après"), false);
  EXPECT_EQ(w.topLine, 1);
  EXPECT_EQ(w.barRow, 1);
  EXPECT_EQ(w.firstColumn, 1);
  EXPECT_EQ(w.lineNumber, 1);
  EXPECT_EQ(w.lastLineRead, 100);
  EXPECT_EQ(w.buffer.get(), buffer);  // kept for the run
  EXPECT_EQ(w.x1, 5);
  EXPECT_EQ(w.altX1, 10);
  EXPECT_EQ(w.colours.barre, 4);
  EXPECT_EQ(w.title, console::ToCp437("Après"));
  // A first load sets the alternate geometry to the whole work band.
  LoadWindowFile(2, "f.txt", "T", true);
  EXPECT_EQ(w.altX1, 1);
  EXPECT_EQ(w.altY2, 23);
}

TEST_F(Windows, MissingFileGivesAnEmptyWindowAndLongTitlesAreCut) {
  const std::string longName(40, 'n');
  LoadWindowFile(6, longName, std::string(40, 't'), true);
  const WindowRecord& w = WindowTable[6];
  EXPECT_EQ(w.lineCount, 0);
  EXPECT_TRUE(w.atEnd);
  EXPECT_EQ(w.fileName, longName) << "kept whole, for the next read";
  EXPECT_EQ(w.title.size(), 30u);
  DrawWindow(6, 18, 5, 70, 20, 1, ColourSet{11, 4, 14, 0});
  EXPECT_EQ(BandRow(6, 19, 21), "   ");
}

// A name picked from the list holds its whole directory: the window must
// still find the file when it reads it again.
TEST_F(Windows, AWindowReadsALongNameAgainWhole) {
  const std::string dir = "un-dossier-au-nom-assez-long-pour-passer-trente";
  std::filesystem::create_directory(dir);
  std::string lines;
  for (int i = 1; i <= 150; ++i) lines += "ligne " + std::to_string(i) + "\r\n";
  const std::string path = std::filesystem::current_path().string() + "/" + dir + "/ALGO.ALG";
  WriteFile(path, lines);
  LoadWindowFile(1, path, path, true);
  DrawWindow(1, 1, 1, 60, 10, 1, ColourSet{7, 3, 15, 2});
  ScrollEnd(1);
  EXPECT_EQ(WindowTable[1].lineNumber, 150);
  EXPECT_EQ(WindowTable[1].buffer->lines[WindowTable[1].lineCount], "ligne 150");
}

// The initial layout, written out here rather than read from the table
// under test: a changed colour, place or title of any window shows.
TEST(InitialLayout, EveryWindowHasItsPlaceColoursAndTitle) {
  struct Row {
    const char* file;
    const char* title;
    int x1, y1, x2, y2;
    bool active;
    ColourSet colours;
  } const rows[] = {
      {"Algorithme.Vtn", "Algorithme", 1, 1, 60, 10, false, {7, 3, 15, 2}},
      {"Donnees.Vtn", "Données", 61, 1, 79, 10, false, {8, 4, 15, 2}},
      {"Resultats.Vtn", "Résultats", 61, 11, 79, 23, false, {9, 5, 15, 2}},
      {"Simulation.Vtn", "Simulation", 1, 11, 60, 23, false, {10, 9, 15, 2}},
      {"Fichiers.Vtn", "Fichiers", 61, 1, 79, 23, false, {14, 15, 1, 14}},
      {"Guide12.Txt", "VORTELIAN I", 18, 5, 70, 20, true, {11, 4, 14, 0}},
      {"usage1.txt", "Utilisation", 1, 1, 79, 23, true, {4, 15, 1, 15}},
  };
  for (int n = 1; n <= 7; ++n) {
    const Row& want = rows[n - 1];
    const InitialLayout& l = InitialLayoutOf(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(std::string(l.fileName), want.file);
    EXPECT_EQ(std::string(l.title), want.title);
    EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}), (std::vector<int>{want.x1, want.y1, want.x2, want.y2}));
    EXPECT_EQ(bool(l.active), want.active);
    EXPECT_EQ((std::vector<int>{l.colours.contour, l.colours.fond, l.colours.texte, l.colours.barre}),
              (std::vector<int>{want.colours.contour, want.colours.fond, want.colours.texte, want.colours.barre}));
  }
}
