// The mask prompt and the Masque command: what the prompt takes, and how a
// new mask changes the list of window 5, its directory and the current file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/crt.h"
#include "console/script.h"
#include "dialogs/file_list.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "tools/file_prompt.h"
#include "state/work_state.h"
#include "windows/window_table.h"

using console::RowText;
using dialogs::AskMask;
using state::FileListDir;
using dialogs::FileMask;
using dialogs::MaskCommand;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::ReadFile;
using testing_support::ScreenRow;
using testing_support::WriteFile;
using windows::WindowTable;

namespace {

// Queues keys rather than sending them live, so a script has to be pushed before the call that
// reads it. Names in angle brackets stand for single keys, other characters for themselves.
void Keys(std::string_view text) { testing_support::PushKeys(text); }

// Window lines count from 1, hence the inclusive bound. The names are copied into a new vector, so
// a list taken before a command can still be compared after the window has changed.
std::vector<std::string> ListedLines() {
  const windows::WindowRecord& w = WindowTable[5];
  std::vector<std::string> lines;
  for (int i = 1; i <= w.lineCount; ++i) lines.push_back(w.buffer->lines[i]);
  return lines;
}

// A start-up in a scratch folder with a course subfolder; window 5 lists the
// folder's two algorithms.
class Mask : public ::testing::Test {
 protected:
  // The files are written before StartUp because the list of window 5 is built from what the
  // folder then holds.
  void SetUp() override {
    console::StartScripted();
    windows::ResetWindowTable();
    WriteFile("ESSAI.ALG", "");
    WriteFile("b.alg", "");
    WriteFile("notes.txt", "");
    std::filesystem::create_directory("COURS");
    WriteFile("COURS/Tri.alg", "");
    WriteFile("COURS/TRI2.ALG", "");
    WriteFile("COURS/lisez.txt", "");
    // Queued ahead of StartUp, which runs on scripted input.
    console::PushKey(' ');
    shell::StartUp();
    // Ends with a slash, as FileListDir does, so the two compare directly and a subfolder name can
    // be appended.
    here_ = std::filesystem::current_path().string() + "/";
    // A name that a recall key could bring back; the Up and Down case of PromptKeys would show it
    // if the mask prompt recalled anything.
    tools::LastFileName = "essai";
    state::CurrentFile = "ESSAI.ALG";
    state::NoCurrentFile = false;
  }
  testing_support::ScratchDir dir_;
  std::string here_;
};

}  // namespace

// Esc ends the prompt but leaves its box on the screen, which is what gets read here. The box
// starts at column 20: the border, then 18 characters up to the "?" in column 38, so typing starts
// at 39. Those 18, 26 blanks and two borders make the header's 46.
TEST_F(Mask, PromptScreen) {
  Keys("<Esc>");
  bool cancelled = false;
  AskMask(cancelled);
  const std::string header = "[           F  I  C  H  I  E  R  S           ]";
  EXPECT_EQ(header.size(), 46u);
  testing_support::ExpectPromptBox(header, "║M a s q u e    : ?" + std::string(26, ' ') + "║");
  EXPECT_EQ(console::WhereX(), 39);
  EXPECT_EQ(console::WhereY(), 11);
  EXPECT_EQ(RowText(25, 1, 37), "Donner un masque ( Exemple '*.Alg' ) ");
  // Fg and Bg take the column first, whereas RowText takes the row first.
  EXPECT_EQ(Fg(1, 25), 15);
  EXPECT_EQ(Bg(1, 25), 1);
}

