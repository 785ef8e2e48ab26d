// The texts of the trace: what each event of a simulated run says.
#pragma once

#include <string>
#include <string_view>

#include "course/interpreter/bytecode.h"
#include "course/interpreter/trace_writer.h"

namespace interp {

inline bool TraceQuiet(const TraceWriter& t) { return !t.file || t.muted || t.cut; }

// A value as the trace shows it (CP437): 12, 2.5, "abc", 'c', VRAI, ? for
// none.
std::string ShownValue(VType type, Slot v);

// "s <- 15", "nom <- \"Ali\"".
void TraceAssign(TraceWriter& t, const Program& p, int line, int name, Slot value);
// "t[3] <- 7", "m[2, 3] <- 7", also a character of a CHAINE: "s[2] <- 'a'".
void TraceAssignCell(TraceWriter& t, const Program& p, int line, int name, int indices, const int64_t index[2],
                     VType type, Slot value);
// Every cell of the array a, named name, after a whole-array copy or a
// REDIM: one line a cell, "t[1] <- 7", "t[2] <- ?" for a cell without value.
void TraceArrayCells(TraceWriter& t, const Program& p, int line, int name, const Array* a);
// ">>> Entrée module Fact(n = 5)", numbered with the module's first line.
void TraceEnter(TraceWriter& t, const Program& p, const ModuleCode& m, const Slot* frame);
// "<<< Fin module Fact".
void TraceLeave(TraceWriter& t, const ModuleCode& m);
// "Fact retourne 120".
void TraceResult(TraceWriter& t, const ModuleCode& m, int line, Slot value);
// "SI : condition vraie", "TANTQUE : condition fausse"...
void TraceCondition(TraceWriter& t, int line, ConditionText what);
// "Lecture : n = 5" (the data file's line, CP437).
void TraceRead(TraceWriter& t, int line, std::string_view dataLine);
// "Écriture : La somme vaut 15" (the line as written, CP437).
void TraceWrite(TraceWriter& t, int line, std::string_view written);

}  // namespace interp
