// "Valeurs.Vtn", written beside the trace in a simulation: what each line of
// the trace changed, as the table of values shows it. One line per change,
// in the order of the run:
//
//     N<TAB>column<TAB>value
//
// N: the line of "Simulation.Vtn" (1 for its first line) at which the change
// shows; a change made while the trace is silent (the iterations past the
// limit of NON) shows at the next line written, only its last value kept.
// column: the variable, cell or field as the program names it: "n", "t[3]",
// "m[1, 2]", "e.nom", "promo[2].note" for the algorithm's own; "Fact.n",
// "Remplir.v[1]" for a module's own variables and its parameters by value.
// A parameter VAR, S or E/S is no column of its own: its change is on the
// column of the caller's variable or cell it stands for ("a", "t[2]",
// "Tri.u[1]"), however many calls passed it on. A function's result is the
// column of the function's name ("Fact").
// value: as the trace writes it ("12", "2.5", "\"abc\"", "'c'", "VRAI", "?"
// for no value); empty: the column shows nothing. A call of a module that is
// already running (a recursion) empties the columns its caller shows before
// its parameters arrive; when a call ends, the columns it changed show the
// values of the call below it of the same module again, or nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "console/textfile.h"
#include "course/interpreter/bytecode.h"

namespace interp {

inline constexpr const char* kValuesFile = "Valeurs.Vtn";

struct TraceWriter;

struct ValueChanges {
  console::TextWriter* file = nullptr;
  // A column: a variable (NameInfo name), or a cell of one.
  struct Target {
    int name = -1;
    int indices = 0;
    int64_t index[2] = {0, 0};
    friend bool operator==(const Target&, const Target&) = default;
  };
  struct TargetHash {
    size_t operator()(const Target& t) const {
      // Mixed so that neighbouring cells spread over the whole table.
      uint64_t h = (static_cast<uint64_t>(t.name) << 34) ^ (static_cast<uint64_t>(t.index[0]) << 17) ^
                   static_cast<uint64_t>(t.index[1]) ^ static_cast<uint64_t>(t.indices);
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdULL;
      h ^= h >> 33;
      return static_cast<size_t>(h);
    }
  };
  // A column of a module's own, changed by a call of it: where its value
  // lives in the call's frame (offset: a cell of the array in slot, -1: the
  // variable itself).
  struct Touch {
    Target target;
    int slot = 0;
    int64_t offset = -1;
  };
  struct Activation {
    int module = 0;
    Slot* base = nullptr;
    std::vector<Target> bindings;  // by parameter slot: what a VAR / S / E/S parameter stands for
    std::vector<Touch> touched;
    std::unordered_set<Target, TargetHash> seen;
  };
  std::vector<Activation> stack;  // 0: the algorithm
  std::vector<int> running;       // per module: its calls on the stack
  // Changes made while the trace was silent, the last value of each: a raw
  // value, or a text already (text set).
  struct Pending {
    Target target;
    VType type = VType::kInt;
    Slot value;
    std::u32string chars;          // a CHAINE's value
    bool isText = false;
    std::string text;
  };
  std::vector<Pending> pending;
  // Past a few pending changes, where each target's is: an open-addressed
  // table of 1 + its place in pending (0: free), a power of two in size.
  std::vector<uint32_t> pendingAt;
  // By name: where among the pending changes a whole variable's change
  // sits, while the trace is silent in one call; nullptr: not known (see
  // QuickChange). Forgotten before pending moves.
  std::vector<Pending*> quick;
  std::vector<int> quickNames;       // the names quick knows
  // The same for the cells of an array (of at most kQuickCells cells), by
  // name then by cell: the place among the pending changes, in the low 32
  // bits, of a change made while quickEpoch (the high 32 bits) was the
  // count of forgettings; any other count: not known. A place, not an
  // address: it holds when the pending changes move.
  std::vector<std::vector<uint64_t>> quickCells;
  uint64_t quickEpoch = 1;
  std::string out;                   // lines not yet handed to the file
  std::vector<std::string> columns;  // by name: the column of the whole variable, once made
};

// A change of the variable name while the trace is silent, when one made
// earlier in the same silence and the same call has its place among the
// pending changes already: only the value is kept. False: not known, the
// change goes through ValuesAssign.
inline bool QuickChange(ValueChanges& v, int name, Slot value) {
  const size_t k = static_cast<size_t>(name);
  if (k >= v.quick.size() || !v.quick[k]) return false;
  ValueChanges::Pending* c = v.quick[k];
  c->isText = false;
  c->value = value;
  return true;
}

inline constexpr size_t kQuickCells = size_t{1} << 20;

// The same for cell offset of the array named name.
inline bool QuickCell(ValueChanges& v, int name, size_t offset, Slot value) {
  const size_t k = static_cast<size_t>(name);
  if (k >= v.quickCells.size() || offset >= v.quickCells[k].size()) return false;
  const uint64_t at = v.quickCells[k][offset];
  if (at >> 32 != v.quickEpoch) return false;
  ValueChanges::Pending& c = v.pending[static_cast<size_t>(at & 0xffffffffu)];
  c.isText = false;
  c.value = value;
  return true;
}

// The algorithm starts: its frame is the globals.
void ValuesStart(ValueChanges& v, const Program& p, Slot* globals);
// A variable named name received value (a parameter by reference: the
// caller's variable did).
// shown: the value as the trace line just wrote it, when it did.
void ValuesAssign(ValueChanges& v, const TraceWriter& t, const Program& p, int name, Slot value,
                  const std::string* shown = nullptr);
// A cell of the array named name received value; offset: where the cell
// is among the array's cells (SIZE_MAX: not said), cells: how many it has.
void ValuesCell(ValueChanges& v, const TraceWriter& t, const Program& p, int name, int indices,
                const int64_t index[2], VType type, Slot value, size_t offset = SIZE_MAX, size_t cells = 0);
// Every cell of the array named name (a whole copy, a REDIM).
void ValuesCells(ValueChanges& v, const TraceWriter& t, const Program& p, int name, const Array* a);
// Module module starts, its parameters in frame; the callee of the call on top.
void ValuesEnter(ValueChanges& v, const TraceWriter& t, const Program& p, int module, Slot* frame);
// The module on top ends.
void ValuesLeave(ValueChanges& v, const TraceWriter& t, const Program& p);
// Function module gives value.
void ValuesResult(ValueChanges& v, const TraceWriter& t, const Program& p, int module, Slot value);
// A line was written that changed nothing (the end of a loop): what was
// changed while the trace was silent shows there.
void ValuesFlush(ValueChanges& v, const TraceWriter& t, const Program& p);
// Hands the lines kept to the file: before it is closed.
void ValuesFlushOut(ValueChanges& v);
// The run is over: what the silent end of the trace changed.
void ValuesEnd(ValueChanges& v, const TraceWriter& t, const Program& p);

}  // namespace interp
