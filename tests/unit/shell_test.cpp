// The shell's screens: bands, hint and error lines, splash, title, farewell,
// the quit box and a whole scripted run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/script.h"
#include "dialogs/file_list.h"
#include "console/key_codes.h"
#include "screen/bands.h"
#include "screen/title.h"
#include "shell/main_loop.h"
#include "shell/splash.h"
#include "test_support.h"
#include "state/work_state.h"
#include "windows/window_table.h"

using namespace shell;
using namespace screen;
using console::CellAt;
using console::RowText;
using testing_support::Bg;
using testing_support::Blinks;
using testing_support::Fg;
using testing_support::Trimmed;
using testing_support::WriteFile;

namespace {

// Holds a copy of every screen cell at the moment it is built, so that a later copy can be
// compared with it cell by cell. The cursor and the selected text window are not part of the
// comparison.
struct Screen {
  std::vector<console::Cell> cells;
  explicit Screen() {
    // ScreenCells gives a pointer, so the cells are copied; otherwise the snapshot would follow
    // whatever is drawn later.
    const console::Cell* c = console::ScreenCells();
    cells.assign(c, c + console::kScreenWidth * console::kScreenHeight);
  }
  bool operator==(const Screen&) const = default;
};

// A row of the screen: the text and, per cell, "k" for colour 12 and "w" for 15.
std::string HintColours(int toColumn) {
  std::string s;
  // A blank has a foreground colour too, so the spaces after "F1:Aide" count as "w". Any other
  // colour gives "?", which matches no expected string.
  for (int x = 1; x <= toColumn; ++x) s += Fg(x, 25) == 12 ? 'k' : Fg(x, 25) == 15 ? 'w' : '?';
  return s;
}

class Shell : public ::testing::Test {
 protected:
  // The console and the window table are global, so each test sets both up again instead of
  // inheriting what the previous test left.
  void SetUp() override {
    console::StartScripted();
    windows::ResetWindowTable();
  }
  // Built with the fixture, so the directory is there before SetUp runs and before a test writes
  // its first file.
  testing_support::ScratchDir dir_;
};

}  // namespace

TEST_F(Shell, BandsAreTheTextWindowsOfTheirRows) {
  struct Case {
    uint8_t band;
    int y1, y2;
  } cases[] = {{TitleBand, 1, 1}, {WorkBand, 2, 24}, {HintBand, 25, 25}};
  for (const Case& c : cases) {
    SelectBand(c.band);
    EXPECT_EQ(console::CurrentWindow().y1, c.y1);
    EXPECT_EQ(console::CurrentWindow().y2, c.y2);
    EXPECT_EQ(console::CurrentWindow().x2, 80);
    // Any other number keeps the band that was selected.
    SelectBand(0);
    SelectBand(4);
    // The three bands start at rows 1, 2 and 25, so the first row alone shows whether either call
    // changed the selection.
    EXPECT_EQ(console::CurrentWindow().y1, c.y1);
  }
}

