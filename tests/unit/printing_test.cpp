// Printing: the printer that VORTELIAN_PRINTER names (a file, a command, lp on
// PATH), what a job sends and how it fails, the window-number prompt, and
// Imprimer from the main loop and the menu. Then the usage window, which
// prints its own text.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/child.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/printer.h"
#include "console/script.h"
#include "console/textfile.h"
#include "dialogs/printing.h"
#include "dialogs/search.h"
#include "dialogs/usage.h"
#include "shell/main_loop.h"
#include "state/work_state.h"
#include "test_support.h"
#include "windows/window_table.h"

namespace fs = std::filesystem;
using console::RowText;
using testing_support::EnvSetting;
using testing_support::ReadFile;
using testing_support::ScreenRow;
using testing_support::WriteFile;

namespace {

void Keys(std::string_view text) { testing_support::PushKeys(text); }

const std::string kEssai = "ALGORITHME Essai\r\nDEBUT\r\nFIN\r\n";
const std::string kPrinterError = " Erreur : Imprimante non prête";

// A file of `lines` numbered lines, far more than a pipe holds.
std::string LongText(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i)
    text += "ligne " + std::to_string(i) + std::string(60, '.') + "\r\n";
  return text;
}

// "'path'" for /bin/sh.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What the test process does on SIGPIPE.
void (*PipeDisposition())(int) {
  struct sigaction sa {};
  sigaction(SIGPIPE, nullptr, &sa);
  return sa.sa_handler;
}

// A course folder with the shell started in it; the printer is a file of the
// scratch folder unless a test says otherwise.
class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = dir_.path() + "/imprimante";
    UsePrinter(out_.c_str());
    WriteFile("ESSAI.ALG", kEssai);
    console::StartScripted();
    windows::ResetWindowTable();
    console::SetShippedTextDirs({});
    console::PushKey(' ');
    shell::StartUp();
    state::CurrentFile.clear();
    state::NoCurrentFile = true;
  }
  void UsePrinter(const char* value) {
    printer_.reset();
    printer_ = std::make_unique<EnvSetting>("VORTELIAN_PRINTER", value);
  }
  void UseCommand(const std::string& command) { UsePrinter(("|" + command).c_str()); }
  std::string Printed() const { return ReadFile(out_); }
  bool JobStarted() const { return fs::exists(out_); }
  void Run() { EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted); }
  // PrintFile with one Enter for an error line; true when the error line was
  // shown (the Enter was read). A second error line would run out of keys.
  bool PrintShowsError(const std::string& name) {
    Keys("<Enter>");
    EXPECT_NO_THROW(dialogs::PrintFile(name)) << name;
    const bool shown = console::PendingKeys() == 0;
    while (console::PendingKeys() > 0) console::ReadKey();
    return shown;
  }

  testing_support::ScratchDir dir_;
  std::string out_;
  std::unique_ptr<EnvSetting> printer_;
};

}  // namespace

TEST(ProgramSearch, PathAloneLeavesTheCurrentDirectoryOut) {
  testing_support::ScratchDir dir;
  WriteFile("lp", "#!/bin/sh\n");
  fs::permissions("lp", fs::perms::owner_all);
  fs::create_directory("bin");
  {
    EnvSetting path("PATH", (dir.path() + "/nowhere").c_str());
    EXPECT_EQ(console::SearchProgram("lp"), "lp");
    EXPECT_EQ(console::SearchPath("lp"), "");
  }
  WriteFile("bin/LP", "#!/bin/sh\n");
  EnvSetting path("PATH", (dir.path() + "/bin").c_str());
  EXPECT_EQ(console::SearchPath("lp"), dir.path() + "/bin/LP");
  EXPECT_EQ(console::SearchPath("bin/lp"), "");
}

