// Expressions into registers, and conditions into jumps.
#include <algorithm>
#include <cmath>

#include "console/cp437.h"
#include "course/interpreter/codegen_internal.h"
#include "course/interpreter/value_format.h"

namespace interp::codegen {

using lang::BaseType;
using lang::BinaryOp;
using lang::ExprKind;

namespace {

bool IsComparison(BinaryOp op) {
  return op == BinaryOp::kEq || op == BinaryOp::kNe || op == BinaryOp::kLt || op == BinaryOp::kLe ||
         op == BinaryOp::kGt || op == BinaryOp::kGe;
}

BinaryOp Negate(BinaryOp op) {
  switch (op) {
    case BinaryOp::kEq:
      return BinaryOp::kNe;
    case BinaryOp::kNe:
      return BinaryOp::kEq;
    case BinaryOp::kLt:
      return BinaryOp::kGe;
    case BinaryOp::kLe:
      return BinaryOp::kGt;
    case BinaryOp::kGt:
      return BinaryOp::kLe;
    default:
      return BinaryOp::kLt;  // kGe
  }
}

int RelIndex(BinaryOp op) { return static_cast<int>(op) - static_cast<int>(BinaryOp::kEq); }

// Comparison to a BOOLEEN, and fused compare-and-jump, in the order of
// BinaryOp kEq..kGe.
constexpr Op kIntCompare[6] = {kEq, kNe, kLt, kLe, kGt, kGe};
constexpr Op kRealCompare[6] = {kREq, kRNe, kRLt, kRLe, kRGt, kRGe};
constexpr Op kStrCompare[6] = {kSEq, kSNe, kSLt, kSLe, kSGt, kSGe};
constexpr Op kIntJump[2][6] = {{kJEq, kJNe, kJLt, kJLe, kJGt, kJGe}, {kJEqB, kJNeB, kJLtB, kJLeB, kJGtB, kJGeB}};
constexpr Op kRealJump[2][6] = {{kJREq, kJRNe, kJRLt, kJRLe, kJRGt, kJRGe},
                                {kJREqB, kJRNeB, kJRLtB, kJRLeB, kJRGtB, kJRGeB}};
constexpr Op kIntJumpK[2][6] = {{kJEqK, kJNeK, kJLtK, kJLeK, kJGtK, kJGeK},
                                {kJEqKB, kJNeKB, kJLtKB, kJLeKB, kJGtKB, kJGeKB}};

// a op b as b op' a.
BinaryOp Mirror(BinaryOp op) {
  switch (op) {
    case BinaryOp::kLt:
      return BinaryOp::kGt;
    case BinaryOp::kLe:
      return BinaryOp::kGe;
    case BinaryOp::kGt:
      return BinaryOp::kLt;
    case BinaryOp::kGe:
      return BinaryOp::kLe;
    default:
      return op;  // kEq, kNe
  }
}

}  // namespace

// ------------------------------------------------------------ expressions

// The value of e in a register: dst when dst >= 0 (for a CHAINE, dst's
// text receives it), else whatever register holds it, a variable's own slot
// included. Only the last instruction of e writes dst, so e may read it.
int Generator::Value(const lang::Expr& e, int dst) {
  lang::PollStop();
  switch (e.kind) {
    case ExprKind::kLiteral:
      return Into(Literal(e), dst, TypeOf(e.type.base));
    case ExprKind::kName:
      return ReadName(e, dst);
    case ExprKind::kIndex:
      return ReadIndex(e, dst);
    case ExprKind::kUnary:
      return Unary(e, dst);
    case ExprKind::kBinary:
      return Binary(e, dst);
    case ExprKind::kCall:
      return e.module >= 0 ? CallModule(e, dst) : Builtin(e, dst);
    case ExprKind::kConvert: {
      const int from = Value(e.operands[0]);
      if (e.conversion == lang::Conversion::kCharToString) {
        const int t = dst >= 0 ? dst : StringTemp();
        Emit(kC2S, t, from);
        return t;
      }
      if (e.conversion == lang::Conversion::kToText) {
        const int t = dst >= 0 ? dst : StringTemp();
        Emit(kV2S, t, from, 0, static_cast<int32_t>(TypeOf(e.operands[0].type.base)));
        return t;
      }
      const int t = dst >= 0 ? dst : ScalarTemp();
      switch (e.conversion) {
        case lang::Conversion::kToWhole:
          Emit(kR2W, t, from);
          break;
        case lang::Conversion::kFloor:
          Emit(kEnt, t, from);
          break;
        case lang::Conversion::kCeil:
          Emit(kCeil, t, from);
          break;
        default:
          Emit(kI2R, t, from);
          break;
      }
      return t;
    }
    case ExprKind::kSelected:
      return Into(selected.back(), dst, TypeOf(e.type.base));
    case ExprKind::kThen:
      CallModule(e.operands[0], -1);
      return Value(e.operands[1], dst);
    case ExprKind::kField:  // laid out before the checker
    case ExprKind::kList:  // an assignment's own, never a value (the checker says so)
      break;
    case ExprKind::kError:
      break;
  }
  StaticError("expression invalide");
  return Into(ConstInt(0), dst, VType::kInt);
}

int Generator::Into(int reg, int dst, VType t) {
  if (dst < 0 || dst == reg) return reg;
  Emit(t == VType::kStr ? kSMov : kMov, dst, reg);
  return dst;
}

// reg is read now and used after a module that follows in the same
// statement is called (callFollows): where that call could change what reg
// holds, a temporary takes a copy first. A scalar is at risk in a variable's
// own slot; a CHAINE anywhere but in a CHAINE temporary (a variable, an
// array's cell).
int Generator::SafeFromCall(int reg, VType t, bool callFollows) {
  if (!callFollows) return reg;
  if (t == VType::kStr) return stringTemp[reg] ? reg : Into(reg, StringTemp(), VType::kStr);
  return IsVariableSlot(reg) ? Into(reg, ScalarTemp(), t) : reg;
}

int Generator::Literal(const lang::Expr& e) {
  const lang::Value& v = e.value;
  switch (TypeOf(e.type.base)) {
    case VType::kInt:
      // -2^63, the unset mark, never gets here: the parser refuses it.
      return ConstInt(v.integer);
    case VType::kReal:
    {
      const double real = v.type == BaseType::kEntier ? static_cast<double>(v.integer) : v.real;
      if (!std::isfinite(real)) {
        StaticError("la constante sort des limites d'un REEL");
        return ConstReal(0);
      }
      return ConstReal(real == 0 ? 0.0 : real);
    }
    case VType::kBool:
      return ConstInt(v.integer != 0, VType::kBool);
    case VType::kChar:
      return ConstInt(v.integer, VType::kChar);
    case VType::kStr:
      return ConstString(v.text);
  }
  return ConstInt(0);
}

int Generator::ReadName(const lang::Expr& e, int dst) {
  const lang::VarRef& r = e.ref;
  const lang::SymbolInfo& sym = Sym(r);
  if (sym.type.IsArray()) {
    if (Outer(r)) {
      const int t = dst >= 0 ? dst : ScalarTemp();
      Emit(kGetG, t, 0, 0, r.slot);
      return t;
    }
    return Into(r.slot, dst, VType::kInt);
  }
  const VType vt = TypeOf(sym.type.base);
  const bool sure = IsKnown(r);
  if (vt == VType::kStr) {
    int reg = r.slot;
    if (Outer(r)) {
      reg = ScalarTemp();
      Emit(kGetG, reg, 0, 0, r.slot);
    }
    if (!sure) {
      Emit(kChkS, reg, 0, 0, NameOf(r));
      SetKnown(r);
    }
    return Into(reg, dst, vt);
  }
  if (Outer(r)) {
    const int t = dst >= 0 ? dst : ScalarTemp();
    if (sure)
      Emit(kGetG, t, 0, 0, r.slot);
    else
      Emit(vt == VType::kReal ? kGetGR : kGetGI, t, 0, 0, r.slot, NameOf(r));
    SetKnown(r);
    return t;
  }
  if (r.byReference) {
    const int t = dst >= 0 ? dst : ScalarTemp();
    if (sure)
      Emit(kLdr, t, r.slot);
    else
      Emit(vt == VType::kReal ? kLdrR : kLdrI, t, r.slot, 0, NameOf(r));
    SetKnown(r);
    return t;
  }
  if (!sure) {
    Emit(vt == VType::kReal ? kChkR : kChkI, r.slot, 0, 0, NameOf(r));
    SetKnown(r);
  }
  return Into(r.slot, dst, vt);
}

// later: an expression evaluated after the indices; if it calls a module
// that could change a variable used as an index, the index is copied first.
CellRegs Generator::Cell(const lang::Expr& e, const lang::Expr* later) {
  CellRegs c;
  const lang::Expr& arr = e.operands[0];
  c.array = Value(arr);
  c.name = NameOf(arr.ref);
  c.dims = static_cast<int>(e.operands.size()) - 1;
  const bool callLater = later && HasCall(*later);
  c.i = SafeFromCall(Value(e.operands[1]), VType::kInt, callLater || (c.dims == 2 && HasCall(e.operands[2])));
  if (c.dims == 2) c.j = SafeFromCall(Value(e.operands[2]), VType::kInt, callLater);
  return c;
}

// The name that a CHAINE character's messages give: the variable, or the
// array whose cell it is.
int Generator::StringName(const lang::Expr& s) {
  if (s.kind == ExprKind::kLiteral) {
    // A text written out: the messages show it between its quotes.
    std::u32string shown = U"\"" + s.value.text.str().substr(0, 20) + U"\"";
    out.names.push_back(NameInfo{ToFileText(shown), VType::kStr, false});
    return static_cast<int>(out.names.size() - 1);
  }
  return NameOf(s.kind == ExprKind::kIndex ? s.operands[0].ref : s.ref);
}

int32_t Generator::IndexOffset(const lang::Expr& e) {
  if (e.operands.size() != 2) return 0;
  const lang::Expr& index = e.operands[1];
  if (index.kind != ExprKind::kBinary || index.operands.size() != 2) return 0;
  if (index.binaryOp != BinaryOp::kAdd && index.binaryOp != BinaryOp::kSub) return 0;
  int64_t k;
  if (!IntLiteral(index.operands[1], -INT32_MAX, INT32_MAX, k) || !index.operands[0].type.IsScalar(BaseType::kEntier))
    return 0;
  return static_cast<int32_t>(index.binaryOp == BinaryOp::kAdd ? k : -k);
}

int Generator::ReadIndex(const lang::Expr& e, int dst) {
  if (e.stringIndex) {
    const int s = SafeFromCall(Value(e.operands[0]), VType::kStr, HasCall(e.operands[1]));
    const int i = Value(e.operands[1]);
    const int t = dst >= 0 ? dst : ScalarTemp();
    Emit(kSIdx, t, s, i, StringName(e.operands[0]));
    return t;
  }
  const VType cell = TypeOf(e.type.base);
  if (const int32_t offset = IndexOffset(e); offset != 0 && cell != VType::kStr) {
    // t[j + 1]: the constant goes with the load.
    const int array = Value(e.operands[0]);
    const int base = Value(e.operands[1].operands[0]);
    const int t = dst >= 0 ? dst : ScalarTemp();
    Emit(cell == VType::kReal ? kALdRK : kALdIK, t, array, base, NameOf(e.operands[0].ref), offset);
    return t;
  }
  const CellRegs c = Cell(e);
  if (cell == VType::kStr) {
    const int t = ScalarTemp();
    Emit(c.dims == 2 ? kALd2S : kALdS, t, c.array, c.i, c.name, c.j);
    return Into(t, dst, cell);
  }
  const int t = dst >= 0 ? dst : ScalarTemp();
  const bool real = cell == VType::kReal;
  Emit(c.dims == 2 ? (real ? kALd2R : kALd2I) : (real ? kALdR : kALdI), t, c.array, c.i, c.name, c.j);
  return t;
}

int Generator::Unary(const lang::Expr& e, int dst) {
  if (e.unaryOp == lang::UnaryOp::kPlus) return Value(e.operands[0], dst);
  const int v = Value(e.operands[0]);
  const int t = dst >= 0 ? dst : ScalarTemp();
  if (e.unaryOp == lang::UnaryOp::kNot)
    Emit(kNot, t, v);
  else
    Emit(TypeOf(e.type.base) == VType::kReal ? kRNeg : kNeg, t, v);
  return t;
}

// The left operand, evaluated before the right one. An array's register
// holds a pointer: it is kept like a scalar.
int Generator::Left(const lang::Expr& left, const lang::Expr& right) {
  const VType t = left.type.IsArray() ? VType::kInt : TypeOf(left.type.base);
  return SafeFromCall(Value(left), t, HasCall(right));
}

int Generator::Binary(const lang::Expr& e, int dst) {
  const lang::Expr& a = e.operands[0];
  const lang::Expr& b = e.operands[1];
  const BinaryOp op = e.binaryOp;
  if (op == BinaryOp::kAnd || op == BinaryOp::kOr) {
    // Both operands only when the first does not decide (ET stops on
    // FAUX, OU on VRAI), so that "i <= n ET t[i] > 0" is safe.
    const int t = ScalarTemp();
    Value(a, t);
    Label done;
    EmitJump(op == BinaryOp::kAnd ? kJf : kJt, t, 0, 0, done, 0);
    const Known before = known;
    Value(b, t);
    known = before;
    Bind(done);
    return Into(t, dst, VType::kBool);
  }
  if (op == BinaryOp::kConcat) {
    const int l = Left(a, b);
    const int r = Value(b);
    const int t = dst >= 0 ? dst : StringTemp();
    Emit(kSCat, t, l, r);
    return t;
  }
  if (op == BinaryOp::kMod && b.kind == ExprKind::kLiteral && b.value.type == BaseType::kEntier &&
      b.value.integer != 0) {
    // By a constant: a multiplication, not a division.
    const int l = Value(a);
    const int t = dst >= 0 ? dst : ScalarTemp();
    out.divisors.push_back(MakeConstantDivisor(b.value.integer));
    Emit(kIModK, t, l, 0, static_cast<int32_t>(out.divisors.size() - 1));
    return t;
  }
  if (const int k = ImmediateOperand(e); k >= 0) {
    // The literal goes with the instruction: no slot to read.
    const int l = Value(e.operands[1 - k]);
    const int t = dst >= 0 ? dst : ScalarTemp();
    const int64_t literal = e.operands[k].value.integer;
    Emit(op == BinaryOp::kMul ? kMulK : kAddK, t, l, 0, 0,
         static_cast<int32_t>(op == BinaryOp::kSub ? -literal : literal));
    return t;
  }
  const int l = Left(a, b);
  const int r = Value(b);
  const int t = dst >= 0 ? dst : ScalarTemp();
  if (IsComparison(op)) {
    const VType vt = TypeOf(a.type.base);
    const Op* table = vt == VType::kReal ? kRealCompare : vt == VType::kStr ? kStrCompare : kIntCompare;
    Emit(table[RelIndex(op)], t, l, r);
    return t;
  }
  const bool real = TypeOf(e.type.base) == VType::kReal;
  Op code = kAdd;
  switch (op) {
    case BinaryOp::kAdd:
      code = real ? kRAdd : kAdd;
      break;
    case BinaryOp::kSub:
      code = real ? kRSub : kSub;
      break;
    case BinaryOp::kMul:
      code = real ? kRMul : kMul;
      break;
    case BinaryOp::kDiv:
      code = kRDiv;
      break;
    case BinaryOp::kIntDiv:
      code = kIDiv;
      break;
    case BinaryOp::kMod:
      code = kIMod;
      break;
    case BinaryOp::kPow:
      code = real ? kRPow : kIPow;
      break;
    default:
      break;
  }
  Emit(code, t, l, r);
  return t;
}

// The text functions, MIN and MAX, chance and the conversions of a text.
int Generator::MoreBuiltin(const lang::Expr& e, int dst) {
  using lang::Builtin;
  const auto& ops = e.operands;
  // Each operand in its turn, kept from the calls of those after it.
  std::vector<int> regs;
  for (size_t k = 0; k < ops.size(); ++k) {
    bool callAfter = false;
    for (size_t j = k + 1; j < ops.size(); ++j) callAfter = callAfter || HasCall(ops[j]);
    regs.push_back(SafeFromCall(Value(ops[k]), TypeOf(ops[k].type.base), callAfter));
  }
  // CHAINE(x): its operand is already x as a text.
  if (e.builtin == Builtin::kToText) return Into(regs[0], dst, VType::kStr);
  const bool text = e.type.IsScalar(BaseType::kChaine);
  const int t = dst >= 0 ? dst : text ? StringTemp() : ScalarTemp();
  // The name as written, for the messages of the run.
  auto written = [&] {
    out.names.push_back(NameInfo{console::ToCp437(std::string(e.name)), VType::kInt, false});
    return static_cast<int32_t>(out.names.size() - 1);
  };
  switch (e.builtin) {
    case Builtin::kUpper:
    case Builtin::kLower:
      Emit(text ? kSCase : kCCase, t, regs[0], e.builtin == Builtin::kUpper ? 1 : 0);
      break;
    case Builtin::kSubstring:
      Emit(kSSub, t, regs[0], regs[1], written(), regs[2]);
      break;
    case Builtin::kLeft:
      Emit(kSLeft, t, regs[0], regs[1], written());
      break;
    case Builtin::kRight:
      Emit(kSRight, t, regs[0], regs[1], written());
      break;
    case Builtin::kFind:
      Emit(kSFind, t, regs[0], regs[1]);
      break;
    case Builtin::kPos:
      Emit(kSFind, t, regs[1], regs[0]);
      break;
    case Builtin::kMin:
    case Builtin::kMax: {
      const bool real = e.type.IsScalar(BaseType::kReel);
      const Op op = e.builtin == Builtin::kMin ? (real ? kRMin : kIMin) : (real ? kRMax : kIMax);
      // Only the last instruction writes t, which an operand may be.
      int acc = regs[0];
      const int partial = regs.size() > 2 ? ScalarTemp() : t;
      for (size_t k = 1; k < regs.size(); ++k) {
        const int into = k + 1 == regs.size() ? t : partial;
        Emit(op, into, acc, regs[k]);
        acc = into;
      }
      break;
    }
    case Builtin::kRandom:
      Emit(kRand, t);
      break;
    case Builtin::kRandomBelow:
      Emit(kRandBelow, t, regs[0], 0, written());
      break;
    case Builtin::kRandomIn:
      Emit(kRandIn, t, regs[0], regs[1], written());
      break;
    case Builtin::kToInteger:
    case Builtin::kToReal:
      Emit(e.builtin == Builtin::kToInteger ? kS2I : kS2R, t, regs[0], 0, written());
      break;
    case Builtin::kOrd:
      Emit(kSOrd, t, regs[0], 0, written());
      break;
    default:
      break;
  }
  return t;
}

int Generator::Builtin(const lang::Expr& e, int dst) {
  const lang::Expr& arg = e.operands.empty() ? e : e.operands[0];
  if (e.builtin == lang::Builtin::kOrd && arg.type.IsScalar(BaseType::kCaractere)) return Value(arg, dst);
  if (e.builtin == lang::Builtin::kOrd || e.builtin >= lang::Builtin::kUpper) return MoreBuiltin(e, dst);
  const int v = Value(arg);
  const int t = dst >= 0 ? dst : ScalarTemp();
  switch (e.builtin) {
    case lang::Builtin::kAbs:
      Emit(TypeOf(arg.type.base) == VType::kReal ? kRAbs : kIAbs, t, v);
      break;
    case lang::Builtin::kRacine:
      Emit(kSqrt, t, v);
      break;
    case lang::Builtin::kEnt:
      Emit(kEnt, t, v);
      break;
    case lang::Builtin::kArrondi:
      Emit(kRound, t, v);
      break;
    case lang::Builtin::kLongueur:
      Emit(kSLen, t, v);
      break;
    case lang::Builtin::kChr:
      Emit(kChr, t, v);
      break;
    default:
      break;
  }
  return t;
}

// Where a by-reference argument or a LIRE target lives, written into dst:
// the address of a scalar, the CHAINE or the TABLEAU itself otherwise.
CellRegs Generator::Address(const lang::Expr& e, int dst) {
  CellRegs c;
  c.dims = 0;
  if (e.kind == ExprKind::kIndex) {
    c = Cell(e);
    Emit(c.dims == 2 ? kARef2 : kARef, dst, c.array, c.i, c.name, c.j);
    return c;
  }
  const lang::VarRef& r = e.ref;
  const lang::SymbolInfo& sym = Sym(r);
  c.name = NameOf(r);
  if (sym.type.IsArray() || sym.type.base == BaseType::kChaine) {
    if (Outer(r))
      Emit(kGetG, dst, 0, 0, r.slot);
    else
      Emit(kMov, dst, r.slot);
  } else if (Outer(r)) {
    Emit(kRefG, dst, 0, 0, r.slot);
  } else if (r.byReference) {
    Emit(kMov, dst, r.slot);
  } else {
    Emit(kRef, dst, r.slot);
  }
  return c;
}

// An open array (its bounds known at run time) given to a parameter of
// constant bounds: compared when the call is made.
void Generator::CheckBounds(const lang::Expr& arg, int reg, int module, int param) {
  const lang::Type& want = src.modules[module].symbols[param].type;
  if (!arg.type.open || want.open) return;
  BoundsCheck b;
  b.dims = want.dims;
  for (int d = 0; d < 2; ++d) {
    b.low[d] = want.low[d];
    b.high[d] = want.high[d];
  }
  b.name = arg.kind == ExprKind::kName ? NameOf(arg.ref) : 0;
  b.module = module + 1;
  b.param = param + 1;
  out.boundsChecks.push_back(b);
  Emit(kABounds, reg, 0, 0, static_cast<int32_t>(out.boundsChecks.size() - 1));
}

int Generator::CallModule(const lang::Expr& e, int dst) {
  const lang::Module& callee = src.modules[e.module];
  const int n = callee.paramCount;
  const int block = Block(n);
  // The last argument holding a call, found once: asking per argument whether
  // a later one calls made a call of n arguments cost n * n.
  int lastCall = -1;
  for (int k = static_cast<int>(e.operands.size()) - 1; k >= 0 && lastCall < 0; --k)
    if (HasCall(e.operands[k])) lastCall = k;
  // A cell given by reference is located in its turn (its array and
  // indices), but its address is taken when the call is made: a later
  // argument's call could REDIM the array.
  struct Deferred {
    CellRegs cell;
    int slot;
  };
  std::vector<Deferred> deferred;
  for (int i = 0; i < n && i < static_cast<int>(e.operands.size()); ++i) {
    const lang::SymbolInfo& p = callee.symbols[i];
    const lang::Expr& a = e.operands[i];
    const bool callAfter = lastCall > i;
    if (p.byReference && callAfter && a.kind == ExprKind::kIndex && !a.stringIndex) {
      deferred.push_back({Cell(a, &e.operands[static_cast<size_t>(lastCall)]), block + i});
    } else if (p.byReference) {
      Address(a, block + i);
      if (p.type.IsArray()) CheckBounds(a, block + i, e.module, i);
    } else if (p.type.IsArray()) {
      // The callee copies it on entry; before then, a later argument's call
      // could change it: a copy of its own is taken now, in its turn.
      const int from = Value(a);
      CheckBounds(a, from, e.module, i);
      Emit(kMov, block + i, callAfter ? ArrayTemp(from) : from);
    } else if (p.type.base == BaseType::kChaine) {
      Emit(kMov, block + i, SafeFromCall(Value(a), VType::kStr, callAfter));
    } else {
      Value(a, block + i);
    }
  }
  for (const Deferred& d : deferred)
    Emit(d.cell.dims == 2 ? kARef2 : kARef, d.slot, d.cell.array, d.cell.i, d.cell.name, d.cell.j);
  int result = 0;
  if (callee.isFunction)
    result = dst >= 0 ? dst : (callee.resultType.base == BaseType::kChaine ? StringTemp() : ScalarTemp());
  calls.push_back(Emit(kCall, block, 0, result, e.module + 1,
                       static_cast<int32_t>(std::min<int64_t>(weights[e.module], INT32_MAX))));
  return result;
}

// ------------------------------------------------------------ conditions

// Jumps to target when cond evaluates to want. A backward jump charges
// weight to the step budget.
void Generator::CondJump(const lang::Expr& e, bool want, Label& target, bool back, int64_t weight) {
  if (e.kind == ExprKind::kUnary && e.unaryOp == lang::UnaryOp::kNot) {
    CondJump(e.operands[0], !want, target, back, weight);
    return;
  }
  if (e.kind == ExprKind::kBinary && (e.binaryOp == BinaryOp::kAnd || e.binaryOp == BinaryOp::kOr)) {
    const bool isAnd = e.binaryOp == BinaryOp::kAnd;
    if (isAnd == want) {
      Label skip;
      CondJump(e.operands[0], !want, skip, false, 0);
      const Known before = known;
      CondJump(e.operands[1], want, target, back, weight);
      known = before;
      Bind(skip);
    } else {
      CondJump(e.operands[0], want, target, back, weight);
      const Known before = known;
      CondJump(e.operands[1], want, target, back, weight);
      known = before;
    }
    return;
  }
  if (e.kind == ExprKind::kLiteral) {
    if ((e.value.integer != 0) == want) EmitJump(back ? kJmpB : kJmp, 0, 0, 0, target, weight);
    return;
  }
  if (const int k = ImmediateComparand(e); k >= 0) {
    const int l = Value(e.operands[1 - k]);
    const BinaryOp rel = want ? e.binaryOp : Negate(e.binaryOp);
    const int64_t literal = e.operands[k].value.integer;
    EmitJump(kIntJumpK[back ? 1 : 0][RelIndex(k == 1 ? rel : Mirror(rel))], 0, l,
             static_cast<uint16_t>(static_cast<int16_t>(literal)), target, weight);
    return;
  }
  if (e.kind == ExprKind::kBinary && IsComparison(e.binaryOp)) {
    const VType vt = TypeOf(e.operands[0].type.base);
    if (vt != VType::kStr) {
      const int l = Left(e.operands[0], e.operands[1]);
      const int r = Value(e.operands[1]);
      const BinaryOp rel = want ? e.binaryOp : Negate(e.binaryOp);
      const Op op = (vt == VType::kReal ? kRealJump : kIntJump)[back ? 1 : 0][RelIndex(rel)];
      EmitJump(op, 0, l, r, target, weight);
      return;
    }
  }
  const int v = Value(e);
  EmitJump(want ? (back ? kJtB : kJt) : (back ? kJfB : kJf), v, 0, 0, target, weight);
}

}  // namespace interp::codegen
