// The dispatch loop. Handlers are labels reached by computed goto; the hot
// ones work on the frame's slots through the local register base R. Anything
// slow (input, output, traces, errors) is a call out of the loop.
#include "course/interpreter/vm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "console/cp437.h"
#include "course/interpreter/trace_events.h"
#include "course/interpreter/value_changes.h"
#include "course/interpreter/value_format.h"
#include "course/interpreter/value_input.h"
#include "course/lang/words.h"

namespace interp {

namespace {

// Steps handed to the loop at a time.
constexpr int64_t kBudgetChunk = 1 << 18;
// A typed line longer than this keeps its beginning only.
constexpr size_t kMaxInputLine = 1 << 20;

struct Frame {
  const ModuleCode* mod;
  const Insn* ret;
  Slot* base;
  uint32_t result;
};

// Memory the system commits only as it is touched (a large allocation is
// mapped, not filled): the stack is sized for the deepest recursion allowed
// without costing anything for a shallow run. Halved until it can be had.
struct Region {
  std::unique_ptr<unsigned char[]> data;
  size_t bytes = 0;
  explicit Region(size_t want) {
    for (bytes = want;; bytes /= 2) {
      data.reset(new (std::nothrow) unsigned char[bytes]);
      if (data) return;
      if (bytes < (2u << 20)) break;
    }
    bytes = 0;
  }
};

// Where the dispatch loop ended: at the end of the algorithm (halted), or
// stopped by a fault.
struct Stop {
  const Insn* pc;
  int64_t budget;
  bool halted;
};

inline Str* S(Slot s) { return static_cast<Str*>(s.p); }
inline Array* A(Slot s) { return static_cast<Array*>(s.p); }

struct Machine {
  const Program& prog;
  RunContext& ctx;
  FaultInfo fault;
  Text line;  // the ECRIRE line being built
  // A line left open by ECRIRE before ECRIRELN: what of it the screen shows
  // already, and where the part of the statement under way begins.
  size_t lineShown = 0;
  size_t partStart = 0;
  int64_t resultLines = 0;  // lines written to "Resultats.Vtn"
  int64_t resultBytes = 0;  // and their bytes
  bool resultsCut = false;  // the rest is left out
  int64_t screenBytes = 0;  // bytes written to the terminal
  bool screenCut = false;
  // State the dispatch loop needs less often than pc, R and the budget: kept
  // here so that those three stay in registers.
  const Insn* code = nullptr;
  const ModuleCode* mods = nullptr;
  Slot* globals = nullptr;
  Frame* fp = nullptr;
  Frame* frames = nullptr;
  Frame* framesEnd = nullptr;
  Slot* stackEnd = nullptr;
  TraceWriter* trace = nullptr;
  int64_t reserve = 0;  // steps not yet handed to the loop
  // A traced program's plain copy, and the loop whose silent turns run in
  // it (-1: none; past the trace's cap the copy runs on for good), in the
  // frame at base.
  const Insn* plainCode = nullptr;
  const Insn* plainEnd = nullptr;
  int plainLoop = -1;
  Slot* plainBase = nullptr;

  Machine(const Program& p, RunContext& c) : prog(p), ctx(c) {}

  bool InPlain(const Insn* pc) const {
    const auto at = reinterpret_cast<uintptr_t>(pc);
    return at >= reinterpret_cast<uintptr_t>(plainCode) && at < reinterpret_cast<uintptr_t>(plainEnd);
  }
  int LineOf(const Insn* pc) const {
    return InPlain(pc) ? prog.plainLines[pc - plainCode] : prog.lines[pc - prog.code.data()];
  }

  // Whether the rest of the silent turns of loop may run the plain copy:
  // the loop's code allows it, and each variable it changes has its place
  // among the pending changes of the table of values already, so that a
  // change would only replace a value, which the end of the plain run then
  // takes from the variable's slot.
  bool PlainReady(int loop) const {
    const LoopInfo& l = prog.loops[loop];
    if (!l.plain || !ctx.plainTurns) return false;
    const ValueChanges* v = trace->values;
    if (!v || !v->file) return true;
    for (const int name : l.names) {
      const size_t k = static_cast<size_t>(name);
      if (k >= v->quick.size() || !v->quick[k]) return false;
    }
    return true;
  }
  void EnterPlain(int loop, Slot* base) {
    plainLoop = loop;
    plainBase = base;
  }
  // The plain run of a loop ends (its end, or the run stops): the pending
  // changes take the variables' last values.
  void LeavePlain() {
    if (plainLoop < 0) return;
    ValueChanges* v = trace->values;
    if (v && v->file)
      for (const int name : prog.loops[static_cast<size_t>(plainLoop)].names) {
        const NameInfo& n = prog.names[static_cast<size_t>(name)];
        ValueChanges::Pending* c = v->quick[static_cast<size_t>(name)];
        if (!c) continue;
        c->isText = false;
        c->value = (n.owner == 0 ? globals : plainBase)[n.slot];
      }
    plainLoop = -1;
  }

  // A VAR, S or E/S parameter of a call in progress is bound to one of the
  // array's cells: a REDIM would leave it pointing into freed cells. Only
  // parameters hold such an address across statements: the address of a
  // cell given by reference is taken when the call is made, after the other
  // arguments, and a character of a CHAINE cell is reached after the value
  // it receives.
  __attribute__((noinline, cold)) bool CellReferenced(const Array& a) const {
    const auto inside = [&](const void* p) {
      const auto* s = static_cast<const Slot*>(p);
      const auto* t = static_cast<const Str*>(p);
      return (a.slots && s >= a.slots && s < a.slots + a.size) || (a.strs && t >= a.strs && t < a.strs + a.size);
    };
    for (const Frame* f = frames + 1; f <= fp; ++f)
      for (int k = 0; k < f->mod->paramCount; ++k)
        if (f->mod->params[k].kind == ParamKind::kReference && !f->mod->params[k].array && inside(f->base[k].p))
          return true;
    return false;
  }

  __attribute__((noinline, cold)) void Fail(Fault kind, const Insn* pc) {
    fault = FaultInfo{};
    fault.kind = kind;
    fault.line = LineOf(pc);
  }

  // Which memory ran out: the budget of the arrays and strings (0) or the
  // machine's own (1).
  static int64_t MemoryKind(const std::bad_alloc& e) { return dynamic_cast<const TextBudgetExceeded*>(&e) ? 0 : 1; }

  // Runs build, which makes or lengthens a text; false, the fault set at pc,
  // when the memory for it could not be had. Out of the loop, so that the
  // loop itself has no handler to unwind to.
  template <class F>
  __attribute__((noinline)) bool Grow(const Insn* pc, F build) {
    try {
      build();
      return true;
    } catch (const std::bad_alloc& e) {
      Fail(Fault::kMemory, pc);
      fault.integer = MemoryKind(e);
      return false;
    }
  }

  // Fresh CHAINE and TABLEAU variables, and the copies of the parameters
  // given by value. On failure every slot the frame would release is either
  // its own or null, so that releasing it stays safe.
  // memory says which memory ran out: the budget (0) or the machine's (1).
  __attribute__((noinline)) bool EnterOwned(const ModuleCode& m, Slot* base, int64_t& memory) {
    memory = 0;
    for (uint16_t s : m.ownStrings) base[s].p = nullptr;
    for (const ArrayDecl& a : m.ownArrays) base[a.slot].p = nullptr;
    for (size_t k = 0; k < m.copyStrings.size(); ++k) {
      Slot& s = base[m.copyStrings[k]];
      try {
        s.p = new Str(*S(s));
      } catch (const std::bad_alloc& e) {
        // The slots not yet copied still point at the caller's values.
        for (size_t j = k; j < m.copyStrings.size(); ++j) base[m.copyStrings[j]].p = nullptr;
        for (uint16_t a : m.copyArrays) base[a].p = nullptr;
        memory = MemoryKind(e);
        return false;
      }
    }
    for (size_t k = 0; k < m.copyArrays.size(); ++k) {
      Slot& s = base[m.copyArrays[k]];
      try {
        s.p = CopyArray(*A(s));
      } catch (const std::bad_alloc& e) {
        s.p = nullptr;
        memory = MemoryKind(e);
      }
      if (!s.p) {
        for (size_t j = k + 1; j < m.copyArrays.size(); ++j) base[m.copyArrays[j]].p = nullptr;
        return false;
      }
    }
    for (uint16_t s : m.ownStrings) {
      base[s].p = new (std::nothrow) Str;
      if (!base[s].p) {
        memory = 1;
        return false;
      }
    }
    for (const ArrayDecl& a : m.ownArrays) {
      base[a.slot].p = NewArray(a.cell, a.dims, a.low, a.high);
      if (!base[a.slot].p) return false;
    }
    return true;
  }