TEST_F(Shell, HintLineOfEveryContext) {
  struct Case {
    HintContext context;
    const char* text;
    // Null skips the colour check; a string needs one letter for each of columns 1 to 79.
    const char* colours;  // k = key colour, w = explanation colour
  } cases[] = {
      {HintContext::Main, "F1:Aide   F8:Personaliser   Ctrl-F5:Fenêtre   F6:Suiv   ↑-F6:Prec   Esc:Quitter",
       "kkwwwwwwwwkkwwwwwwwwwwwwwwwwkkkkkkkwwwwwwwwwwwkkwwwwwwwwkkkkwwwwwwwwkkkwwwwwwww"},
      {HintContext::WindowMode, "↑↓↔:Tailler   Ctrl ↑↓↔:Déplacer    F6:Suiv        ↑-F6:Prec        Esc:Quitter", nullptr},
      {HintContext::ColourMode, "C:Contour F:Fond T:Texte B:Barre [Utiliser↑↓]   F6:Suiv ↑-F6:Prec  Esc:Quitter",
       "kwwwwwwwwwkwwwwwwkwwwwwwwkwwwwwwwwwwwwwwwwkkwwwwkkwwwwwwkkkkwwwwwwwkkkwwwwwwwww"},
      {HintContext::Trace, "F9:Pas Ctrl-F9:Sortie boucle Ctrl-F7:Sortie module Esc:Fin //Autres F6, Ect...", nullptr},
      {HintContext::NamePrompt, "F3:Selectionner      ↑↓:Dernier      Entrée:Valider          Esc:Quitter", nullptr},
      {HintContext::Menu, "Choisir une option avec la lettre en majuscule", nullptr},
      {HintContext::Mask, "Donner un masque ( Exemple '*.Alg' )", nullptr},
      {HintContext::Options, "Déplacement avec les touches ↑↓             Selection avec la barre d'espace", nullptr},
      {HintContext::Search, "Introduire la chaine à rechercher", nullptr},
      {HintContext::Usage, "Vous pouvez imprimer ce fichier avec la commande ALT-I           Quitter:Esc", nullptr},
      {HintContext::WindowNumber, "Donner un numéro de fenêtre entre 1 et 6  ou Esc pour annuler", nullptr},
      {static_cast<HintContext>(0), "", nullptr},
      {static_cast<HintContext>(12), "", nullptr},
  };
  for (const Case& c : cases) {
    // ShowHints leaves the work band selected, so without this reset the check of y1 at the end
    // would already hold from the round before.
    console::Window(1, 1, 80, 25);
    ShowHints(c.context);
    EXPECT_EQ(Trimmed(RowText(25)), c.text) << int(c.context);
    // Contexts 0 and 12 have no text, yet the row must still be painted over its full width.
    // ASSERT stops at the first wrong column instead of reporting up to 80 of them.
    for (int x = 1; x <= 80; ++x) ASSERT_EQ(Bg(x, 25), 1) << int(c.context) << " col " << x;
    EXPECT_EQ(CellAt(80, 25).ch, ' ') << "column 80 is never written";
    if (c.colours) {
      EXPECT_EQ(HintColours(79), c.colours) << int(c.context);
    }
    EXPECT_EQ(console::CurrentWindow().y1, 2) << "leaves the work band selected";
  }
  // The main line is the longest and ends exactly at column 79.
  ShowHints(HintContext::Main);
  // The main text is 79 characters long, counting the three blanks between its entries, so its
  // final "r" falls in column 79.
  EXPECT_NE(CellAt(79, 25).ch, ' ');
}

TEST_F(Shell, ErrorLineWaitsForEnterAndDropsOtherKeys) {
  struct Case {
    ErrorNumber n;
    const char* message;
  } cases[] = {
      {ErrorNumber::Forbidden, "Opération interdite"},
      {ErrorNumber::NoMatch, "Aucun fichier ( revoir votre masque)"},
      {ErrorNumber::SearchFirst, "Utiliser préalablement Alt-R"},
      {static_cast<ErrorNumber>(0), "Erreur d'exécution"},
      {static_cast<ErrorNumber>(12), "Erreur d'exécution"},
      {ErrorNumber::Unlisted, "Erreur d'exécution"},
  };
  for (const Case& c : cases) {
    // Each case deliberately ends with a key unread, so the next one starts with a console of its
    // own.
    console::StartScripted();
    console::PushKey(console::kKeyEsc);
    console::PushExtended(console::kScanUp);
    console::PushExtended(console::kKeyEnter);  // a scan code equal to Enter's is not Enter
    console::PushKey('x');
    console::PushKey(console::kKeyEnter);
    // This key must stay unread. A count of 1 afterwards shows that the wait ended at the plain
    // Enter; ending at the extended one would have left three keys.
    console::PushKey('z');
    ShowError(c.n);
    EXPECT_EQ(console::PendingKeys(), 1u) << "returns at the plain Enter";
    const std::string row = RowText(25);
    // The row is cut where the word is found and not at position 57: accented letters take two
    // bytes in UTF-8, so byte positions and columns differ.
    EXPECT_EQ(Trimmed(row.substr(0, row.find("Appuyer"))),
              Trimmed(std::string(" Erreur : ") + c.message));
    EXPECT_EQ(RowText(25, 57, 76), "Appuyer sur \"Entrée\"");
    EXPECT_EQ(Bg(1, 25), 7);
    EXPECT_EQ(Fg(2, 25), 4);
    EXPECT_TRUE(Blinks(2, 25));
    EXPECT_FALSE(Blinks(57, 25));
    EXPECT_EQ(Fg(57, 25), 4);
    // Unlike ShowHints, ShowError leaves row 25 selected, so code that then writes to the work
    // band has to select it first.
    EXPECT_EQ(console::CurrentWindow().y1, 25);
  }
  // The longest message ends at column 46.
  ShowHints(HintContext::Main);
  console::PushKey(console::kKeyEnter);
  ShowError(ErrorNumber::NoMatch);
  // The prefix " Erreur : " takes 10 columns and the message 36, which makes 46.
  EXPECT_NE(CellAt(46, 25).ch, ' ');
  // The hint line drawn just before had "F6:Suiv" in columns 47 to 53, so blanks here also show
  // that the old text was cleared.
  EXPECT_EQ(RowText(25, 47, 56), "          ");
}

