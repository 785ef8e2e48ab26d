// The file-name prompt: its screen, the field editor, Enter with the lookup
// in the file system (never along PATH), the recall of the last name, Esc, and the pick mode
// that borrows window 5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_codes.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/directory.h"
#include "console/script.h"
#include "dialogs/file_list.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "tools/file_prompt.h"
#include "state/work_state.h"
#include "windows/loading.h"
#include "windows/window_table.h"

using console::RowText;
using testing_support::Bg;
using testing_support::Blinks;
using testing_support::Fg;
using testing_support::ScreenRow;
using testing_support::WriteFile;
using tools::AskFileName;
using state::CurrentFile;
using tools::LastFileName;
using state::NoCurrentFile;
using windows::WindowTable;

namespace {

void Keys(std::string_view text) { testing_support::PushKeys(text); }

// What the field shows: columns 39 to 64 of row 11.
std::string Field() { return RowText(ScreenRow(11), 39, 64); }
std::string Padded(const std::string& s) { return s + std::string(26 - s.size(), ' '); }

std::string Repeat(const char* utf8, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += utf8;
  return s;
}

// A real start-up in a scratch folder: the windows loaded and drawn, window
// 6 active, the list built for "*.alg".
class FilePrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    console::StartScripted();
    windows::ResetWindowTable();
    WriteFile("ESSAI.ALG", "");
    console::PushKey(' ');
    shell::StartUp();
    LastFileName.clear();
  }
  testing_support::ScratchDir dir_;
};

}  // namespace

TEST_F(FilePrompt, HeaderOfEachModeBoxAndHintLine) {
  struct Case {
    char mode;
    const char* header;  // nullptr: row 9 keeps what it showed
  } cases[] = {
      {'X', "[          E  X  E  C  U  T  I  O  N         ]"},
      {'S', "[        S  I  M  U  L  A  T  I  O  N        ]"},
      {'A', "[       I  N  D  E  N  T  A  T  I  O  N      ]"},
      {'V', "[     V  E  R  I  F  I  C  A  T  I  O  N     ]"},
      {'x', nullptr},
      {'Z', nullptr},
  };
  for (const Case& c : cases) {
    windows::RedrawWorkArea();
    const std::string rowNine = RowText(ScreenRow(9));
    const std::string leftOfHeader = RowText(ScreenRow(9), 1, 19);
    const std::string rightOfHeader = RowText(ScreenRow(9), 66, 80);
    Keys("<Esc>");
    AskFileName(c.mode);
    if (c.header) {
      EXPECT_EQ(std::string_view(c.header).size(), 46u);
      EXPECT_EQ(RowText(ScreenRow(9), 20, 65), c.header) << c.mode;
      for (int x : {20, 40, 65}) {
        EXPECT_EQ(Fg(x, ScreenRow(9)), 0) << c.mode << x;
        EXPECT_EQ(Bg(x, ScreenRow(9)), 7) << c.mode << x;
      }
      EXPECT_EQ(RowText(ScreenRow(9), 1, 19), leftOfHeader) << c.mode;
      EXPECT_EQ(RowText(ScreenRow(9), 66, 80), rightOfHeader) << c.mode;
    } else {
      EXPECT_EQ(RowText(ScreenRow(9)), rowNine) << c.mode;
    }
    EXPECT_EQ(RowText(ScreenRow(10), 20, 65), "╔" + Repeat("═", 44) + "╗");
    EXPECT_EQ(RowText(ScreenRow(11), 20, 65), "║Nom du fichier : ?" + std::string(26, ' ') + "║");
    EXPECT_EQ(RowText(ScreenRow(12), 20, 65), "╚" + Repeat("═", 44) + "╝");
    for (int y = 10; y <= 12; ++y)
      for (int x : {20, 38, 39, 64, 65}) {
        EXPECT_EQ(Fg(x, ScreenRow(y)), 15) << c.mode << " " << x << "," << y;
        EXPECT_EQ(Bg(x, ScreenRow(y)), 1) << c.mode << " " << x << "," << y;
      }
    // The cursor waits on the field's first column.
    EXPECT_EQ(console::WhereX(), 39);
    EXPECT_EQ(console::WhereY(), 11);
    EXPECT_EQ(RowText(25, 1, 72),
              "F3:Selectionner      ↑↓:Dernier      Entrée:Valider          Esc:Quitter");
    for (int x : {1, 22, 38, 62}) EXPECT_EQ(Fg(x, 25), 12) << x;  // the keys
    for (int x : {3, 24, 44, 65}) EXPECT_EQ(Fg(x, 25), 15) << x;
    EXPECT_EQ(Bg(80, 25), 1);
  }
}

