// The tool runner and the four tool commands, with a stand-in course program
// that records how it was started and leaves the work files a test asks for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "console/key_codes.h"
#include "console/child.h"
#include "console/cp437.h"
#include "console/script.h"
#include "dialogs/options.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "tools/file_prompt.h"
#include "tools/run_tool.h"
#include "tools/tool_commands.h"
#include "state/work_state.h"
#include "windows/window_table.h"

namespace fs = std::filesystem;
using console::RowText;
using testing_support::EnvSetting;
using testing_support::InstallFake;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Codes given to console::PushExtended, which is how Command() starts a tool from the main loop as
// a key would.
constexpr uint8_t kAltE = 18, kAltA = 30, kAltS = 31, kAltX = 45, kAltV = 47;

// One start of the stand-in as its log tells it.
struct Start {
  std::string program;
  // One entry for each "arg=" line, so an argument with blanks in it stays a single entry.
  std::vector<std::string> args;
  std::string sigint;
};

// Goes through the log line by line and fills one Start, which joins the result only at its "end"
// line; a start whose log breaks off before that is left out. Lines with no known prefix are
// ignored.
std::vector<Start> ReadStarts(const std::string& log) {
  std::vector<Start> starts;
  Start s;
  std::string all = ReadFile(log);
  size_t at = 0;
  while (at < all.size()) {
    size_t nl = all.find('\n', at);
    // A last line without a newline is still read: its end is then the end of the log, and the
    // next position lies past it, which ends the loop.
    if (nl == std::string::npos) nl = all.size();
    const std::string line = all.substr(at, nl - at);
    at = nl + 1;
    // rfind(prefix, 0) == 0 asks whether the line begins with the prefix, and substr then skips
    // its length: 8 for "program=", 4 for "arg=", 7 for "sigint=". "arg=" with nothing after it
    // gives an empty argument.
    if (line.rfind("program=", 0) == 0) s.program = line.substr(8);
    else if (line.rfind("arg=", 0) == 0) s.args.push_back(line.substr(4));
    else if (line.rfind("sigint=", 0) == 0) s.sigint = line.substr(7);
    else if (line == "end") {
      starts.push_back(s);
      // Without this the arguments of one start would be carried into the next.
      s = Start{};
    }
  }
  return starts;
}

// A course folder with the shell started in it and the three course programs
// on PATH.
class Tools : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.path();
    bin_ = root_ + "/bin";
    for (const char* p : {"M-T-P.Exe", "Indent.Exe", "Redac1-2.Exe"}) InstallFake(bin_ + "/" + p);
    path_ = std::make_unique<EnvSetting>("PATH", bin_.c_str());
    log_ = std::make_unique<EnvSetting>("FAKE_TOOL_LOG", (root_ + "/log").c_str());
    files_ = std::make_unique<EnvSetting>("FAKE_TOOL_FILES", (root_ + "/leaves").c_str());
    fs::create_directory(root_ + "/leaves");
    WriteFile("ESSAI.ALG", "ALGORITHME Essai\r\nDEBUT\r\nFIN\r\n");
    // Global state outlives a test, so the last file name is cleared here and the window table is
    // reset below.
    tools::LastFileName.clear();
    console::StartScripted();
    windows::ResetWindowTable();
    // Queued before StartUp(), so that a key is there if it asks for one. With none left,
    // ScriptExhausted would leave SetUp() and fail the test.
    console::PushKey(' ');
    shell::StartUp();
  }
  // What the program run next leaves in the folder.
  void Leaves(const std::string& name, const std::string& bytes) {
    WriteFile(root_ + "/leaves/" + name, bytes);
  }
  // Runs the main loop on the queued keys until they are used up; the exception is the expected
  // way out, and a plain return fails the test. Queue the keys first, then call this, then look at
  // the state and the screen.
  void Run() { EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted); }
  // A tool command from the main loop with the name typed in the prompt.
  void Command(uint8_t alt, const std::string& typed = "") {
    console::PushExtended(alt);
    if (!typed.empty()) {
      console::PushText(typed);
      console::PushKey(console::kKeyEnter);
    }
  }
  // Reads the whole log, so starts add up over several runs until a test removes the file.
  std::vector<Start> Starts() { return ReadStarts(root_ + "/log"); }
  std::string Title(int n) { return windows::WindowTable[n].title; }
  // Lines count from 1. A window without a buffer, or a number past the last line, gives an empty
  // string, so a test can ask before knowing what was loaded.
  std::string Line(int n, int i) {
    const auto& w = windows::WindowTable[n];
    return w.buffer && i <= w.lineCount ? w.buffer->lines[i] : "";
  }

  // Declared first and so destroyed last, after the settings below that point into it. Those are
  // held by pointer because their values are known only once SetUp() has the path.
  testing_support::ScratchDir dir_;
  std::string root_, bin_;
  std::unique_ptr<EnvSetting> path_, log_, files_;
};

}  // namespace