TEST_F(Shell, DoubleBoxes) {
  // Both corners belong to the box: columns 3 to 8 give six cells per row, four of them inside the
  // frame. After the frame colours 14 and 1 comes the background of the interior, 4.
  DrawDoubleBox(3, 2, 8, 5, 14, 1, 4);
  EXPECT_EQ(RowText(2, 3, 8), "╔════╗");
  EXPECT_EQ(RowText(3, 3, 8), "║    ║");
  EXPECT_EQ(RowText(5, 3, 8), "╚════╝");
  EXPECT_EQ(Bg(3, 3), 1);
  EXPECT_EQ(Bg(4, 3), 4);
  EXPECT_EQ(Fg(3, 3), 14);
  // Background 1 and foreground 14 make 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(console::TextAttr(), 0x1E) << "frame colours stay current";
  // Degenerate boxes.
  DrawDoubleBox(20, 10, 21, 11, 7, 0, 0);
  EXPECT_EQ(RowText(10, 20, 21), "╔╗");
  EXPECT_EQ(RowText(11, 20, 21), "╚╝");
}

TEST_F(Shell, SplashGrowsItsBoxesAndWaitsForAWholeKey) {
  console::PushExtended(console::kScanEnd);  // End: its scan code must not be left behind
  ShowSplash();
  // An extended key arrives in two parts. If the splash took only the first, the scan code would
  // remain and the main loop would read it as a key.
  EXPECT_EQ(console::PendingKeys(), 0u);
  EXPECT_EQ(console::RecordedDelays(), (std::vector<int>{200, 200, 200, 200, 200}));
  EXPECT_EQ(RowText(1, 1, 3), "╔══");
  EXPECT_EQ(RowText(25, 79, 79), "╝");
  EXPECT_EQ(CellAt(80, 25).ch, ' ');
  EXPECT_EQ(CellAt(80, 1).attr, 0x07) << "column 80 untouched";
  EXPECT_EQ(RowText(8, 25, 51), " V  O  R  T  E  L  I  A  N ");
  EXPECT_EQ(RowText(12, 8, 74),
            " Niveau 1 : I N I T I A T I O N   A   L' A L G O R I T H M I Q U E ");
  EXPECT_EQ(RowText(16, 8, 50), kSplashAuthor);
  EXPECT_EQ(RowText(17, 8, 50), kSplashInstitution);
  EXPECT_EQ(RowText(21, 8, 40), " Version 2.01 ( 2 février 2001 ) ");
  EXPECT_EQ(RowText(24, 49, 77), " << Appuyer sur une touche >>");
  EXPECT_EQ(Fg(25, 8), 8);
  // A background has three bits in the attribute byte, so 10 comes out as 10 - 8 = 2.
  EXPECT_EQ(Bg(25, 8), 2);  // 10 shows as green
  EXPECT_EQ(Bg(2, 2), 5);   // magenta interior
  EXPECT_EQ(Bg(49, 24), 5);
  EXPECT_EQ(Fg(49, 24), 15);
  for (const char* s : {kSplashAuthor, kSplashInstitution}) {
    // CP437 uses one byte per character, so the size is the width in columns. Both texts must fill
    // columns 8 to 50, which is 43.
    const std::string cp = console::ToCp437(s);
    EXPECT_EQ(cp.size(), 43u) << s;
    EXPECT_EQ(cp.front(), ' ');
    EXPECT_EQ(cp.back(), ' ');
  }
}

