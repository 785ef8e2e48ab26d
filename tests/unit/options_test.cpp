// The options dialog (Alt-O): its box read back cell by cell, and the key
// scripts that step the four options and store them or not.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/key_codes.h"
#include "console/crt.h"
#include "console/script.h"
#include "dialogs/options.h"
#include "test_support.h"
#include "state/work_state.h"

using console::CellAt;
using console::RowText;
using dialogs::EditOptions;
using state::ToolOptions;
using state::ToolOptionSet;
using testing_support::Bg;
using testing_support::Fg;

namespace {

// The box lies over screen columns 18-70 and rows 10-22.
constexpr int kLeft = 18;
constexpr int kTop = 10;
// Screen column and row of a cell of the box.
int X(int boxColumn) { return kLeft + boxColumn - 1; }
int Y(int boxRow) { return kTop + boxRow - 1; }

// What the previous opening, or start-up, left: unlike anything the dialog
// offers first, so that a store shows.
const ToolOptionSet kBefore{"6", "NON", "NON", "5"};

// One character a key: v Down, ^ Up, < Left, and any other character that
// plain key (" " is Space).
void Push(std::string_view keys) {
  for (char ch : keys) {
    switch (ch) {
      case 'v': console::PushExtended(console::kScanDown); break;
      case '^': console::PushExtended(console::kScanUp); break;
      case '<': console::PushExtended(console::kScanLeft); break;
      default: console::PushKey(static_cast<uint8_t>(ch)); break;
    }
  }
}

// The three value cells of a box row, as text.
std::string Value(int boxRow) { return RowText(Y(boxRow), X(42), X(44)); }

// Runs the dialog over keys that end without Enter or Esc; the script runs out
// with the dialog still open, so its screen and cursor can be read.
void RunOpen(std::string_view keys) {
  console::StartScripted();
  ToolOptions = kBefore;
  Push(keys);
  EXPECT_THROW(EditOptions(), console::ScriptExhausted) << keys;
}

void ExpectSame(const ToolOptionSet& got, const ToolOptionSet& want, std::string_view why) {
  EXPECT_EQ(got.retrait, want.retrait) << why;
  EXPECT_EQ(got.traceComplete, want.traceComplete) << why;
  EXPECT_EQ(got.majuscules, want.majuscules) << why;
  EXPECT_EQ(got.limiteBoucles, want.limiteBoucles) << why;
}

}  // namespace

TEST(Options, BoxTextColoursAndHintLine) {
  RunOpen("");
  const char* rows[13] = {
      "╔══════════════════════════════════════════════════╗",
      "║ Simulation                                       ║",
      "║     Trace complète                   : OUI       ║",
      "║                                                  ║",
      "║     Limite des boucles               :           ║",
      "║                                                  ║",
      "║                                                  ║",
      "║ Indentation                                      ║",
      "║     Mots-clés en majuscule           : OUI       ║",
      "║                                                  ║",
      "║     Retrait                          :   0       ║",
      "║                                                  ║",
      "╚══════════════════════════════════════════════════╝",
  };
  for (int r = 1; r <= 13; ++r) {
    EXPECT_EQ(RowText(Y(r), X(1), X(52)), rows[r - 1]) << "box row " << r;
    // The 53rd column is cleared but never written.
    EXPECT_EQ(CellAt(X(53), Y(r)).ch, ' ') << "box row " << r;
    for (int c = 1; c <= 53; ++c) {
      const bool value = (r == 3 || r == 5 || r == 9 || r == 11) && c >= 42 && c <= 44;
      ASSERT_EQ(Bg(X(c), Y(r)), value ? 7 : 3) << "box row " << r << " column " << c;
      ASSERT_EQ(Fg(X(c), Y(r)), 1) << "box row " << r << " column " << c;
    }
  }
  // The hidden loop limit is three light grey blanks.
  EXPECT_EQ(Value(5), "   ");
  // Nothing around the box is touched.
  for (int r = 0; r <= 14; ++r) {
    EXPECT_EQ(CellAt(X(0), Y(r)), console::Cell{}) << r;
    EXPECT_EQ(CellAt(X(54), Y(r)), console::Cell{}) << r;
  }
  for (int c = 0; c <= 54; ++c) {
    EXPECT_EQ(CellAt(X(c), Y(0)), console::Cell{}) << c;
    EXPECT_EQ(CellAt(X(c), Y(14)), console::Cell{}) << c;
  }
  EXPECT_EQ(RowText(25, 1, 78),
            "Déplacement avec les touches ↑↓             Selection avec la barre d'espace  ");
  EXPECT_EQ(Bg(1, 25), 1);
  // The text window is the box, the cursor on the first value.
  const console::WindowRect w = console::CurrentWindow();
  EXPECT_EQ(w.x1, 18);
  EXPECT_EQ(w.y1, 10);
  EXPECT_EQ(w.x2, 70);
  EXPECT_EQ(w.y2, 22);
  EXPECT_EQ(console::WhereX(), 42);
  EXPECT_EQ(console::WhereY(), 3);
}