TEST(ProgramSearch, CurrentDirectoryThenPathAndNeverADirectory) {
  testing_support::ScratchDir dir;
  const std::string root = dir.path();
  InstallFake(root + "/a/M-T-P.Exe");
  InstallFake(root + "/b/m-t-p.exe");
  fs::create_directories(root + "/c/M-T-P.Exe");  // a directory of that name
  InstallFake(root + "/d/M-T-P.Exe");
  struct Case {
    std::string path;
    bool local;  // a copy in the current directory too
    std::string found;
  } cases[] = {
      {root + "/a:" + root + "/b", false, root + "/a/M-T-P.Exe"},
      {root + "/b:" + root + "/a", false, root + "/b/m-t-p.exe"},  // case differs: found
      {root + "/c:" + root + "/d", false, root + "/d/M-T-P.Exe"},  // the directory skipped
      {root + "/c/:" + root + "/nowhere::" + root + "/d/", false, root + "/d/M-T-P.Exe"},
      {root + "/a", true, "M-T-P.Exe"},  // the current directory first
      {root + "/c", false, ""},
  };
  for (const Case& c : cases) {
    EnvSetting path("PATH", c.path.c_str());
    if (c.local) InstallFake("M-T-P.Exe");
    EXPECT_EQ(console::SearchProgram("M-T-P.Exe"), c.found) << c.path;
    // Needed after the local case, whose copy would otherwise win in the next round. Where there
    // is no copy, remove just returns false.
    fs::remove("M-T-P.Exe");
  }
  {
    EnvSetting path("PATH", nullptr);  // no PATH at all: only here
    EXPECT_EQ(console::SearchProgram("M-T-P.Exe"), "");
    InstallFake("M-T-P.Exe");
    EXPECT_EQ(console::SearchProgram("M-T-P.Exe"), "M-T-P.Exe");
  }
  EnvSetting path("PATH", (root + "/a").c_str());
  EXPECT_EQ(console::SearchProgram("x/M-T-P.Exe"), "");  // a path is not looked for on PATH
  EXPECT_EQ(console::SearchProgram(""), "");
}

// Several reasons may share a code: EACCES and EPERM both give 5, ENOMEM and E2BIG both give 8,
// ETXTBSY and ELOOP both give 255.
TEST(StartErrors, EveryReasonHasItsCode) {
  const std::map<int, int> codes = {{0, 0},        {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5},
                                    {EPERM, 5},    {ENOMEM, 8}, {E2BIG, 8},   {ENOEXEC, 11},
                                    {ETXTBSY, 255}, {ELOOP, 255}};
  for (auto [err, code] : codes) EXPECT_EQ(console::StartErrorOf(err), code) << err;
}

// Each case runs the command twice. The first time the keys run out while the error is on the
// screen, so its text can be read; the second time Enter is queued and the command must finish.
TEST_F(Tools, FailedStartsShowTheirMessageAndTheCommandGoesOn) {
  struct Case {
    const char* setUp;  // what stands in place of the interpreter
    const char* message;
  } cases[] = {
      {"missing", "Fichier non trouvé"},
      {"not executable", "Accés refusé"},
      {"not a program", "Erreur d'exécution"},
  };
  for (const Case& c : cases) {
    const std::string program = bin_ + "/M-T-P.Exe";
    // Each case starts from no program at all; "missing" leaves it so, the others put their own
    // file there.
    fs::remove(program);
    if (std::string(c.setUp) == "not executable") {
      InstallFake(program);
      fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
    } else if (std::string(c.setUp) == "not a program") {
      // Three control bytes and seven letters make the 10. The escape \x03 ends before "g", which
      // is no hex digit. The file may be executed but has no format the system knows, so starting
      // it fails with ENOEXEC.
      WriteFile(program, std::string("\x01\x02\x03garbage", 10));
      fs::permissions(program, fs::perms::owner_all);
    }
    // The error line waits for Enter: without it, the line stays to be read.
    state::NoCurrentFile = true;
    Command(kAltX, "essai");
    Run();
    const std::string shown = std::string(" Erreur : ") + c.message;
    // The width is counted in CP437, where a character is one byte. " Erreur : Fichier non trouvé"
    // takes 28 columns but 29 bytes in UTF-8, so the size of the plain string would read one
    // column too many.
    EXPECT_EQ(RowText(25, 1, static_cast<int>(console::ToCp437(shown).size())), shown) << c.setUp;

    // Reset so that the 'X' checked below can come only from this second pass.
    state::LastAction = ' ';
    state::NoCurrentFile = true;
    Command(kAltX, "essai");
    console::PushKey('a');  // dropped by the error line
    console::PushKey(console::kKeyEnter);
    Run();
    EXPECT_EQ(state::LastAction, 'X') << c.setUp;  // the command went on
    EXPECT_EQ(windows::ActiveWindow, 1);
    EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  }
  EXPECT_TRUE(Starts().empty());
}