TEST_F(Shell, TitleLine) {
  ShowTitleLine();
  const std::string row = RowText(1);
  // The widths matter because the texts sit at fixed places: 10 characters fill columns 1 to 10,
  // and 12 fill columns 67 to 78.
  EXPECT_EQ(console::ToCp437(kTitleAuthor).size(), 10u);
  EXPECT_EQ(console::ToCp437(kTitleInstitution).size(), 12u);
  EXPECT_EQ(RowText(1, 21, 57), "V  O  R  T  E  L  I  A  N  (Niveau 1)");
  EXPECT_EQ(RowText(1, 16, 17), "//");
  EXPECT_EQ(RowText(1, 61, 62), "//");
  EXPECT_EQ(RowText(1, 67, 78), kTitleInstitution);
  EXPECT_EQ(RowText(1, 1, 10), kTitleAuthor);
  EXPECT_EQ(RowText(1, 79, 80), "  ");
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(Bg(x, 1), 1);
  EXPECT_EQ(Fg(1, 1), 15);
}

TEST_F(Shell, FarewellShrinksItsBoxesAndShowsTheBanner) {
  console::Window(1, 1, 80, 25);
  ShowFarewell();
  EXPECT_EQ(console::RecordedDelays(), (std::vector<int>{200, 200, 200, 200, 1000}));
  // Only the last box remains, alone on black.
  EXPECT_EQ(RowText(9, 29, 52), "╔══════════════════════╗");
  EXPECT_EQ(Fg(29, 9), 7);
  EXPECT_EQ(Bg(29, 9), 1);  // 9 shows as blue
  EXPECT_EQ(Bg(30, 10), 4);
  // The larger boxes drawn earlier covered more of the screen, so a black corner shows that they
  // were erased.
  EXPECT_EQ(CellAt(1, 1).ch, ' ');
  EXPECT_EQ(Bg(1, 1), 0);
  // Nineteen columns from 32 to 50 put the letter in the tenth, column 41, whose colour is checked
  // below.
  EXPECT_EQ(RowText(13, 32, 50), "         V         ");
  EXPECT_EQ(Bg(32, 13), 4);
  EXPECT_EQ(Fg(41, 13), 15);
}