TEST_F(FilePrompt, EditingKeys) {
  struct Case {
    const char* keys;
    const char* name;
    size_t pos;
  } cases[] = {
      {"essai", "essai", 5},
      // No insert mode: after Home or Left the keys overwrite.
      {"essai<Home>AB", "ABsai", 2},
      {"essai<Left><Left>X", "essXi", 4},
      {"essai<Left><Left>XYZ", "essXYZ", 6},
      {"essai<Home><End>s", "essais", 6},
      // 25 characters at most; after Home they can still be overwritten.
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy", 25},
      {"abcdefghijklmnopqrstuvwxy<Home>Z", "Zbcdefghijklmnopqrstuvwxy", 1},
      {"abcdefghijklmnopqrstuvwxy<Left>Z9", "abcdefghijklmnopqrstuvwxZ", 25},
      // Del takes the character under the cursor, none at the end.
      {"essai<Del>", "essai", 5},
      {"essai<Home><Del>", "ssai", 0},
      {"essai<Left><Left><Del>", "essi", 3},
      {"<Del>", "", 0},
      // Backspace takes the one before the cursor, none at 0.
      {"essai<BS>", "essa", 4},
      {"essai<Left><Left><BS>", "esai", 2},
      {"ab<Home><BS>", "ab", 0},
      {"<BS><BS>x", "x", 1},
      // Left and Right stop at the ends of the name.
      {"ab<Right><Right>c", "abc", 3},
      {"ab<Left><Left><Left>c", "cb", 1},
      {"<Left><Right>a", "a", 1},
      // "\" is read as "/"; letters, digits and "_.:-/" are taken.
      {"cours\\essai", "cours/essai", 11},
      {"A-Z_0.9:x/y", "A-Z_0.9:x/y", 11},
      // Refused: wildcards, blank, accented letters, other signs.
      {"a?b*c d\x82" "e\x85" "f+g", "abcdefg", 7},
      // Other extended keys do nothing, and their scan codes (F5 is "?",
      // PgDn "Q", F1 ";") are never typed.
      {"ab<F5><PgDn><F1><PgUp>c", "abc", 3},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    Keys("<Esc>");
    AskFileName('X');
    EXPECT_EQ(CurrentFile, c.name) << c.keys;
    EXPECT_EQ(console::WhereX(), 39 + static_cast<int>(c.pos)) << c.keys;
    EXPECT_EQ(console::WhereY(), 11) << c.keys;
    // The field shows the name and nothing left over from removed ones.
    EXPECT_EQ(Field(), Padded(c.name)) << c.keys;
    if (*c.name) {
      EXPECT_EQ(Fg(39, ScreenRow(11)), 15) << c.keys;
      EXPECT_EQ(Bg(39, ScreenRow(11)), 1) << c.keys;
    }
    EXPECT_TRUE(NoCurrentFile) << c.keys;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.keys;
  }
}

