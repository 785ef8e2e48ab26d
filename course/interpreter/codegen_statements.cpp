// Statements: assignments, LIRE and ECRIRE, the branches and loops, RETOURNER.
#include "course/interpreter/codegen_internal.h"

namespace interp::codegen {

using lang::BaseType;
using lang::ExprKind;
using lang::StmtKind;

namespace {

Known Meet(const Known& a, const Known& b) {
  if (a.unreachable) return b;
  if (b.unreachable) return a;
  Known k = a;
  for (size_t i = 0; i < k.bits.size(); ++i) k.bits[i] = a.bits[i] & b.bits[i];
  return k;
}

}  // namespace

// ------------------------------------------------------------ statements

int Generator::NewLoop(int at, LoopKind kind) {
  LoopInfo loop;
  loop.line = at;
  loop.kind = kind;
  out.loops.push_back(std::move(loop));
  return static_cast<int>(out.loops.size() - 1);
}

void Generator::Body(const std::vector<lang::Stmt>& body) {
  for (const lang::Stmt& s : body) Statement(s);
}

void Generator::Statement(const lang::Stmt& s) {
  lang::PollStop();
  line = s.line;
  const Mark mark = Save();
  switch (s.kind) {
    case StmtKind::kAssign:
      Assign(s);
      break;
    case StmtKind::kRead:
      Read(s);
      break;
    case StmtKind::kWrite:
      Write(s);
      break;
    case StmtKind::kIf:
      If(s);
      break;
    case StmtKind::kFor:
      For(s);
      break;
    case StmtKind::kWhile:
      While(s);
      break;
    case StmtKind::kRepeat:
      Repeat(s);
      break;
    case StmtKind::kCall:
      CallModule(*s.call, -1);
      break;
    case StmtKind::kReturn:
      Return(s);
      break;
    case StmtKind::kRedim:
      Redim(s);
      break;
    case StmtKind::kError:
      StaticError("instruction invalide");
      break;
  }
  Restore(mark);
}

void Generator::Redim(const lang::Stmt& s) {
  const int array = Value(*s.target);
  const int last = Value(*s.limit);
  const int name = NameOf(s.target->ref);
  Emit(kRedim, array, last, 0, name);
  if (trace) Emit(kTCells, array, 0, 0, name);
}

void Generator::Assign(const lang::Stmt& s) {
  const lang::Expr& target = *s.target;
  if (target.kind == ExprKind::kName) {
    const lang::VarRef& r = target.ref;
    const lang::SymbolInfo& sym = Sym(r);
    const int name = NameOf(r);
    if (sym.type.IsArray() && s.value->kind == ExprKind::kList) {
      // t <- [3, 8, 1]: each value into its cell, in order.
      const VType cell = TypeOf(sym.type.base);
      int to = r.slot;
      if (Outer(r)) {
        to = ScalarTemp();
        Emit(kGetG, to, 0, 0, r.slot);
      }
      // Every value first (t <- [5, t[1]] reads the old t[1]), then the cells.
      const auto& values = s.value->operands;
      std::vector<int> regs;
      for (const lang::Expr& v : values) regs.push_back(Value(v, cell == VType::kStr ? StringTemp() : ScalarTemp()));
      for (size_t k = 0; k < values.size(); ++k) {
        const int index = ConstInt(sym.type.low[0] + static_cast<int64_t>(k));
        Emit(cell == VType::kStr ? kAStS : kASt, regs[k], to, index, name, -1);
        if (trace) Emit(kTSetEl, regs[k], to, index, name, -1);
      }
      return;
    }
    if (sym.type.IsArray()) {
      const int from = Value(*s.value);
      int to = r.slot;
      if (Outer(r)) {
        to = ScalarTemp();
        Emit(kGetG, to, 0, 0, r.slot);
      }
      Emit(kACopy, to, from);
      if (trace) Emit(kTCells, to, 0, 0, name);
      return;
    }
    if (sym.type.base == BaseType::kChaine) {
      int to = r.slot;
      if (Outer(r)) {
        to = ScalarTemp();
        Emit(kGetG, to, 0, 0, r.slot);
      }
      Value(*s.value, to);
      SetKnown(r);
      if (trace) Emit(kTSet, to, 0, 0, name);
      return;
    }
    int v;
    if (Outer(r)) {
      v = Value(*s.value);
      Emit(kSetG, v, 0, 0, r.slot);
    } else if (r.byReference) {
      v = Value(*s.value);
      Emit(kStr, v, r.slot);
    } else {
      v = Value(*s.value, r.slot);
    }
    SetKnown(r);
    if (trace) EmitTraceSet(v, name);
    return;
  }
  if (target.kind != ExprKind::kIndex) {
    StaticError("affectation invalide");
    return;
  }
  if (!target.stringIndex) {
    const lang::Expr& value = *s.value;
    const bool str = TypeOf(target.type.base) == VType::kStr;
    // t[j + 1] <- x: the constant goes with the store, when nothing between
    // the index and the store can fail or change j (the value is a literal
    // or a variable surely set) and no trace needs the index in a register.
    const bool plain = value.type.base == target.type.base && !value.type.IsArray() &&
                       (value.kind == ExprKind::kLiteral ||
                        (value.kind == ExprKind::kName && !Outer(value.ref) && !value.ref.byReference &&
                         IsKnown(value.ref)));
    if (const int32_t offset = IndexOffset(target); offset != 0 && !str && !trace && plain) {
      const int array = Value(target.operands[0]);
      const int base = Value(target.operands[1].operands[0]);
      Emit(kAStK, Value(value), array, base, NameOf(target.operands[0].ref), offset);
      return;
    }
    const CellRegs c = Cell(target, &*s.value);
    const int v = Value(*s.value);
    Emit(c.dims == 2 ? (str ? kASt2S : kASt2) : (str ? kAStS : kASt), v, c.array, c.i, c.name, c.j);
    if (trace) Emit(kTSetEl, v, c.array, c.i, c.name, c.j);
    return;
  }
  // A character of a CHAINE: the CHAINE must have a value, and the trace
  // shows the whole new text.
  const lang::Expr& str = target.operands[0];
  if (str.kind == ExprKind::kIndex) {
    // The cell is reached after the value: a call in it could REDIM the array.
    const CellRegs c = Cell(str, &*s.value);
    const int i = SafeFromCall(Value(target.operands[1]), VType::kInt, HasCall(*s.value));
    const int v = SafeFromCall(Value(*s.value), VType::kChar, false);
    const int alias = ScalarTemp();
    Emit(c.dims == 2 ? kALd2S : kALdS, alias, c.array, c.i, c.name, c.j);
    Emit(kSSet, v, alias, i, c.name);
    if (trace) Emit(kTSetEl, alias, c.array, c.i, c.name, c.j);
    return;
  }
  const int sreg = Value(str);
  const int i = SafeFromCall(Value(target.operands[1]), VType::kInt, HasCall(*s.value));
  const int v = Value(*s.value);
  const int name = NameOf(str.ref);
  Emit(kSSet, v, sreg, i, name);
  if (trace) Emit(kTSet, sreg, 0, 0, name);
}

void Generator::Read(const lang::Stmt& s) {
  for (const lang::Expr& a : s.args) {
    const Mark mark = Save();
    const int addr = ScalarTemp();
    const CellRegs c = Address(a, addr);
    ReadSite site;
    site.name = c.name;
    site.indices = c.dims;
    if (c.dims >= 1) site.index[0] = static_cast<uint16_t>(c.i);
    if (c.dims == 2) site.index[1] = static_cast<uint16_t>(c.j);
    out.reads.push_back(site);
    Emit(kRead, addr, 0, 0, static_cast<int32_t>(out.reads.size() - 1));
    if (a.kind == ExprKind::kName) SetKnown(a.ref);
    Restore(mark);
  }
}

void Generator::Write(const lang::Stmt& s) {
  // Every value is computed before the line is begun: a function called
  // here may write lines of its own.
  bool calls = false;
  for (const lang::Expr& a : s.args) calls = calls || HasCall(a);
  std::vector<int> regs;
  for (const lang::Expr& a : s.args) {
    const bool str = TypeOf(a.type.base) == VType::kStr;
    regs.push_back(calls ? Value(a, str ? StringTemp() : ScalarTemp()) : Value(a));
  }
  for (size_t i = 0; i < regs.size(); ++i)
    Emit(kWrite, regs[i], 0, 0, static_cast<int32_t>(TypeOf(s.args[i].type.base)));
  Emit(s.keepsLine && src.writesLn ? kWritePart : kWriteLn);
}

void Generator::If(const lang::Stmt& s) {
  Label end;
  Known merged;
  merged.unreachable = true;
  // A SELON's value, once, in a register its cases read (a copy when a
  // case's value calls a module, which could change a variable).
  const bool selon = s.value->kind != ExprKind::kError;
  if (selon) {
    line = s.line;
    bool calls = false;
    for (const lang::Branch& br : s.branches) calls = calls || HasCall(br.condition);
    selected.push_back(SafeFromCall(Value(*s.value), TypeOf(s.value->type.base), calls));
  }
  for (size_t b = 0; b < s.branches.size(); ++b) {
    const lang::Branch& br = s.branches[b];
    line = br.line;
    Label next;
    CondJump(br.condition, false, next, false, 0);
    const Known afterCondition = known;
    if (trace) Emit(kTCond, 0, 0, 0, b == 0 ? kIfTrue : kElseIfTrue);
    Body(br.body);
    merged = Meet(merged, known);
    // Jump over what follows; when tracing, the last branch too, over the
    // line that says its condition was false.
    if (b + 1 < s.branches.size() || s.hasElse || trace) {
      line = s.endLine;
      EmitJump(kJmp, 0, 0, 0, end, 0);
    }
    Bind(next);
    line = br.line;
    if (trace) Emit(kTCond, 0, 0, 0, b == 0 ? kIfFalse : kElseIfFalse);
    known = afterCondition;
  }
  if (s.hasElse) {
    line = s.elseLine;
    Body(s.elseBody);
  }
  merged = Meet(merged, known);
  Bind(end);
  known = merged;
  if (selon) selected.pop_back();
}

void Generator::For(const lang::Stmt& s) {
  const lang::Expr& var = *s.target;
  const lang::VarRef& r = var.ref;
  const int name = NameOf(r);
  // A REEL variable (a NUMERIQUE counter) follows a counter of its own.
  const bool real = s.realCounter;
  const bool direct = !Outer(r) && !r.byReference && !real;
  const int counter = direct ? r.slot : ScalarTemp();
  // The bounds once, before the loop, the start first, then the PAS when
  // it is computed.
  const int start = Value(*s.value, ScalarTemp());
  const int limit = ScalarTemp();
  Value(*s.limit, limit);
  const bool computed = s.step == 0;
  int step = 0;
  if (computed) {
    step = ScalarTemp();
    Value(*s.stepExpr, step);
    Emit(kChkStep, step);
    // A REEL end: the whole number on the side the PAS goes to.
    if (s.limit->type.IsScalar(lang::BaseType::kReel)) Emit(kForBound, limit, limit, step);
  } else {
    step = ConstInt(s.step);
  }
  Emit(kMov, counter, start);
  const int shown = real ? ScalarTemp() : counter;  // the variable's value, for the trace
  StoreLoopVariable(r, counter, direct, real ? shown : -1);
  SetKnown(r);
  const int loop = NewLoop(s.line, LoopKind::kFor);
  if (trace) Emit(kTLoop, 0, 0, 0, loop);
  // A loop that makes no turn still gave its variable the start: the trace
  // says so on its way out.
  Label exit, empty, body;
  Label& none = trace ? empty : exit;
  if (computed) {
    Label up;
    EmitJump(kJGt, 0, step, ConstInt(0), up, 0);
    EmitJump(kJLt, 0, counter, limit, none, 0);
    EmitJump(kJmp, 0, 0, 0, body, 0);
    Bind(up);
    EmitJump(kJGt, 0, counter, limit, none, 0);
  } else {
    EmitJump(s.step > 0 ? kJGt : kJLt, 0, counter, limit, none, 0);
  }
  Bind(body);
  out.loops[loop].body = static_cast<uint32_t>(body.pos);
  // A variable outside the frame follows the counter at each iteration
  // and gives it back before the step, so that the body may change it.
  StoreLoopVariable(r, counter, direct, real ? shown : -1);
  if (trace) {
    Emit(kTIter, 0, 0, 0, loop);
    Emit(kTSet, shown, 0, 0, name);
  }
  const Known before = known;
  openLoops.push_back(loop);
  Body(s.body);
  openLoops.pop_back();
  known = before;
  line = s.line;
  if (!direct && !real) {
    if (Outer(r))
      Emit(kGetG, counter, 0, 0, r.slot);
    else
      Emit(kLdr, counter, r.slot);
  }
  const int64_t weight = BodyWeight(s.body) + 1;
  if (computed) {
    Label up;
    EmitJump(kJGt, 0, step, ConstInt(0), up, 0);
    EmitJump(kForDown, counter, limit, step, body, weight);
    EmitJump(kJmp, 0, 0, 0, exit, 0);
    Bind(up);
    EmitJump(kForUp, counter, limit, step, body, weight);
  } else {
    // Traced, a turn's iteration mark and the variable's line start the
    // body: the step does them itself, a turn costs one dispatch less.
    const Op up = s.step != 1 ? kForUp : trace && direct ? kForIncT : kForInc;
    EmitJump(s.step > 0 ? up : kForDown, counter, limit, step, body, weight);
  }
  if (trace) {
    EmitJump(kJmp, 0, 0, 0, exit, 0);
    Bind(empty);
    Emit(kTSet, shown, 0, 0, name);
  }
  Bind(exit);
  if (trace) out.loops[loop].end = static_cast<uint32_t>(Emit(kTLoopEnd, 0, 0, 0, loop));
}

// The counter into the loop's variable; a REEL one receives it converted,
// through real (which the trace then shows).
void Generator::StoreLoopVariable(const lang::VarRef& r, int counter, bool direct, int real) {
  if (direct) return;
  int value = counter;
  if (real >= 0) {
    Emit(kI2R, real, counter);
    value = real;
  }
  if (Outer(r))
    Emit(kSetG, value, 0, 0, r.slot);
  else if (r.byReference)
    Emit(kStr, value, r.slot);
  else
    Emit(kMov, r.slot, value);
}

void Generator::While(const lang::Stmt& s) {
  const int loop = NewLoop(s.line, LoopKind::kWhile);
  if (trace) Emit(kTLoop, 0, 0, 0, loop);
  Label exit;
  CondJump(*s.condition, false, exit, false, 0);
  const Known afterCondition = known;
  Label body;
  Bind(body);
  out.loops[loop].body = static_cast<uint32_t>(body.pos);
  if (trace) {
    Emit(kTIter, 0, 0, 0, loop);
    Emit(kTCond, 0, 0, 0, kWhileTrue);
  }
  openLoops.push_back(loop);
  Body(s.body);
  openLoops.pop_back();
  line = s.line;
  CondJump(*s.condition, true, body, true, BodyWeight(s.body) + 1);
  known = afterCondition;
  Bind(exit);
  if (trace) {
    Emit(kTCond, 0, 0, 0, kWhileFalse);
    out.loops[loop].end = static_cast<uint32_t>(Emit(kTLoopEnd, 0, 0, 0, loop));
  }
}

void Generator::Repeat(const lang::Stmt& s) {
  const int loop = NewLoop(s.line, LoopKind::kRepeat);
  if (trace) Emit(kTLoop, 0, 0, 0, loop);
  Label body;
  Bind(body);
  out.loops[loop].body = static_cast<uint32_t>(body.pos);
  if (trace) Emit(kTIter, 0, 0, 0, loop);
  openLoops.push_back(loop);
  Body(s.body);
  openLoops.pop_back();
  line = s.condition->line > 0 ? s.condition->line : s.endLine;
  const int64_t weight = BodyWeight(s.body) + 1;
  if (trace) {
    // Each outcome says so before the loop goes on or ends.
    Label exit;
    CondJump(*s.condition, true, exit, false, 0);
    Emit(kTCond, 0, 0, 0, kUntilFalse);
    EmitJump(kJmpB, 0, 0, 0, body, weight);
    Bind(exit);
    Emit(kTCond, 0, 0, 0, kUntilTrue);
  } else {
    CondJump(*s.condition, false, body, true, weight);
  }
  line = s.line;
  if (trace) out.loops[loop].end = static_cast<uint32_t>(Emit(kTLoopEnd, 0, 0, 0, loop));
}

// Leaving a module from inside loops: their exit markers, then its end.
void Generator::LeaveTraces() {
  if (!trace) return;
  for (auto it = openLoops.rbegin(); it != openLoops.rend(); ++it) Emit(kTLoopEnd, 0, 0, 0, *it);
  Emit(kTLeave, 0, 0, 0, modIndex);
}

void Generator::Return(const lang::Stmt& s) {
  if (!mod) {
    StaticError("RETOURNER hors d'un module");
    return;
  }
  if (mod->isFunction && s.hasValue) {
    const int v = Value(*s.value);
    if (trace) Emit(kTResult, v, 0, 0, modIndex);
    LeaveTraces();
    Emit(mod->resultType.base == BaseType::kChaine ? kRetS : kRet, v);
  } else {
    LeaveTraces();
    Emit(kRetV);
  }
  known.unreachable = true;
}

}  // namespace interp::codegen