TEST_F(Shell, WholeRunStartsShowsTheWindowsAndQuits) {
  WriteFile("Guide12.Txt", console::ToCp437("Bienvenue dans VORTELIAN\r\nDeuxième ligne\r\n"));
  WriteFile("b.alg", "");
  WriteFile("A.ALG", "");
  // A file left over from an earlier run; ShutDown has to remove the file of this name, which is
  // checked at the end.
  WriteFile("Algorithme.Vtn", "ancien\r\n");
  std::filesystem::create_directory("dossier.alg");

  // All keys are queued before StartUp, which takes only this one; the rest wait in order for
  // MainLoop.
  console::PushKey(' ');  // the splash
  // Esc, a key that is no answer, an extended key whose scan code is "O"
  // (End), then N: the box goes and the screen is exactly as before.
  console::PushKey(console::kKeyEsc);
  console::PushKey('x');
  // If the quit box took the scan code for an answer, it would read "O" and the loop would quit
  // here.
  console::PushExtended(console::kScanEnd);
  console::PushKey('n');
  // Keys the main loop does not bind change nothing.
  console::PushKey('a');
  console::PushExtended(console::kScanF9);

  StartUp();
  const Screen initial;
  // Window rows count from the top of the work band, which is screen row 2, hence the "+ 1" in
  // these checks.
  EXPECT_EQ(RowText(5 + 1, 18, 42), "╔6 VORTELIAN I═══════════");
  EXPECT_EQ(RowText(6 + 1, 19, 42), "Bienvenue dans VORTELIAN");
  EXPECT_EQ(Bg(19, 7), 0) << "the bar on the first line";
  EXPECT_EQ(RowText(20 + 1, 20, 25), "═════1");
  EXPECT_EQ(RowText(1 + 1, 1, 13), "┌1 Algorithme");
  EXPECT_EQ(RowText(2 + 1, 62, 66), "A.ALG");
  EXPECT_EQ(RowText(3 + 1, 62, 66), "b.alg");
  // The directory "dossier.alg" fits the mask by name, but only files are listed, so the third row
  // stays empty.
  EXPECT_EQ(RowText(4 + 1, 62, 66), "     ");
  EXPECT_EQ(RowText(1, 21, 29), "V  O  R  ");
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  EXPECT_EQ(windows::ActiveWindow, 6);
  EXPECT_EQ(windows::WindowCount, 6);
  EXPECT_FALSE(state::NoCurrentFile);
  EXPECT_EQ(state::FileListDir, std::filesystem::current_path().string() + "/");
  EXPECT_EQ(testing_support::ReadFile("Fichiers.Vtn"), "A.ALG\r\nb.alg\r\n");

  // Nothing of this changes the screen; N takes the box away again.
  EXPECT_THROW(MainLoop(), console::ScriptExhausted);
  EXPECT_TRUE(Screen() == initial);
  EXPECT_FALSE(QuitRequested);
  EXPECT_EQ(windows::ActiveWindow, 6);

  console::PushKey(console::kKeyEsc);
  console::PushKey('O');
  // Returns normally this time, because "O" accepts the quit box; a loop that went on would throw
  // ScriptExhausted.
  MainLoop();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(RowText(12 + 1, 15, 70),
            "║  Voulez-vous réellement quitter VORTELIAN ? ( O/N )  ║");
  EXPECT_EQ(RowText(10 + 1, 15, 16), "╔═");
  // The box spans columns 15 to 70, 56 cells, so 54 blanks lie between its two sides.
  EXPECT_EQ(RowText(11 + 1, 15, 70), "║" + std::string(54, ' ') + "║");
  EXPECT_EQ(RowText(14 + 1, 69, 70), "═╝");
  EXPECT_EQ(Bg(15, 11), 1);
  EXPECT_EQ(Fg(15, 11), 15);

  ShutDown();
  EXPECT_FALSE(std::filesystem::exists("Algorithme.Vtn"));
  EXPECT_EQ(Bg(40, 13), 0);
  EXPECT_EQ(RowText(13), std::string(80, ' '));
}

// The help covers rows 2 to 25; after Esc the loop's repaint brings back the
// windows and the hint line exactly.
TEST_F(Shell, F1ShowsTheHelpAndTheLoopRepaintsWhatItCovered) {
  WriteFile("Guide12.Txt", console::ToCp437("Bienvenue dans VORTELIAN\r\nDeuxième ligne\r\n"));
  console::PushKey(' ');  // the splash
  StartUp();
  const Screen initial;
  const std::string title = RowText(1);

  // Inside the help the work band and the hint line are gone, the title
  // line stays.
  console::PushExtended(console::kScanF1);
  // The script runs out while the help waits for a key, so the exception leaves the help on the
  // screen for the checks below.
  EXPECT_THROW(MainLoop(), console::ScriptExhausted);
  EXPECT_EQ(RowText(2, 36, 44), " A I D E ");
  EXPECT_EQ(RowText(25, 1, 3), "╚══");
  EXPECT_EQ(Bg(40, 25), 7);
  EXPECT_EQ(RowText(1), title);

  // Both pages, then Esc: the loop is back, Esc having gone to the help and
  // not to the quit box.
  testing_support::PushKeys("<F1>SsPp<Esc>");
  EXPECT_THROW(MainLoop(), console::ScriptExhausted);
  EXPECT_TRUE(Screen() == initial);
  EXPECT_FALSE(QuitRequested);
  EXPECT_EQ(windows::ActiveWindow, 6);
}