// Each script, read three ways: left open (the screen and the cursor), ended
// with Enter (what is stored) and ended with Esc (nothing is).
TEST(Options, KeyScripts) {
  struct Case {
    const char* keys;
    const char* shown[4];  // rows 3, 5, 9, 11
    int cursorX, cursorY;  // in the box
    ToolOptionSet stored;
  } cases[] = {
      // Enter at once: the first value of each, not what was there before.
      {"", {"OUI", "   ", "OUI", "  0"}, 42, 3, {"0", "OUI", "OUI", "3"}},
      // The full trace off shows the loop limit, on again hides it.
      {" ", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      {"  ", {"OUI", "   ", "OUI", "  0"}, 42, 3, {"0", "OUI", "OUI", "3"}},
      // Down from the full trace: to the keywords while it is on, to the
      // loop limit while it is off.
      {"v", {"OUI", "   ", "OUI", "  0"}, 42, 9, {"0", "OUI", "OUI", "3"}},
      {" v", {"NON", "  3", "OUI", "  0"}, 42, 5, {"0", "NON", "OUI", "3"}},
      {"v ", {"OUI", "   ", "NON", "  0"}, 45, 9, {"0", "OUI", "NON", "3"}},
      // The loop limit steps 3, 5, 10 and back, right-aligned.
      {" v ", {"NON", "  5", "OUI", "  0"}, 45, 5, {"0", "NON", "OUI", "5"}},
      {" v  ", {"NON", " 10", "OUI", "  0"}, 45, 5, {"0", "NON", "OUI", "10"}},
      {" v   ", {"NON", "  3", "OUI", "  0"}, 45, 5, {"0", "NON", "OUI", "3"}},
      // Loop limit 10, then the full trace back on: hidden but kept.
      {" v  ^ ", {"OUI", "   ", "OUI", "  0"}, 42, 3, {"0", "OUI", "OUI", "10"}},
      // Each time the full trace goes off, the loop limit is 3 again.
      {" v  ^  ", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      {" v ^  ", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      // The indentation step: 0, 2, 4, 6 and round again.
      {"vv ", {"OUI", "   ", "OUI", "  2"}, 45, 11, {"2", "OUI", "OUI", "3"}},
      {"vv   ", {"OUI", "   ", "OUI", "  6"}, 45, 11, {"6", "OUI", "OUI", "3"}},
      {"vv    ", {"OUI", "   ", "OUI", "  0"}, 45, 11, {"0", "OUI", "OUI", "3"}},
      // The last row and the first stay; a move puts the cursor back on 42.
      {"vvvv", {"OUI", "   ", "OUI", "  0"}, 42, 11, {"0", "OUI", "OUI", "3"}},
      {"vv v", {"OUI", "   ", "OUI", "  2"}, 42, 11, {"2", "OUI", "OUI", "3"}},
      {"^^ ", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      // Up from the keywords: to the full trace while it is on...
      {"v^", {"OUI", "   ", "OUI", "  0"}, 42, 3, {"0", "OUI", "OUI", "3"}},
      {"vvv^^ ", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      // ... to the loop limit while it is off; from there to the full trace.
      {" vvv^^ ", {"NON", "  5", "OUI", "  0"}, 45, 5, {"0", "NON", "OUI", "5"}},
      {" v^", {"NON", "  3", "OUI", "  0"}, 42, 3, {"0", "NON", "OUI", "3"}},
      {" vv^", {"NON", "  3", "OUI", "  0"}, 42, 5, {"0", "NON", "OUI", "3"}},
      // Every option changed at once.
      {" v v v  ", {"NON", "  5", "NON", "  4"}, 45, 11, {"4", "NON", "NON", "5"}},
      // Other keys do nothing, wherever the cursor is.
      {"<ax\b\x01v<q", {"OUI", "   ", "OUI", "  0"}, 42, 9, {"0", "OUI", "OUI", "3"}},
  };
  for (const Case& c : cases) {
    const std::string why = std::string("keys \"") + c.keys + "\"";
    RunOpen(c.keys);
    EXPECT_EQ(Value(3), c.shown[0]) << why;
    EXPECT_EQ(Value(5), c.shown[1]) << why;
    EXPECT_EQ(Value(9), c.shown[2]) << why;
    EXPECT_EQ(Value(11), c.shown[3]) << why;
    for (int r : {3, 5, 9, 11})
      for (int col = 42; col <= 44; ++col) ASSERT_EQ(Bg(X(col), Y(r)), 7) << why << " row " << r;
    EXPECT_EQ(console::WhereX(), c.cursorX) << why;
    EXPECT_EQ(console::WhereY(), c.cursorY) << why;
    ExpectSame(ToolOptions, kBefore, why + ", still open");

    console::StartScripted();
    ToolOptions = kBefore;
    Push(c.keys);
    console::PushKey(console::kKeyEnter);
    console::PushKey('z');
    EditOptions();
    EXPECT_EQ(console::PendingKeys(), 1u) << why << ": returns at Enter";
    ExpectSame(ToolOptions, c.stored, why + ", Enter");

    console::StartScripted();
    ToolOptions = kBefore;
    Push(c.keys);
    console::PushKey(console::kKeyEsc);
    EditOptions();
    EXPECT_EQ(console::PendingKeys(), 0u) << why;
    ExpectSame(ToolOptions, kBefore, why + ", Esc");
  }
}

// An extended key is read whole: a scan code equal to Enter, Esc or Space is
// not that key, and none is left behind for the caller.
TEST(Options, ExtendedKeysAreReadWhole) {
  console::StartScripted();
  ToolOptions = kBefore;
  for (uint8_t scan : {console::kKeyEnter, console::kKeyEsc, console::kKeySpace, uint8_t{0},
                       console::kScanF1, console::kScanRight})
    console::PushExtended(scan);
  console::PushKey(console::kKeyEnter);
  EditOptions();
  EXPECT_EQ(console::PendingKeys(), 0u);
  ExpectSame(ToolOptions, {"0", "OUI", "OUI", "3"}, "only Enter counted");

  // Ended by Esc right after an arrow: nothing of it remains.
  console::StartScripted();
  ToolOptions = kBefore;
  console::PushExtended(console::kScanDown);
  console::PushKey(console::kKeyEsc);
  EditOptions();
  EXPECT_EQ(console::PendingKeys(), 0u);
  ExpectSame(ToolOptions, kBefore, "Esc");
}

// Nothing is kept between openings: a second one starts from the first values
// again, whatever the first stored.
TEST(Options, EveryOpeningStartsFromTheFirstValues) {
  console::StartScripted();
  ToolOptions = kBefore;
  Push(" v v v  \r");
  EditOptions();
  ExpectSame(ToolOptions, {"4", "NON", "NON", "5"}, "first opening");

  Push("v");
  EXPECT_THROW(EditOptions(), console::ScriptExhausted);
  EXPECT_EQ(Value(3), "OUI");
  EXPECT_EQ(Value(5), "   ");
  EXPECT_EQ(Value(9), "OUI");
  EXPECT_EQ(Value(11), "  0");
  EXPECT_EQ(console::WhereY(), 9) << "the full trace is on again, so Down skips the loop limit";

  console::PushKey(console::kKeyEnter);
  EditOptions();
  ExpectSame(ToolOptions, {"0", "OUI", "OUI", "3"}, "second opening");
}

// The box is drawn over whatever the screen held and whatever window and
// colours were current.
TEST(Options, DrawsOverAnyScreen) {
  console::StartScripted();
  console::Window(1, 1, 80, 25);
  console::TextBackground(4);
  console::TextColor(14 + 16);
  for (int i = 0; i < 80 * 24; ++i) console::WriteChar('#');
  console::Window(5, 5, 10, 8);
  console::GotoXY(3, 2);
  console::PushKey(console::kKeyEsc);
  EditOptions();
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 53; ++c) {
      const console::Cell cell = CellAt(X(c), Y(r));
      ASSERT_EQ(cell.attr & 0x80, 0) << "no blink, row " << r << " column " << c;
      ASSERT_NE(cell.ch, '#') << "row " << r << " column " << c;
    }
  EXPECT_EQ(CellAt(X(0), Y(1)).ch, '#');
  EXPECT_EQ(CellAt(X(54), Y(13)).ch, '#');
  EXPECT_EQ(CellAt(X(1), Y(14)).ch, '#');
}
