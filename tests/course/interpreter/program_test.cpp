// The real M-T-P.Exe: its name, its command tail, the work files it leaves
// whatever happens, Ctrl-C, and the limits of a simulation.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "interp_test_util.h"
#include "tests/course/program_runner.h"

namespace fs = std::filesystem;
using interp_test::FileExists;
using interp_test::ProgramRun;
using interp_test::ReadFile;
using interp_test::RunProgram;
using interp_test::ScratchDir;
using interp_test::WorkLines;
using interp_test::kSum;
using interp_test::WriteFile;

namespace {

// The path this returns goes to RunProgram as stdinPath, so the text is on disk before the program
// starts. A second call in the same folder reuses the same name, which is why tests that run
// several times call it afresh for each run.
std::string WithInput(const std::string& dir, const std::string& text) {
  const std::string path = dir + "/.input";
  WriteFile(path, text);
  return path;
}

// Counts lines, not occurrences: a line that holds part twice still adds 1, because the comparison
// yields a bool that is added as 0 or 1.
size_t CountWithText(const std::vector<std::string>& lines, const std::string& part) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

// Reads what the program wrote to the terminal until text shows, for at most
// timeoutMs; returns everything read so far.
bool ReadUntil(int master, std::string& seen, const std::string& text, int timeoutMs) {
  // Time is counted as 20 ms per turn, even when poll returns at once with data. A timeout of
  // 10000 therefore means at most 500 turns, and a chatty or closed terminal can use them up
  // sooner than ten seconds. The text is looked for before each poll, so a call returns at once
  // when seen already holds it.
  for (int waited = 0; waited < timeoutMs && seen.find(text) == std::string::npos; waited += 20) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char buf[4096];
      // One read may end in the middle of the awaited text. Appending to seen and searching the
      // whole of it finds the text however it was cut. On an error or at the end n is not
      // positive, and nothing is added.
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n > 0) seen.append(buf, static_cast<size_t>(n));
    }
  }
  // Searched once more, since the last turn allowed may be the one that brought the text.
  return seen.find(text) != std::string::npos;
}

}  // namespace

// Declared outside the unnamed namespace, so that it names the C library's own variable; inside,
// it would get internal linkage and be a different one.
extern char** environ;

// Starts M-T-P.Exe FILE N in dir with a new pseudo-terminal as its three
// streams; master is the test's end of it.
bool StartOnTerminal(const std::string& dir, std::string file, int& master, pid_t& pid) {
  // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process
  // itself.
  master = ::posix_openpt(O_RDWR | O_NOCTTY);
  // The other end cannot be opened until grantpt and unlockpt have both succeeded, so the order of
  // the three calls matters.
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
  // ptsname may return a static buffer that the next call overwrites, hence the copy.
  const std::string slave = ::ptsname(master);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The child opens the terminal under descriptors 0, 1 and 2, so that input, output and errors
  // are all a terminal for it. The actions run in the child only; the test's own streams are
  // untouched.
  for (int fd = 0; fd < 3; ++fd) posix_spawn_file_actions_addopen(&fa, fd, slave.c_str(), O_RDWR, 0);
  // Changes the folder of the child alone, so file can be a name relative to dir. It happens
  // before the program is loaded, so a relative MTP_EXE would be looked up from dir.
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  // argv wants writable char pointers, which string literals do not give. These local strings, and
  // file taken by value, own the characters until posix_spawn has returned.
  std::string exe = MTP_EXE, mode = "N";
  char* argv[] = {exe.data(), file.data(), mode.data(), nullptr};
  // posix_spawn returns 0 or an error number. Only on success does pid hold a child to wait for.
  const bool started = posix_spawn(&pid, MTP_EXE, &fa, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&fa);
  return started;
}