  static __attribute__((noinline)) void ReleaseOwned(const ModuleCode& m, Slot* base) {
    for (uint16_t s : m.ownStrings) delete S(base[s]);
    for (const ArrayDecl& a : m.ownArrays) FreeArray(A(base[a.slot]));
    for (uint16_t s : m.copyStrings) delete S(base[s]);
    for (uint16_t s : m.copyArrays) FreeArray(A(base[s]));
  }

  // The budget after a chunk is used up, or -1 when the run must stop (the
  // fault says why).
  __attribute__((noinline)) int64_t Refill(int64_t budget, const Insn* pc) {
    if (g_interrupt) {
      Fail(Fault::kInterrupted, pc);
      fault.integer = g_interruptSignal;
      return -1;
    }
    while (budget < 0 && reserve > 0) {
      const int64_t take = std::min(reserve, kBudgetChunk);
      reserve -= take;
      budget += take;
    }
    if (budget < 0) {
      Fail(Fault::kSteps, pc);
      return -1;
    }
    return budget;
  }

  __attribute__((noinline, cold)) bool Read(const Insn* pc, Slot* R) {
    const ReadSite& site = prog.reads[pc->d];
    const NameInfo& n = prog.names[site.name];
    void* dest = R[pc->a].p;
    // The target as the data file and the messages name it: "t[3]".
    std::string target = n.name;
    if (site.indices > 0) {
      const int64_t index[2] = {R[site.index[0]].i, site.indices == 2 ? R[site.index[1]].i : 0};
      target = CellName(n, site.indices, index);
    }
    std::string raw;
    InputValue v;
    for (;;) {
      if (ctx.screen) ScreenFlush(*ctx.screen);
      const InputStatus st = ctx.input ? ReadInputLine(*ctx.input, raw, kMaxInputLine) : InputStatus::kEnd;
      if (st == InputStatus::kInterrupted || g_interrupt) {
        Fail(Fault::kInterrupted, pc);
        fault.integer = g_interruptSignal;
        return false;
      }
      if (st == InputStatus::kEnd) {
        Fail(Fault::kEndOfInput, pc);
        fault.name = site.name;
        return false;
      }
      v = ParseInput(n.type, InputLineText(raw));
      if (v.ok) break;
      if (ctx.screen)
        ScreenWrite(*ctx.screen,
                    "Valeur refusée pour " + console::Cp437ToUtf8(target) + " : " + v.reason + ". Retapez-la.\n");
    }
    Slot shown;
    if (n.type == VType::kStr) {
      Str* s = static_cast<Str*>(dest);
      s->text = std::move(v.text);
      s->set = true;
      shown.p = s;
    } else {
      *static_cast<Slot*>(dest) = v.value;
      shown = v.value;
    }
    std::string text = target;
    std::u32string value;
    AppendShown(value, n.type, shown);
    text += " = " + ToFileText(value);
    if (ctx.data) console::WriteTextLine(*ctx.data, text);
    if (ctx.trace) TraceRead(*ctx.trace, LineOf(pc), text);
    if (ctx.trace && ctx.trace->values) {
      if (site.indices > 0) {
        const int64_t index[2] = {R[site.index[0]].i, site.indices == 2 ? R[site.index[1]].i : 0};
        ValuesCell(*ctx.trace->values, *ctx.trace, prog, site.name, site.indices, index, n.type, shown);
      } else {
        ValuesAssign(*ctx.trace->values, *ctx.trace, prog, site.name, shown);
      }
    }
    return true;
  }

  // The end of a statement that leaves the line open: the screen shows its
  // values (a question before LIRE stands on its line), the trace says them.
  __attribute__((noinline, cold)) void EmitPart(const Insn* pc) {
    ShowOnScreen(false);
    if (ctx.trace) TraceWrite(*ctx.trace, LineOf(pc), ToFileText(std::u32string_view(line).substr(partStart)));
    partStart = line.size();
  }

  void ShowOnScreen(bool end) {
    if (!ctx.screen || screenCut) return;
    std::string out;
    AppendScreenText(out, std::u32string_view(line).substr(std::min(lineShown, line.size())));
    if (end) out.push_back('\n');
    lineShown = line.size();
    if (screenBytes + static_cast<int64_t>(out.size()) <= ctx.outputByteCap) {
      screenBytes += static_cast<int64_t>(out.size());
      ScreenWrite(*ctx.screen, out);
    } else {
      screenCut = true;
      ScreenWrite(*ctx.screen, "... la suite de ce qu'écrit l'algorithme n'est plus affichée (plus de " +
                                   std::to_string(ctx.outputByteCap >> 20) + " Mo)\n");
    }
  }

  // traced: the trace says the statement's part of the line (not when the
  // run ends on a line left open, whose parts are said already).
  __attribute__((noinline, cold)) void EmitLine(const Insn* pc, bool traced = true) {
    const std::string megabytes = std::to_string(ctx.outputByteCap >> 20) + " Mo";
    const std::string file = ToFileText(line);
    if (ctx.results && !resultsCut) {
      if (resultLines >= ctx.resultLineCap) {
        resultsCut = true;
        console::WriteTextLine(*ctx.results,
                               console::ToCp437("... les lignes écrites après la " +
                                                Thousands(ctx.resultLineCap) +
                                                "e ne sont pas gardées dans ce fichier"));
      } else if (resultBytes + static_cast<int64_t>(file.size()) + 2 > ctx.outputByteCap) {
        resultsCut = true;
        console::WriteTextLine(*ctx.results,
                               console::ToCp437("... ce qui est écrit après les " + megabytes +
                                                " de ce fichier n'y est pas gardé"));
      } else {
        console::WriteTextLine(*ctx.results, file);
        resultBytes += static_cast<int64_t>(file.size()) + 2;
        ++resultLines;
      }
    }
    ShowOnScreen(true);
    if (ctx.trace && traced) {
      const std::u32string_view part = std::u32string_view(line).substr(std::min(partStart, line.size()));
      TraceWrite(*ctx.trace, LineOf(pc), partStart == 0 ? file : ToFileText(part));
    }
    line.clear();
    lineShown = partStart = 0;
  }

  // A variable without a value; the result of a function checked at its
  // end says that the function gave none.
  __attribute__((noinline, cold)) void UnsetFault(const Insn* pc, int name) {
    Fail(prog.names[name].result ? Fault::kNoResult : Fault::kUnset, pc);
    fault.name = name;
  }

  __attribute__((noinline, cold)) void IndexFault(const Insn* pc, const Array& a, int dim, int64_t value) {
    Fail(Fault::kIndex, pc);
    fault.name = pc->d;
    fault.dim = dim;
    fault.integer = value;
    fault.low = a.low[dim];
    fault.high = a.low[dim] + a.count[dim] - 1;
  }

  __attribute__((noinline, cold)) void UnsetCellFault(const Insn* pc, int indices, int64_t i, int64_t j) {
    Fail(Fault::kUnsetCell, pc);
    fault.name = pc->d;
    fault.indices = indices;
    fault.index[0] = i;
    fault.index[1] = j;
  }

