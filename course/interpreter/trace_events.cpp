// Trace texts for assignments, calls, reads and writes.
#include "course/interpreter/trace_events.h"

#include "console/cp437.h"
#include "course/interpreter/value_format.h"

namespace interp {

namespace {

// Cells shown of an array argument before "...".
constexpr size_t kCellsShown = 8;

// A trace line keeps its first kMaxTraceText bytes, and every character
// shown takes one byte at least: a longer CHAINE is shown by its beginning
// only, which the line's cut makes the same line, so that tracing a string
// costs its first characters instead of all of them.
void AppendTraced(std::string& out, VType type, Slot v) { AppendFileShown(out, type, v, kMaxTraceText); }

std::string Shown(VType type, Slot v) {
  std::string out;
  AppendTraced(out, type, v);
  return out;
}

std::string ArrayShown(const Array* a) {
  if (!a) return "?";
  if (a->dims == 2)
    return "[tableau " + FormatInteger(a->count[0]) + " x " + FormatInteger(a->count[1]) + "]";
  std::string out = "[";
  for (size_t i = 0; i < a->size && i < kCellsShown; ++i) {
    if (i) out += ", ";
    if (a->strs) {
      Slot s;
      s.p = &a->strs[i];
      out += Shown(VType::kStr, s);
    } else {
      out += Shown(a->cell, a->slots[i]);
    }
  }
  if (a->size > kCellsShown) out += ", ...";
  return out + "]";
}

}  // namespace

std::string ShownValue(VType type, Slot v) { return Shown(type, v); }

void TraceAssign(TraceWriter& t, const Program& p, int line, int name, Slot value) {
  t.shownKept = false;
  if (TraceQuiet(t)) return;
  const NameInfo& n = p.names[name];
  if (size_t start; TraceBegin(t, line, start)) {
    t.out += n.name;
    t.out += " <- ";
    const size_t at = t.out.size();
    AppendTraced(t.out, n.type, value);
    t.shown.assign(t.out, at);
    t.shownKept = true;
    TraceEnd(t, start);
    return;
  }
  std::string& text = t.text;
  text.assign(n.name);
  text += " <- ";
  AppendTraced(text, n.type, value);
  TraceText(t, line, text);
}

void TraceAssignCell(TraceWriter& t, const Program& p, int line, int name, int indices, const int64_t index[2],
                     VType type, Slot value) {
  if (TraceQuiet(t)) return;
  std::string& text = t.text;
  text = CellName(p.names[name], indices, index);
  text += " <- ";
  AppendTraced(text, type, value);
  TraceText(t, line, text);
}

void TraceArrayCells(TraceWriter& t, const Program& p, int line, int name, const Array* a) {
  if (!a) return;
  for (size_t i = 0; i < a->size; ++i) {
    if (TraceQuiet(t)) return;
    int64_t index[2];
    CellIndices(*a, i, index);
    TraceAssignCell(t, p, line, name, a->dims, index, a->cell, CellSlot(*a, i));
  }
}

void TraceEnter(TraceWriter& t, const Program& p, const ModuleCode& m, const Slot* frame) {
  if (TraceQuiet(t)) return;
  std::string text = console::ToCp437(">>> Entrée module ") + m.name + "(";
  for (int i = 0; i < m.paramCount; ++i) {
    const ParamInfo& param = m.params[i];
    const NameInfo& n = p.names[param.name];
    if (param.hidden) continue;
    if (i) text += ", ";
    text += n.name + " = ";
    if (param.array) {
      text += ArrayShown(static_cast<const Array*>(frame[i].p));
    } else if (param.kind == ParamKind::kReference && n.type != VType::kStr) {
      text += Shown(n.type, *static_cast<const Slot*>(frame[i].p));
    } else {
      text += Shown(n.type, frame[i]);
    }
  }
  TraceText(t, m.line, text + ")");
}

void TraceLeave(TraceWriter& t, const ModuleCode& m) {
  if (TraceQuiet(t)) return;
  TraceText(t, m.line, std::string(kModuleEndMarker) + " " + m.name);
}

void TraceResult(TraceWriter& t, const ModuleCode& m, int line, Slot value) {
  if (TraceQuiet(t)) return;
  TraceText(t, line, m.name + " retourne " + Shown(m.result, value));
}

void TraceCondition(TraceWriter& t, int line, ConditionText what) {
  if (TraceQuiet(t)) return;
  static const char* const kTexts[] = {
      "SI : condition vraie",      "SI : condition fausse",      "SINONSI : condition vraie",
      "SINONSI : condition fausse", "TANTQUE : condition vraie", "TANTQUE : condition fausse",
      "JUSQUA : condition vraie",  "JUSQUA : condition fausse",
  };
  TraceText(t, line, kTexts[what]);
}

void TraceRead(TraceWriter& t, int line, std::string_view dataLine) {
  if (TraceQuiet(t)) return;
  TraceText(t, line, "Lecture : " + std::string(dataLine));
}

void TraceWrite(TraceWriter& t, int line, std::string_view written) {
  if (TraceQuiet(t)) return;
  static const std::string kPrefix = console::ToCp437("Écriture : ");
  TraceText(t, line, kPrefix + std::string(written));
}

}  // namespace interp
