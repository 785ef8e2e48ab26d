// Switching, zoom, the presentation window, the clock box and the colour mode,
// driven through the main loop from a real start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_codes.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/script.h"
#include "modes/clock.h"
#include "modes/window_keys.h"
#include "screen/bands.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "windows/colours.h"
#include "windows/switching.h"
#include "windows/window_table.h"

using namespace windows;
using console::RowText;
using testing_support::Bg;
using testing_support::Snapshot;
using testing_support::Blinks;
using testing_support::Fg;
using testing_support::ScreenRow;

namespace {

// Which screen rows differ between two snapshots.
std::vector<int> ChangedRows(const std::vector<console::Cell>& a,
                             const std::vector<console::Cell>& b) {
  std::vector<int> rows;
  for (int y = 0; y < console::kScreenHeight; ++y)
    for (int x = 0; x < console::kScreenWidth; ++x)
      if (!(a[y * 80 + x] == b[y * 80 + x])) {
        rows.push_back(y + 1);
        break;
      }
  return rows;
}

class Switching : public ::testing::Test {
 protected:
  void SetUp() override {
    console::StartScripted();
    ResetWindowTable();
    std::string guide;
    for (int i = 1; i <= 30; ++i) guide += "guide " + std::to_string(i) + "\r\n";
    testing_support::WriteFile("Guide12.Txt", guide);
    console::PushKey(' ');
    shell::StartUp();
  }
  // Runs the main loop over the keys pushed so far.
  void Run() { EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted); }
  testing_support::ScratchDir dir_;
};

}  // namespace

TEST_F(Switching, F6AndShiftF6GoThroughTheVisibleWindows) {
  struct Case {
    bool presentationShown;
    uint8_t from;
    bool forward;
    uint8_t to;
  } cases[] = {
      {true, 6, true, 1}, {true, 5, true, 6}, {false, 5, true, 1},
      {true, 1, false, 6}, {false, 1, false, 5}, {true, 3, false, 2},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 6; ++n) WindowTable[n].active = n == c.from;
    WindowTable[6].visible = c.presentationShown;
    ActiveWindow = c.from;
    if (c.forward)
      NextWindow();
    else
      PreviousWindow();
    EXPECT_EQ(ActiveWindow, c.to) << int(c.from) << (c.forward ? " F6" : " Shift-F6");
    EXPECT_EQ(SwitchDirection, c.forward ? 1 : 255);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(WindowTable[n].active, n == c.to) << n;
  }
}

TEST_F(Switching, F6RedrawsExactlyTheTwoWindowsConcerned) {
  // From window 6 to window 1: window 6 single-framed in its place, then
  // window 1 double-framed on top of it; nothing else and no hint line.
  console::PushExtended(console::kScanF6);
  Run();
  EXPECT_EQ(ActiveWindow, 1);
  EXPECT_EQ(RowText(ScreenRow(1), 1, 3), "╔1 ");
  EXPECT_EQ(RowText(ScreenRow(10), 1, 8), "╚══════1");
  EXPECT_EQ(RowText(ScreenRow(5), 18, 18), " ");  // window 1 now over window 6's corner
  EXPECT_EQ(Bg(18, ScreenRow(5)), 3);
  EXPECT_EQ(RowText(ScreenRow(11), 18, 18), "│");  // window 6's left side, single now
  EXPECT_EQ(RowText(ScreenRow(20), 18, 26), "└────────");
  // Window 5 was not touched: its part under window 6 still shows window 6.
  EXPECT_EQ(RowText(ScreenRow(12), 70, 70), "│");
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
}

TEST_F(Switching, ZoomSwapsThePlaceAndTheBarFollowsASmallerOne) {
  WindowTable[6].barRow = 14;
  WindowTable[6].lineNumber = 14;
  console::PushExtended(console::kScanF5);  // F5: the whole work band
  Run();
  const WindowRecord& w = WindowTable[6];
  EXPECT_EQ(w.x1, 1);
  EXPECT_EQ(w.y2, 23);
  EXPECT_EQ(w.altX1, 18);
  EXPECT_EQ(RowText(ScreenRow(1), 1, 14), "╔6 VORTELIAN I");
  EXPECT_EQ(RowText(ScreenRow(1), 79, 80), "╗ ");
  // Bar lower than the original window can hold, then F5 back.
  WindowTable[6].barRow = 18;
  WindowTable[6].lineNumber = 18;
  console::PushExtended(console::kScanF5);
  Run();
  EXPECT_EQ(w.x1, 18);
  EXPECT_EQ(w.y1, 5);
  EXPECT_EQ(w.x2, 70);
  EXPECT_EQ(w.y2, 20);
  EXPECT_EQ(w.barRow, 14);  // interior height 14
  EXPECT_EQ(w.lineNumber, 14);
  EXPECT_EQ(w.altY2, 23);
  EXPECT_EQ(RowText(ScreenRow(20), 20, 25), "════14");
}