TEST_F(FilePrompt, EnterCompletesAndLooksTheNameUp) {
  WriteFile("essai.", "");
  WriteFile("notes.txt", "");
  std::filesystem::create_directory("COURS");
  WriteFile("COURS/Tri.alg", "");
  std::filesystem::create_directory("dossier.alg");
  struct Case {
    const char* typed;
    const char* current;  // CurrentFile afterwards
    bool found;
  } cases[] = {
      {"essai", "essai.ALG", true},
      {"ESSAI", "ESSAI.ALG", true},
      // A final point: no extension, and the name must exist as it stands.
      {"essai.", "essai.", true},
      {"notes.", "notes.", false},
      {"notes.txt", "notes.txt", true},
      {"absent", "absent.ALG", false},
      {"", ".ALG", false},
      {"cours\\tri", "cours/tri.ALG", true},
      // A directory is no file.
      {"dossier", "dossier.ALG", false},
  };
  for (const Case& c : cases) {
    NoCurrentFile = c.found;  // the prompt sets it first, whatever it was
    Keys(c.typed);
    Keys("<Enter>");
    // The error line drops every key but Enter.
    if (!c.found) Keys("x<Down><Enter>");
    EXPECT_NO_THROW(AskFileName('S')) << c.typed;
    EXPECT_EQ(CurrentFile, c.current) << c.typed;
    std::string asTyped = c.typed;
    for (char& ch : asTyped)
      if (ch == '\\') ch = '/';
    EXPECT_EQ(LastFileName, asTyped) << c.typed;
    EXPECT_EQ(NoCurrentFile, !c.found) << c.typed;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.typed;
    if (c.found) {
      EXPECT_EQ(RowText(25, 1, 15), "F3:Selectionner") << c.typed;
    } else {
      EXPECT_EQ(RowText(25, 1, 28), " Erreur : Fichier inexistant") << c.typed;
      EXPECT_EQ(Fg(2, 25), 4);
      EXPECT_TRUE(Blinks(2, 25));
      EXPECT_EQ(Bg(2, 25), 7);
    }
  }
}

TEST_F(FilePrompt, OnlyTheFileSystemIsLookedAt) {
  // A name found along PATH, a course program above all, is no algorithm
  // file of this folder: error 4, and nothing is accepted.
  struct PathGuard {
    std::optional<std::string> saved;
    PathGuard() {
      if (const char* p = std::getenv("PATH")) saved = p;
    }
    ~PathGuard() {
      if (saved)
        setenv("PATH", saved->c_str(), 1);
      else
        unsetenv("PATH");
    }
  } guard;
  testing_support::TempDir empty, bin;
  WriteFile(bin / "Prog.alg", "");
  testing_support::InstallFake(bin / "Indent.Exe");
  testing_support::InstallFake(bin / "M-T-P.Exe");
  setenv("PATH", (empty.path() + "::" + bin.path()).c_str(), 1);
  WriteFile("Ici.alg", "");
  std::filesystem::create_directory("Dossier.Exe");
  struct Case {
    const char* typed;
    bool found;
  } cases[] = {
      {"prog", false},       {"Indent.Exe", false}, {"indent.exe", false},
      {"M-T-P.Exe", false},  {"Dossier.Exe", false}, {"dossier.exe", false},
      // Here, in any case.
      {"ici", true},         {"ICI.ALG", true},
  };
  for (const Case& c : cases) {
    Keys(c.typed);
    Keys(c.found ? "<Enter>" : "<Enter><Enter>");
    AskFileName('X');
    EXPECT_EQ(NoCurrentFile, !c.found) << c.typed;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.typed;
    if (!c.found) {
      EXPECT_EQ(RowText(25, 1, 28), " Erreur : Fichier inexistant") << c.typed;
    }
  }
}

