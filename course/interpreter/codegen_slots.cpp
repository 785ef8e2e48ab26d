// The generator's output: instructions and jumps, the slots of a frame
// (temporaries, argument blocks, constants) and the names messages give.
#include <algorithm>
#include <cstring>

#include "console/cp437.h"
#include "course/interpreter/codegen_internal.h"

namespace interp::codegen {

// ------------------------------------------------------------ emission

size_t Generator::Emit(Op op, int a, int b, int c, int32_t d, int32_t e) {
  // Operands a, b and c are cut to 16 bits, which is why NewSlot caps the size of a frame; a
  // signed value passed in c wraps, so -1 is stored as 65535.
  Insn i;
  i.op = op;
  i.a = static_cast<uint16_t>(a);
  i.b = static_cast<uint16_t>(b);
  i.c = static_cast<uint16_t>(c);
  i.d = d;
  i.e = e;
  out.code.push_back(i);
  // One entry per instruction keeps lines parallel to code; EmitTraceSet relies on it to compare
  // source lines.
  out.lines.push_back(line);
  return out.code.size() - 1;
}

// Targets are stored relative to the jump.
void Generator::EmitJump(Op op, int a, int b, int c, Label& target, int64_t weight) {
  // A weight above INT32_MAX is clamped rather than wrapped to a negative number.
  const size_t at = Emit(op, a, b, c, 0, static_cast<int32_t>(std::min<int64_t>(weight, INT32_MAX)));
  // An unbound label records the jump, and Bind fills in d later: a jump at 4 bound at 9 gets 5. A
  // bound label lies behind: from 25 to 10, d is -15.
  if (target.pos < 0)
    target.refs.push_back(at);
  else
    out.code[at].d = target.pos - static_cast<int32_t>(at);
}

void Generator::EmitTraceSet(int slot, int name) {
  // Not when a jump lands between the two, nor across lines.
  if (!out.code.empty() && boundAt != out.code.size() && out.lines.back() == line) {
    Insn& last = out.code.back();
    // kHalt stands for "no fused form", and the trace then takes an instruction of its own.
    const Op fused = last.op == kMov    ? kMovT
                     : last.op == kAdd  ? kAddT
                     : last.op == kSub  ? kSubT
                     : last.op == kMul  ? kMulT
                     : last.op == kAddK ? kAddKT
                     : last.op == kMulK ? kMulKT
                                        : kHalt;
    // The last instruction must have written this very slot, since the fused form traces its own
    // destination; d then carries the name.
    if (fused != kHalt && last.a == slot) {
      last.op = fused;
      last.d = name;
      return;
    }
  }
  Emit(kTSet, slot, 0, 0, name);
}

void Generator::Bind(Label& l) {
  // Recorded even when no jump refers to the label yet, because a backward jump may still come to
  // land here.
  boundAt = out.code.size();
  l.pos = static_cast<int32_t>(out.code.size());
  for (size_t at : l.refs) out.code[at].d = l.pos - static_cast<int32_t>(at);
  l.refs.clear();
}

// Generation goes on after the error: the message is stored and kError refers to it by index, at
// the place where the statement would have run.
void Generator::StaticError(const std::string& text) {
  out.errors.push_back(text);
  Emit(kError, 0, 0, 0, static_cast<int32_t>(out.errors.size() - 1));
}

// ------------------------------------------------------------ slots

int Generator::ArrayTemp(int from) {
  Slot none;
  none.p = nullptr;
  ArrayDecl a;
  // Taken straight from NewSlot, not from a pool, so Restore never hands this slot to another
  // temporary.
  a.slot = static_cast<uint16_t>(NewSlot(none));
  a.high[0] = -1;  // no cell until the copy
  mc->ownArrays.push_back(a);
  Emit(kAClone, a.slot, from);
  return a.slot;
}

int Generator::NewSlot(Slot init) {
  // Past the limit, callers get slot 0 and carry on; failed marks the output as unusable, and the
  // first message is kept.
  if (static_cast<int>(mc->init.size()) >= kMaxSlots) {
    if (!failed) message = "l'algorithme est trop grand : un module demande plus de 65535 cases de mémoire";
    failed = true;
    return 0;
  }
  mc->init.push_back(init);
  // Grows with init, so that a slot number indexes both.
  stringTemp.push_back(0);
  return static_cast<int>(mc->init.size() - 1);
}

int Generator::ScalarTemp() {
  // The pool grows only when all its slots are in use: with slots {7, 9} and top 1, 9 is handed
  // out again.
  if (scalars.top == scalars.slots.size()) scalars.slots.push_back(NewSlot(Slot{0}));
  return scalars.slots[scalars.top++];
}

int Generator::StringTemp() {
  if (strings.top == strings.slots.size()) {
    Slot none;
    none.p = nullptr;
    const int s = NewSlot(none);
    // After a failure s is 0, which may be a variable's slot, so it must not be registered as a
    // temporary.
    if (!failed) {
      mc->ownStrings.push_back(static_cast<uint16_t>(s));
      stringTemp[s] = 1;
    }
    strings.slots.push_back(s);
  }
  return strings.slots[strings.top++];
}

// n consecutive slots for the arguments of a call.
int Generator::Block(int n) {
  if (n == 0) return 0;
  // Each nesting level keeps one block, reused when large enough. If level 0 holds 2 slots and 3
  // are needed, a new block at the end of the frame replaces it, and the old slots stay unused.
  if (blockTop < blocks.size() && blocks[blockTop].second >= n) return blocks[blockTop++].first;
  const int start = static_cast<int>(mc->init.size());
  for (int i = 0; i < n; ++i) NewSlot(Slot{0});
  if (blockTop < blocks.size())
    blocks[blockTop] = {start, n};
  else
    blocks.push_back({start, n});
  ++blockTop;
  return start;
}

// Slots stay in their pools for the next statement; only the tops move back, so marks must be
// restored innermost first.
void Generator::Restore(const Mark& m) {
  scalars.top = m.scalars;
  strings.top = m.strings;
  blockTop = m.blocks;
}

int Generator::ConstSlot(VType t, uint64_t bits, Slot value) {
  // The type is part of the key: an ENTIER and a CARACTERE with the same bits get separate slots.
  const auto key = std::make_pair(static_cast<int>(t), bits);
  auto it = constants.find(key);
  if (it != constants.end()) return it->second;
  const int s = NewSlot(value);
  constants.emplace(key, s);
  return s;
}

int Generator::ConstInt(int64_t v, VType t) {
  Slot s;
  s.i = v;
  return ConstSlot(t, static_cast<uint64_t>(v), s);
}

int Generator::ConstReal(double v) {
  Slot s;
  s.r = v;
  uint64_t bits;
  // Keyed by bits, not by comparison: 0.0 and -0.0 compare equal but need distinct constants.
  std::memcpy(&bits, &v, sizeof bits);
  return ConstSlot(VType::kReal, bits, s);
}

int Generator::ConstString(const std::u32string& text) {
  auto it = stringConstants.find(text);
  Str* str;
  if (it != stringConstants.end()) {
    str = it->second;
  } else {
    out.strings.push_back(Str{Text(text.begin(), text.end()), true});
    // This address goes into frame slots and the map, so out.strings must not move its elements as
    // it grows.
    str = &out.strings.back();
    stringConstants.emplace(text, str);
  }
  Slot s;
  s.p = str;
  // Equal texts share one Str, so its address is enough to identify the constant.
  return ConstSlot(VType::kStr, reinterpret_cast<uintptr_t>(str), s);
}

// ------------------------------------------------------------ names

const lang::SymbolInfo& Generator::Sym(const lang::VarRef& r) const {
  return r.global || !mod ? src.globals[r.symbol] : mod->symbols[r.symbol];
}

int Generator::NameOf(const lang::VarRef& r, bool result) {
  // Symbol numbers are relative to their table, so the owner tells them apart; -1 gives a global
  // one entry whichever module names it.
  const int owner = r.global || !mod ? -1 : modIndex;
  const auto key = std::make_tuple(owner, r.symbol, result);
  auto it = nameIndex.find(key);
  if (it != nameIndex.end()) return it->second;
  const lang::SymbolInfo& s = Sym(r);
  std::string shown = s.name;
  // The record a call of F receives ("F(2).x", one per call written) is
  // named as F names it: "F.x".
  if (const size_t open = shown.find('('); s.hidden && open != std::string::npos) {
    const size_t close = shown.find(')', open);
    // For "F(2).x", open is 1 and close is 3: three characters go, leaving "F.x".
    if (close != std::string::npos) shown.erase(open, close - open + 1);
  }
  NameInfo n{console::ToCp437(shown), TypeOf(s.type.base), result};
  if (s.recordDims > 0 && s.recordNameLength <= s.name.size()) {
    n.headDims = static_cast<uint8_t>(s.recordDims);
    // Measured after conversion, since an accented letter can change its byte count between the
    // two encodings.
    n.head = static_cast<uint32_t>(console::ToCp437(s.name.substr(0, s.recordNameLength)).size());
  }
  n.owner = owner < 0 ? 0 : owner;
  n.slot = r.slot;
  n.reference = s.kind == lang::SymbolKind::kParameter && s.byReference;
  n.array = s.type.IsArray();
  out.names.push_back(std::move(n));
  const int index = static_cast<int>(out.names.size() - 1);
  nameIndex.emplace(key, index);
  return index;
}

bool Generator::IsKnown(const lang::VarRef& r) const {
  const int k = KnownKey(r);
  // A key outside the bits counts as not known, the cautious answer. With 5 locals, global slot 2
  // seen from a module is bit 7.
  return k >= 0 && k < static_cast<int>(known.bits.size()) && known.bits[k];
}

// Called once the value has been generated, so that in x <- x + 1 the read of x is still judged by
// the earlier state.
void Generator::SetKnown(const lang::VarRef& r) {
  const int k = KnownKey(r);
  if (k >= 0 && k < static_cast<int>(known.bits.size())) known.bits[k] = 1;
}

}  // namespace interp::codegen