TEST_F(Switching, PresentationWindowClosesAndComesBack) {
  // Alt-F3 while window 3 is active: window 1 becomes active.
  WindowTable[6].active = 0;
  WindowTable[3].active = 1;
  ActiveWindow = 3;
  WindowTable[6].topLine = 5;
  console::PushExtended(console::kScanAltF3);
  Run();
  EXPECT_EQ(ActiveWindow, 1);
  EXPECT_FALSE(WindowTable[6].visible);
  EXPECT_FALSE(WindowTable[3].active);
  EXPECT_EQ(RowText(ScreenRow(6), 19, 26), "        ");  // window 6 gone
  // Alt-F3 again draws nothing.
  const auto before = Snapshot();
  console::PushExtended(console::kScanAltF3);
  Run();
  EXPECT_EQ(ChangedRows(before, Snapshot()), std::vector<int>{});
  // F3 brings it back active, where it was, as it was.
  console::PushExtended(console::kScanF3);
  Run();
  EXPECT_EQ(ActiveWindow, 6);
  EXPECT_FALSE(WindowTable[1].active);
  EXPECT_EQ(RowText(ScreenRow(6), 19, 26), "guide 5 ");
  const auto shown = Snapshot();
  console::PushExtended(console::kScanF3);
  Run();
  EXPECT_EQ(ChangedRows(shown, Snapshot()), std::vector<int>{});
}

TEST_F(Switching, ClockShowsTheTimeUntilAKeyAndLeavesTheScreenAsItWas) {
  struct Case {
    console::ClockTime t;
    const char* shown;
  } cases[] = {{{9, 5, 3}, "09:05:03"}, {{0, 0, 0}, "00:00:00"}, {{23, 59, 59}, "23:59:59"}};
  const auto before = Snapshot();
  for (const Case& c : cases) {
    console::SetScriptedClock(c.t);
    // Without a key the box stays, waiting.
    EXPECT_THROW(modes::ShowClock(), console::ScriptExhausted);
    EXPECT_EQ(RowText(ScreenRow(1), 58, 80), "╔═════════════════════╗");
    EXPECT_EQ(RowText(ScreenRow(2), 58, 80), std::string("║ Heure : ") + c.shown + "    ║");
    EXPECT_EQ(RowText(ScreenRow(3), 58, 80), "╚═════════════════════╝");
    EXPECT_EQ(Bg(58, ScreenRow(2)), 1);
    EXPECT_EQ(Fg(68, ScreenRow(2)), 15);
    // Any key, an extended one read whole, and the windows are back.
    console::PushExtended(console::kScanUp);
    modes::ShowClock();
    EXPECT_EQ(console::PendingKeys(), 0u);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(ActiveWindow, 6);
  }
}

TEST_F(Switching, ColourModeStepsTheSelectedMember) {
  const auto key = [](uint8_t scan) { console::PushExtended(scan); };
  ColourSet& c = WindowTable[6].colours;
  key(console::kScanF8);
  key(console::kScanUp);  // Up before any letter: nothing
  console::PushKey('t');
  key(console::kScanUp);  // texte 14 -> 15
  key(console::kScanUp);  // -> 16: blinking black
  console::PushKey('T');  // the letter of the selected member: nothing
  console::PushKey('x');  // another character: nothing
  key(console::kScanF8);                // F8 inside: nothing
  console::PushKey('C');
  for (int i = 0; i < 8; ++i) key(console::kScanDown);  // eight steps give the same look
  // Wrap-around both ways.
  console::PushKey('b');
  key(console::kScanDown);  // 0 -> 255
  key(console::kScanUp);  // 255 -> 0
  key(console::kScanUp);
  // F6 ends the selection: Up changes nothing; a letter then works on the
  // new active window.
  key(console::kScanF6);
  key(console::kScanUp);
  console::PushKey('f');
  key(console::kScanUp);
  Run();
  EXPECT_EQ(RowText(25, 1, 9), "C:Contour");
  EXPECT_EQ(c.texte, 16);
  EXPECT_EQ(c.contour, 3);  // 11 - 8
  EXPECT_EQ(c.barre, 1);
  // Window 6, below window 1 now: blinking black text, frame on cyan.
  EXPECT_TRUE(Blinks(20, ScreenRow(12)));
  EXPECT_EQ(Fg(20, ScreenRow(12)), 0);
  EXPECT_EQ(Bg(18, ScreenRow(20)), 3);
  EXPECT_EQ(ActiveWindow, 1);
  EXPECT_EQ(WindowTable[1].colours.barre, 2);
  EXPECT_EQ(WindowTable[1].colours.fond, 4);
  EXPECT_EQ(Bg(5, ScreenRow(3)), 4);
  EXPECT_EQ(c.fond, 4) << "the window left keeps its colours";
}