  // SOUSCHAINE, GAUCHE, DROITE given a position before 1 (which 0) or a
  // negative length (which 1).
  __attribute__((noinline, cold)) void TextArgumentFault(const Insn* pc, int which, int64_t value) {
    Fail(Fault::kTextArgument, pc);
    fault.name = pc->d;
    fault.dim = which;
    fault.integer = value;
  }

  // ENTIER(s), REEL(s): the number the text writes, as LIRE would read it.
  __attribute__((noinline)) bool TextToNumber(const Insn* pc, const Str& s, Slot& out) {
    const bool integer = pc->op == kS2I;
    const InputValue v =
        ParseInput(integer ? VType::kInt : VType::kReal, std::u32string_view(s.text.data(), s.text.size()));
    if (!v.ok) {
      TextFault(pc, Fault::kNotANumber, s.text);
      fault.integer = integer ? 0 : 1;
      return false;
    }
    out = v.value;
    return true;
  }

  __attribute__((noinline, cold)) void TextFault(const Insn* pc, Fault kind, const Text& text) {
    Fail(kind, pc);
    fault.name = pc->d;
    fault.text.assign(text.begin(), text.end());
  }

  __attribute__((noinline, cold)) void StringIndexFault(const Insn* pc, int64_t index, size_t length) {
    Fail(Fault::kStringIndex, pc);
    fault.name = pc->d;
    fault.integer = index;
    fault.high = static_cast<int64_t>(length);
  }

  // The stack and the frames in their memory, the algorithm's frame first;
  // false when the memory could not be had or is too small for it.
  bool LayOut(const Region& stackMem, const Region& frameMem, TraceWriter& silent) {
    if (!stackMem.data || !frameMem.data || stackMem.bytes < prog.modules[0].slots * sizeof(Slot)) {
      Fail(Fault::kMemory, prog.code.data());
      fault.integer = 1;
      return false;
    }
    stackEnd = reinterpret_cast<Slot*>(stackMem.data.get()) + stackMem.bytes / sizeof(Slot);
    frames = reinterpret_cast<Frame*>(frameMem.data.get());
    framesEnd = frames + std::min<size_t>(ctx.maxDepth + 1, frameMem.bytes / sizeof(Frame));
    code = prog.code.data();
    mods = prog.modules.data();
    plainCode = prog.plain.data();
    plainEnd = plainCode + prog.plain.size();
    // A traced program run without a trace file (it could not be created)
    // traces into nothing.
    trace = ctx.trace ? ctx.trace : &silent;
    reserve = ctx.stepLimit;
    const ModuleCode& main = mods[0];
    globals = reinterpret_cast<Slot*>(stackMem.data.get());
    // An algorithm without variables has no initial values to copy (and
    // memcpy may not be given the null pointer of an empty vector).
    if (main.slots > 0) std::memcpy(globals, main.init.data(), main.slots * sizeof(Slot));
    fp = frames;
    *fp = Frame{&main, nullptr, globals, 0};
    if (trace->values) ValuesStart(*trace->values, prog, globals);
    return true;
  }

  // The algorithm's own CHAINE and TABLEAU variables and the first chunk of
  // the step budget; false when the run stops there (the fault says why).
  bool EnterMain(const Insn* pc, int64_t& budget) {
    int64_t memory;
    if (!EnterOwned(mods[0], globals, memory)) {
      Fail(Fault::kMemory, pc);
      fault.integer = memory;
      return false;
    }
    budget = Refill(-1, pc) + 1;
    return budget > 0;
  }