TEST_F(Tools, CommandTailsFollowTheOptions) {
  struct Case {
    uint8_t alt;
    // In the cases below the first option turns up only in the Alt-A tail and the last only in
    // those of Alt-X, Alt-S and Alt-V; Alt-E passes the file name alone.
    state::ToolOptionSet options;
    std::vector<std::string> args;
    std::string text;
  } cases[] = {
      {kAltX, {"4", "OUI", "OUI", "3"}, {"essai.ALG", "N", "OUI", "3"}, "essai.ALG N OUI 3"},
      {kAltS, {"4", "OUI", "OUI", "3"}, {"essai.ALG", "S", "OUI", "3"}, "essai.ALG S OUI 3"},
      {kAltA, {"4", "OUI", "OUI", "3"}, {"essai.ALG", "4", "OUI"}, "essai.ALG 4 OUI"},
      {kAltX, {"6", "NON", "NON", "10"}, {"essai.ALG", "N", "NON", "10"}, "essai.ALG N NON 10"},
      {kAltS, {"6", "NON", "NON", "10"}, {"essai.ALG", "S", "NON", "10"}, "essai.ALG S NON 10"},
      {kAltA, {"6", "NON", "NON", "10"}, {"essai.ALG", "6", "NON"}, "essai.ALG 6 NON"},
      {kAltE, {"6", "NON", "NON", "10"}, {"essai.ALG"}, "essai.ALG"},
      {kAltV, {"4", "OUI", "OUI", "3"}, {"essai.ALG", "V", "OUI", "3"}, "essai.ALG V OUI 3"},
      {kAltV, {"6", "NON", "NON", "10"}, {"essai.ALG", "V", "NON", "10"}, "essai.ALG V NON 10"},
  };
  // The name is asked once; from then on every command uses it.
  Command(kAltX, "essai");
  Run();
  // Drops the start that set the file name, since each round below expects exactly one.
  fs::remove(root_ + "/log");
  for (const Case& c : cases) {
    state::ToolOptions = c.options;
    Command(c.alt);
    Run();
    const std::vector<Start> starts = Starts();
    ASSERT_EQ(starts.size(), 1u) << c.text;
    EXPECT_EQ(starts[0].args, c.args) << c.text;
    EXPECT_EQ(starts[0].program,
              c.alt == kAltE ? "Redac1-2.Exe" : c.alt == kAltA ? "Indent.Exe" : "M-T-P.Exe");
    EXPECT_EQ(starts[0].sigint, "default");  // Ctrl-C reaches the course program
    // Built again after the run from the same options and current file, to check the text form of
    // the tail beside the arguments the program received.
    const tools::CommandTail tail = c.alt == kAltE   ? tools::EditTail()
                                    : c.alt == kAltA ? tools::ArrangeTail()
                                    : c.alt == kAltV ? tools::RunTail('V')
                                                     : tools::RunTail(c.alt == kAltX ? 'N' : 'S');
    EXPECT_EQ(tools::TailText(tail), c.text);
    fs::remove(root_ + "/log");
  }
}

TEST_F(Tools, FileNamesReachTheProgramAsOneArgumentUnchanged) {
  const std::string names[] = {"mon essai.ALG", "a'b\"c.ALG", "x;y$HOME.ALG", "-n.ALG",
                               "$(touch pris).ALG", "dossier \x82t\x82/essai.ALG"};
  fs::create_directory(root_ + "/dossier été");
  for (const std::string& name : names) {
    // Set directly, without the prompt, so that the bytes go to RunTool just as written here.
    state::CurrentFile = name;
    state::NoCurrentFile = false;
    tools::RunTool("M-T-P.Exe", tools::RunTail('S'));
    const std::vector<Start> starts = Starts();
    ASSERT_EQ(starts.size(), 1u) << name;
    std::string expected = name;
    // A leading dash would look like an option to the program; "./" names the same file without
    // it.
    if (name[0] == '-') expected = "./" + name;
    // \x82 is é in CP437. The shell holds the name in that code page, while the program gets it in
    // UTF-8, as the folder made above is spelled.
    if (name.find('\x82') != std::string::npos) expected = "dossier été/essai.ALG";
    EXPECT_EQ(starts[0].args, (std::vector<std::string>{expected, "S", "OUI", "3"}));
    fs::remove(root_ + "/log");
  }
  EXPECT_FALSE(fs::exists("pris"));  // no shell ever saw a name
}