// In a terminal: the screen is cleared, the typed line is read, and at the
// end the program waits for Enter, its work files already complete.
TEST(Program, InATerminalItClearsTheScreenAndWaitsForEnterAtTheEnd) {
  // The order is the point here: prompt, typed number, closing message, then a look at the files
  // while the process is still alive, and only then the Enter that lets it go.
  const std::string dir = ScratchDir("terminal");
  WriteFile(dir + "/somme.alg", kSum);
  int master = -1;
  pid_t pid = -1;
  ASSERT_TRUE(StartOnTerminal(dir, "somme.alg", master, pid));

  std::string seen;
  ASSERT_TRUE(ReadUntil(master, seen, "Donner n : ", 10000)) << seen;
  // Position 0 means that nothing was written before the sequence that moves the cursor home and
  // erases the screen.
  EXPECT_EQ(seen.find("\x1b[H\x1b[2J"), 0u) << "the screen is cleared first";
  // With 5 typed the loop adds 1+2+3+4+5, which gives the 15 expected below.
  ASSERT_EQ(::write(master, "5\n", 2), 2);
  ASSERT_TRUE(ReadUntil(master, seen, "Appuyer sur \"Entrée\" pour revenir.", 10000)) << seen;
  EXPECT_NE(seen.find("La somme vaut 15"), std::string::npos);
  EXPECT_NE(seen.find("Fin de l'exécution"), std::string::npos);
  // Still waiting, and the files are there already.
  ::usleep(200000);
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running; its pid here would mean that
  // it had ended without waiting for Enter.
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0);
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), (std::vector<std::string>{"Donner n : ", "La somme vaut 15"}));
  ASSERT_EQ(::write(master, "\n", 1), 1);
  // This wait blocks until the program ends, and it also collects the process so that no zombie
  // stays behind.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(master);
}

// What a file name, a source or a value holds never reaches the terminal as
// a sequence: ESC, BEL and the C1 controls are shown, not obeyed.
TEST(Program, OnATerminalNothingANameOrAValueHoldsIsObeyed) {
  // Each case brings the control characters in by another way: a file name shown with a
  // compilation error, source text that does not compile, and a string built with CHR while
  // running. The second has the C1 control 9B both as UTF-8 (C2 9B) and as a bare byte. Its
  // literals are split because a hexadecimal escape takes in every hex digit after it, and would
  // swallow the 31 of "31m".
  const struct {
    const char* label;
    std::string file;
    std::string source;
  } cases[] = {
      {"a name that sets the title", "\x1b]2;pris\x07.alg", "ALGORITHME A\nDEBUT\n   x <- \nFIN\n"},
      {"control characters in the source", "source.alg",
       "ALGORITHME A\nDEBUT\n   \x1b]2;pris\x07 \xc2\x9b" "31m \x9b" "2J\nFIN\n"},
      {"a value written", "valeur.alg",
       "ALGORITHME A\nDEBUT\n   ECRIRE(\"a\" + CHR(27) + \"]2;pris\" + CHR(7) + \"b\")\nFIN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string dir = ScratchDir("shown");
    WriteFile(dir + "/" + c.file, c.source);
    int master = -1;
    pid_t pid = -1;
    ASSERT_TRUE(StartOnTerminal(dir, c.file, master, pid));
    std::string seen;
    // The prompt is awaited after failed compilations as well as after the run. A failure here
    // does not leave the test, so Enter is still sent and the child still collected.
    EXPECT_TRUE(ReadUntil(master, seen, "pour revenir.", 10000)) << seen;
    ASSERT_EQ(::write(master, "\n", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(master);
    // Our own clearing of the screen aside, no ESC, BEL or C1 control.
    for (size_t at; (at = seen.find("\x1b[H\x1b[2J")) != std::string::npos;) seen.erase(at, 7);
    // This works only once the clearing sequence has been cut out above, since that one holds an
    // ESC of its own.
    EXPECT_EQ(seen.find('\x1b'), std::string::npos) << seen;
    EXPECT_EQ(seen.find('\x07'), std::string::npos) << seen;
    EXPECT_EQ(seen.find("\xc2\x9b"), std::string::npos) << seen;
    // A bare 9B is a control to a terminal that reads single bytes. The same byte also ends some
    // UTF-8 characters, such as Û (C3 9B), so a message with one of those would fail this check.
    EXPECT_EQ(seen.find('\x9b'), std::string::npos) << seen;
  }
}

// Compares the exact case of the name, which a search without regard to case would let slip.
TEST(Program, IsNamedAsTheShellCallsIt) {
  EXPECT_EQ(fs::path(MTP_EXE).filename().string(), "M-T-P.Exe");
  EXPECT_TRUE(FileExists(MTP_EXE));
}

// The arguments go by position: file, mode, OUI or NON, limit. Each case spoils one position, or
// gives one argument too many, and expects the reason to name the offending word.
TEST(Program, BadCommandTailsGetTheUsageAndTouchNothing) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, "il manque le nom du fichier"},
      {{"--"}, "il manque le nom du fichier"},
      {{""}, "il manque le nom du fichier"},
      {{"a.alg", "X"}, "le mode « X » est inconnu"},
      {{"a.alg", "S", "PEUT"}, "« PEUT » : OUI"},
      {{"a.alg", "S", "NON", "0"}, "la limite « 0 »"},
      {{"a.alg", "S", "NON", "trois"}, "la limite « trois »"},
      {{"a.alg", "S", "NON", "3", "4"}, "trop d'arguments"},
  };
  for (const auto& c : cases) {
    const std::string dir = ScratchDir("usage");
    // The algorithm exists and is correct, so a refusal of the cases that name it can only come
    // from the rest of the arguments.
    WriteFile(dir + "/a.alg", kSum);
    const ProgramRun r = RunProgram(dir, c.args, "");
    // Exit statuses in these tests: 0 after a clean run, 1 when the compilation fails, 2 when a
    // run or a compilation is stopped, 3 for a bad command line.
    EXPECT_EQ(r.status, 3) << c.reason;
    EXPECT_NE(r.stderrText.find(c.reason), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find("Usage : M-T-P.Exe FICHIER"), std::string::npos);
    EXPECT_FALSE(FileExists(dir + "/Fcompil.Vtn"));
    EXPECT_FALSE(FileExists(dir + "/Resultats.Vtn"));
  }
}

