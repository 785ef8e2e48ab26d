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
};

// What a run came to: kNone when it reached the end of the algorithm.
struct RunOutcome {
  FaultInfo fault;
  int64_t steps = 0;   // statements charged to the budget
};

RunOutcome Run(const Program& program, RunContext& ctx);

}  // namespace interp