  // What the run came to, once the loop has stopped; the frames still open
  // are released.
  RunOutcome Finish(const Stop& stop) {
    RunOutcome outcome;
    if (!stop.halted) outcome.fault = fault;
    // A line begun by ECRIRE and cut short by an error is not lost, nor one
    // left open by ECRIRE at the end.
    if (!line.empty()) EmitLine(stop.pc, partStart < line.size());
    for (Frame* f = fp; f >= frames; --f)
      if (f->mod->owns) ReleaseOwned(*f->mod, f->base);
    outcome.steps = ctx.stepLimit - reserve - std::max<int64_t>(stop.budget, 0);
    return outcome;
  }
};

// The cell offset of index i in dimension dim, or false when out of bounds.
// Unsigned arithmetic: any index below the low bound wraps above the count.
inline bool CellOffset(const Array& a, int dim, int64_t i, uint64_t& k) {
  k = static_cast<uint64_t>(i) - static_cast<uint64_t>(a.low[dim]);
  return k < static_cast<uint64_t>(a.count[dim]);
}

inline bool IntFits(int64_t r) { return r != kUnsetInt; }

// A call copies a few slots: short counts by predicted branches (a jump
// table costs an indirect jump a call), long ones by the library.
inline void CopySlots(Slot* to, const Slot* from, int n) {
  if (__builtin_expect(n <= 3, 1)) {
    if (n > 0) to[0] = from[0];
    if (n > 1) to[1] = from[1];
    if (n > 2) to[2] = from[2];
    return;
  }
  std::memcpy(to, from, static_cast<size_t>(n) * sizeof(Slot));
}

// to = from; false, the fault set, when the memory could not be had. A text
// that already has the room (a temporary used again in a loop) is copied
// without a call out of the loop.
__attribute__((always_inline)) inline bool CopyText(Machine& m, const Insn* pc, Text& to, const Text& from) {
  if (__builtin_expect(to.capacity() >= from.size(), 1)) {
    to = from;
    return true;
  }
  return m.Grow(pc, [&to, &from] { to = from; });
}

// to = left + right, where to may be either of them.
__attribute__((always_inline)) inline void JoinText(Text& to, const Text& left, const Text& right) {
  if (&to == &left) {
    to.append(right);
  } else if (&to == &right) {
    to.insert(0, left);
  } else {
    to.assign(left);
    to.append(right);
  }
}

// The ENTIER nearest below 2^63 in magnitude that a double can reach.
inline bool RealFitsInt(double f) { return f > -9223372036854775808.0 && f < 9223372036854775808.0; }

// The offset k of the cell R[c] of a one-dimension array; false, the fault
// set, when the index is out of bounds.
__attribute__((always_inline)) inline bool Cell1(Machine& m, const Insn* pc, const Slot* R, const Array& arr,
                                                 uint64_t& k) {
  if (__builtin_expect(!CellOffset(arr, 0, R[pc->c].i, k), 0)) {
    m.IndexFault(pc, arr, 0, R[pc->c].i);
    return false;
  }
  return true;
}

// The same for the cell R[c], R[e] of a two-dimension array, stored row by row.
__attribute__((always_inline)) inline bool Cell2(Machine& m, const Insn* pc, const Slot* R, const Array& arr,
                                                 uint64_t& k) {
  uint64_t k0, k1;
  if (__builtin_expect(!CellOffset(arr, 0, R[pc->c].i, k0), 0)) {
    m.IndexFault(pc, arr, 0, R[pc->c].i);
    return false;
  }
  if (__builtin_expect(!CellOffset(arr, 1, R[pc->e].i, k1), 0)) {
    m.IndexFault(pc, arr, 1, R[pc->e].i);
    return false;
  }
  k = k0 * static_cast<uint64_t>(arr.count[1]) + k1;
  return true;
}

// The dispatch loop, from pc in the algorithm's frame with the budget given.
// pc, R, the budget and the top frame are the hot state: locals, so that
// they stay in registers (a call and its return do not wait on memory for
// the frame); m.fp is brought up to date where the machine reads it.
Stop Execute(Machine& m, const Insn* pc, int64_t budget) {
  const Program& prog = m.prog;
  Slot* R = m.globals;
  Frame* fp = m.fp;

  static const void* const kLabels[] = {
#define INTERP_OP_LABEL(name) &&L_##name,
      INTERP_OPS(INTERP_OP_LABEL)
#undef INTERP_OP_LABEL
  };

#define DISPATCH() goto* kLabels[pc->op]
#define NEXT()   \
  do {           \
    ++pc;        \
    DISPATCH();  \
  } while (0)
  // Jump targets are relative to the jumping instruction.
#define JUMP(offset)        \
  do {                      \
    pc += (offset);         \
    DISPATCH();             \
  } while (0)
#define FAIL(kind)         \
  do {                     \
    m.Fail((kind), pc);    \
    goto stopped;          \
  } while (0)
  // Every backward jump and call pays for the statements it repeats and
  // looks at the interrupt flag: one statement may be long (a copy of a
  // large CHAINE or TABLEAU), so waiting for the end of a chunk could be
  // seconds.
#define CHARGE(w)                                               \
  do {                                                          \
    budget -= (w);                                              \
    if (__builtin_expect((budget < 0) | g_interrupt, 0)) {      \
      budget = m.Refill(budget, pc);                            \
      if (budget < 0) goto stopped;                             \
    }                                                           \
  } while (0)
  // From a trace instruction (or the T form of one) to what follows it in
  // the plain copy.
#define GO_PLAIN()                                                     \
  do {                                                                 \
    if (m.ctx.plainTurns) {                                            \
      pc = m.plainCode + prog.toPlain[static_cast<size_t>(pc - m.code) + 1]; \
      DISPATCH();                                                      \
    }                                                                  \
    NEXT();                                                            \
  } while (0)
#define UNSET_NAME(nameIndex)      \
  do {                             \
    m.UnsetFault(pc, (nameIndex)); \
    goto stopped;                  \
  } while (0)

  DISPATCH();

L_kHalt:
  m.fp = fp;
  return Stop{pc, budget, true};

L_kMov:
  R[pc->a] = R[pc->b];
  NEXT();
L_kMovT:
  R[pc->a] = R[pc->b];
  goto L_kTSet;
L_kSMov: {
  Str* to = S(R[pc->a]);
  const Str* from = S(R[pc->b]);
  if (to != from && !CopyText(m, pc, to->text, from->text)) goto stopped;
  to->set = true;
  NEXT();
}
L_kChkI:
  if (__builtin_expect(R[pc->a].i == kUnsetInt, 0)) UNSET_NAME(pc->d);
  NEXT();
L_kChkR:
  if (__builtin_expect(R[pc->a].r != R[pc->a].r, 0)) UNSET_NAME(pc->d);
  NEXT();
L_kChkS:
  if (__builtin_expect(!S(R[pc->a])->set, 0)) UNSET_NAME(pc->d);
  NEXT();
L_kGetG:
  R[pc->a] = m.globals[pc->d];
  NEXT();
L_kGetGI: {
  const Slot v = m.globals[pc->d];
  if (__builtin_expect(v.i == kUnsetInt, 0)) UNSET_NAME(pc->e);
  R[pc->a] = v;
  NEXT();
}
L_kGetGR: {
  const Slot v = m.globals[pc->d];
  if (__builtin_expect(v.r != v.r, 0)) UNSET_NAME(pc->e);
  R[pc->a] = v;
  NEXT();
}
L_kSetG:
  m.globals[pc->d] = R[pc->a];
  NEXT();
L_kRef:
  R[pc->a].p = &R[pc->b];
  NEXT();
L_kRefG:
  R[pc->a].p = &m.globals[pc->d];
  NEXT();
L_kLdr:
  R[pc->a] = *static_cast<Slot*>(R[pc->b].p);
  NEXT();
L_kLdrI: {
  const Slot v = *static_cast<Slot*>(R[pc->b].p);
  if (__builtin_expect(v.i == kUnsetInt, 0)) UNSET_NAME(pc->d);
  R[pc->a] = v;
  NEXT();
}
L_kLdrR: {
  const Slot v = *static_cast<Slot*>(R[pc->b].p);
  if (__builtin_expect(v.r != v.r, 0)) UNSET_NAME(pc->d);
  R[pc->a] = v;
  NEXT();
}
L_kStr:
  *static_cast<Slot*>(R[pc->b].p) = R[pc->a];
  NEXT();

  // a = b op c on ENTIER (or b op the constant in e), stopped when it leaves
  // the range; the T form then traces a as kTSet does.
#define INT_ARITHMETIC(overflows, right)                                               \
  do {                                                                                 \
    int64_t r;                                                                         \
    if (__builtin_expect(overflows(R[pc->b].i, (right), &r) || !IntFits(r), 0))        \
      FAIL(Fault::kOverflow);                                                          \
    R[pc->a].i = r;                                                                    \
  } while (0)
L_kAdd:
  INT_ARITHMETIC(__builtin_add_overflow, R[pc->c].i);
  NEXT();
L_kAddT:
  INT_ARITHMETIC(__builtin_add_overflow, R[pc->c].i);
  goto L_kTSet;
L_kSub:
  INT_ARITHMETIC(__builtin_sub_overflow, R[pc->c].i);
  NEXT();
L_kSubT:
  INT_ARITHMETIC(__builtin_sub_overflow, R[pc->c].i);
  goto L_kTSet;
L_kMul:
  INT_ARITHMETIC(__builtin_mul_overflow, R[pc->c].i);
  NEXT();
L_kMulT:
  INT_ARITHMETIC(__builtin_mul_overflow, R[pc->c].i);
  goto L_kTSet;
L_kAddK:
  INT_ARITHMETIC(__builtin_add_overflow, int64_t{pc->e});
  NEXT();
L_kAddKT:
  INT_ARITHMETIC(__builtin_add_overflow, int64_t{pc->e});
  goto L_kTSet;
L_kMulK:
  INT_ARITHMETIC(__builtin_mul_overflow, int64_t{pc->e});
  NEXT();
L_kMulKT:
  INT_ARITHMETIC(__builtin_mul_overflow, int64_t{pc->e});
  goto L_kTSet;
#undef INT_ARITHMETIC
L_kIDiv: {
  const int64_t divisor = R[pc->c].i;
  if (__builtin_expect(divisor == 0, 0)) FAIL(Fault::kDivisionByZero);
  R[pc->a].i = R[pc->b].i / divisor;
  NEXT();
}
L_kIMod: {
  const int64_t divisor = R[pc->c].i;
  if (__builtin_expect(divisor == 0, 0)) FAIL(Fault::kDivisionByZero);
  R[pc->a].i = R[pc->b].i % divisor;
  NEXT();
}
L_kIModK:
  R[pc->a].i = ConstantRemainder(prog.divisors[pc->d], R[pc->b].i);
  NEXT();
L_kNeg:
  R[pc->a].i = -R[pc->b].i;
  NEXT();

#define REAL_RESULT(expr)                                              \
  do {                                                                 \
    const double r_ = (expr);                                          \
    if (__builtin_expect(!__builtin_isfinite(r_), 0)) FAIL(Fault::kRealRange); \
    R[pc->a].r = r_;                                                   \
    NEXT();                                                            \
  } while (0)

L_kRAdd:
  REAL_RESULT(R[pc->b].r + R[pc->c].r);
L_kRSub:
  REAL_RESULT(R[pc->b].r - R[pc->c].r);
L_kRMul:
  REAL_RESULT(R[pc->b].r * R[pc->c].r);
L_kRDiv:
  if (__builtin_expect(R[pc->c].r == 0, 0)) FAIL(Fault::kDivisionByZero);
  REAL_RESULT(R[pc->b].r / R[pc->c].r);
L_kIPow: {
  // By squaring, each product checked: 3 ^ 50 overflows, (-1) ^ n does not.
  int64_t base = R[pc->b].i, exponent = R[pc->c].i, r = 1;
  if (__builtin_expect(exponent < 0, 0)) {
    m.Fail(Fault::kNegativeExponent, pc);
    m.fault.integer = exponent;
    goto stopped;
  }
  while (exponent > 0) {
    if ((exponent & 1) && (__builtin_mul_overflow(r, base, &r) || !IntFits(r))) FAIL(Fault::kOverflow);
    exponent >>= 1;
    if (exponent > 0 && (__builtin_mul_overflow(base, base, &base) || !IntFits(base))) FAIL(Fault::kOverflow);
  }
  R[pc->a].i = r;
  NEXT();
}
L_kRPow:
  REAL_RESULT(std::pow(R[pc->b].r, R[pc->c].r));
L_kRNeg:
  R[pc->a].r = -R[pc->b].r;
  NEXT();
L_kI2R:
  R[pc->a].r = static_cast<double>(R[pc->b].i);
  NEXT();

#define COMPARE(field, op)                              \
  R[pc->a].i = R[pc->b].field op R[pc->c].field;        \
  NEXT();
L_kEq:
  COMPARE(i, ==)
L_kNe:
  COMPARE(i, !=)
L_kLt:
  COMPARE(i, <)
L_kLe:
  COMPARE(i, <=)
L_kGt:
  COMPARE(i, >)
L_kGe:
  COMPARE(i, >=)
L_kREq:
  COMPARE(r, ==)
L_kRNe:
  COMPARE(r, !=)
L_kRLt:
  COMPARE(r, <)
L_kRLe:
  COMPARE(r, <=)
L_kRGt:
  COMPARE(r, >)
L_kRGe:
  COMPARE(r, >=)
#undef COMPARE

#define SCOMPARE(op)                                                           \
  R[pc->a].i = S(R[pc->b])->text.compare(S(R[pc->c])->text) op 0;              \
  NEXT();
L_kSEq:
  SCOMPARE(==)
L_kSNe:
  SCOMPARE(!=)
L_kSLt:
  SCOMPARE(<)
L_kSLe:
  SCOMPARE(<=)
L_kSGt:
  SCOMPARE(>)
L_kSGe:
  SCOMPARE(>=)
#undef SCOMPARE

L_kNot:
  R[pc->a].i = !R[pc->b].i;
  NEXT();

L_kJmp:
  JUMP(pc->d);
L_kJmpB:
  CHARGE(pc->e);
  JUMP(pc->d);
L_kJt:
  if (R[pc->a].i) JUMP(pc->d);
  NEXT();
L_kJf:
  if (!R[pc->a].i) JUMP(pc->d);
  NEXT();
L_kJtB:
  if (R[pc->a].i) {
    CHARGE(pc->e);
    JUMP(pc->d);
  }
  NEXT();
L_kJfB:
  if (!R[pc->a].i) {
    CHARGE(pc->e);
    JUMP(pc->d);
  }
  NEXT();

#define CJUMP(field, op)                           \
  if (R[pc->b].field op R[pc->c].field) JUMP(pc->d); \
  NEXT();
#define CJUMPB(field, op)                          \
  if (R[pc->b].field op R[pc->c].field) {          \
    CHARGE(pc->e);                                 \
    JUMP(pc->d);                                   \
  }                                                \
  NEXT();
L_kJEq:
  CJUMP(i, ==)
L_kJNe:
  CJUMP(i, !=)
L_kJLt:
  CJUMP(i, <)
L_kJLe:
  CJUMP(i, <=)
L_kJGt:
  CJUMP(i, >)
L_kJGe:
  CJUMP(i, >=)
L_kJEqB:
  CJUMPB(i, ==)
L_kJNeB:
  CJUMPB(i, !=)
L_kJLtB:
  CJUMPB(i, <)
L_kJLeB:
  CJUMPB(i, <=)
L_kJGtB:
  CJUMPB(i, >)
L_kJGeB:
  CJUMPB(i, >=)
L_kJREq:
  CJUMP(r, ==)
L_kJRNe:
  CJUMP(r, !=)
L_kJRLt:
  CJUMP(r, <)
L_kJRLe:
  CJUMP(r, <=)
L_kJRGt:
  CJUMP(r, >)
L_kJRGe:
  CJUMP(r, >=)
L_kJREqB:
  CJUMPB(r, ==)
L_kJRNeB:
  CJUMPB(r, !=)
L_kJRLtB:
  CJUMPB(r, <)
L_kJRLeB:
  CJUMPB(r, <=)
L_kJRGtB:
  CJUMPB(r, >)
L_kJRGeB:
  CJUMPB(r, >=)
  // Against the constant in c.
#define CJUMPK(op)                                                    \
  if (R[pc->b].i op int64_t{static_cast<int16_t>(pc->c)}) JUMP(pc->d); \
  NEXT();
#define CJUMPKB(op)                                               \
  if (R[pc->b].i op int64_t{static_cast<int16_t>(pc->c)}) {       \
    CHARGE(pc->e);                                                \
    JUMP(pc->d);                                                  \
  }                                                               \
  NEXT();
L_kJEqK:
  CJUMPK(==)
L_kJNeK:
  CJUMPK(!=)
L_kJLtK:
  CJUMPK(<)
L_kJLeK:
  CJUMPK(<=)
L_kJGtK:
  CJUMPK(>)
L_kJGeK:
  CJUMPK(>=)
L_kJEqKB:
  CJUMPKB(==)
L_kJNeKB:
  CJUMPKB(!=)
L_kJLtKB:
  CJUMPKB(<)
L_kJLeKB:
  CJUMPKB(<=)
L_kJGtKB:
  CJUMPKB(>)
L_kJGeKB:
  CJUMPKB(>=)
#undef CJUMP
#undef CJUMPB
#undef CJUMPK
#undef CJUMPKB

  // The loop variable keeps the last value it took: the next one is
  // computed without overflow and the loop ends when it passes the bound.
L_kForUp: {
  int64_t next;
  if (!__builtin_add_overflow(R[pc->a].i, R[pc->c].i, &next) && next <= R[pc->b].i) {
    R[pc->a].i = next;
    CHARGE(pc->e);
    JUMP(pc->d);
  }
  NEXT();
}
L_kForInc:
  // Below the limit, one more cannot overflow.
  if (R[pc->a].i < R[pc->b].i) {
    ++R[pc->a].i;
    CHARGE(pc->e);
    JUMP(pc->d);
  }
  NEXT();
L_kForIncT:
  if (R[pc->a].i < R[pc->b].i) {
    ++R[pc->a].i;
    CHARGE(pc->e);
    // The body starts with the turn's iteration mark, done here as
    // L_kTIter does it, then the variable's line, which L_kTSet does.
    pc += pc->d;
    if (TraceWriter& t = *m.trace; !t.cut) {
      if (!t.muted) {
        TraceIteration(t, prog.loops[pc->d]);
      } else if (m.PlainReady(pc->d)) {
        // The rest of the silent turns, in the plain copy: its step
        // takes the variable's value from its slot.
        m.EnterPlain(pc->d, R);
        ++pc;
        GO_PLAIN();
      }
    }
    ++pc;
    goto L_kTSet;
  }
  NEXT();
L_kForDown: {
  int64_t next;
  if (!__builtin_add_overflow(R[pc->a].i, R[pc->c].i, &next) && next >= R[pc->b].i && IntFits(next)) {
    R[pc->a].i = next;
    CHARGE(pc->e);
    JUMP(pc->d);
  }
  NEXT();
}

L_kSCat: {
  Str* to = S(R[pc->a]);
  const Str* left = S(R[pc->b]);
  const Str* right = S(R[pc->c]);
  if (left->text.size() + right->text.size() > kMaxStringLength) FAIL(Fault::kLongString);
  if (__builtin_expect(to->text.capacity() >= left->text.size() + right->text.size(), 1))
    JoinText(to->text, left->text, right->text);
  else if (!m.Grow(pc, [to, left, right] { JoinText(to->text, left->text, right->text); }))
    goto stopped;
  to->set = true;
  NEXT();
}
L_kC2S: {
  Str* to = S(R[pc->a]);
  to->text.assign(1, static_cast<char32_t>(R[pc->b].i));
  to->set = true;
  NEXT();
}
L_kV2S: {
  Str* to = S(R[pc->a]);
  to->text.clear();
  const VType type = static_cast<VType>(pc->d);
  const Slot v = R[pc->b];
  if (!m.Grow(pc, [to, type, v] { AppendValue(to->text, type, v); })) goto stopped;
  to->set = true;
  NEXT();
}
L_kSLen:
  R[pc->a].i = static_cast<int64_t>(S(R[pc->b])->text.size());
  NEXT();
L_kSCase: {
  Str* to = S(R[pc->a]);
  const Str* from = S(R[pc->b]);
  const bool upper = pc->c != 0;
  if (!m.Grow(pc, [to, from, upper] {
        Text out(from->text);
        for (char32_t& c : out) c = upper ? lang::UpperLatin(c) : lang::LowerLatin(c);
        to->text = std::move(out);
      }))
    goto stopped;
  to->set = true;
  NEXT();
}
L_kCCase:
  R[pc->a].i = pc->c ? lang::UpperLatin(static_cast<char32_t>(R[pc->b].i)) : lang::LowerLatin(static_cast<char32_t>(R[pc->b].i));
  NEXT();
L_kSSub:
L_kSLeft:
L_kSRight: {
  Str* to = S(R[pc->a]);
  const Str* from = S(R[pc->b]);
  const int64_t size = static_cast<int64_t>(from->text.size());
  int64_t start = 1, count = R[pc->c].i;
  if (pc->op == kSSub) {
    start = R[pc->c].i;
    count = R[pc->e].i;
    if (__builtin_expect(start < 1, 0)) {
      m.TextArgumentFault(pc, 0, start);
      goto stopped;
    }
  }
  if (__builtin_expect(count < 0, 0)) {
    m.TextArgumentFault(pc, 1, count);
    goto stopped;
  }
  if (pc->op == kSRight) start = size - std::min(count, size) + 1;
  const int64_t first = std::min(start - 1, size);
  const int64_t n = std::min(count, size - first);
  if (!m.Grow(pc, [to, from, first, n] { to->text = Text(from->text, static_cast<size_t>(first), static_cast<size_t>(n)); }))
    goto stopped;
  to->set = true;
  NEXT();
}
L_kSFind: {
  const Text& in = S(R[pc->b])->text;
  const Text& what = S(R[pc->c])->text;
  const size_t at = what.empty() ? Text::npos : in.find(what);
  R[pc->a].i = at == Text::npos ? 0 : static_cast<int64_t>(at) + 1;
  NEXT();
}
L_kSOrd: {
  const Str* s = S(R[pc->b]);
  if (__builtin_expect(s->text.size() != 1, 0)) {
    m.TextFault(pc, Fault::kOrdLength, s->text);
    goto stopped;
  }
  R[pc->a].i = s->text[0];
  NEXT();
}
L_kS2I:
L_kS2R:
  if (!m.TextToNumber(pc, *S(R[pc->b]), R[pc->a])) goto stopped;
  NEXT();
L_kIMin:
  R[pc->a].i = std::min(R[pc->b].i, R[pc->c].i);
  NEXT();
L_kIMax:
  R[pc->a].i = std::max(R[pc->b].i, R[pc->c].i);
  NEXT();
L_kRMin:
  R[pc->a].r = R[pc->c].r < R[pc->b].r ? R[pc->c].r : R[pc->b].r;
  NEXT();
L_kRMax:
  R[pc->a].r = R[pc->c].r > R[pc->b].r ? R[pc->c].r : R[pc->b].r;
  NEXT();
L_kRand:
  R[pc->a].r = static_cast<double>(NextRandom(m.ctx.random) >> 11) * 0x1p-53;
  NEXT();
L_kRandBelow:
L_kRandIn: {
  const int64_t low = pc->op == kRandIn ? R[pc->b].i : 0;
  const int64_t high = pc->op == kRandIn ? R[pc->c].i : R[pc->b].i - 1;
  if (__builtin_expect(high < low, 0)) {
    m.Fail(Fault::kRandomRange, pc);
    m.fault.name = pc->d;
    m.fault.low = pc->op == kRandIn ? low : R[pc->b].i;
    m.fault.high = high;
    m.fault.dim = pc->op == kRandIn ? 2 : 1;
    goto stopped;
  }
  // The span as an unsigned number: ALEATOIRE over the whole ENTIER range fits.
  const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  const uint64_t draw = NextRandom(m.ctx.random);
  R[pc->a].i = static_cast<int64_t>(static_cast<uint64_t>(low) + (span ? draw % span : draw));
  NEXT();
}
L_kSIdx: {
  const Str* s = S(R[pc->b]);
  const int64_t k = R[pc->c].i;
  if (__builtin_expect(k < 1 || static_cast<uint64_t>(k) > s->text.size(), 0)) {
    m.StringIndexFault(pc, k, s->text.size());
    goto stopped;
  }
  R[pc->a].i = s->text[k - 1];
  NEXT();
}
L_kSSet: {
  Str* s = S(R[pc->b]);
  const int64_t k = R[pc->c].i;
  if (__builtin_expect(k < 1 || static_cast<uint64_t>(k) > s->text.size(), 0)) {
    m.StringIndexFault(pc, k, s->text.size());
    goto stopped;
  }
  s->text[k - 1] = static_cast<char32_t>(R[pc->a].i);
  NEXT();
}

L_kIAbs: {
  const int64_t v = R[pc->b].i;
  R[pc->a].i = v < 0 ? -v : v;
  NEXT();
}
L_kRAbs:
  R[pc->a].r = std::fabs(R[pc->b].r);
  NEXT();
L_kSqrt: {
  const double v = R[pc->b].r;
  if (v < 0) {
    m.Fail(Fault::kNegativeRoot, pc);
    m.fault.real = v;
    goto stopped;
  }
  R[pc->a].r = std::sqrt(v);
  NEXT();
}
L_kR2W: {
  const double v = R[pc->b].r;
  if (__builtin_expect(v != std::floor(v) || !RealFitsInt(v), 0)) {
    m.Fail(Fault::kNotWhole, pc);
    m.fault.real = v;
    goto stopped;
  }
  R[pc->a].i = static_cast<int64_t>(v);
  NEXT();
}
L_kChkStep:
  if (__builtin_expect(R[pc->a].i == 0, 0)) FAIL(Fault::kZeroStep);
  NEXT();
L_kForBound:
L_kCeil:
L_kEnt:
L_kRound: {
  const double v = R[pc->b].r;
  const bool down = pc->op == kEnt || (pc->op == kForBound && R[pc->c].i > 0);
  const double f = down ? std::floor(v) : pc->op == kRound ? std::round(v) : std::ceil(v);
  if (!RealFitsInt(f)) {
    m.Fail(Fault::kConversion, pc);
    m.fault.real = v;
    m.fault.integer = pc->op == kRound ? 1 : 0;
    goto stopped;
  }
  R[pc->a].i = static_cast<int64_t>(f);
  NEXT();
}
L_kChr: {
  const int64_t v = R[pc->b].i;
  if (v < 0 || v > static_cast<int64_t>(kMaxCodePoint) || (v >= 0xD800 && v <= 0xDFFF)) {
    m.Fail(Fault::kCharCode, pc);
    m.fault.integer = v;
    goto stopped;
  }
  R[pc->a].i = v;
  NEXT();
}

L_kALdI: {
  const Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  const Slot v = arr.slots[k];
  if (__builtin_expect(v.i == kUnsetInt, 0)) {
    m.UnsetCellFault(pc, 1, R[pc->c].i, 0);
    goto stopped;
  }
  R[pc->a] = v;
  NEXT();
}
  // t[j + 1], t[i - 1]: the index and its constant in one instruction.
#define LOAD_OFFSET_CELL(unset)                                                              \
  do {                                                                                       \
    const Array& arr = *A(R[pc->b]);                                                         \
    int64_t index;                                                                           \
    if (__builtin_expect(__builtin_add_overflow(R[pc->c].i, int64_t{pc->e}, &index) || !IntFits(index), 0)) \
      FAIL(Fault::kOverflow);                                                                \
    uint64_t k;                                                                              \
    if (__builtin_expect(!CellOffset(arr, 0, index, k), 0)) {                                \
      m.IndexFault(pc, arr, 0, index);                                                       \
      goto stopped;                                                                          \
    }                                                                                        \
    const Slot v = arr.slots[k];                                                             \
    if (__builtin_expect(unset, 0)) {                                                        \
      m.UnsetCellFault(pc, 1, index, 0);                                                     \
      goto stopped;                                                                          \
    }                                                                                        \
    R[pc->a] = v;                                                                            \
  } while (0)
L_kALdIK:
  LOAD_OFFSET_CELL(v.i == kUnsetInt);
  NEXT();
L_kALdRK:
  LOAD_OFFSET_CELL(v.r != v.r);
  NEXT();
#undef LOAD_OFFSET_CELL
L_kAStK: {
  Array& arr = *A(R[pc->b]);
  int64_t index;
  if (__builtin_expect(__builtin_add_overflow(R[pc->c].i, int64_t{pc->e}, &index) || !IntFits(index), 0))
    FAIL(Fault::kOverflow);
  uint64_t k;
  if (__builtin_expect(!CellOffset(arr, 0, index, k), 0)) {
    m.IndexFault(pc, arr, 0, index);
    goto stopped;
  }
  arr.slots[k] = R[pc->a];
  NEXT();
}
L_kALdR: {
  const Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  const Slot v = arr.slots[k];
  if (__builtin_expect(v.r != v.r, 0)) {
    m.UnsetCellFault(pc, 1, R[pc->c].i, 0);
    goto stopped;
  }
  R[pc->a] = v;
  NEXT();
}
L_kALdS: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  if (!arr.strs[k].set) {
    m.UnsetCellFault(pc, 1, R[pc->c].i, 0);
    goto stopped;
  }
  R[pc->a].p = &arr.strs[k];
  NEXT();
}
L_kALd2I: {
  const Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  const Slot v = arr.slots[k];
  if (__builtin_expect(v.i == kUnsetInt, 0)) {
    m.UnsetCellFault(pc, 2, R[pc->c].i, R[pc->e].i);
    goto stopped;
  }
  R[pc->a] = v;
  NEXT();
}
L_kALd2R: {
  const Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  const Slot v = arr.slots[k];
  if (__builtin_expect(v.r != v.r, 0)) {
    m.UnsetCellFault(pc, 2, R[pc->c].i, R[pc->e].i);
    goto stopped;
  }
  R[pc->a] = v;
  NEXT();
}
L_kALd2S: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  if (!arr.strs[k].set) {
    m.UnsetCellFault(pc, 2, R[pc->c].i, R[pc->e].i);
    goto stopped;
  }
  R[pc->a].p = &arr.strs[k];
  NEXT();
}
L_kASt: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  arr.slots[k] = R[pc->a];
  NEXT();
}
L_kASt2: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  arr.slots[k] = R[pc->a];
  NEXT();
}
L_kAStS: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  Str& cell = arr.strs[k];
  const Str* from = S(R[pc->a]);
  if (&cell != from && !CopyText(m, pc, cell.text, from->text)) goto stopped;
  cell.set = true;
  NEXT();
}
L_kASt2S: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  Str& cell = arr.strs[k];
  const Str* from = S(R[pc->a]);
  if (&cell != from && !CopyText(m, pc, cell.text, from->text)) goto stopped;
  cell.set = true;
  NEXT();
}
L_kARef: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell1(m, pc, R, arr, k)) goto stopped;
  R[pc->a].p = arr.strs ? static_cast<void*>(&arr.strs[k]) : static_cast<void*>(&arr.slots[k]);
  NEXT();
}
L_kARef2: {
  Array& arr = *A(R[pc->b]);
  uint64_t k;
  if (!Cell2(m, pc, R, arr, k)) goto stopped;
  R[pc->a].p = arr.strs ? static_cast<void*>(&arr.strs[k]) : static_cast<void*>(&arr.slots[k]);
  NEXT();
}
L_kACopy: {
  Array* to = A(R[pc->a]);
  const Array* from = A(R[pc->b]);
  if (!m.Grow(pc, [to, from] { AssignArray(*to, *from); })) goto stopped;
  NEXT();
}