TEST_F(Tools, ExecuteAndSimulateShowWhatTheProgramLeft) {
  Leaves("Fcompil.Vtn", "001 ALGORITHME Essai\r\n");
  Leaves("Donnees.Vtn", "n = 5\r\n");
  Leaves("Resultats.Vtn", "La somme vaut 15\r\n");
  // Window 4 shows this line without its first three characters: "004s <- 15" becomes "s <- 15".
  Leaves("Simulation.Vtn", "004s <- 15\r\n");
  Command(kAltS, "essai");
  Run();
  EXPECT_EQ(state::LastAction, 'S');
  EXPECT_EQ(windows::ActiveWindow, 1);
  EXPECT_EQ(Line(1, 1), "001 ALGORITHME Essai");
  EXPECT_EQ(Title(1), "essai.ALG");
  EXPECT_EQ(Line(2, 1), "n = 5");
  EXPECT_EQ(Line(3, 1), "La somme vaut 15");
  EXPECT_EQ(Title(3), console::ToCp437(" Résultats"));  // one more blank from Alt-S
  // Alt-S records the name with a small r, the menu form below with a capital. The text left in
  // "Resultats.Vtn" is shown either way.
  EXPECT_EQ(windows::WindowTable[3].fileName, "resultats.Vtn");
  EXPECT_EQ(Line(4, 1), "s <- 15");
  EXPECT_TRUE(windows::WindowTable[4].visible);
  EXPECT_EQ(RowText(2, 1, 12), "╔1 essai.ALG");  // repainted, window 1 active

  Command(kAltX);
  Run();
  EXPECT_EQ(state::LastAction, 'X');
  EXPECT_FALSE(windows::WindowTable[4].visible);
  EXPECT_FALSE(windows::WindowTable[4].active);
  EXPECT_EQ(Title(3), console::ToCp437("Résultats"));
  // F6 from window 1 skips the hidden window 4.
  console::PushExtended(console::kScanF6);
  console::PushExtended(console::kScanF6);
  console::PushExtended(console::kScanF6);
  Run();
  EXPECT_EQ(windows::ActiveWindow, 5);

  // The menu asks for the name again.
  console::PushText("essai");
  console::PushKey(console::kKeyEnter);
  tools::SimulateCommand(tools::CommandForm::Menu);
  EXPECT_EQ(Title(3), console::ToCp437("Résultats"));
  EXPECT_EQ(windows::WindowTable[3].fileName, "Resultats.Vtn");
  EXPECT_TRUE(windows::WindowTable[4].visible);
}

TEST_F(Tools, VerifyShowsTheVerdictInWindowThreeAndTheListingInWindowOne) {
  Leaves("Fcompil.Vtn", "0001  ALGORITHME Essai\r\n");
  Leaves("Verifier.Vtn", console::ToCp437("Cas 1 (n = 5) : réussi\r\n1 cas sur 1 réussi\r\n"));
  Leaves("Donnees.Vtn", "pas lu\r\n");
  // A simulation comes first because it opens window 4; only then does finding it hidden after
  // Alt-V mean anything.
  Command(kAltS, "essai");
  Run();
  const std::string data = Line(2, 1);
  // No file chosen: the prompt, as for eXécuter.
  state::NoCurrentFile = true;
  Command(kAltV, "essai");
  Run();
  const std::vector<Start> starts = Starts();
  ASSERT_EQ(starts.size(), 2u);
  // Index 1, because the log was not removed and entry 0 is the simulation.
  EXPECT_EQ(starts[1].args, (std::vector<std::string>{"essai.ALG", "V", "OUI", "3"}));
  EXPECT_EQ(state::LastAction, 'V');  // no trace to replay: Alt-T refuses
  EXPECT_EQ(windows::ActiveWindow, 3);
  EXPECT_EQ(Title(3), console::ToCp437("Vérification"));
  EXPECT_EQ(windows::WindowTable[3].fileName, "Verifier.Vtn");
  EXPECT_EQ(Line(3, 1), console::ToCp437("Cas 1 (n = 5) : réussi"));
  EXPECT_EQ(Line(3, 2), console::ToCp437("1 cas sur 1 réussi"));
  EXPECT_EQ(Title(1), "essai.ALG");
  EXPECT_EQ(Line(1, 1), "0001  ALGORITHME Essai");
  EXPECT_EQ(Line(2, 1), data);  // the data of the last run stay
  EXPECT_FALSE(windows::WindowTable[4].visible);
  // Drawn on top, active: its double frame shows whole.
  const windows::WindowRecord& three = windows::WindowTable[3];
  // y1 is one less than the row number RowText takes, hence the + 1 to reach the top frame.
  EXPECT_NE(RowText(three.y1 + 1).find("╔3 Vérification"), std::string::npos) << RowText(three.y1 + 1);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");

  // Cancelled: nothing runs, nothing changes.
  state::NoCurrentFile = true;
  // Differs from 'V', so a cancelled command that still recorded itself would be noticed.
  state::LastAction = 'S';
  console::PushExtended(kAltV);
  console::PushKey(console::kKeyEsc);
  Run();
  EXPECT_EQ(Starts().size(), 2u);
  EXPECT_EQ(state::LastAction, 'S');
}