// Three runs share one folder, so their order counts: the absence of Simulation.Vtn can only be
// checked before the first run in mode S.
TEST(Program, MissingOptionsTakeTheirDefaults) {
  const std::string dir = ScratchDir("defaults");
  WriteFile(dir + "/somme.alg", kSum);
  // The file alone: a run, no trace.
  ProgramRun r = RunProgram(dir, {"somme.alg"}, WithInput(dir, "4\n"));
  EXPECT_EQ(r.status, 0);
  // 4 is read, and 1+2+3+4 gives 10.
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), (std::vector<std::string>{"Donner n : ", "La somme vaut 10"}));
  EXPECT_FALSE(FileExists(dir + "/Simulation.Vtn"));
  // S alone traces every iteration.
  r = RunProgram(dir, {"somme.alg", "s"}, WithInput(dir, "12\n"));
  EXPECT_EQ(r.status, 0);
  // With n = 12 the loop variable is set once per iteration, hence twelve lines. The mode is given
  // as a small s, which is accepted too.
  EXPECT_EQ(CountWithText(WorkLines(dir + "/Simulation.Vtn"), "i <- "), 12u);
  // S NON keeps three iterations of each loop run.
  r = RunProgram(dir, {"somme.alg", "S", "non"}, WithInput(dir, "12\n"));
  // The file still held twelve such lines from the run before; finding three shows that it was
  // replaced and not added to.
  EXPECT_EQ(CountWithText(WorkLines(dir + "/Simulation.Vtn"), "i <- "), 3u);
}

