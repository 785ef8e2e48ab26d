// Writing trace lines under the loop limit and the length cap.
#include "course/interpreter/trace_writer.h"

#include <cstdio>

#include "console/cp437.h"
#include "course/interpreter/run_errors.h"

namespace interp {

namespace {

void PutNumber(std::string& out, int line) {
  if (line < 0) line = 0;
  if (line > 999) line = 999;
  out.push_back(static_cast<char>('0' + line / 100));
  out.push_back(static_cast<char>('0' + line / 10 % 10));
  out.push_back(static_cast<char>('0' + line % 10));
}

void Emit(TraceWriter& t, int line, std::string_view text) {
  if (!t.file) return;
  const size_t start = t.out.size();
  PutNumber(t.out, line);
  t.out.append(text);
  TraceEnd(t, start);
}

const char* MarkerOf(LoopKind kind) {
  switch (kind) {
    case LoopKind::kFor:
      return kForExitMarker;
    case LoopKind::kWhile:
      return kWhileExitMarker;
    case LoopKind::kRepeat:
      return kRepeatExitMarker;
  }
  return kForExitMarker;
}

}  // namespace

bool TraceBegin(TraceWriter& t, int line, size_t& start) {
  if (!t.file || t.muted || t.cut || t.lines >= t.maxLines) return false;
  start = t.out.size();
  PutNumber(t.out, line);
  return true;
}

void TraceEnd(TraceWriter& t, size_t start) {
  std::string& out = t.out;
  if (out.size() - start - 3 > kMaxTraceText) {
    out.resize(start + 3 + kMaxTraceText - 3);
    out += "...";
  }
  out += "\r\n";
  ++t.lines;
  if (out.size() >= kTraceChunk) TraceFlushOut(t);
}

void TraceFlushOut(TraceWriter& t) {
  if (t.file && !t.out.empty()) console::WriteTextRaw(*t.file, t.out);
  t.out.clear();
}

void TraceText(TraceWriter& t, int line, std::string_view text) {
  if (t.muted || t.cut) return;
  if (t.lines >= t.maxLines) {
    t.cut = true;
    Emit(t, line,
         console::ToCp437("... Trace arrêtée ici : plus de " + Thousands(static_cast<int64_t>(t.maxLines)) +
                          " lignes. L'exécution continue sans trace."));
    return;
  }
  Emit(t, line, text);
}

void TraceAlways(TraceWriter& t, int line, std::string_view text) { Emit(t, line, text); }

void TraceLoopStart(TraceWriter& t, int loop) { t.runs.push_back({loop, 0, false}); }

void TraceIteration(TraceWriter& t, const LoopInfo& loop) {
  if (t.runs.empty()) return;
  TraceWriter::LoopRun& run = t.runs.back();
  ++run.iterations;
  if (t.everyIteration || run.iterations != t.limit + 1 || t.muted) return;
  TraceText(t, loop.line,
            console::ToCp437("... Les itérations suivantes (après la " + std::to_string(t.limit) +
                             "e) ne sont pas tracées."));
  t.muted = true;
  run.mutedHere = true;
}

void TraceLoopEnd(TraceWriter& t, const LoopInfo& loop) {
  if (!t.runs.empty()) {
    if (t.runs.back().mutedHere) t.muted = false;
    t.runs.pop_back();
  }
  TraceText(t, loop.line, MarkerOf(loop.kind));
}

void TraceDropRuns(TraceWriter& t, size_t depth) {
  while (t.runs.size() > depth) {
    if (t.runs.back().mutedHere) t.muted = false;
    t.runs.pop_back();
  }
}

}  // namespace interp
