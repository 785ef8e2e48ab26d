// Running algorithms for the tests: in-process from a text (fast, for tables
// of cases), or through the real M-T-P.Exe in a scratch folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "course/interpreter/bytecode.h"
#include "course/interpreter/run_errors.h"

namespace interp_test {

// The sum of the first n integers, read by one LIRE: the tests' usual algorithm.
inline constexpr const char* kSum =
    "ALGORITHME Somme\n"
    "VAR n, i, s : ENTIER\n"
    "DEBUT\n"
    "   ECRIRE(\"Donner n : \")\n"
    "   LIRE(n)\n"
    "   s <- 0\n"
    "   POUR i <- 1 A n FAIRE\n"
    "      s <- s + i\n"
    "   FINPOUR\n"
    "   ECRIRE(\"La somme vaut \", s)\n"
    "FIN\n";

struct TraceSettings {
  bool everyIteration = true;
  int limit = 3;
  size_t maxLines = 0;  // 0: the program's own cap
  bool values = false;      // the table of values too (InProcess::values)
  bool plainTurns = true;   // see RunContext::plainTurns
};

struct InProcess {
  bool compiled = false;
  std::vector<std::string> diagnostics;   // "ligne 3 : ..."
  // Lines of the work files, turned back from CP437 into UTF-8.
  std::vector<std::string> results;
  std::vector<std::string> data;
  std::vector<std::string> trace;         // with their three-digit numbers
  std::vector<std::string> values;        // the lines of "Valeurs.Vtn"
  std::string screen;                     // UTF-8 as written to the terminal
  interp::FaultInfo fault;
  std::string message;                    // FaultMessage, empty after a clean end
  interp::Program program;
};

// Compiles and runs source (an algorithm's text) with input as its standard
// input; traced when trace is given; stopped as by the program's step limit
// after stepLimit steps.
InProcess RunText(std::string_view source, std::string_view input = "", const TraceSettings* trace = nullptr,
                  int64_t stepLimit = interp::kStepLimit);

// The algorithm around a body: declarations, then DEBUT body FIN.
std::string Algorithm(std::string_view declarations, std::string_view body);

struct ProgramRun {
  int status = -1;         // exit status, or -1 when it did not exit normally
  std::string dir;         // the scratch folder (kept until the test ends)
  std::string stdoutText;
  std::string stderrText;
};

// A fresh empty folder under the test's temporary directory.
std::string ScratchDir(const std::string& name);
// Runs M-T-P.Exe with these arguments in dir, stdin from the file stdinPath
// ("" for /dev/null), stdout and stderr captured.
ProgramRun RunProgram(const std::string& dir, const std::vector<std::string>& args, const std::string& stdinPath);

// A run left going: stdin is a pipe the test writes to (and closes), stdout
// and stderr go to files in dir.
struct LiveProgram {
  int pid = -1;
  int input = -1;  // write end of the program's stdin
  std::string dir;
};
LiveProgram StartProgram(const std::string& dir, const std::vector<std::string>& args);
// Waits up to timeoutMs for the program's stdout to hold text.
bool WaitForOutput(const LiveProgram& p, const std::string& text, int timeoutMs);
void Send(const LiveProgram& p, std::string_view text);
// Closes its stdin, waits for the end; the exit status, -1 after a crash.
ProgramRun Finish(LiveProgram& p);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);
// CR LF lines of a work file, as UTF-8.
std::vector<std::string> WorkLines(const std::string& path);

}  // namespace interp_test