// A name that begins with a dash is not taken for an option, with or without "--" before it. The
// two runs read 3 and 2, so their sums, 6 and 3, tell their results apart.
TEST(Program, TheFileIsTakenByPositionEvenWithADash) {
  const std::string dir = ScratchDir("dash");
  WriteFile(dir + "/-n.alg", kSum);
  ProgramRun r = RunProgram(dir, {"-n.alg", "N", "OUI", "3"}, WithInput(dir, "3\n"));
  EXPECT_EQ(r.status, 0) << r.stderrText;
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn").back(), "La somme vaut 6");
  r = RunProgram(dir, {"--", "-n.alg", "S", "NON", "5"}, WithInput(dir, "2\n"));
  EXPECT_EQ(r.status, 0) << r.stderrText;
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn").back(), "La somme vaut 3");
  EXPECT_TRUE(FileExists(dir + "/Simulation.Vtn"));
}

TEST(Program, FileNamesAreMatchedWithoutRegardToCase) {
  const std::string dir = ScratchDir("case");
  WriteFile(dir + "/somme.alg", kSum);
  // A work file that exists in another case is the one written.
  WriteFile(dir + "/RESULTATS.VTN", "ancien\r\n");
  // The source is asked for in capitals although it is stored as somme.alg. The input 2 gives 1+2
  // = 3 as the last line, in place of the old content.
  const ProgramRun r = RunProgram(dir, {"SOMME.ALG", "N", "OUI", "3"}, WithInput(dir, "2\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(WorkLines(dir + "/RESULTATS.VTN").back(), "La somme vaut 3");
  EXPECT_FALSE(FileExists(dir + "/Resultats.Vtn"));
}

TEST(Program, CompilationErrorsLeaveEveryWorkFile) {
  const std::string dir = ScratchDir("errors");
  WriteFile(dir + "/faux.alg", "ALGORITHME F\nVAR n : ENTIER\nDEBUT\n n <- x\n LIRE(n\nFIN\n");
  const ProgramRun r = RunProgram(dir, {"faux.alg", "S", "OUI", "3"}, "");
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> listing = WorkLines(dir + "/Fcompil.Vtn");
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing.back(), "2 erreurs");
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn")[0], "La compilation a échoué : 2 erreurs.");
  EXPECT_EQ(ReadFile(dir + "/Donnees.Vtn"), "");
  // A trace line starts with the three-digit number of its source line; 000 goes with a message
  // that belongs to none.
  EXPECT_EQ(WorkLines(dir + "/Simulation.Vtn"),
            std::vector<std::string>{"000Pas de trace : la compilation a échoué (voir Fcompil.Vtn)."});
  EXPECT_NE(r.stdoutText.find("La compilation de faux.alg a échoué : 2 erreurs."), std::string::npos);
  EXPECT_NE(r.stdoutText.find("ligne 4"), std::string::npos);
}

TEST(Program, AWorkFileThatCannotBeWrittenDoesNotStopTheRun) {
  const std::string dir = ScratchDir("unwritable");
  WriteFile(dir + "/somme.alg", kSum);
  // A folder under the work file's name makes creating the file fail whoever runs the test,
  // whereas permission bits would not stop root.
  fs::create_directory(dir + "/Simulation.Vtn");
  const ProgramRun r = RunProgram(dir, {"somme.alg", "S", "NON", "3"}, WithInput(dir, "4\n"));
  // The status stays 0: a lost trace is announced on the screen but does not count as a failure of
  // the algorithm.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), (std::vector<std::string>{"Donner n : ", "La somme vaut 10"}));
  EXPECT_NE(r.stdoutText.find("Attention : impossible de créer Simulation.Vtn."), std::string::npos) << r.stdoutText;
}

// No source can be read, yet the listing and the results are written as for any other error, and
// the count is in the singular.
TEST(Program, AMissingFileIsACompilationError) {
  const std::string dir = ScratchDir("missing");
  const ProgramRun r = RunProgram(dir, {"absent.alg", "N", "OUI", "3"}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(FileExists(dir + "/Fcompil.Vtn"));
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn")[0], "La compilation a échoué : 1 erreur.");
}

TEST(Program, NothingWaitsWhenTheInputIsNotATerminal) {
  const std::string dir = ScratchDir("nowait");
  WriteFile(dir + "/somme.alg", kSum);
  // The input has no line end after the 5, so this also checks that a last line closed by the end
  // of the file is read whole.
  const ProgramRun r = RunProgram(dir, {"somme.alg", "N", "OUI", "3"}, WithInput(dir, "5"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.stdoutText.find("La somme vaut 15\n"), std::string::npos);
  EXPECT_NE(r.stdoutText.find("Fin de l'exécution"), std::string::npos);
  EXPECT_EQ(r.stdoutText.find("Entrée"), std::string::npos);
  // No screen clearing for a screen that is not a terminal.
  EXPECT_EQ(r.stdoutText.find("\x1b["), std::string::npos);
}

TEST(Program, RunTimeErrorsEndEveryWorkFile) {
  const std::string dir = ScratchDir("runerror");
  WriteFile(dir + "/div.alg",
            "ALGORITHME D\nVAR a, i : ENTIER\nDEBUT\n LIRE(a)\n POUR i <- 2 A -2 PAS -1 FAIRE\n"
            "  ECRIRE(a DIV i)\n FINPOUR\nFIN\n");
  const ProgramRun r = RunProgram(dir, {"div.alg", "S", "NON", "2"}, WithInput(dir, "8\n"));
  EXPECT_EQ(r.status, 2);
  const std::string message = "Erreur d'exécution à la ligne 6 : division par zéro.";
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), (std::vector<std::string>{"4", "8", message}));
  EXPECT_EQ(WorkLines(dir + "/Donnees.Vtn"), std::vector<std::string>{"a = 8"});
  const std::vector<std::string> trace = WorkLines(dir + "/Simulation.Vtn");
  ASSERT_GE(trace.size(), 2u);
  // The error line comes even inside a loop past its traced iterations; the
  // stepper never shows the last line, so a closing line follows it.
  EXPECT_EQ(trace[trace.size() - 2], "006*** " + message);
  EXPECT_EQ(trace.back(), "001Fin de la simulation : l'exécution a été arrêtée.");
  EXPECT_NE(r.stdoutText.find(message), std::string::npos);
}

TEST(Program, CtrlCAndOtherStopSignalsDuringLireStopCleanly) {
  // Signals that come from a key are reported by that key, the others by their number.
  const struct {
    int signal;
    const char* how;
  } cases[] = {{SIGINT, "(Ctrl-C)"}, {SIGQUIT, "(Ctrl-\\)"}, {SIGTERM, "(signal 15)"}, {SIGHUP, "(signal 1)"}};
  for (const auto& c : cases) {
    // The signal number in the name gives each case its own folder, so that no case can pass on
    // files left by the one before.
    const std::string dir = ScratchDir("stop" + std::to_string(c.signal));
    WriteFile(dir + "/somme.alg", kSum);
    interp_test::LiveProgram p = interp_test::StartProgram(dir, {"somme.alg", "S", "OUI", "3"});
    // pid stays -1 when the start fails, and kill with -1 signals every process the test is
    // allowed to reach. The test must stop here in that case.
    ASSERT_GT(p.pid, 0);
    ASSERT_TRUE(interp_test::WaitForOutput(p, "Donner n", 10000));
    ::kill(p.pid, c.signal);
    const ProgramRun r = interp_test::Finish(p);
    // A status of 2 also proves a normal exit: a program killed by the signal itself would give
    // -1.
    EXPECT_EQ(r.status, 2) << c.how;
    const std::string message = std::string("Exécution interrompue ") + c.how + " à la ligne 5.";
    EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), (std::vector<std::string>{"Donner n : ", message}));
    // Nothing was typed before the signal, so no value has been recorded.
    EXPECT_EQ(ReadFile(dir + "/Donnees.Vtn"), "");
    const std::vector<std::string> trace = WorkLines(dir + "/Simulation.Vtn");
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "005*** " + message);
  }
}

