// One use of M-T-P.Exe: compile the algorithm, run or simulate it in the
// terminal handed over, and leave the work files in the current directory:
// "Fcompil.Vtn" always, "Donnees.Vtn" and "Resultats.Vtn", and
// "Simulation.Vtn" for a simulation. They are complete whatever stops the
// run: the end, a run-time error, the step limit, Ctrl-C.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "course/interpreter/arguments.h"
#include "course/interpreter/terminal_io.h"

namespace interp {

struct SessionConsole {
  int inFd = 0;
  int outFd = 1;
  bool inTerminal = false;   // then the end waits for Enter
  bool outTerminal = false;  // then the screen is cleared first
};

// The session's screen and keyboard, as the console says.
inline ScreenOutput ScreenOf(const SessionConsole& con) {
  ScreenOutput screen;
  screen.fd = con.outFd;
  screen.terminal = con.outTerminal;
  return screen;
}
inline LineInput KeyboardOf(const SessionConsole& con) {
  LineInput input;
  input.fd = con.inFd;
  return input;
}

// A line on the session's screen.
void Say(ScreenOutput& screen, const std::string& utf8);
// The end of every session: the problems met with the work files, then, on
// a terminal, the wait for Enter that gives the screen back.
void EndSession(ScreenOutput& screen, LineInput& input, const SessionConsole& con,
                const std::vector<std::string>& problems = {});

enum ExitStatus : int {
  kExitDone = 0,
  kExitCompileErrors = 1,
  kExitRunError = 2,
  kExitUsage = 3,
  kExitTranslationRefused = 4,  // P: NOM.py is not ours, or cannot be written
};

inline constexpr const char* kListingFile = "Fcompil.Vtn";
inline constexpr const char* kDataFile = "Donnees.Vtn";
inline constexpr const char* kResultsFile = "Resultats.Vtn";
inline constexpr const char* kTraceFile = "Simulation.Vtn";

// Algorithms longer than this are run but not traced: a step number has
// three digits.
constexpr size_t kMaxTracedLines = 999;

int RunSession(const Arguments& args, const SessionConsole& console);
// Mode P: the listing in "Fcompil.Vtn", and NOM.py when it compiles.
int TranslateSession(const Arguments& args, const SessionConsole& console);

// The seed of ALEA, HASARD and ALEATOIRE: VORTELIAN_GRAINE when it holds a
// number (the same draws on every run: a teacher's expected output, a test),
// the clock otherwise.
uint64_t RandomSeed();

}  // namespace interp
