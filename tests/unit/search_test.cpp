// Alt-R and Ctrl-L: the search in the active window's file, through the main
// loop after a real start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/crt.h"
#include "console/script.h"
#include "dialogs/search.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "windows/loading.h"
#include "windows/window_table.h"

using console::RowText;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::Trimmed;
using testing_support::PushKeys;
using testing_support::ScreenRow;
using testing_support::WriteFile;
using windows::WindowTable;

namespace {

std::string Numbered(int count, int wordAt = 0, const std::string& word = "") {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "ligne " + std::to_string(i) + (i == wordAt ? " " + word : "") + "\r\n";
  return s;
}

class Search : public ::testing::Test {
 protected:
  // Window 6, active at start, shows the presentation text: the searched
  // file here.
  void Start(const std::string& guide) {
    WriteFile("Guide12.Txt", guide);
    testing_support::StartShell();
  }
  void Keys(std::string_view keys) { testing_support::RunMainLoop(keys); }
  int32_t Bar() const { return WindowTable[windows::ActiveWindow].lineNumber; }
  std::string ErrorLine() const { return RowText(25, 1, 45); }
  testing_support::ScratchDir dir_;
};

}  // namespace

TEST_F(Search, ThePromptAndItsField) {
  Start(Numbered(20));
  Keys("<A-R>");
  EXPECT_EQ(RowText(ScreenRow(9), 20, 65), "[             R e c h e r c h e r            ]");
  EXPECT_EQ(Fg(20, ScreenRow(9)), 0);
  EXPECT_EQ(Bg(20, ScreenRow(9)), 7);
  EXPECT_EQ(RowText(ScreenRow(10), 20, 21), "╔═");
  EXPECT_EQ(RowText(ScreenRow(10), 68, 69), "═╗");
  EXPECT_EQ(RowText(ScreenRow(11), 20, 69), "║Chaine à rechercher ?                           ║");
  EXPECT_EQ(RowText(ScreenRow(12), 69, 69), "╝");
  EXPECT_EQ(Bg(42, ScreenRow(11)), 1);
  EXPECT_EQ(Trimmed(RowText(25)), "Introduire la chaine à rechercher");
  EXPECT_EQ(console::WhereX(), 42);

  // 26 characters keep the first 25; typing over a character replaces it;
  // control characters are text too.
  struct Case {
    const char* keys;
    const char* text;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"},
      {"abc<Left><Left>X", "aXc"},
      {"abc<Home>XY<End>Z", "XYcZ"},
      {"abc<Left><BS>", "ac"},
      {"abc<Home><Del>", "bc"},
      {"a<C-L>b", "a\x0C" "b"},
  };
  for (const Case& c : cases) {
    Start(Numbered(20));
    Keys(std::string("<A-R>") + c.keys + "<Esc>");
    EXPECT_EQ(dialogs::SearchString, "") << "Esc empties the text";
    Start(Numbered(20));
    Keys(std::string("<A-R>") + c.keys);
    // The field shows the text from column 42.
    if (std::string(c.text).find('\x0C') == std::string::npos) {
      EXPECT_EQ(Trimmed(RowText(ScreenRow(11), 42, 66)), c.text) << c.keys;
    }
  }
}

TEST_F(Search, FindsTheExactTextAndCarriesOnWithCtrlL) {
  std::vector<std::string> lines(12, "rien");
  lines[2] = "La Fin du monde";  // line 3: a capital F
  lines[7] = "la fin";           // line 8
  lines[10] = "fin encore";      // line 11
  std::string guide;
  for (const std::string& l : lines) guide += l + "\r\n";
  Start(guide);
  Keys("<A-R>fin<Enter>");
  EXPECT_EQ(Bar(), 8);
  EXPECT_EQ(dialogs::FoundLine, 8);
  EXPECT_EQ(dialogs::SearchWindow, 6);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  Keys("<C-L>");
  EXPECT_EQ(Bar(), 11);
  // After the last match: "Fin de fichier", the bar back on the last match,
  // FoundLine as it was; and so again.
  for (int k = 0; k < 2; ++k) {
    Keys("<C-L><Enter>");
    EXPECT_EQ(Bar(), 11);
    EXPECT_EQ(dialogs::FoundLine, 11);
    EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  }
  Keys("<C-L>");  // and the error line waits for Enter
  EXPECT_EQ(Trimmed(ErrorLine()), " Erreur : Fin de fichier");
  // Alt-R starts over from line 1.
  Keys("<A-R>fin<Enter>");
  EXPECT_EQ(Bar(), 8);
}