TEST_F(Printing, WhatAJobSendsToAFileAndToACommand) {
  struct Case {
    const char* what;
    std::string file;
    std::string toFile;     // CP437 bytes as they are
    std::string toCommand;  // UTF-8
  } const cases[] = {
      {"CP437 text", "\x82t\x82 \xC9\xCD\xBB\r\n", "\x82t\x82 \xC9\xCD\xBB\r\n", "été ╔═╗\r\n"},
      {"UTF-8 text", "été\r\n", "\x82t\x82\r\n", "été\r\n"},
      // A command gets the glyphs of the control bytes, never the bytes (an
      // ESC among them); a tab stays a tab.
      {"tabs and controls", "a\tb\x0c\x1b[2J\r\n\x01\x7f\x10\x18\r\n", "a\tb\x0c\x1b[2J\r\n\x01\x7f\x10\x18\r\n",
       "a\tb♀←[2J\r\n☺⌂►↑\r\n"},
      {"LF ends, last line unended", "un\ndeux", "un\r\ndeux\r\n", "un\r\ndeux\r\n"},
      {"byte 26 ends the file", "un\r\n\x1areste\r\n", "un\r\n", "un\r\n"},
      {"a line is cut to 255", std::string(300, 'x') + "\r\nfin\r\n",
       std::string(255, 'x') + "\r\nfin\r\n", std::string(255, 'x') + "\r\nfin\r\n"},
      {"blank lines", "\r\n\r\nz\r\n", "\r\n\r\nz\r\n", "\r\n\r\nz\r\n"},
      // Nothing at all: no job is started, no error shown.
      {"empty file", "", "", ""},
      {"only byte 26", "\x1a", "", ""},
  };
  for (const Case& c : cases) {
    WriteFile("doc.txt", c.file);
    for (bool command : {false, true}) {
      fs::remove(out_);
      if (command)
        UseCommand("cat > " + Quoted(out_));
      else
        UsePrinter(out_.c_str());
      EXPECT_NO_THROW(dialogs::PrintFile("doc.txt")) << c.what;  // no error line
      EXPECT_EQ(JobStarted(), !c.toFile.empty()) << c.what << (command ? ", command" : ", file");
      EXPECT_EQ(Printed(), command ? c.toCommand : c.toFile) << c.what << (command ? ", command" : "");
    }
  }
}

TEST_F(Printing, AFilePrinterIsAppendedTo) {
  WriteFile(out_, "avant\r\n");
  dialogs::PrintFile("ESSAI.ALG");
  dialogs::PrintFile("ESSAI.ALG");
  EXPECT_EQ(Printed(), "avant\r\n" + kEssai + kEssai);
}

TEST_F(Printing, EveryFailureShowsError7OnceAndLeavesTheShellStanding) {
  fs::create_directory("dossier");
  ASSERT_EQ(mkfifo("tube", 0600), 0);
  WriteFile("long.txt", LongText(5000));
  const std::string first = dir_.path() + "/premiere";
  struct Case {
    std::string printer;  // the setting's value
    const char* file;
    std::string firstSent;  // what reached the place named, when it is a file
  } const cases[] = {
      {dir_.path() + "/dossier", "ESSAI.ALG", ""},
      {dir_.path() + "/tube", "ESSAI.ALG", ""},  // a FIFO nobody reads
      {dir_.path() + "/absent/imprimante", "ESSAI.ALG", ""},
      {"/dev/full", "ESSAI.ALG", ""},  // out of paper: every write fails
      {"", "ESSAI.ALG", ""},
      {"|", "ESSAI.ALG", ""},
      {"|  ", "ESSAI.ALG", ""},
      // Commands that stop reading early: SIGPIPE must not end the shell.
      {"|true", "long.txt", ""},
      {"|head -n 1 > " + Quoted(first), "long.txt", "ligne 1" + std::string(60, '.') + "\r\n"},
      {"|exit 3", "ESSAI.ALG", ""},
      {"|cat > " + Quoted(dir_.path() + "/absent/f"), "ESSAI.ALG", ""},
      {"|kill -KILL $$", "ESSAI.ALG", ""},
      {"|commande-qui-n-existe-pas", "ESSAI.ALG", ""},
  };
  for (const Case& c : cases) {
    UsePrinter(c.printer.c_str());
    fs::remove(first);
    EXPECT_TRUE(PrintShowsError(c.file)) << c.printer;
    EXPECT_EQ(RowText(25, 1, 30), kPrinterError) << c.printer;
    EXPECT_EQ(PipeDisposition(), SIG_DFL) << c.printer;
    if (!c.firstSent.empty()) {
      EXPECT_EQ(ReadFile(first), c.firstSent) << c.printer;
    }
  }
  EXPECT_TRUE(fs::is_directory("dossier"));
  EXPECT_TRUE(fs::is_empty("dossier"));
}