TEST_F(Mask, PromptKeys) {
  struct Case {
    const char* keys;
    // The mask as stored: a backslash has become a slash and "?" is not accepted. Of 26 letters
    // typed the field keeps 25, losing the "z"; after Home the "*" replaces the "a" instead of
    // pushing it along.
    const char* mask;
    bool cancelled;
  } cases[] = {
      {"*.alg<Enter>", "*.alg", false},
      {"cours\\*.*<Enter>", "cours/*.*", false},
      {"essai?.alg<Enter>", "essai.alg", false},
      // No recall of the last file name, no pick mode.
      {"ab<Up><Down>c<Enter>", "abc", false},
      {"ab<F3>c<Enter>", "abc", false},
      {"<Enter>", "", false},
      {"abcdefghijklmnopqrstuvwxyz<Home>*<Enter>", "*bcdefghijklmnopqrstuvwxy", false},
      {"*.txt<Esc>", "*.txt", true},
  };
  for (const Case& c : cases) {
    FileMask = "avant";
    Keys(c.keys);
    // Starts as the opposite of what is expected, so AskMask must set the flag on Enter as well as
    // on Esc.
    bool cancelled = !c.cancelled;
    AskMask(cancelled);
    EXPECT_EQ(FileMask, c.mask) << c.keys;
    EXPECT_EQ(cancelled, c.cancelled) << c.keys;
    // A mask of n characters fills columns 39 to 38 + n: "abc" is read from 39 to 41, and an empty
    // mask gives an empty range.
    EXPECT_EQ(RowText(ScreenRow(11), 39, 38 + static_cast<int>(std::strlen(c.mask))), c.mask)
        << c.keys;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.keys;
    EXPECT_EQ(windows::ActiveWindow, 6) << c.keys;
    EXPECT_EQ(WindowTable[5].x1, 61) << c.keys;
  }
}

TEST_F(Mask, MatchingMaskReplacesTheList) {
  struct Case {
    const char* runIn;  // subfolder to run in, "" for the scratch folder
    const char* mask;
    const char* directory;  // after the scratch folder
    // In byte order, where capitals come before small letters: "TRI2.ALG" precedes "Tri.alg"
    // because "R" sorts before "r". A folder given alone lists its algorithms, so lisez.txt is
    // left out.
    std::vector<std::string> listed;
  } cases[] = {
      {"", "COURS", "COURS/", {"TRI2.ALG", "Tri.alg"}},
      {"", "COURS\\*.txt", "COURS/", {"lisez.txt"}},
      {"", "*.ALG", "", {"ESSAI.ALG", "b.alg"}},
      {"", "*.aLg", "", {"ESSAI.ALG", "b.alg"}},
      {"COURS", "..", "", {"ESSAI.ALG", "b.alg"}},
      {"COURS", "..\\", "", {"ESSAI.ALG", "b.alg"}},
  };
  for (const Case& c : cases) {
    std::filesystem::current_path(here_ + c.runIn);
    // This and the next three values differ from the expected ones, so each check below proves
    // that the command wrote its field.
    state::CurrentFile = "ESSAI.ALG";
    FileListDir = "avant/";
    WindowTable[5].title = "avant";
    WindowTable[5].barRow = 3;
    Keys(c.mask);
    Keys("<Enter>");
    MaskCommand(false);
    EXPECT_EQ(FileListDir, here_ + c.directory) << c.mask;
    EXPECT_EQ(state::CurrentFile, "") << c.mask;
    EXPECT_FALSE(state::NoCurrentFile) << c.mask;  // not the command's business
    EXPECT_EQ(WindowTable[5].title, "Fichiers") << c.mask;
    EXPECT_EQ(WindowTable[5].fileName, "Fichiers.Vtn") << c.mask;
    EXPECT_EQ(WindowTable[5].barRow, 1) << c.mask;
    EXPECT_EQ(ListedLines(), c.listed) << c.mask;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.mask;
    std::filesystem::current_path(here_);
  }
}

TEST_F(Mask, StarDotStarListsEveryOrdinaryFile) {
  Keys("*.*<Enter>");
  MaskCommand(false);
  const std::vector<std::string> lines = ListedLines();
  // An empty list would pass the sorting check, so it is ruled out first.
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  for (const char* name : {"ESSAI.ALG", "b.alg", "notes.txt", "Fichiers.Vtn"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), name), lines.end()) << name;
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "COURS"), lines.end());
  EXPECT_EQ(FileListDir, here_);
}