TEST_F(Switching, ColourModeEndsAtEscInEveryState) {
  for (bool selectFirst : {false, true}) {
    console::PushExtended(console::kScanF8);
    if (selectFirst) console::PushKey('c');
    console::PushKey(console::kKeyEsc);
    console::PushExtended(console::kScanUp);  // back in the main loop: scrolling, not colours
    Run();
    EXPECT_EQ(WindowTable[6].colours.contour, 11);
    EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  }
}

// F1 inside the colour mode: the help, then the colour mode's hint line and
// the windows again; the member selected before is selected no more, and the
// mode goes on reading keys.
TEST_F(Switching, F1InTheColourModeShowsTheHelpAndEndsTheSelection) {
  // t and Up make the text white; after the help Up and Down change nothing.
  testing_support::PushKeys("<F8>t<Up><F1>S<Esc><Up><Down>");
  Run();
  EXPECT_EQ(WindowTable[6].colours.texte, 15);
  EXPECT_EQ(RowText(25, 1, 16), "C:Contour F:Fond");
  EXPECT_EQ(Bg(1, 25), 1);
  // The work band is whole again, as RedrawWorkArea draws it.
  const auto shown = Snapshot();
  RedrawWorkArea();
  EXPECT_EQ(ChangedRows(shown, Snapshot()), std::vector<int>{});

  // The mode goes on after the help: a letter selects again.
  testing_support::PushKeys("<F8><F1><Esc>t<Down>");
  Run();
  EXPECT_EQ(WindowTable[6].colours.texte, 14);
}

// One handler serves every mode that reads window keys: a mode gets only the
// keys it lists, and after each its own follow-up with its own hint line.
TEST_F(Switching, WindowKeysActOnlyInTheSetOfTheModeThatReadsThem) {
  using modes::Follow;
  using modes::KeyResult;
  using modes::WindowKey;
  const modes::KeyUse set[] = {{WindowKey::Colours, Follow::Hints},
                               {WindowKey::Zoom, Follow::Redraw},
                               {WindowKey::LineDown, Follow::None}};
  const auto before = Snapshot();
  // Keys outside the set are not taken and change nothing.
  for (uint8_t scan : {console::kScanF6, console::kScanF3, console::kScanCtrlF5, console::kScanF1,
                       console::kScanF10})
    EXPECT_EQ(modes::HandleWindowKey(scan, set, screen::HintContext::Trace), KeyResult::NotTaken);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(console::PendingKeys(), 0u);

  // F8 runs the colour mode, then writes the caller's hint line, not the
  // main loop's.
  console::PushKey(console::kKeyEsc);
  EXPECT_EQ(modes::HandleWindowKey(console::kScanF8, set, screen::HintContext::Trace),
            KeyResult::Done);
  EXPECT_EQ(RowText(25, 1, 6), "F9:Pas");
  // F5 zooms and redraws: window 6 covers the whole band.
  EXPECT_EQ(modes::HandleWindowKey(console::kScanF5, set, screen::HintContext::Trace),
            KeyResult::Done);
  EXPECT_EQ(RowText(ScreenRow(1), 1, 14), "╔6 VORTELIAN I");
  // Down scrolls the active window.
  EXPECT_EQ(modes::HandleWindowKey(console::kScanDown, set, screen::HintContext::Trace),
            KeyResult::Done);
  EXPECT_EQ(WindowTable[6].lineNumber, 2);
}