L_kAClone: {
  Array* to = A(R[pc->a]);
  const Array* from = A(R[pc->b]);
  Array* fresh = nullptr;
  if (!m.Grow(pc, [&fresh, from] { fresh = CopyArray(*from); })) goto stopped;
  if (!fresh) {
    m.Fail(Fault::kMemory, pc);
    m.fault.integer = 0;
    goto stopped;
  }
  std::swap(*to, *fresh);
  FreeArray(fresh);
  NEXT();
}

L_kABounds: {
  const Array* a = A(R[pc->a]);
  const BoundsCheck& b = prog.boundsChecks[pc->d];
  for (int d = 0; d < b.dims; ++d) {
    const int64_t high = a->low[d] + a->count[d] - 1;
    if (__builtin_expect(a->dims == b.dims && a->low[d] == b.low[d] && high == b.high[d], 1)) continue;
    m.Fail(Fault::kArrayBounds, pc);
    m.fault.name = b.name;
    m.fault.dim = d;
    m.fault.low = a->low[d];
    m.fault.high = high;
    m.fault.index[0] = b.low[d];
    m.fault.index[1] = b.high[d];
    m.fault.integer = b.module;
    m.fault.indices = b.param;
    goto stopped;
  }
  NEXT();
}

  // b holds the caller's frame size: the callee's frame follows it.