// A job that hangs: a command that never reads nor ends, one that stops
// itself, one that floods its errors, a FIFO whose reader does not read. Esc
// gives it up (error 7 once, the keys typed after Esc kept for what comes
// next), and so does a job that makes no progress for the stall limit; the
// command's whole group is gone afterwards.
// The processes, other than zombies, whose parent is this test: with the
// test as the subreaper of its descendants, whatever a job left running ends
// up here.
std::vector<int> LiveChildren() {
  std::vector<int> live;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // Read as it is: a process may be gone between the listing and the read.
    std::string stat;
    if (std::FILE* f = std::fopen((e.path().string() + "/stat").c_str(), "r")) {
      char buf[512];
      const size_t n = std::fread(buf, 1, sizeof buf, f);
      stat.assign(buf, n);
      std::fclose(f);
    }
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) continue;
    const char state = stat[close + 2];
    const int parent = std::atoi(stat.c_str() + close + 4);
    if (parent == ::getpid() && state != 'Z') live.push_back(std::stoi(name));
  }
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  return live;
}

std::vector<int> LiveChildrenAfterAWhile() {
  std::vector<int> live;
  for (int i = 0; i < 50 && !(live = LiveChildren()).empty(); ++i) ::usleep(20 * 1000);
  return live;
}

TEST_F(Printing, AJobThatHangsIsGivenUpByEscOrAfterTheStallLimit) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  WriteFile("long.txt", LongText(5000));
  ASSERT_EQ(mkfifo("tube", 0600), 0);
  const int reader = ::open("tube", O_RDONLY | O_NONBLOCK);  // there, but never reads
  ASSERT_GE(reader, 0);
  struct Case {
    std::string printer;
    const char* file;
    bool byEsc;  // else the stall limit, set to a second
  } const cases[] = {
      {"|sleep 600", "ESSAI.ALG", true},
      {"|sleep 600", "long.txt", true},
      {"|yes >&2", "ESSAI.ALG", true},
      {"|kill -STOP $$", "ESSAI.ALG", true},
      {"|sleep 600 & wait", "ESSAI.ALG", true},
      {dir_.path() + "/tube", "long.txt", true},
      {"|sleep 600", "ESSAI.ALG", false},
      {"|sleep 600 & kill -STOP $$", "long.txt", false},
      {dir_.path() + "/tube", "long.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer + (c.byEsc ? ", Esc" : ", stall limit"));
    UsePrinter(c.printer.c_str());
    EnvSetting limit("VORTELIAN_PRINTER_TIMEOUT", c.byEsc ? "600" : "1");
    Keys(c.byEsc ? "<Esc><Enter>x" : "<Enter>x");
    EXPECT_NO_THROW(dialogs::PrintFile(c.file));
    EXPECT_EQ(RowText(25, 1, 30), kPrinterError);
    ASSERT_EQ(console::PendingKeys(), 1u) << "Esc and the error line's Enter read, the key after kept";
    EXPECT_EQ(console::ReadKey(), 'x');
    EXPECT_EQ(LiveChildrenAfterAWhile(), std::vector<int>{}) << "the job's processes live on";
  }
  ::close(reader);
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// What a job prints is what the file holds when it starts: a command that
// appends to the very file it prints does not feed the job for ever.
TEST_F(Printing, AJobPrintsWhatTheFileHeldWhenItStarted) {
  WriteFile("long.txt", LongText(3000));
  // The file-size limit turns a job that would never end into a failure.
  UseCommand("ulimit -f 2000; cat >> " + Quoted(dir_.path() + "/long.txt"));
  EXPECT_NO_THROW(dialogs::PrintFile("long.txt"));  // no error line: no key read
  EXPECT_EQ(ReadFile("long.txt"), LongText(3000) + LongText(3000));
}

// A command that stops reading before the end and exits with 0 has not
// printed the rest: error 7.
TEST_F(Printing, ACommandThatLeavesTextUnreadFails) {
  UseCommand("read premiere");
  EXPECT_TRUE(PrintShowsError("ESSAI.ALG"));
  EXPECT_EQ(RowText(25, 1, 30), kPrinterError);
}

TEST_F(Printing, ThePrinterIsNeverTheFileBeingPrinted) {
  // Appending to the file being read would never reach its end.
  UsePrinter((dir_.path() + "/ESSAI.ALG").c_str());
  for (const char* name : {"ESSAI.ALG", "essai.alg"}) {
    EXPECT_TRUE(PrintShowsError(name)) << name;
    EXPECT_EQ(ReadFile("ESSAI.ALG"), kEssai) << name;
  }
}

TEST_F(Printing, AFileThatCannotBeOpenedIsSaidAndNothingIsPrinted) {
  fs::create_directory("dossier.txt");
  WriteFile("secret.txt", "x\r\n");
  fs::permissions("secret.txt", fs::perms::none);
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"absent.txt", " Erreur : Fichier non trouvé"},
      {"dossier.txt", " Erreur : Fichier non trouvé"},
      {"secret.txt", " Erreur : Accés refusé"},
  };
  for (const Case& c : cases) {
    if (std::string(c.name) == "secret.txt" && geteuid() == 0) continue;  // root reads it
    EXPECT_TRUE(PrintShowsError(c.name)) << c.name;
    const std::string shown = c.message;
    EXPECT_EQ(RowText(25, 1, static_cast<int>(console::ToCp437(shown).size())), shown) << c.name;
    EXPECT_FALSE(JobStarted()) << c.name;
  }
}

