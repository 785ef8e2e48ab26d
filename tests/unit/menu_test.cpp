// F10: the menu, through the main loop after a real start-up, and from inside
// the window mode and the colour mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/crt.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "menu/menu.h"
#include "shell/main_loop.h"
#include "state/work_state.h"
#include "test_support.h"
#include "windows/window_table.h"

using console::RowText;
using testing_support::Bg;
using testing_support::Snapshot;
using testing_support::Fg;
using testing_support::PushKeys;
using testing_support::ScreenRow;
using testing_support::WriteFile;
using windows::WindowTable;

namespace {

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile("ESSAI.ALG", "ALGORITHME Essai\r\nDEBUT\r\nFIN\r\n");
    testing_support::StartShell();
  }
  void Keys(std::string_view keys) { testing_support::RunMainLoop(keys); }
  testing_support::ScratchDir dir_;
};

const char* const kBoxWithoutTrace[] = {
    "►▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼▼◄", "►  E   : Editer      ◄", "►  A   : Arranger    ◄",
    "►  X   : eXécuter    ◄", "►  S   : Simuler     ◄", "►  I   : Imprimer    ◄",
    "►  M   : Masque      ◄", "►  O   : Options     ◄", "►  U   : Utilisation ◄",
    "►▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲◄",
};

}  // namespace

TEST_F(Menu, TheBoxAndItsColoursThenEscRepaintsEverything) {
  const auto before = Snapshot();
  Keys("<F10>");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(RowText(2 + i, 1, 22), kBoxWithoutTrace[i]) << i;
  EXPECT_EQ(Bg(1, 2), 3);
  EXPECT_EQ(Fg(1, 2), 9);
  EXPECT_EQ(Fg(4, 3), 1) << "the letter";
  EXPECT_EQ(Fg(8, 3), 9) << "the label";
  EXPECT_EQ(Bg(23, 5), 3) << "the box's window is 23 columns wide";
  EXPECT_EQ(RowText(25, 1, 46), "Choisir une option avec la lettre en majuscule");

  SetUp();
  Keys("<F10><Esc>");
  EXPECT_TRUE(Snapshot() == before) << "title line, windows and main hint line back";
}

TEST_F(Menu, TheTraceItemAfterASimulationOnly) {
  state::LastAction = 'S';
  Keys("<F10>");
  EXPECT_EQ(RowText(6, 1, 22), "►  S   : Simuler     ◄");
  EXPECT_EQ(RowText(7, 1, 22), "►  T   : Trace       ◄");
  EXPECT_EQ(RowText(8, 1, 22), "►  I   : Imprimer    ◄");
  EXPECT_EQ(RowText(12, 1, 22), "►▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲◄");

  // Without a simulation T does nothing and the menu waits on, as it does
  // for any other key, an extended one read whole (F7's scan code is "A").
  for (const char* keys : {"<F10>t<Esc>", "<F10>z<F7><Home><Esc>"}) {
    SetUp();
    state::LastAction = 'X';
    Keys(keys);
    EXPECT_EQ(RowText(25, 1, 7), "F1:Aide") << keys;
    EXPECT_EQ(console::PendingKeys(), 0u) << keys;
    EXPECT_EQ(state::LastAction, 'X') << keys;
  }
}

TEST_F(Menu, LettersInEitherCaseAndTheMenuFormsOfTheCommands) {
  // A chosen file does not spare the prompt from the menu.
  state::CurrentFile = "ESSAI.ALG";
  state::NoCurrentFile = false;
  Keys("<F10>a");
  EXPECT_EQ(RowText(ScreenRow(9), 20, 65), "[       I  N  D  E  N  T  A  T  I  O  N      ]");
  SetUp();
  Keys("<F10>a<Esc>");
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide") << "the prompt left, the menu closed";

  // The options open the menu again afterwards; a second Esc closes it.
  SetUp();
  Keys("<F10>o<Esc>");
  EXPECT_EQ(RowText(3, 1, 22), "►  E   : Editer      ◄");
  EXPECT_EQ(RowText(25, 1, 8), "Choisir ");
  SetUp();
  Keys("<F10>o<Esc><Esc>");
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");

  // The mask ends with the main hint line and the work area repainted.
  SetUp();
  Keys("<F10>M");
  EXPECT_EQ(RowText(ScreenRow(9), 20, 65), "[           F  I  C  H  I  E  R  S           ]");
  SetUp();
  Keys("<F10>m<Esc>");
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  EXPECT_EQ(RowText(ScreenRow(1), 1, 13), "┌1 Algorithme");
}

TEST_F(Menu, F10InsideTheWindowAndColourModesComesBackToTheMode) {
  Keys("<C-F5><F10>");
  EXPECT_EQ(RowText(3, 1, 22), "►  E   : Editer      ◄");
  SetUp();
  Keys("<C-F5><F10><Esc>");
  EXPECT_EQ(RowText(25, 1, 11), "↑↓↔:Tailler") << "back in the window mode";
  SetUp();
  Keys("<C-F5><F10><Esc><Up><Esc>");
  EXPECT_EQ(WindowTable[6].y2, 19) << "and its keys work";
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");

  // The colour mode: back with its hint line, the selection ended.
  SetUp();
  const uint8_t contour = WindowTable[6].colours.contour;
  Keys("<F8>c<F10><Esc><Up>");
  EXPECT_EQ(RowText(25, 1, 9), "C:Contour");
  EXPECT_EQ(WindowTable[6].colours.contour, contour);
  SetUp();
  Keys("<F8>c<F10><Esc>c<Up><Esc>");
  EXPECT_EQ(WindowTable[6].colours.contour, contour + 1);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
}

TEST_F(Menu, PrintingAsksEveryTimeAndTheUsageWindowLeavesTheMenuWaiting) {
  state::CurrentFile = "ESSAI.ALG";
  state::NoCurrentFile = false;
  Keys("<F10>i");
  EXPECT_EQ(RowText(ScreenRow(9), 20, 65), "[        I  M  P  R  E  S  S  I  O  N        ]");

  // U: the usage window over the band; after Esc its picture stays, the box
  // is not drawn again, and the next letter still chooses.
  WriteFile("usage1.txt", "Mode d'emploi\r\n");
  SetUp();
  Keys("<F10>u<Esc>");
  EXPECT_EQ(RowText(ScreenRow(2), 2, 14), "Mode d'emploi");
  EXPECT_EQ(RowText(ScreenRow(1), 1, 14), "╔7 Utilisation");
  EXPECT_EQ(windows::ActiveWindow, 6);
  SetUp();
  Keys("<F10>u<Esc>m");
  EXPECT_EQ(RowText(ScreenRow(9), 20, 65), "[           F  I  C  H  I  E  R  S           ]");
}