L_kCall:
L_kCallP: {
  const ModuleCode& callee = m.mods[pc->d];
  Slot* const nb = R + pc->b;
  if (__builtin_expect(fp + 1 >= m.framesEnd || nb + callee.slots > m.stackEnd, 0)) FAIL(Fault::kRecursion);
  CopySlots(nb + callee.paramCount, callee.init.data() + callee.paramCount,
            callee.initialized - callee.paramCount);
  CopySlots(nb, R + pc->a, callee.paramCount);
  Frame* const f = ++fp;
  *f = Frame{&callee, pc + 1, nb, pc->c};
  R = nb;
  int64_t memory;
  if (callee.owns && !m.EnterOwned(callee, nb, memory)) {
    m.Fail(Fault::kMemory, pc);
    m.fault.integer = memory;
    goto stopped;
  }
  CHARGE(pc->e);
  pc = pc->op == kCall ? m.code + callee.entry : m.plainCode + callee.plainEntry;
  DISPATCH();
}
  // b is set when the module has slots to release.
L_kRet: {
  Frame* const f = fp;
  Slot* const caller = f[-1].base;
  caller[f->result] = R[pc->a];
  if (pc->b) Machine::ReleaseOwned(*f->mod, R);
  fp = f - 1;
  R = caller;
  pc = f->ret;
  DISPATCH();
}
L_kRetS:
L_kRetV: {
  Frame* const f = fp;
  Slot* const caller = f[-1].base;
  if (pc->op == kRetS) {
    Str* to = S(caller[f->result]);
    if (!CopyText(m, pc, to->text, S(R[pc->a])->text)) goto stopped;
    to->set = true;
  }
  if (pc->b) Machine::ReleaseOwned(*f->mod, R);
  fp = f - 1;
  R = caller;
  pc = f->ret;
  DISPATCH();
}

