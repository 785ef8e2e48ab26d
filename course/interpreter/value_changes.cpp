// What each line of the trace changed, for the table of values. A change
// is kept as its target (a variable, or a cell of one) and its value; its
// column's text is made only when it is written, so that the silent
// iterations of NON cost a look-up each.
#include "course/interpreter/value_changes.h"

#include <charconv>

#include "course/interpreter/trace_events.h"
#include "course/interpreter/trace_writer.h"
#include "course/interpreter/value_format.h"

namespace interp {

namespace {

using Target = ValueChanges::Target;
using Activation = ValueChanges::Activation;

std::string ColumnText(const Program& p, const Target& t) {
  const NameInfo& n = p.names[static_cast<size_t>(t.name)];
  if (n.result) return n.name;  // a function's result: the function's name
  std::string prefix = n.owner > 0 ? p.modules[static_cast<size_t>(n.owner)].name + "." : std::string();
  return prefix + (t.indices == 0 ? n.name : CellName(n, t.indices, t.index));
}

// "N<TAB>column<TAB>", the start of a line of the file, after the lines
// kept. The column of a whole variable is made once.
void StartLine(ValueChanges& v, const Program& p, size_t line, const Target& target) {
  std::string& text = v.out;
  char number[24];
  text.append(number, std::to_chars(number, number + sizeof number, line).ptr);
  text += '\t';
  if (target.indices == 0) {
    const size_t name = static_cast<size_t>(target.name);
    if (v.columns.size() <= name) v.columns.resize(p.names.size());
    if (v.columns[name].empty()) v.columns[name] = ColumnText(p, target);
    text += v.columns[name];
  } else {
    text += ColumnText(p, target);
  }
  text += '\t';
}

void EndLine(ValueChanges& v) {
  v.out += "\r\n";
  if (v.out.size() >= kTraceChunk) ValuesFlushOut(v);
}

void Write(ValueChanges& v, const Program& p, size_t line, const Target& target, const std::string& value) {
  StartLine(v, p, line, target);
  v.out += value;
  EndLine(v);
}

void WriteShown(ValueChanges& v, const Program& p, size_t line, const Target& target, VType type, Slot value) {
  StartLine(v, p, line, target);
  AppendFileShown(v.out, type, value, kMaxTraceText);
  EndLine(v);
}

std::string PendingText(const ValueChanges::Pending& c) {
  if (c.isText) return c.text;
  if (c.type != VType::kStr) return ShownValue(c.type, c.value);
  Str s;
  s.text.assign(c.chars.begin(), c.chars.end());
  s.set = c.value.i != 0;
  Slot slot;
  slot.p = &s;
  return ShownValue(VType::kStr, slot);
}

void ForgetQuick(ValueChanges& v) {
  for (int name : v.quickNames) v.quick[static_cast<size_t>(name)] = nullptr;
  v.quickNames.clear();
  if (++v.quickEpoch == uint64_t{1} << 32) {
    v.quickCells.clear();
    v.quickEpoch = 1;
  }
}

void Flush(ValueChanges& v, const TraceWriter& t, const Program& p) {
  ForgetQuick(v);
  for (const ValueChanges::Pending& c : v.pending) Write(v, p, t.lines, c.target, PendingText(c));
  v.pending.clear();
  v.pendingAt.clear();
}

// Where target's place is, or the free slot it would take, in the table.
uint32_t& TableSlot(ValueChanges& v, const Target& target) {
  const size_t mask = v.pendingAt.size() - 1;
  for (size_t i = ValueChanges::TargetHash()(target) & mask;; i = (i + 1) & mask) {
    uint32_t& slot = v.pendingAt[i];
    if (slot == 0 || v.pending[slot - 1].target == target) return slot;
  }
}

// The table at twice the pending changes at least, rebuilt from them.
void GrowTable(ValueChanges& v) {
  size_t size = 64;
  while (size < 4 * (v.pending.size() + 1)) size *= 2;
  v.pendingAt.assign(size, 0);
  for (size_t i = 0; i < v.pending.size(); ++i) TableSlot(v, v.pending[i].target) = static_cast<uint32_t>(i + 1);
}

ValueChanges::Pending& PendingFor(ValueChanges& v, const Target& target) {
  // A silent loop changes a few variables again and again: a look along
  // them, before the table that a long list needs.
  constexpr size_t kFew = 16;
  if (v.pending.size() < kFew) {
    for (ValueChanges::Pending& c : v.pending)
      if (c.target == target) return c;
  } else {
    if (2 * (v.pending.size() + 1) > v.pendingAt.size()) GrowTable(v);
    uint32_t& slot = TableSlot(v, target);
    if (slot != 0) return v.pending[slot - 1];
    slot = static_cast<uint32_t>(v.pending.size() + 1);
  }
  if (v.pending.size() == v.pending.capacity()) ForgetQuick(v);
  v.pending.emplace_back();
  v.pending.back().target = target;
  return v.pending.back();
}

// target received value (of type). While the trace is silent: where the
// change is kept, else nullptr.
ValueChanges::Pending* Change(ValueChanges& v, const TraceWriter& t, const Program& p, const Target& target,
                              VType type, Slot value, const std::string* shown = nullptr) {
  if (t.muted) {
    ValueChanges::Pending& c = PendingFor(v, target);
    c.isText = false;
    c.type = type;
    c.value = value;
    if (type == VType::kStr) {
      const Str* s = static_cast<const Str*>(value.p);
      if (s)
        c.chars.assign(s->text.begin(), s->text.end());
      else
        c.chars.clear();
      c.value.i = s && s->set ? 1 : 0;
    }
    return &c;
  }
  if (!v.pending.empty()) Flush(v, t, p);
  if (shown)
    Write(v, p, t.lines, target, *shown);
  else
    WriteShown(v, p, t.lines, target, type, value);
  return nullptr;
}

// target now shows text ("" for nothing).
void ChangeText(ValueChanges& v, const TraceWriter& t, const Program& p, const Target& target, const std::string& text) {
  if (t.muted) {
    ValueChanges::Pending& c = PendingFor(v, target);
    c.isText = true;
    c.text = text;
    return;
  }
  if (!v.pending.empty()) Flush(v, t, p);
  Write(v, p, t.lines, target, text);
}

bool Quiet(const ValueChanges& v, const TraceWriter& t) { return !v.file || t.cut || v.stack.empty(); }

// A column of the module on top, changed by its call: kept to be shown
// again, or emptied, when a call of the same module ends above it.
void Touch(ValueChanges& v, const Program& p, const Target& target, int64_t offset) {
  Activation& a = v.stack.back();
  const NameInfo& n = p.names[static_cast<size_t>(target.name)];
  if (a.module == 0 || n.owner != a.module || n.result) return;
  if (a.seen.insert(target).second) a.touched.push_back({target, n.slot, offset});
}

std::string CellShown(const Array* a, size_t offset) {
  if (!a || offset >= a->size) return "";
  return ShownValue(a->cell, CellSlot(*a, offset));
}

std::string ValueAt(const Program& p, const Activation& a, const ValueChanges::Touch& touch) {
  const NameInfo& n = p.names[static_cast<size_t>(touch.target.name)];
  const Slot s = a.base[touch.slot];
  if (touch.offset < 0) return ShownValue(n.type, s);
  return CellShown(static_cast<const Array*>(s.p), static_cast<size_t>(touch.offset));
}

// The call below the top of the same module, if any.
Activation* Below(ValueChanges& v, int module, size_t from) {
  if (module <= 0 || v.running[static_cast<size_t>(module)] == 0) return nullptr;
  for (size_t k = from; k-- > 0;)
    if (v.stack[k].module == module) return &v.stack[k];
  return nullptr;
}

bool CellOf(const Array* a, const void* ptr, int name, Target& b) {
  if (!a) return false;
  size_t offset = 0;
  if (a->strs) {
    const Str* s = static_cast<const Str*>(ptr);
    if (s < a->strs || s >= a->strs + a->size) return false;
    offset = static_cast<size_t>(s - a->strs);
  } else {
    const Slot* s = static_cast<const Slot*>(ptr);
    if (s < a->slots || s >= a->slots + a->size) return false;
    offset = static_cast<size_t>(s - a->slots);
  }
  b.name = name;
  b.indices = a->dims;
  CellIndices(*a, offset, b.index);
  return true;
}

// The caller's variable (or cell) that ptr, given by reference, is: one of
// the caller's own, one it was given by reference itself, or a global.
Target Locate(const ValueChanges& v, const Program& p, const Activation& scope, const void* ptr) {
  const ModuleCode& mc = p.modules[static_cast<size_t>(scope.module)];
  for (size_t slot = 0; slot < mc.slotNames.size(); ++slot) {
    const int name = mc.slotNames[slot];
    if (name < 0) continue;
    const NameInfo& n = p.names[static_cast<size_t>(name)];
    const Slot held = scope.base[slot];
    Target b;
    if (n.reference) {
      if (slot >= scope.bindings.size() || scope.bindings[slot].name < 0) continue;
      if (held.p == ptr) return scope.bindings[slot];
      if (n.array && CellOf(static_cast<const Array*>(held.p), ptr, scope.bindings[slot].name, b)) return b;
      continue;
    }
    if (n.array) {
      if (held.p == ptr) return Target{name};
      if (CellOf(static_cast<const Array*>(held.p), ptr, name, b)) return b;
    } else if (n.type == VType::kStr ? held.p == ptr : &scope.base[slot] == ptr) {
      return Target{name};
    }
  }
  if (scope.module != 0) return Locate(v, p, v.stack.front(), ptr);
  return Target{};
}

// What a change of the variable name (or of its cell) lands on: the
// caller's variable for a parameter by reference; -1 when it stands for
// nothing known.
Target Resolve(const ValueChanges& v, const Program& p, int name, int indices, const int64_t index[2]) {
  const NameInfo& n = p.names[static_cast<size_t>(name)];
  Target t{name, indices, {indices > 0 ? index[0] : 0, indices > 1 ? index[1] : 0}};
  if (!n.reference) return t;
  const Activation& a = v.stack.back();
  if (n.slot < 0 || static_cast<size_t>(n.slot) >= a.bindings.size()) return Target{};
  const Target& b = a.bindings[static_cast<size_t>(n.slot)];
  if (b.name < 0) return Target{};
  if (indices == 0) return b;
  t.name = b.name;  // a cell of an array given by reference
  return t;
}

}  // namespace

void ValuesStart(ValueChanges& v, const Program& p, Slot* globals) {
  v.stack.clear();
  v.running.assign(p.modules.size(), 0);
  Activation a;
  a.base = globals;
  v.stack.push_back(std::move(a));
}

void ValuesAssign(ValueChanges& v, const TraceWriter& t, const Program& p, int name, Slot value,
                  const std::string* shown) {
  if (Quiet(v, t)) return;
  const Target target = Resolve(v, p, name, 0, nullptr);
  if (target.name < 0) return;
  if (target.name == name) Touch(v, p, target, -1);
  const NameInfo& n = p.names[static_cast<size_t>(name)];
  ValueChanges::Pending* kept = Change(v, t, p, target, n.type, value, shown);
  // Its next changes in this silence only replace the value.
  if (kept && target.name == name && n.type != VType::kStr) {
    if (v.quick.size() < p.names.size()) v.quick.resize(p.names.size());
    v.quick[static_cast<size_t>(name)] = kept;
    v.quickNames.push_back(name);
  }
}

void ValuesCell(ValueChanges& v, const TraceWriter& t, const Program& p, int name, int indices,
                const int64_t index[2], VType type, Slot value, size_t offset, size_t cells) {
  if (Quiet(v, t)) return;
  const Target target = Resolve(v, p, name, indices, index);
  if (target.name < 0) return;
  const NameInfo& n = p.names[static_cast<size_t>(name)];
  if (target.name == name && v.stack.back().module != 0 && n.owner == v.stack.back().module) {
    // Where the cell lives, to show it again when a call above ends.
    const Array* a = static_cast<const Array*>(v.stack.back().base[n.slot].p);
    if (a) {
      int64_t at = index[0] - a->low[0];
      if (a->dims == 2) at = at * a->count[1] + (index[1] - a->low[1]);
      Touch(v, p, target, at);
    }
  }
  const ValueChanges::Pending* kept = Change(v, t, p, target, type, value);
  // Its next changes in this silence only replace the value.
  if (kept && target.name == name && type != VType::kStr && offset < cells && cells <= kQuickCells) {
    if (v.quickCells.size() < p.names.size()) v.quickCells.resize(p.names.size());
    std::vector<uint64_t>& q = v.quickCells[static_cast<size_t>(name)];
    if (q.size() < cells) q.resize(cells);
    q[offset] = v.quickEpoch << 32 | static_cast<uint64_t>(kept - v.pending.data());
  }
}

void ValuesCells(ValueChanges& v, const TraceWriter& t, const Program& p, int name, const Array* a) {
  if (!a) return;
  for (size_t i = 0; i < a->size && !Quiet(v, t); ++i) {
    int64_t index[2];
    CellIndices(*a, i, index);
    ValuesCell(v, t, p, name, a->dims, index, a->cell, CellSlot(*a, i));
  }
}

void ValuesEnter(ValueChanges& v, const TraceWriter& t, const Program& p, int module, Slot* frame) {
  if (v.stack.empty()) return;
  ForgetQuick(v);  // what a call changes is noted for that call
  ValuesFlush(v, t, p);
  const ModuleCode& mc = p.modules[static_cast<size_t>(module)];
  // A recursion: the columns the call below shows are not this call's.
  if (!Quiet(v, t))
    if (Activation* below = Below(v, module, v.stack.size()))
      for (const ValueChanges::Touch& touch : below->touched) ChangeText(v, t, p, touch.target, "");
  Activation a;
  a.module = module;
  a.base = frame;
  a.bindings.resize(static_cast<size_t>(mc.paramCount));
  for (int i = 0; i < mc.paramCount; ++i)
    if (mc.params[static_cast<size_t>(i)].kind == ParamKind::kReference)
      a.bindings[static_cast<size_t>(i)] = Locate(v, p, v.stack.back(), frame[i].p);
  v.stack.push_back(std::move(a));
  ++v.running[static_cast<size_t>(module)];
  if (Quiet(v, t)) return;
  for (int i = 0; i < mc.paramCount; ++i) {
    const ParamInfo& param = mc.params[static_cast<size_t>(i)];
    if (param.kind == ParamKind::kReference || param.array || param.hidden) continue;
    const Target target{param.name};
    Touch(v, p, target, -1);
    Change(v, t, p, target, p.names[static_cast<size_t>(param.name)].type, frame[i]);
  }
}

void ValuesLeave(ValueChanges& v, const TraceWriter& t, const Program& p) {
  if (v.stack.size() <= 1) return;
  ForgetQuick(v);
  ValuesFlush(v, t, p);
  const Activation a = std::move(v.stack.back());
  v.stack.pop_back();
  --v.running[static_cast<size_t>(a.module)];
  if (Quiet(v, t)) return;
  Activation* below = Below(v, a.module, v.stack.size());
  for (const ValueChanges::Touch& touch : a.touched)
    if (!below || !below->seen.count(touch.target)) ChangeText(v, t, p, touch.target, "");
  if (below)
    for (const ValueChanges::Touch& touch : below->touched)
      ChangeText(v, t, p, touch.target, ValueAt(p, *below, touch));
}

void ValuesResult(ValueChanges& v, const TraceWriter& t, const Program& p, int module, Slot value) {
  if (Quiet(v, t)) return;
  // The result's column is the function's name: a NameInfo of its own.
  const ModuleCode& mc = p.modules[static_cast<size_t>(module)];
  if (mc.resultName < 0) return;
  Change(v, t, p, Target{mc.resultName}, mc.result, value);
}

void ValuesFlush(ValueChanges& v, const TraceWriter& t, const Program& p) {
  if (v.file && !v.pending.empty() && !t.muted && !t.cut) Flush(v, t, p);
}

void ValuesFlushOut(ValueChanges& v) {
  if (v.file && !v.out.empty()) console::WriteTextRaw(*v.file, v.out);
  v.out.clear();
}

void ValuesEnd(ValueChanges& v, const TraceWriter& t, const Program& p) {
  if (v.file && !v.pending.empty() && !t.cut) Flush(v, t, p);
}

}  // namespace interp