TEST(Program, CtrlCDuringALongComputationStopsCleanly) {
  // Each iteration copies a CHAINE of a million characters: long steps, so
  // that the stop cannot wait for a batch of statements.
  const std::string dir = ScratchDir("ctrlc_run");
  // Twenty doublings of "x" give 2^20 = 1 048 576 characters. The loop then starts from n = 1 and
  // only counts up, so its condition n < 0 is out of reach and only the signal ends it.
  WriteFile(dir + "/long.alg",
            "ALGORITHME L\nVAR s, u : CHAINE\n i, n : ENTIER\nDEBUT\n s <- \"x\"\n POUR i <- 1 A 20 FAIRE\n"
            "  s <- s + s\n FINPOUR\n ECRIRE(\"prêt\")\n LIRE(n)\n REPETER\n  u <- s\n  n <- n + 1\n"
            " JUSQUA n < 0\n ECRIRE(\"jamais\")\nFIN\n");
  interp_test::LiveProgram p = interp_test::StartProgram(dir, {"long.alg", "N", "OUI", "3"});
  ASSERT_GT(p.pid, 0);
  // The word is written after the doublings, so the time they take does not eat into the pause
  // before the signal.
  ASSERT_TRUE(interp_test::WaitForOutput(p, "prêt", 10000));
  interp_test::Send(p, "1\n");
  ::usleep(300000);
  ::kill(p.pid, SIGINT);
  const ProgramRun r = interp_test::Finish(p);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"),
            (std::vector<std::string>{"prêt", "Exécution interrompue (Ctrl-C) à la ligne 14."}));
  EXPECT_EQ(WorkLines(dir + "/Donnees.Vtn"), std::vector<std::string>{"n = 1"});
}

