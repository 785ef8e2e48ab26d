// The machine that runs a compiled algorithm: one dispatch loop over the
// instructions, frames on a stack of slots, calls without recursion of the
// host, and every way a run can stop.
#pragma once

#include <cstdint>
#include <string>

#include "console/textfile.h"
#include "course/interpreter/bytecode.h"
#include "course/interpreter/run_errors.h"
#include "course/interpreter/terminal_io.h"
#include "course/interpreter/trace_writer.h"

namespace interp {

struct RunContext {
  LineInput* input = nullptr;
  ScreenOutput* screen = nullptr;
  console::TextWriter* results = nullptr;   // "Resultats.Vtn": the lines written
  console::TextWriter* data = nullptr;      // "Donnees.Vtn": the values read
  TraceWriter* trace = nullptr;             // the program must be compiled traced
  int64_t stepLimit = kStepLimit;
  int maxDepth = kMaxCallDepth;
  int64_t resultLineCap = kResultLineCap;
  int64_t outputByteCap = kOutputByteCap;  // for "Resultats.Vtn" and the screen each
  uint64_t random = 0;                      // the state of ALEA, HASARD and ALEATOIRE
  // A simulation's silent turns and those past the trace's cap may run the
  // program's plain copy (false: always the traced code, which writes the
  // same files, for the tests that say so).
  bool plainTurns = true;
};

// The next draw of the generator behind ALEA, HASARD and ALEATOIRE
// (SplitMix64: a seed gives the same draws on every machine).
inline uint64_t NextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// What a run came to: kNone when it reached the end of the algorithm.
struct RunOutcome {
  FaultInfo fault;
  int64_t steps = 0;   // statements charged to the budget
};

RunOutcome Run(const Program& program, RunContext& ctx);

}  // namespace interp