L_kRead: {
  bool read = false;
  if (!m.Grow(pc, [&m, &read, pc, R] { read = m.Read(pc, R); }) || !read) goto stopped;
  NEXT();
}
L_kWrite: {
  const VType type = static_cast<VType>(pc->d);
  const Slot v = R[pc->a];
  if (!m.Grow(pc, [&m, type, v] { AppendValue(m.line, type, v); })) goto stopped;
  NEXT();
}
L_kWritePart:
  m.EmitPart(pc);
  NEXT();
L_kWriteLn:
  m.EmitLine(pc);
  if (g_interrupt) {
    m.Fail(Fault::kInterrupted, pc);
    m.fault.integer = g_interruptSignal;
    goto stopped;
  }
  NEXT();
L_kError:
  m.Fail(Fault::kStatic, pc);
  m.fault.integer = pc->d;
  goto stopped;

  // Past the trace's cap nothing more is written, and a silent iteration
  // writes nothing but its changes of values: the cheap cases first.
  // Also the tail of kMovT, kAddT...: a and d are the same fields.
L_kTSet: {
  TraceWriter& t = *m.trace;
  if (t.cut) GO_PLAIN();
  if (t.muted && (!t.values || QuickChange(*t.values, pc->d, R[pc->a]))) NEXT();
  TraceAssign(t, prog, m.LineOf(pc), pc->d, R[pc->a]);
  if (t.values) ValuesAssign(*t.values, t, prog, pc->d, R[pc->a], TakeShown(t));
  NEXT();
}
L_kTSetEl: {
  TraceWriter& t = *m.trace;
  if (t.cut) GO_PLAIN();
  // The store before it has checked the indices.
  const Array& arr = *A(R[pc->b]);
  const int64_t index[2] = {R[pc->c].i, pc->e >= 0 ? R[pc->e].i : 0};
  size_t offset = static_cast<size_t>(index[0] - arr.low[0]);
  if (pc->e >= 0) offset = offset * static_cast<size_t>(arr.count[1]) + static_cast<size_t>(index[1] - arr.low[1]);
  if (t.muted && (!t.values || QuickCell(*t.values, pc->d, offset, R[pc->a]))) NEXT();
  TraceAssignCell(t, prog, m.LineOf(pc), pc->d, pc->e >= 0 ? 2 : 1, index, prog.names[pc->d].type, R[pc->a]);
  if (t.values)
    ValuesCell(*t.values, t, prog, pc->d, pc->e >= 0 ? 2 : 1, index, prog.names[pc->d].type, R[pc->a], offset,
               arr.size);
  NEXT();
}
L_kRedim: {
  Array* a = A(R[pc->a]);
  const int64_t last = R[pc->b].i;
  if (__builtin_expect(last < 0, 0)) {
    m.Fail(Fault::kRedimSize, pc);
    m.fault.name = pc->d;
    m.fault.integer = last;
    goto stopped;
  }
  m.fp = fp;
  if (__builtin_expect(m.CellReferenced(*a), 0)) {
    m.Fail(Fault::kRedimReferenced, pc);
    m.fault.name = pc->d;
    goto stopped;
  }
  const int64_t low[2] = {0, 0}, high[2] = {last, 0};
  // Past the cells any budget allows, and before last + 1 could overflow.
  Array* fresh = last >= (int64_t{1} << 40) ? nullptr : NewArray(a->cell, 1, low, high);
  if (!fresh) {
    m.Fail(Fault::kMemory, pc);
    m.fault.integer = 0;
    goto stopped;
  }
  // The variable keeps its Array: the new cells take the place of the old.
  std::swap(*a, *fresh);
  FreeArray(fresh);
  NEXT();
}
L_kTCells:
  if (m.trace->cut) GO_PLAIN();
  TraceArrayCells(*m.trace, prog, m.LineOf(pc), pc->d, A(R[pc->a]));
  if (m.trace->values) ValuesCells(*m.trace->values, *m.trace, prog, pc->d, A(R[pc->a]));
  NEXT();
  // Past the trace's cap nothing the trace instructions do shows: the plain
  // copy runs on from there.