TEST(Program, StopSignalsDuringACompilationEndItAtOnce) {
  // Calls of 60 000 arguments: seconds of compilation, near the size limit.
  std::string params, args;
  // Builds "p0, p1, p2..." and "0, 1, 2..." side by side, with equal counts so that the calls
  // match the procedure. The test on i keeps a comma from coming first.
  for (int i = 0; i < 60000; ++i) {
    params += (i > 0 ? ", p" : "p") + std::to_string(i);
    args += (i > 0 ? ", " : "") + std::to_string(i % 10);
  }
  // The declaration takes some 470 000 characters and each call about 180 000, so the loop below
  // adds 37 calls to pass 7 000 000.
  std::string source = "ALGORITHME Grand\nVAR s : ENTIER\nPROCEDURE P(" + params +
                       " : ENTIER)\nDEBUT\n s <- s + p1\nFIN\nDEBUT\n s <- 0\n";
  while (source.size() < 7000000) source += " P(" + args + ")\n";
  source += " ECRIRE(s)\nFIN\n";
  const struct {
    int signal;
    const char* how;
  } cases[] = {{SIGINT, "(Ctrl-C)"}, {SIGTERM, "(signal 15)"}, {SIGHUP, "(signal 1)"}};
  for (const auto& c : cases) {
    const std::string dir = ScratchDir("compile_stop" + std::to_string(c.signal));
    WriteFile(dir + "/grand.alg", source);
    // An old result is put there first, so that the check below shows it replaced even when the
    // algorithm never ran.
    WriteFile(dir + "/Resultats.Vtn", "un ancien résultat\r\n");
    interp_test::LiveProgram p = interp_test::StartProgram(dir, {"grand.alg", "S", "OUI", "3"});
    ASSERT_GT(p.pid, 0);
    ::usleep(300000);
    ::kill(p.pid, c.signal);
    // The clock starts after the signal and is read after Finish, so the time includes writing the
    // work files and the end of the process.
    const auto sent = std::chrono::steady_clock::now();
    const ProgramRun r = interp_test::Finish(p);
    // The whole compilation takes seconds; the stop waits for no phase (a
    // build under AddressSanitizer frees and writes three times slower, and
    // the sanitizer tests run many at once).
#ifdef VORTELIAN_ASAN
    constexpr auto kPrompt = std::chrono::milliseconds(3000);
#else
    constexpr auto kPrompt = std::chrono::milliseconds(1500);
#endif
    EXPECT_LT(std::chrono::steady_clock::now() - sent, kPrompt) << c.how;
    // An interrupted compilation gives 2, as an interrupted run does, and not the 1 of a
    // compilation with errors.
    EXPECT_EQ(r.status, 2) << c.how;
    const std::string message = std::string("La compilation a été interrompue ") + c.how;
    EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"),
              std::vector<std::string>{message + " : l'algorithme n'a pas été exécuté."});
    EXPECT_EQ(ReadFile(dir + "/Donnees.Vtn"), "");
    EXPECT_EQ(WorkLines(dir + "/Simulation.Vtn"), std::vector<std::string>{"000Pas de trace : " + message + "."});
    const std::vector<std::string> listing = WorkLines(dir + "/Fcompil.Vtn");
    ASSERT_GE(listing.size(), 2u);
    // The notice comes before the source lines, with six blanks where they have their four-digit
    // number and two spaces. The source is still listed after it.
    EXPECT_EQ(listing[0], "      *** " + message + ".");
    EXPECT_EQ(listing[1], "0001  ALGORITHME Grand");
    EXPECT_NE(r.stdoutText.find(message), std::string::npos);
  }
}

