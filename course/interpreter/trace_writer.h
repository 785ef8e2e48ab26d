// The simulation trace "Simulation.Vtn" as the shell's stepper reads it: each
// line the three-digit number of the algorithm line that produced it, then
// the text. The writer also keeps what limits the trace: with NON only the
// first LIMIT iterations of each run of a loop are traced (what they call
// included), and the whole trace stops at kMaxTraceLines while the run goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/textfile.h"
#include "course/interpreter/bytecode.h"

namespace interp {

constexpr size_t kMaxTraceLines = 200000;
// The stepper keeps 255 characters of a line: three for the number, the
// text cut before that with "...".
constexpr size_t kMaxTraceText = 250;

inline constexpr const char* kForExitMarker = "+++ Sortie boucle \"POUR\"";
inline constexpr const char* kWhileExitMarker = "+++ Sortie boucle \"TANTQUE\"";
inline constexpr const char* kRepeatExitMarker = "+++ Sortie boucle \"REPETER\"";
inline constexpr const char* kModuleEndMarker = "<<< Fin module";

struct ValueChanges;

struct TraceWriter {
  console::TextWriter* file = nullptr;   // nullptr: nothing is written
  ValueChanges* values = nullptr;        // "Valeurs.Vtn", beside it
  bool everyIteration = true;            // OUI
  int64_t limit = 3;                     // iterations traced per loop run with NON
  size_t maxLines = kMaxTraceLines;
  size_t lines = 0;
  bool cut = false;                      // the cap was reached
  bool muted = false;                    // inside an iteration past the limit
  struct LoopRun {
    int loop = 0;
    int64_t iterations = 0;
    bool mutedHere = false;              // this run silenced the trace
  };
  std::vector<LoopRun> runs;
  std::string text;                      // the line being made, its room kept from line to line
  std::string out;                       // lines not yet handed to the file
  // The value of the assignment line just written, as written, for the
  // values file beside (TakeShown).
  std::string shown;
  bool shownKept = false;
};

// The value the last assignment line wrote, once; nullptr when that line
// was not written as usual.
inline const std::string* TakeShown(TraceWriter& t) {
  if (!t.shownKept) return nullptr;
  t.shownKept = false;
  return &t.shown;
}

// The lines go to the file in writes of about this size.
constexpr size_t kTraceChunk = 64 * 1024;

// Hands the lines kept to the file: before it is closed.
void TraceFlushOut(TraceWriter& t);

// A trace line (CP437 text), unless muted or past the cap.
void TraceText(TraceWriter& t, int line, std::string_view text);
// A trace line made in place: TraceBegin writes its number at the end of
// t.out and gives where it starts, the caller appends its text, TraceEnd
// cuts and ends it. False, nothing written: the line is not to be written
// as it is (silent, cut, or at the cap, which TraceText says).
bool TraceBegin(TraceWriter& t, int line, size_t& start);
void TraceEnd(TraceWriter& t, size_t start);
// A line that is always written: the start, a run-time error, the end.
void TraceAlways(TraceWriter& t, int line, std::string_view text);

void TraceLoopStart(TraceWriter& t, int loop);
// A new iteration of the innermost run; past the limit with NON, one line
// says the rest is not traced and the trace is muted until the run ends.
void TraceIteration(TraceWriter& t, const LoopInfo& loop);
// The run ends: the exit marker (when the trace is not muted by an outer run).
void TraceLoopEnd(TraceWriter& t, const LoopInfo& loop);
// Drops the runs of loops left without their end (a run-time error).
void TraceDropRuns(TraceWriter& t, size_t depth);

}  // namespace interp