TEST_F(Mask, NewListIsWhatThePromptPicksFrom) {
  // Masque then F3 on the first name: the directory of the new list before
  // it, and the file exists there.
  Keys("cours<Enter>");
  MaskCommand(false);
  // Pushed only now, since F3 must pick from the list that the mask has just built.
  Keys("<F3><Enter>");
  tools::AskFileName('X');
  EXPECT_EQ(state::CurrentFile, FileListDir + "TRI2.ALG");
  EXPECT_FALSE(state::NoCurrentFile);
  EXPECT_EQ(console::PendingKeys(), 0u);
}

TEST_F(Mask, NoMatchShowsErrorNineAndKeepsTheFormerList) {
  const std::vector<std::string> before = {"ESSAI.ALG", "b.alg"};
  ASSERT_EQ(ListedLines(), before);
  const std::string dirBefore = FileListDir;
  for (const char* mask : {"*.pas", "absent", "absent\\*.alg", "COURS\\*.alg\\x"}) {
    // Written afresh for each mask: a failed search leaves this file empty, so without it the
    // later rounds could not tell emptying from doing nothing.
    WriteFile("Fichiers.Vtn", "ESSAI.ALG\r\nb.alg\r\n");
    Keys(mask);
    // The error line waits for Enter, dropping the other keys.
    Keys("<Enter><Esc>y<Enter>");
    MaskCommand(false);
    EXPECT_EQ(RowText(25, 1, 46), " Erreur : Aucun fichier ( revoir votre masque)") << mask;
    EXPECT_EQ(FileListDir, dirBefore) << mask;
    EXPECT_EQ(state::CurrentFile, "ESSAI.ALG") << mask;
    // The window keeps its lines although the file behind them has been emptied.
    EXPECT_EQ(ListedLines(), before) << mask;
    EXPECT_EQ(WindowTable[5].title, "Fichiers") << mask;
    EXPECT_EQ(ReadFile("Fichiers.Vtn"), "") << mask;
    EXPECT_EQ(console::PendingKeys(), 0u) << mask;
  }
}

// The typed mask is stored even on Esc; the list, its file, its directory and the current file
// stay as they were.
TEST_F(Mask, EscChangesNothing) {
  for (bool fromMenu : {false, true}) {
    const std::string listBefore = ReadFile("Fichiers.Vtn");
    const std::string dirBefore = FileListDir;
    Keys("COURS<Esc>");
    MaskCommand(fromMenu);
    EXPECT_EQ(FileMask, "COURS");
    EXPECT_EQ(FileListDir, dirBefore);
    EXPECT_EQ(state::CurrentFile, "ESSAI.ALG");
    EXPECT_FALSE(state::NoCurrentFile);
    EXPECT_EQ(ReadFile("Fichiers.Vtn"), listBefore);
    EXPECT_EQ(ListedLines(), (std::vector<std::string>{"ESSAI.ALG", "b.alg"}));
    // From the menu the main hint line is back; the main loop writes its own.
    EXPECT_EQ(RowText(25, 1, 7) == "F1:Aide", fromMenu);
  }
}

TEST_F(Mask, ListThatCannotBeWrittenIsReportedAndChangesNothing) {
  // A directory under the list's name cannot be opened for writing, whatever the user's rights.
  // The file has to go first, as create_directory does not replace it.
  std::filesystem::remove("Fichiers.Vtn");
  std::filesystem::create_directory("Fichiers.Vtn");
  const std::string dirBefore = FileListDir;
  // The first Enter accepts the mask, the second answers the error line.
  Keys("COURS<Enter><Enter>");
  MaskCommand(false);
  EXPECT_EQ(RowText(25, 1, 10), " Erreur : ");
  EXPECT_EQ(FileListDir, dirBefore);
  EXPECT_EQ(state::CurrentFile, "ESSAI.ALG");
  EXPECT_EQ(ListedLines(), (std::vector<std::string>{"ESSAI.ALG", "b.alg"}));
  EXPECT_EQ(console::PendingKeys(), 0u);
}