TEST(Program, ACompilationOutOfMemoryEndsWithItsWorkFiles) {
#ifdef VORTELIAN_ASAN
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
  // 700 000 assignments: far more than 200 MB of address space to compile.
  std::string source = "ALGORITHME M\nVAR x : ENTIER\nDEBUT\n";
  // Each statement takes 8 characters, so the text is about 5.6 million characters: it is what
  // compiling needs, not the source itself, that passes the limit.
  for (int i = 0; i < 700000; ++i) source += " x <- 1\n";
  source += "FIN\n";
  const std::string dir = ScratchDir("compile_memory");
  WriteFile(dir + "/m.alg", source);
  // What an earlier run left must not stay under the new title.
  WriteFile(dir + "/Resultats.Vtn", "un ancien résultat\r\n");
  WriteFile(dir + "/Donnees.Vtn", "n = 1\r\n");
  WriteFile(dir + "/Simulation.Vtn", "001ancienne trace\r\n");
  course_test::RunOptions o;
  // 200 << 20 is 209 715 200 bytes. RunProgram has no such setting, which is why this test goes
  // through course_test::Run.
  o.addressSpaceLimit = 200L << 20;
  const course_test::Outcome r = course_test::Run(MTP_EXE, {"m.alg", "S"}, dir, o);
  ASSERT_FALSE(r.timedOut);
  // Running out of memory counts as a failed compilation, so the status is 1 and not the 2 of an
  // interruption.
  EXPECT_EQ(r.ExitCode(), 1) << r.output;
  const std::string message = "La compilation a échoué : mémoire insuffisante";
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"),
            std::vector<std::string>{message + " : l'algorithme n'a pas été exécuté."});
  // The old "n = 1" must be gone, though this run had no data to put in its place.
  EXPECT_EQ(ReadFile(dir + "/Donnees.Vtn"), "");
  EXPECT_EQ(WorkLines(dir + "/Simulation.Vtn"), std::vector<std::string>{"000Pas de trace : " + message + "."});
  const std::vector<std::string> listing = WorkLines(dir + "/Fcompil.Vtn");
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing[0], "      *** " + message + ".");
  EXPECT_NE(r.output.find(message), std::string::npos);
}