TEST_F(FilePrompt, UpAndDownRecallTheLastNameAsTyped) {
  // Before any name: an empty field.
  for (const char* keys : {"ab<Up>", "ab<Down>"}) {
    Keys(keys);
    Keys("<Esc>");
    AskFileName('X');
    EXPECT_EQ(CurrentFile, "") << keys;
    EXPECT_EQ(Field(), Padded("")) << keys;
    EXPECT_EQ(console::WhereX(), 39) << keys;
  }

  Keys("essai<Enter>");
  AskFileName('X');
  ASSERT_FALSE(NoCurrentFile);
  struct Case {
    const char* keys;
    const char* name;
    size_t pos;
  } cases[] = {
      {"<Up>", "essai", 5},
      {"abcdefgh<Down>", "essai", 5},
      {"<Up>2", "essai2", 6},
      {"<Down><Home>E", "Essai", 1},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    Keys("<Esc>");
    AskFileName('X');
    EXPECT_EQ(CurrentFile, c.name) << c.keys;
    EXPECT_EQ(Field(), Padded(c.name)) << c.keys;
    EXPECT_EQ(console::WhereX(), 39 + static_cast<int>(c.pos)) << c.keys;
    EXPECT_EQ(LastFileName, "essai") << c.keys;
  }

  // A name that was not found is the last one accepted all the same.
  Keys("absent<Enter><Enter>");
  AskFileName('X');
  Keys("<Up><Esc>");
  AskFileName('X');
  EXPECT_EQ(CurrentFile, "absent");
  EXPECT_EQ(console::PendingKeys(), 0u);
}

TEST_F(FilePrompt, ALongRecalledNameStaysInsideTheBox) {
  // A name picked from another folder's list is recalled whole; the field
  // shows 25 of its characters around the cursor and never writes over the
  // box's frame.
  const std::string name = "/home/eleve/algos/semaine3/TRI.ALG";  // 34 characters
  LastFileName = name;
  const struct {
    const char* keys;
    std::string shown;
    int column;
    std::string result;
  } cases[] = {
      {"<Up>", name.substr(9) + " ", 64, name},
      {"<Up><Home>", name.substr(0, 25) + " ", 39, name},
      {"<Up><Home><Right><Right>X", name.substr(0, 2) + "X" + name.substr(3, 22) + " ", 42,
       name.substr(0, 2) + "X" + name.substr(3)},
      {"<Up><Left><Left><BS>", (name.substr(0, 31) + name.substr(32)).substr(8) + " ", 62,
       name.substr(0, 31) + name.substr(32)},
      {"<Up><Home><Del><Del><Del><Del><Del><Del><Del><Del><Del><Del>", Padded(name.substr(10)), 39, name.substr(10)},
  };
  for (const auto& c : cases) {
    Keys(c.keys);
    Keys("<Esc>");
    AskFileName('X');
    EXPECT_EQ(CurrentFile, c.result) << c.keys;
    EXPECT_EQ(Field(), c.shown) << c.keys;
    EXPECT_EQ(console::WhereX(), c.column) << c.keys;
    EXPECT_EQ(RowText(ScreenRow(11), 65, 66), "║ ") << c.keys;
  }
}

TEST_F(FilePrompt, EscLeavesTheFlagSetAndTheNameAsTyped) {
  CurrentFile = "ESSAI.ALG";
  NoCurrentFile = false;
  LastFileName = "avant";
  Keys("essai<Esc>");
  AskFileName('X');
  EXPECT_TRUE(NoCurrentFile);
  EXPECT_EQ(CurrentFile, "essai");
  EXPECT_EQ(LastFileName, "avant");
  EXPECT_EQ(RowText(25, 1, 15), "F3:Selectionner");  // no error line
}

namespace {

// Window 5 lists N01.ALG to N20.ALG, files of a folder of their own, which
// FileListDir names.
class FilePromptPick : public FilePrompt {
 protected:
  void SetUp() override {
    FilePrompt::SetUp();
    std::string list;
    for (int i = 1; i <= 20; ++i) {
      const std::string name = std::string(i < 10 ? "N0" : "N") + std::to_string(i) + ".ALG";
      WriteFile(folder_ / name, "");
      list += name + "\r\n";
    }
    WriteFile("Fichiers.Vtn", list);
    windows::LoadWindowFile(5, "Fichiers.Vtn", "Fichiers", false);
    state::FileListDir = folder_.path() + "/";
  }
  testing_support::TempDir folder_;
};

}  // namespace

