// Instruction names and the listing of a compiled program.
#include "course/interpreter/bytecode.h"

#include <algorithm>
#include <cstdio>

#include "course/interpreter/value_format.h"

namespace interp {

// The table and the enum Op both expand INTERP_OPS, so an opcode is its own index. A number from
// kOpCount up gives "?".
const char* OpName(uint16_t op) {
  static const char* const kNames[] = {
#define INTERP_OP_NAME(name) &#name[1],  // without the leading k
      INTERP_OPS(INTERP_OP_NAME)
#undef INTERP_OP_NAME
  };
  return op < kOpCount ? kNames[op] : "?";
}

// For "promo.notes" with head 5, headDims 1 and indices 3 and 2, s grows as "promo", "[3]",
// ".notes", "[2]". An ordinary array gets its whole name, then all its indices in one list.
std::string CellName(const NameInfo& n, int indices, const int64_t index[2]) {
  std::string s;
  int k = 0;
  // k is shared between calls, so the second list goes on at the index where the first one
  // stopped.
  const auto list = [&](int upto) {
    s += '[';
    for (int first = k; k < upto && k < indices; ++k) {
      if (k > first) s += ", ";
      s += FormatInteger(index[k]);
    }
    s += ']';
  };
  if (n.headDims > 0 && n.head <= n.name.size()) {
    s = n.name.substr(0, n.head);
    list(n.headDims);
    s.append(n.name, n.head, std::string::npos);
    if (k < indices) list(indices);
    return s;
  }
  s = n.name;
  list(indices);
  return s;
}

namespace {

// Has to name each instruction whose d is a relative target: one left out would keep its traced
// distance in the plain copy, where instructions are closer together. BuildPlainCopy asks about
// the traced opcodes, hence kForIncT.
bool IsJump(uint16_t op) {
  switch (op) {
    case kJmp: case kJmpB: case kJt: case kJf: case kJtB: case kJfB:
    case kJEq: case kJNe: case kJLt: case kJLe: case kJGt: case kJGe:
    case kJEqB: case kJNeB: case kJLtB: case kJLeB: case kJGtB: case kJGeB:
    case kJREq: case kJRNe: case kJRLt: case kJRLe: case kJRGt: case kJRGe:
    case kJREqB: case kJRNeB: case kJRLtB: case kJRLeB: case kJRGtB: case kJRGeB:
    case kJEqK: case kJNeK: case kJLtK: case kJLeK: case kJGtK: case kJGeK:
    case kJEqKB: case kJNeKB: case kJLtKB: case kJLeKB: case kJGtKB: case kJGeKB:
    case kForUp: case kForDown: case kForInc: case kForIncT:
      return true;
    default:
      return false;
  }
}

// What an instruction becomes in the plain copy; kHalt: nothing (a trace
// instruction).
uint16_t PlainOp(uint16_t op) {
  switch (op) {
    case kTSet: case kTSetEl: case kTCells: case kTLoop: case kTIter: case kTEnter:
    case kTLeave: case kTResult: case kTCond:
      return kHalt;
    // Replaced rather than dropped, so that the copy keeps a place where a loop's run can go back
    // to the traced code.
    case kTLoopEnd: return kPLoopEnd;
    case kMovT: return kMov;
    case kAddT: return kAdd;
    case kSubT: return kSub;
    case kMulT: return kMul;
    case kAddKT: return kAddK;
    case kMulKT: return kMulK;
    case kForIncT: return kForInc;
    case kCall: return kCallP;
    default: return op;
  }
}

// What keeps a loop's silent turns in the traced code: a call, a return,
// a LIRE, the trace of a cell or of a whole array.
bool KeepsTraced(uint16_t op) {
  switch (op) {
    case kCall: case kRet: case kRetS: case kRetV: case kRead: case kHalt: case kTSetEl:
    case kTCells: case kTEnter: case kTLeave: case kTResult: case kRedim: case kACopy: case kAClone:
      return true;
    default:
      return false;
  }
}

// In these instructions d is the index of the name that receives the value; BuildPlainCopy
// collects it as such.
bool ChangesName(uint16_t op) {
  switch (op) {
    case kTSet: case kMovT: case kAddT: case kSubT: case kMulT: case kAddKT: case kMulKT:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Works in two passes, because a forward jump's new distance is known only once toPlain is filled.
// Code, lines, module entries and loop limits must be final before the call.
void BuildPlainCopy(Program& p) {
  const size_t n = p.code.size();
  // The extra entry gives a place to a target just past the last instruction.
  p.toPlain.assign(n + 1, 0);
  p.plain.clear();
  p.plainLines.clear();
  for (size_t k = 0; k < n; ++k) {
    // Set before the possible skip, so a dropped instruction leads to the next one kept and a jump
    // to it still lands properly.
    p.toPlain[k] = static_cast<uint32_t>(p.plain.size());
    const uint16_t op = PlainOp(p.code[k].op);
    // PlainOp answers kHalt both for a dropped instruction and for a real kHalt; the original
    // opcode tells them apart, and the real one is kept.
    if (op == kHalt && p.code[k].op != kHalt) continue;
    Insn i = p.code[k];
    i.op = op;
    p.plain.push_back(i);
    p.plainLines.push_back(p.lines[k]);
  }
  p.toPlain[n] = static_cast<uint32_t>(p.plain.size());
  for (size_t k = 0; k < n; ++k) {
    if (!IsJump(p.code[k].op)) continue;
    const uint32_t at = p.toPlain[k];
    const int64_t target = static_cast<int64_t>(k) + p.code[k].d;
    // A jump at 10 with d = -6 aims at 4. If two instructions were dropped before 4 and one
    // between 4 and 10, these become 7 and 2, and d becomes -5.
    p.plain[at].d = static_cast<int32_t>(static_cast<int64_t>(p.toPlain[static_cast<size_t>(target)]) - at);
  }
  for (ModuleCode& m : p.modules) m.plainEntry = p.toPlain[m.entry];
  for (LoopInfo& loop : p.loops) {
    // A loop whose limits were left at 0 fails this test, so its range is not scanned.
    loop.plain = loop.end > loop.body && loop.end < n;
    loop.names.clear();
    for (uint32_t k = loop.body; loop.plain && k < loop.end; ++k) {
      const Insn& i = p.code[k];
      if (KeepsTraced(i.op)) loop.plain = false;
      // A variable changed several times in the loop is listed once.
      if (ChangesName(i.op) && std::find(loop.names.begin(), loop.names.end(), i.d) == loop.names.end())
        loop.names.push_back(i.d);
    }
    // The scan may have gathered names before meeting an instruction that keeps the loop traced;
    // that partial list is dropped.
    if (!loop.plain) loop.names.clear();
  }
}

// Expects the modules in order of entry: next moves only forward, so one out of order would hold
// back the headings after it. Jumps show d as stored, a distance and not a position.
std::string Disassemble(const Program& p) {
  std::string out;
  size_t next = 0;
  for (size_t pc = 0; pc < p.code.size(); ++pc) {
    for (; next < p.modules.size() && p.modules[next].entry == pc; ++next)
      out += "; " + p.modules[next].name + "\n";
    const Insn& i = p.code[pc];
    char buf[128];
    std::snprintf(buf, sizeof buf, "%5zu %3d %-10s %u %u %u %d %d\n", pc, p.lines[pc], OpName(i.op), i.a,
                  i.b, i.c, i.d, i.e);
    out += buf;
  }
  return out;
}

}  // namespace interp