TEST(Program, StringsStopAtTheLineThatAskedForTheMemory) {
  // A hundred copies of a string of 16 M characters: past the run's budget
  // at the copy that does not fit; under a tighter limit on the process,
  // the doubling itself runs out, and the message still names its line.
  const std::string dir = ScratchDir("string_memory");
  WriteFile(dir + "/gros.alg",
            "ALGORITHME Gros\nVAR t : TABLEAU[1..100] DE CHAINE\n s : CHAINE\n i : ENTIER\nDEBUT\n s <- \"x\"\n"
            " POUR i <- 1 A 24 FAIRE\n  s <- s + s\n FINPOUR\n POUR i <- 1 A 100 FAIRE\n  t[i] <- s\n FINPOUR\n"
            " ECRIRE(LONGUEUR(t[100]))\nFIN\n");
  // A negative addressSpace means no limit on the process, so the run's own budget stops it, with
  // the longer message. With 100 << 20, or 104 857 600 bytes, the process runs short first.
  const struct {
    long addressSpace;
    const char* message;
  } cases[] = {
      {-1, "Erreur d'exécution à la ligne 11 : mémoire insuffisante pour les tableaux et les chaînes."},
      {100L << 20, "Erreur d'exécution à la ligne 8 : mémoire insuffisante."},
  };
  for (const auto& c : cases) {
#ifdef VORTELIAN_ASAN
    if (c.addressSpace >= 0) continue;  // the sanitizer reserves more address space than the limit
#endif
    course_test::RunOptions o;
    o.addressSpaceLimit = c.addressSpace;
    const course_test::Outcome r = course_test::Run(MTP_EXE, {"gros.alg", "N"}, dir, o);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.ExitCode(), 2) << r.output;
    // The algorithm writes only at its very end, so the message is the single line of the results.
    EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), std::vector<std::string>{c.message});
  }
}

TEST(Program, LongAlgorithmsRunWithoutATrace) {
  const std::string dir = ScratchDir("long");
  // Four lines here, 1000 assignments, then ECRIRE and FIN make the 1006 lines that the message
  // quotes.
  std::string source = "ALGORITHME Long\nVAR n : ENTIER\nDEBUT\n n <- 0\n";
  for (int i = 0; i < 1000; ++i) source += " n <- n + 1\n";
  source += " ECRIRE(n)\nFIN\n";
  WriteFile(dir + "/long.alg", source);
  const ProgramRun r = RunProgram(dir, {"long.alg", "S", "OUI", "3"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), std::vector<std::string>{"1000"});
  const std::vector<std::string> trace = WorkLines(dir + "/Simulation.Vtn");
  // Line numbers have three digits in the trace, so 999 is the last they can name. A longer
  // algorithm gets two lines under 000 in place of a trace, and runs as usual.
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0], "000Pas de trace : l'algorithme a 1006 lignes ; une simulation en suit 999 au plus.");
  EXPECT_EQ(trace[1].substr(0, 3), "000");
}

TEST(Program, TheTraceStopsAtItsCapAndTheRunGoesOn) {
  const std::string dir = ScratchDir("cap");
  WriteFile(dir + "/cap.alg",
            "ALGORITHME Cap\nVAR i, s : ENTIER\nDEBUT\n s <- 0\n POUR i <- 1 A 150000 FAIRE\n  s <- s + i\n "
            "FINPOUR\n ECRIRE(s)\nFIN\n");
  const ProgramRun r = RunProgram(dir, {"cap.alg", "S", "OUI", "3"}, "");
  EXPECT_EQ(r.status, 0);
  // 150000 x 150001 / 2 = 11 250 075 000, more than 32 bits can hold. The right sum also shows
  // that the loop went on to its end after the trace was cut.
  EXPECT_EQ(WorkLines(dir + "/Resultats.Vtn"), std::vector<std::string>{"11250075000"});
  const std::vector<std::string> trace = WorkLines(dir + "/Simulation.Vtn");
  // The start, 200000 lines, the cut, and the closing line.
  ASSERT_EQ(trace.size(), 200002u);
  EXPECT_EQ(trace[200000], "005... Trace arrêtée ici : plus de 200 000 lignes. L'exécution continue sans trace.");
  EXPECT_EQ(trace.back(), "001Fin de l'algorithme Cap");
}