TEST_F(Search, CtrlLWithoutASearchInThisWindow) {
  struct Case {
    const char* name;
    const char* before;
  } cases[] = {
      {"before any Alt-R", ""},
      {"after Alt-R left with Esc", "<A-R>lig<Esc>"},
      {"after a search, then Alt-R left with Esc", "<A-R>ligne<Enter><A-R>lig<Esc>"},
      {"after an empty text", "<A-R><Enter><Enter>"},
      {"in another window", "<A-R>ligne<Enter><F6>"},
  };
  for (const Case& c : cases) {
    Start(Numbered(30));
    Keys(c.before);
    const int32_t bar = Bar();
    Keys("<C-L><Enter>");
    EXPECT_EQ(Bar(), bar) << c.name;
    EXPECT_EQ(RowText(25, 1, 7), "F1:Aide") << c.name;
    Keys("<C-L>");
    EXPECT_EQ(Trimmed(ErrorLine()), " Erreur : Utiliser préalablement Alt-R") << c.name;
  }
  // Back in the window of the search, Ctrl-L goes on after the last match.
  Start(Numbered(30));
  Keys("<A-R>ligne 1<Enter><F6><C-L><Enter><S-F6><C-L>");
  EXPECT_EQ(windows::ActiveWindow, 6);
  EXPECT_EQ(Bar(), 10);
}

TEST_F(Search, NothingFoundLeavesTheBarOnTheLastLineRead) {
  struct Case {
    const char* name;
    std::string file;
    const char* keys;
    int32_t bar;
  } cases[] = {
      {"a word that is not there", Numbered(40), "<A-R>absent<Enter><Enter>", 40},
      {"an empty text", Numbered(40), "<A-R><Enter><Enter>", 40},
      {"an empty file", "", "<A-R>x<Enter><Enter>", 0},
  };
  for (const Case& c : cases) {
    Start(c.file);
    Keys(c.keys);
    EXPECT_EQ(Bar(), c.bar) << c.name;
    EXPECT_EQ(dialogs::FoundLine, c.bar) << c.name;
  }
}

TEST_F(Search, FarInALongFileAndInTheStoredForm) {
  // A match past the buffer's 100 lines rebuilds it around the line.
  Start(Numbered(300, 250, "trouvé"));
  Keys("<A-R>trouv\x82<Enter>");  // é typed arrives as CP437
  EXPECT_EQ(Bar(), 250);
  const windows::WindowRecord& w = WindowTable[6];
  EXPECT_EQ(w.buffer->lines[w.topLine + w.barRow - 1], "ligne 250 trouv\x82");

  // Tabs are searched as they are stored, beyond the 120 characters a window
  // holds, up to the 255th.
  std::string file = "un\tdeux\r\n" + std::string(200, '-') + "cible\r\n" +
                     std::string(260, '-') + "cible\r\n";
  Start(file);
  Keys("<A-R>un\tdeux<Enter>");
  EXPECT_EQ(Bar(), 1);
  Keys("<A-R>cible<Enter>");
  EXPECT_EQ(Bar(), 2);
  Keys("<C-L>");
  EXPECT_EQ(Trimmed(ErrorLine()), " Erreur : Fin de fichier") << "line 3 holds it past 255";

  // The trace's step numbers, which the window does not show, are searched.
  Start(Numbered(5));
  WriteFile("Simulation.Vtn", "001a\r\n002b\r\n");
  windows::LoadWindowFile(6, "Simulation.Vtn", "Simulation", false);
  Keys("<A-R>002<Enter>");
  EXPECT_EQ(Bar(), 2);
}

TEST_F(Search, CtrlLReadsOnInTheFileThatAltROpened) {
  Start(Numbered(30));
  Keys("<A-R>ligne 1<Enter>");
  EXPECT_EQ(Bar(), 1);
  WriteFile("autre.txt", "ligne 1\r\nligne 1\r\n");
  windows::LoadWindowFile(6, "autre.txt", "Autre", false);
  Keys("<C-L>");
  // Line 10 of the first file, shown in the window as it is now.
  EXPECT_EQ(dialogs::FoundLine, 10);
}