TEST_F(Tools, EditWithoutAFileStartsTheEditorBareAndShowsTheNotes) {
  // No name is queued: if the editor command prompted, the keys would run out there and no start
  // would be logged.
  Command(kAltE);
  Run();
  const std::vector<Start> starts = Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(starts[0].args.empty());
  EXPECT_EQ(state::LastAction, 'E');
  EXPECT_EQ(Title(3), console::ToCp437("Résultats"));
  EXPECT_NE(Line(1, 1), "");  // the note of "Algorithme.Vtn"
  // The menu form gives window 3 a title with a small r, unlike Alt-E above.
  tools::EditCommand(tools::CommandForm::Menu);
  EXPECT_EQ(Title(3), console::ToCp437("résultats"));
}

TEST_F(Tools, PromptCancelledChangesNothing) {
  const std::string before = RowText(10);
  // Alt-E is left out, since it starts without asking for a name.
  for (uint8_t alt : {kAltX, kAltS, kAltA}) {
    console::PushExtended(alt);
    console::PushKey(console::kKeyEsc);
    Run();
    EXPECT_EQ(state::LastAction, ' ');
    EXPECT_TRUE(state::NoCurrentFile);
    EXPECT_EQ(RowText(10), before);  // repainted as it was
  }
  EXPECT_TRUE(Starts().empty());
}

TEST_F(Tools, ArrangeShowsTheListingOnlyWhenTheIndenterFoundNoError) {
  struct Case {
    const char* erreur;  // nullptr: no "Erreur.Vtn"
    bool listing;
  } cases[] = {
      {"0\r\n", true},        {" \r\n\r\n  0  \r\n", true}, {"256", true},  {"", true},
      {"3\r\n", false},       {"-1", false},               {"abc", false}, {nullptr, false},
      {"\r\n 12 erreurs", false},
  };
  // This file exists with its own text from SetUp(), and that text is what window 1 must show when
  // the listing is held back.
  state::CurrentFile = "ESSAI.ALG";
  state::NoCurrentFile = false;
  Leaves("Fcompil.Vtn", "ALGORITHME Arrange\r\n");
  for (const Case& c : cases) {
    fs::remove("Erreur.Vtn");
    fs::remove(root_ + "/leaves/Erreur.Vtn");
    if (c.erreur) Leaves("Erreur.Vtn", c.erreur);
    Command(kAltA);
    Run();
    EXPECT_EQ(Line(1, 1), c.listing ? "ALGORITHME Arrange" : "ALGORITHME Essai")
        << (c.erreur ? c.erreur : "missing");
    EXPECT_EQ(Title(1), "ESSAI.ALG");
    EXPECT_EQ(state::LastAction, 'A');
  }
}

// The listing the program left is loaded whether it ends with a failing exit code or a crash, and
// the command is still recorded as done.
TEST_F(Tools, ACourseProgramThatFailsStillGivesTheShellBack) {
  Leaves("Fcompil.Vtn", "listing\r\n");
  for (const char* how : {"3", "crash"}) {
    EnvSetting exitCode("FAKE_TOOL_EXIT", how);
    fs::remove("Resultats.Vtn");  // left missing: an empty window
    Command(kAltX, "essai");
    Run();  // no error line: it would wait for Enter
    EXPECT_EQ(Line(1, 1), "listing") << how;
    EXPECT_EQ(windows::WindowTable[3].lineCount, 0) << how;
    EXPECT_EQ(state::LastAction, 'X');
    // Makes the next round prompt again; with a current file set, the typed name would go to the
    // main loop as keys.
    state::NoCurrentFile = true;
  }
}