TEST_F(FilePromptPick, KeysOfTheListChooseTheName) {
  // The list shows eight names at a time (rows 14 to 21).
  struct Case {
    const char* keys;
    const char* picked;
  } cases[] = {
      {"<F3><Enter>", "N01.ALG"},
      {"<F3><Down><Enter>", "N02.ALG"},
      {"<F3><Up><Enter>", "N01.ALG"},
      {"<F3><PgDn><Enter>", "N16.ALG"},
      {"<F3><PgDn><PgUp><Enter>", "N01.ALG"},
      {"<F3><End><Enter>", "N20.ALG"},
      {"<F3><End><Up><Enter>", "N19.ALG"},
      {"<F3><End><Home><Enter>", "N01.ALG"},
      // Plain keys are ignored, other extended keys read whole: F5's code
      // is "?", End's "O" and Home's "G".
      {"<F3>x<F5><F1><F3><Down><Enter>", "N02.ALG"},
      // What was typed before F3 gives way to the choice.
      {"abc<F3><Down><Down><Enter>", "N03.ALG"},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    AskFileName('S');
    const std::string expected = state::FileListDir + c.picked;
    EXPECT_EQ(CurrentFile, expected) << c.keys;
    EXPECT_EQ(LastFileName, expected) << c.keys;
    EXPECT_FALSE(NoCurrentFile) << c.keys;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.keys;
    // Longer than the field: its end is shown, and the box's right frame
    // stays, with nothing of the name past it.
    ASSERT_GT(expected.size(), 26u);
    EXPECT_EQ(Field(), Padded(expected.substr(expected.size() - 25))) << c.keys;
    EXPECT_EQ(RowText(ScreenRow(11), 65, 65), "║") << c.keys;
    EXPECT_EQ(RowText(ScreenRow(11), 66, 80).find(".ALG"), std::string::npos) << c.keys;
    // In the box's colours, not in those the list's scrolling left.
    EXPECT_EQ(testing_support::Fg(39, ScreenRow(11)), 15) << c.keys;
    EXPECT_EQ(testing_support::Bg(39, ScreenRow(11)), 1) << c.keys;
  }
}

TEST_F(FilePrompt, NamePickedInTheCurrentFolderStaysRelative) {
  // The list of the folder the shell runs in: the name as listed, in the box
  // and in window 1's title after the run, not an absolute path.
  ASSERT_EQ(state::FileListDir, console::CurrentDirectory());
  struct Case {
    const char* keys;
    const char* picked;
  } cases[] = {{"<F3><Enter>", "ESSAI.ALG"}, {"abc<F3><End><Enter>", "ESSAI.ALG"}};
  for (const Case& c : cases) {
    Keys(c.keys);
    AskFileName('S');
    EXPECT_EQ(CurrentFile, c.picked) << c.keys;
    EXPECT_EQ(LastFileName, c.picked) << c.keys;
    EXPECT_FALSE(NoCurrentFile) << c.keys;
    EXPECT_EQ(Field(), Padded(c.picked)) << c.keys;
  }
}