L_kTLoop:
  if (m.trace->cut) GO_PLAIN();
  TraceLoopStart(*m.trace, pc->d);
  NEXT();
L_kTIter: {
  TraceWriter& t = *m.trace;
  if (t.cut) GO_PLAIN();
  if (!t.muted) {
    TraceIteration(t, prog.loops[pc->d]);
    NEXT();
  }
  if (m.PlainReady(pc->d)) {
    m.EnterPlain(pc->d, R);
    GO_PLAIN();
  }
  NEXT();
}
L_kPLoopEnd:
  if (pc->d == m.plainLoop) {
    // Back to the traced code at the loop's end, which says so.
    m.LeavePlain();
    pc = m.code + prog.loops[pc->d].end;
    DISPATCH();
  }
  NEXT();
L_kTLoopEnd:
  if (m.trace->cut) GO_PLAIN();
  TraceLoopEnd(*m.trace, prog.loops[pc->d]);
  if (m.trace->values) ValuesFlush(*m.trace->values, *m.trace, prog);
  NEXT();
L_kTEnter:
  if (m.trace->cut) GO_PLAIN();
  TraceEnter(*m.trace, prog, m.mods[pc->d], R);
  if (m.trace->values) ValuesEnter(*m.trace->values, *m.trace, prog, pc->d, R);
  NEXT();
L_kTLeave:
  if (m.trace->cut) GO_PLAIN();
  TraceLeave(*m.trace, m.mods[pc->d]);
  if (m.trace->values) ValuesLeave(*m.trace->values, *m.trace, prog);
  NEXT();
L_kTResult:
  if (m.trace->cut) GO_PLAIN();
  TraceResult(*m.trace, m.mods[pc->d], m.LineOf(pc), R[pc->a]);
  if (m.trace->values) ValuesResult(*m.trace->values, *m.trace, prog, pc->d, R[pc->a]);
  NEXT();
L_kTCond:
  if (m.trace->cut) GO_PLAIN();
  if (m.trace->muted) NEXT();
  TraceCondition(*m.trace, m.LineOf(pc), static_cast<ConditionText>(pc->d));
  NEXT();

#undef DISPATCH
#undef NEXT
#undef JUMP
#undef FAIL
#undef CHARGE
#undef UNSET_NAME
#undef GO_PLAIN
#undef REAL_RESULT

stopped:
  m.fp = fp;
  m.LeavePlain();
  return Stop{pc, budget, false};
}

// Room for the deepest recursion allowed, in the largest frames, within a
// bound; never less than a small floor.
size_t StackBytes(const Program& prog, const RunContext& ctx) {
  int maxSlots = 1;
  for (const ModuleCode& mod : prog.modules) maxSlots = std::max(maxSlots, mod.slots);
  const size_t wantSlots = std::min<size_t>(static_cast<size_t>(ctx.maxDepth + 2) * maxSlots, size_t{1} << 27);
  return std::max<size_t>(wantSlots, 1u << 17) * sizeof(Slot);
}

}  // namespace

RunOutcome Run(const Program& prog, RunContext& ctx) {
  if (prog.code.empty() || prog.modules.empty()) return RunOutcome{};
  Machine m(prog, ctx);
  Region stackMem(StackBytes(prog, ctx));
  Region frameMem(static_cast<size_t>(ctx.maxDepth + 2) * sizeof(Frame));
  TraceWriter silent;
  if (!m.LayOut(stackMem, frameMem, silent)) {
    RunOutcome outcome;
    outcome.fault = m.fault;
    return outcome;
  }
  const Insn* const entry = m.code + m.mods[0].entry;
  Stop stop{entry, 0, false};
  try {
    if (m.EnterMain(entry, stop.budget)) stop = Execute(m, entry, stop.budget);
  } catch (const std::bad_alloc&) {
    // The one failure no check foresees: the machine itself out of memory.
    // The run stops like any other, on the algorithm's first line.
    RunOutcome outcome;
    outcome.fault.kind = Fault::kMemory;
    outcome.fault.integer = 1;
    outcome.fault.line = prog.modules[0].line;
    if (ctx.trace) TraceFlushOut(*ctx.trace);
    return outcome;
  }
  RunOutcome outcome = m.Finish(stop);
  if (ctx.trace) TraceFlushOut(*ctx.trace);
  return outcome;
}

}  // namespace interp