TEST_F(Printing, ACommandNeitherWritesOnTheScreenNorReadsTheKeyboard) {
  // The test's own output stands in for the terminal.
  std::FILE* seen = std::tmpfile();
  ASSERT_NE(seen, nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
  dup2(fileno(seen), STDOUT_FILENO);
  dup2(fileno(seen), STDERR_FILENO);
  const std::string kind = dir_.path() + "/stdin";
  UseCommand("if [ -p /dev/stdin ]; then echo pipe > " + Quoted(kind) +
             "; fi; echo sortie; echo erreur >&2; cat > " + Quoted(out_));
  dialogs::PrintFile("ESSAI.ALG");
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  std::fseek(seen, 0, SEEK_END);
  EXPECT_EQ(std::ftell(seen), 0L);
  std::fclose(seen);
  EXPECT_EQ(Printed(), kEssai);
  EXPECT_EQ(ReadFile(kind), "pipe\n");
}

TEST_F(Printing, WithoutTheSettingLpOnPathPrints) {
  // lp is started as itself, with no argument and no shell; its report goes
  // nowhere.
  fs::create_directory("bin");
  const std::string lp = "#!/bin/sh\necho \"$#\" > " + Quoted(dir_.path() + "/lp.args") +
                         "\ncat > " + Quoted(out_) + "\necho 'request id is lp-1 (1 file(s))'\n";
  WriteFile("bin/lp", lp);
  fs::permissions("bin/lp", fs::perms::owner_all);
  // One in the course folder is never taken for it.
  WriteFile("lp", "#!/bin/sh\ntouch " + Quoted(dir_.path() + "/wrong") + "\n");
  fs::permissions("lp", fs::perms::owner_all);
  UsePrinter(nullptr);
  WriteFile("doc.txt", "\x82t\x82\r\n");
  {
    const std::string before = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    EnvSetting path("PATH", (dir_.path() + "/bin:" + before).c_str());
    EXPECT_NO_THROW(dialogs::PrintFile("doc.txt"));
    EXPECT_EQ(Printed(), "été\r\n");
    EXPECT_EQ(ReadFile(dir_.path() + "/lp.args"), "0\n");
  }
  // Neither the setting nor lp: no printer.
  EnvSetting path("PATH", (dir_.path() + "/nowhere").c_str());
  EXPECT_TRUE(PrintShowsError("doc.txt"));
  EXPECT_EQ(RowText(25, 1, 30), kPrinterError);
  EXPECT_FALSE(fs::exists("wrong"));
}

TEST_F(Printing, ThePromptScreen) {
  Keys("<Esc>");
  dialogs::AskWindowNumber();
  const std::string header = "[        I  M  P  R  E  S  S  I  O  N        ]";
  EXPECT_EQ(header.size(), 46u);
  testing_support::ExpectPromptBox(header, "║Numéro de la fenêtre : ?" + std::string(20, ' ') + "║");
  EXPECT_EQ(console::WhereX(), 45);
  EXPECT_EQ(console::WhereY(), 11);
  EXPECT_EQ(RowText(25, 1, 61), "Donner un numéro de fenêtre entre 1 et 6  ou Esc pour annuler");

  // A digit stands after the "?", the last one over the one before.
  Keys("35<Esc>");
  dialogs::AskWindowNumber();
  EXPECT_EQ(RowText(ScreenRow(11), 42, 45), ": ?5");
}

TEST_F(Printing, ThePromptsDigitsAndWhatTheyLeave) {
  struct Case {
    const char* before;  // CurrentFile when the prompt opens
    const char* keys;
    const char* after;
    bool noCurrentFile;
    const char* printed;  // the file sent, or nullptr
  } const cases[] = {
      {"", "25<Enter>", "Fichiers.Vtn", false, "Fichiers.Vtn"},
      {"", "3<Enter>", "Resultats.Vtn", false, "Resultats.Vtn"},
      {"", "089azZ ?<BS><Enter>", "", true, nullptr},
      // Alt-M arrives as 0 then 50, the code of "2": read whole, no choice.
      {"", "<A-M><F1><Home><Enter>", "", true, nullptr},
      {"", "7<Enter>", "", true, nullptr},  // the usage window has not been opened
      {"", "3<Esc>", "Resultats.Vtn", true, nullptr},
      {"ESSAI.ALG", "<Enter>", "ESSAI.ALG", false, "ESSAI.ALG"},  // chosen before
      {"ESSAI.ALG", "<Esc>", "ESSAI.ALG", true, nullptr},
      {"ESSAI.ALG", "4<Esc>", "Simulation.Vtn", true, nullptr},
      {"", "9813<Enter>", "Resultats.Vtn", false, "Resultats.Vtn"},
  };
  // Each window's file says which it is.
  for (int n = 1; n <= 5; ++n)
    WriteFile(windows::WindowTable[n].fileName, "fichier " + std::to_string(n) + "\r\n");
  for (const Case& c : cases) {
    state::CurrentFile = c.before;
    state::NoCurrentFile = false;
    fs::remove(out_);
    Keys(c.keys);
    EXPECT_NO_THROW(dialogs::PrintCommand(true)) << c.keys;
    EXPECT_EQ(console::PendingKeys(), 0u) << c.keys;
    EXPECT_EQ(state::CurrentFile, c.after) << c.keys;
    EXPECT_EQ(state::NoCurrentFile, c.noCurrentFile) << c.keys;
    EXPECT_EQ(JobStarted(), c.printed != nullptr) << c.keys;
    if (c.printed) {
      EXPECT_EQ(Printed(), ReadFile(c.printed)) << c.keys;
    }
  }
}

TEST_F(Printing, AltIPrintsAChosenFileAtOnceAndAsksOtherwise) {
  WriteFile("Resultats.Vtn", "La somme vaut 15\r\n");
  WriteFile("Algorithme.Vtn", "Note\r\n");
  state::CurrentFile = "ESSAI.ALG";
  state::NoCurrentFile = false;
  Keys("<A-I>");
  Run();
  EXPECT_EQ(Printed(), kEssai);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  EXPECT_EQ(RowText(ScreenRow(9)).find("I  M  P"), std::string::npos);  // repainted

  // Without one: the prompt, and the window chosen is the file from then on.
  fs::remove(out_);
  state::NoCurrentFile = true;
  Keys("<A-I>3<Enter><A-I>");
  Run();
  EXPECT_EQ(state::CurrentFile, "Resultats.Vtn");
  EXPECT_FALSE(state::NoCurrentFile);
  EXPECT_EQ(Printed(), "La somme vaut 15\r\nLa somme vaut 15\r\n");

  // Esc in the prompt prints nothing and shows no error line.
  fs::remove(out_);
  state::NoCurrentFile = true;
  Keys("<A-I><Esc>");
  Run();
  EXPECT_FALSE(JobStarted());
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");

  // The menu's form asks even with a file chosen.
  state::CurrentFile = "ESSAI.ALG";
  state::NoCurrentFile = false;
  Keys("1<Enter>");
  dialogs::PrintCommand(true);
  EXPECT_EQ(state::CurrentFile, "Algorithme.Vtn");
  EXPECT_EQ(Printed(), "Note\r\n");
}

TEST_F(Printing, Window4AfterASimulationPrintsTheTraceWithItsStepNumbers) {
  const std::string bin = dir_.path() + "/bin";
  testing_support::InstallFake(bin + "/M-T-P.Exe");
  fs::create_directory("leaves");
  const std::string trace = "001ALGORITHME Essai\r\n002\ta <- 1\r\n003FIN\r\n";
  WriteFile("leaves/Simulation.Vtn", trace);
  EnvSetting path("PATH", bin.c_str());
  EnvSetting files("FAKE_TOOL_FILES", (dir_.path() + "/leaves").c_str());
  Keys("<A-S>essai<Enter>");
  Run();
  ASSERT_EQ(state::LastAction, 'S');
  EXPECT_EQ(windows::WindowTable[4].buffer->lines[1], "ALGORITHME Essai");  // shown without them
  Keys("4<Enter>");
  dialogs::PrintCommand(true);
  EXPECT_EQ(Printed(), trace);
}

namespace {

// The usage window over a text of 60 numbered lines; window 7's interior has
// 21 rows.
class Usage : public Printing {
 protected:
  void SetUp() override {
    Printing::SetUp();
    for (int i = 1; i <= 60; ++i) usage_ += "ligne " + std::to_string(i) + "\r\n";
    WriteFile("usage1.txt", usage_);
  }
  // The whole screen, row by row.
  static std::vector<std::string> Screen() {
    std::vector<std::string> rows;
    for (int y = 1; y <= 25; ++y) rows.push_back(RowText(y));
    return rows;
  }
  std::string usage_;
};

}  // namespace

TEST_F(Usage, OpensOverTheWholeWorkBandAndGivesItsBufferBack) {
  Keys("<Esc>");
  dialogs::UsageCommand();
  EXPECT_EQ(RowText(2, 1, 14), "╔7 Utilisation");
  EXPECT_EQ(RowText(2, 79, 80), "╗ ");
  EXPECT_EQ(RowText(3, 1, 9), "║ligne 1 ");
  EXPECT_EQ(RowText(24, 1, 8), "╚══════1");
  EXPECT_EQ(testing_support::Bg(1, 2), 4);   // contour
  EXPECT_EQ(testing_support::Fg(2, 3), 1);   // texte
  EXPECT_EQ(testing_support::Bg(2, 4), 7);   // fond 15 shows as 7
  EXPECT_EQ(RowText(25, 1, 54), "Vous pouvez imprimer ce fichier avec la commande ALT-I");

  const windows::WindowRecord& w = windows::WindowTable[7];
  EXPECT_EQ(w.buffer, nullptr);
  EXPECT_FALSE(w.visible);
  EXPECT_FALSE(w.active);
  EXPECT_EQ(w.fileName, "usage1.txt");
  EXPECT_EQ(windows::ActiveWindow, 6);
  EXPECT_TRUE(windows::WindowTable[6].active);
}

TEST_F(Usage, TheScrollingKeysMoveIt) {
  struct Case {
    const char* keys;
    int32_t line;
    int32_t column;
  } const cases[] = {
      {"<Down><Down>", 3, 1},  {"<Down><Up>", 1, 1},    {"<PgDn>", 42, 1},
      {"<PgDn><PgDn><PgUp>", 22, 1}, {"<End>", 60, 1},        {"<End><Home>", 1, 1},
      {"<Right><Right>", 1, 3}, {"<Right><Left>", 1, 1}, {"<Right><C-Home>", 1, 1},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    Keys("<Esc>");
    dialogs::UsageCommand();
    EXPECT_EQ(windows::WindowTable[7].lineNumber, c.line) << c.keys;
    EXPECT_EQ(windows::WindowTable[7].firstColumn, c.column) << c.keys;
  }
}

TEST_F(Usage, ReopeningStartsAtTheTopWithCounterOne) {
  Keys("<PgDn><Down><Right><Esc>");
  dialogs::UsageCommand();
  EXPECT_NE(RowText(24, 1, 8), "╚══════1");
  Keys("<Esc>");
  dialogs::UsageCommand();
  EXPECT_EQ(RowText(3, 1, 9), "║ligne 1 ");
  EXPECT_EQ(RowText(24, 1, 8), "╚══════1");
  EXPECT_EQ(windows::WindowTable[7].firstColumn, 1);
}

TEST_F(Usage, EveryOtherKeyDoesNothing) {
  Keys("<Esc>");
  dialogs::UsageCommand();
  const std::vector<std::string> opened = Screen();
  // The window keys, the tool keys, the menu, the help, plain keys.
  Keys("<F6><S-F6><F1><F3><A-F3><F5><C-F5><F7><F8><F9><F10><Del>");
  Keys("<A-S><A-X><A-A><A-E><A-T><A-M><A-O><A-U><C-F7><C-F9>xq7 <Enter><BS>");
  Keys("<Esc>");
  dialogs::UsageCommand();
  EXPECT_EQ(console::PendingKeys(), 0u);
  EXPECT_EQ(Screen(), opened);
  EXPECT_EQ(windows::ActiveWindow, 6);
  EXPECT_EQ(state::LastAction, ' ');
  EXPECT_FALSE(JobStarted());
}

TEST_F(Usage, AltUEndsInTheWindowItStartedInAndTheLoopRepaints) {
  windows::MakeActive(3);
  dialogs::SearchWindow = 3;
  Keys("<A-U><PgDn><Esc>");
  Run();
  EXPECT_EQ(windows::ActiveWindow, 3);
  EXPECT_TRUE(windows::WindowTable[3].active);
  EXPECT_FALSE(windows::WindowTable[7].active);
  EXPECT_EQ(dialogs::SearchWindow, 3);
  EXPECT_EQ(RowText(12, 61, 64), "╔3 R");  // drawn active again
  EXPECT_EQ(RowText(2).find("7 Utilisation"), std::string::npos);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
}

TEST_F(Usage, AltIPrintsTheTextAndSevenInThePromptToo) {
  Keys("<PgDn><A-I><Esc>");
  dialogs::UsageCommand();
  EXPECT_EQ(Printed(), usage_);
  EXPECT_EQ(RowText(25, 1, 54), "Vous pouvez imprimer ce fichier avec la commande ALT-I");

  // Once opened, window 7 has a file for the prompt.
  fs::remove(out_);
  Keys("7<Enter>");
  dialogs::PrintCommand(true);
  EXPECT_EQ(state::CurrentFile, "usage1.txt");
  EXPECT_FALSE(state::NoCurrentFile);
  EXPECT_EQ(Printed(), usage_);
}

TEST_F(Usage, APrinterErrorStaysOnTheHintLineWhileTheWindowIsOpen) {
  UsePrinter("/dev/full");
  Keys("<A-I><Enter><Down><Esc>");
  dialogs::UsageCommand();
  EXPECT_EQ(console::PendingKeys(), 0u);
  EXPECT_EQ(RowText(25, 1, 30), kPrinterError);
  EXPECT_EQ(windows::WindowTable[7].lineNumber, 2);  // the keys still work
  EXPECT_EQ(RowText(4, 1, 9), "║ligne 2 ");
}

TEST_F(Usage, TheTextComesFromTheDataFolderWhenTheCourseFolderLacksIt) {
  fs::remove("usage1.txt");
  console::SetShippedTextDirs({std::string(SOURCE_DIR) + "/demo"});
  Keys("<Esc>");
  dialogs::UsageCommand();
  console::SetShippedTextDirs({});
  EXPECT_NE(RowText(3).find("MODE D'EMPLOI DE VORTELIAN"), std::string::npos);
}