TEST_F(FilePromptPick, WindowsComeBackAfterThePick) {
  struct Case {
    uint8_t active;
    const char* keys;
    bool accepted;
  } cases[] = {{6, "<F3><Down><Enter>", true}, {2, "<F3><Esc>", false},
               {5, "<F3><Enter>", true}, {1, "<F3><End><Esc>", false}};
  for (const Case& c : cases) {
    for (int n = 1; n <= 6; ++n) WindowTable[n].active = n == c.active;
    windows::ActiveWindow = c.active;
    windows::RedrawWorkArea();
    LastFileName = "avant";
    Keys(c.keys);
    AskFileName('X');

    const windows::WindowRecord& list = WindowTable[5];
    EXPECT_EQ(list.x1, 61);
    EXPECT_EQ(list.y1, 1);
    EXPECT_EQ(list.x2, 79);
    EXPECT_EQ(list.y2, 23);
    EXPECT_EQ(windows::ActiveWindow, c.active) << c.keys;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(WindowTable[n].active, n == c.active) << n;
    EXPECT_EQ(NoCurrentFile, !c.accepted) << c.keys;
    // Esc cancels the whole prompt: the shown name stays, unconfirmed.
    EXPECT_EQ(LastFileName, c.accepted ? CurrentFile : "avant") << c.keys;
    EXPECT_EQ(CurrentFile.rfind(state::FileListDir, 0), 0u) << c.keys;

    // Nothing was redrawn on the way out: the list still lies under the box,
    // active, and the work band was cleared, header and all.
    EXPECT_EQ(RowText(ScreenRow(13), 20, 30), "╔5 Fichiers") << c.keys;
    EXPECT_EQ(RowText(ScreenRow(22), 20, 20), "╚");
    EXPECT_EQ(RowText(ScreenRow(22), 65, 65), "╝");
    EXPECT_EQ(RowText(ScreenRow(9)).find("E  X  E  C"), std::string::npos) << c.keys;
    EXPECT_EQ(RowText(ScreenRow(10), 20, 65), "╔" + Repeat("═", 44) + "╗");
    EXPECT_EQ(Bg(20, ScreenRow(10)), 1);
    EXPECT_EQ(RowText(ScreenRow(12), 20, 65), "╚" + Repeat("═", 44) + "╝");
    EXPECT_EQ(console::PendingKeys(), 0u);
  }
}

TEST_F(FilePromptPick, ListFileEmptiedSinceItWasLoaded) {
  // F3 reads the list again: an empty file leaves only the directory, which
  // gets ".ALG" and is not found.
  WriteFile("Fichiers.Vtn", "");
  ASSERT_EQ(WindowTable[5].lineCount, 20);
  Keys("<F3><Down><Enter><Enter>");
  AskFileName('X');
  EXPECT_EQ(CurrentFile, state::FileListDir + ".ALG");
  EXPECT_TRUE(NoCurrentFile);
  EXPECT_EQ(WindowTable[5].lineCount, 0);
  EXPECT_EQ(console::PendingKeys(), 0u);
}

TEST_F(FilePrompt, RandomKeysNeverRunPastTheFieldOrTheKeys) {
  // Every key the prompts know, and some they do not, in long random runs;
  // a final Esc must always end the prompt (an Esc inside the pick mode ends
  // it too), with no key left and the name within its bounds.
  const uint8_t plain[] = {'a', 'Z', '7', '_', '.', ':', '-', '\\', '/', '*', '?', ' ', 8, 9, 200};
  const uint8_t scans[] = {59, 61, 63, 71, 72, 73, 75, 77, 79, 80, 81, 83, 119};
  LastFileName = std::string(40, 'L');  // a recalled name longer than the field
  std::srand(7);
  for (int run = 0; run < 30; ++run) {
    for (int k = 0; k < 200; ++k) {
      if (std::rand() % 3 == 0)
        console::PushExtended(scans[std::rand() % std::size(scans)]);
      else
        console::PushKey(plain[std::rand() % std::size(plain)]);
    }
    console::PushKey(console::kKeyEsc);
    AskFileName("XSA"[run % 3]);
    EXPECT_TRUE(NoCurrentFile);
    EXPECT_EQ(console::PendingKeys(), 0u) << "run " << run;
    EXPECT_LE(CurrentFile.size(), std::max<size_t>(40, state::FileListDir.size() + 12))
        << "run " << run;
    EXPECT_EQ(WindowTable[5].x1, windows::InitialLayoutOf(5).x1);  // the list given back
    EXPECT_EQ(console::WhereY(), 11) << "run " << run;
  }
}
