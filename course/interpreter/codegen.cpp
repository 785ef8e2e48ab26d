// Code generation: one pass over each body, registers handed out as they are
// needed. A frame is laid out as the checker's slots (variables and
// parameters), then, in the order they are first needed, constants,
// CHAINE temporaries, other temporaries and the argument blocks of calls.
// Temporaries live for one statement (a POUR keeps its bound for the whole
// loop); argument blocks are reused by nesting depth within a statement.
#include "course/interpreter/codegen.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "console/cp437.h"

namespace interp {

namespace {

using lang::BaseType;
using lang::BinaryOp;
using lang::ExprKind;
using lang::StmtKind;

VType TypeOf(BaseType b) {
  switch (b) {
    case BaseType::kReel:
      return VType::kReal;
    case BaseType::kBooleen:
      return VType::kBool;
    case BaseType::kCaractere:
      return VType::kChar;
    case BaseType::kChaine:
      return VType::kStr;
    default:
      return VType::kInt;
  }
}

bool HasCall(const lang::Expr& e) {
  if (e.kind == ExprKind::kCall && e.module >= 0) return true;
  for (const lang::Expr& o : e.operands)
    if (HasCall(o)) return true;
  return false;
}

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

struct Label {
  int32_t pos = -1;
  std::vector<size_t> refs;
};

// Which variables surely hold a value at this point of the code: the
// checker's local slots, then (in a module) the globals.
struct Known {
  std::vector<uint8_t> bits;
  bool unreachable = false;  // after RETOURNER: joins ignore this path
};

Known Meet(const Known& a, const Known& b) {
  if (a.unreachable) return b;
  if (b.unreachable) return a;
  Known k = a;
  for (size_t i = 0; i < k.bits.size(); ++i) k.bits[i] = a.bits[i] & b.bits[i];
  return k;
}

// Temporaries of one kind, reused in stack order.
struct Pool {
  std::vector<int> slots;
  size_t top = 0;
};

struct Mark {
  size_t scalars, strings, blocks;
};

struct Generator {
  const lang::Program& src;
  Program& out;
  bool trace;
  bool failed = false;
  std::string message;
  std::map<std::tuple<int, int, bool>, int> nameIndex;
  std::map<std::u32string, Str*> stringConstants;
  std::vector<int64_t> weights;  // per source module

  // The module being compiled.
  const lang::Module* mod = nullptr;  // nullptr: the algorithm's body
  int modIndex = 0;                   // in out.modules
  ModuleCode* mc = nullptr;
  int locals = 0;                     // the checker's slots
  std::map<std::pair<int, uint64_t>, int> constants;
  std::vector<uint8_t> stringTemp;    // per slot: a CHAINE temporary
  Pool scalars, strings;
  std::vector<std::pair<int, int>> blocks;  // start, size
  size_t blockTop = 0;
  Known known;
  std::vector<int> openLoops;         // LoopInfo indices, innermost last
  std::vector<size_t> calls;          // kCall instructions: b gets the frame size
  int line = 0;

  Generator(const lang::Program& s, Program& o, bool t) : src(s), out(o), trace(t) {}

  // ------------------------------------------------------------ emission

  size_t Emit(Op op, int a = 0, int b = 0, int c = 0, int32_t d = 0, int32_t e = 0) {
    Insn i;
    i.op = op;
    i.a = static_cast<uint16_t>(a);
    i.b = static_cast<uint16_t>(b);
    i.c = static_cast<uint16_t>(c);
    i.d = d;
    i.e = e;
    out.code.push_back(i);
    out.lines.push_back(line);
    return out.code.size() - 1;
  }

  // Targets are stored relative to the jump.
  void EmitJump(Op op, int a, int b, int c, Label& target, int64_t weight) {
    const size_t at = Emit(op, a, b, c, 0, static_cast<int32_t>(std::min<int64_t>(weight, INT32_MAX)));
    if (target.pos < 0)
      target.refs.push_back(at);
    else
      out.code[at].d = target.pos - static_cast<int32_t>(at);
  }

  void Bind(Label& l) {
    l.pos = static_cast<int32_t>(out.code.size());
    for (size_t at : l.refs) out.code[at].d = l.pos - static_cast<int32_t>(at);
    l.refs.clear();
  }

  void StaticError(const std::string& text) {
    out.errors.push_back(text);
    Emit(kError, 0, 0, 0, static_cast<int32_t>(out.errors.size() - 1));
  }

  // ------------------------------------------------------------ slots

  int NewSlot(Slot init) {
    if (static_cast<int>(mc->init.size()) >= kMaxSlots) {
      if (!failed) message = "l'algorithme est trop grand : un module demande plus de 65535 cases de mémoire";
      failed = true;
      return 0;
    }
    mc->init.push_back(init);
    stringTemp.push_back(0);
    return static_cast<int>(mc->init.size() - 1);
  }

  int ScalarTemp() {
    if (scalars.top == scalars.slots.size()) scalars.slots.push_back(NewSlot(Slot{0}));
    return scalars.slots[scalars.top++];
  }

  int StringTemp() {
    if (strings.top == strings.slots.size()) {
      Slot none;
      none.p = nullptr;
      const int s = NewSlot(none);
      if (!failed) {
        mc->ownStrings.push_back(static_cast<uint16_t>(s));
        stringTemp[s] = 1;
      }
      strings.slots.push_back(s);
    }
    return strings.slots[strings.top++];
  }

  // n consecutive slots for the arguments of a call.
  int Block(int n) {
    if (n == 0) return 0;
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

  Mark Save() const { return {scalars.top, strings.top, blockTop}; }
  void Restore(const Mark& m) {
    scalars.top = m.scalars;
    strings.top = m.strings;
    blockTop = m.blocks;
  }

  int ConstSlot(VType t, uint64_t bits, Slot value) {
    const auto key = std::make_pair(static_cast<int>(t), bits);
    auto it = constants.find(key);
    if (it != constants.end()) return it->second;
    const int s = NewSlot(value);
    constants.emplace(key, s);
    return s;
  }

  int ConstInt(int64_t v, VType t = VType::kInt) {
    Slot s;
    s.i = v;
    return ConstSlot(t, static_cast<uint64_t>(v), s);
  }

  int ConstReal(double v) {
    Slot s;
    s.r = v;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return ConstSlot(VType::kReal, bits, s);
  }

  int ConstString(const std::u32string& text) {
    auto it = stringConstants.find(text);
    Str* str;
    if (it != stringConstants.end()) {
      str = it->second;
    } else {
      out.strings.push_back(Str{text, true});
      str = &out.strings.back();
      stringConstants.emplace(text, str);
    }
    Slot s;
    s.p = str;
    return ConstSlot(VType::kStr, reinterpret_cast<uintptr_t>(str), s);
  }

  // ------------------------------------------------------------ names

  const lang::SymbolInfo& Sym(const lang::VarRef& r) const {
    return r.global || !mod ? src.globals[r.symbol] : mod->symbols[r.symbol];
  }

  // A global reached from a module goes through the globals' frame; in the
  // algorithm's body the globals are the frame.
  bool Outer(const lang::VarRef& r) const { return r.global && mod; }

  int NameOf(const lang::VarRef& r, bool result = false) {
    const int owner = r.global || !mod ? -1 : modIndex;
    const auto key = std::make_tuple(owner, r.symbol, result);
    auto it = nameIndex.find(key);
    if (it != nameIndex.end()) return it->second;
    const lang::SymbolInfo& s = Sym(r);
    out.names.push_back(NameInfo{console::ToCp437(s.name), TypeOf(s.type.base), result});
    const int index = static_cast<int>(out.names.size() - 1);
    nameIndex.emplace(key, index);
    return index;
  }

  int KnownKey(const lang::VarRef& r) const { return Outer(r) ? locals + r.slot : r.slot; }
  bool IsKnown(const lang::VarRef& r) const {
    const int k = KnownKey(r);
    return k >= 0 && k < static_cast<int>(known.bits.size()) && known.bits[k];
  }
  void SetKnown(const lang::VarRef& r) {
    const int k = KnownKey(r);
    if (k >= 0 && k < static_cast<int>(known.bits.size())) known.bits[k] = 1;
  }

  bool IsVariableSlot(int reg) const { return reg < locals; }

  // ------------------------------------------------------------ expressions

  // The value of e in a register: dst when dst >= 0 (for a CHAINE, dst's
  // text receives it), else whatever register holds it, a variable's own slot
  // included. Only the last instruction of e writes dst, so e may read it.
  int Value(const lang::Expr& e, int dst = -1) {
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
        const int t = dst >= 0 ? dst : ScalarTemp();
        Emit(kI2R, t, from);
        return t;
      }
      case ExprKind::kError:
        break;
    }
    StaticError("expression invalide");
    return Into(ConstInt(0), dst, VType::kInt);
  }

  int Into(int reg, int dst, VType t) {
    if (dst < 0 || dst == reg) return reg;
    Emit(t == VType::kStr ? kSMov : kMov, dst, reg);
    return dst;
  }

  int Literal(const lang::Expr& e) {
    const lang::Value& v = e.value;
    switch (TypeOf(e.type.base)) {
      case VType::kInt:
        if (v.integer == kUnsetInt) {
          StaticError("la constante -9223372036854775808 sort des limites d'un ENTIER");
          return ConstInt(0);
        }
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

  int ReadName(const lang::Expr& e, int dst) {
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

  // The registers of an array cell: the array, its indices.
  struct CellRegs {
    int array = 0;
    int i = 0;
    int j = -1;
    int name = 0;
    int dims = 1;
  };

  // later: an expression evaluated after the indices; if it calls a module
  // that could change a variable used as an index, the index is copied first.
  CellRegs Cell(const lang::Expr& e, const lang::Expr* later = nullptr) {
    CellRegs c;
    const lang::Expr& arr = e.operands[0];
    c.array = Value(arr);
    c.name = NameOf(arr.ref);
    c.dims = static_cast<int>(e.operands.size()) - 1;
    const bool guard = (later && HasCall(*later)) || (c.dims == 2 && HasCall(e.operands[2]));
    c.i = Value(e.operands[1]);
    if (guard && IsVariableSlot(c.i)) c.i = Into(c.i, ScalarTemp(), VType::kInt);
    if (c.dims == 2) {
      c.j = Value(e.operands[2]);
      if (later && HasCall(*later) && IsVariableSlot(c.j)) c.j = Into(c.j, ScalarTemp(), VType::kInt);
    }
    return c;
  }

  // The name that a CHAINE character's messages give: the variable, or the
  // array whose cell it is.
  int StringName(const lang::Expr& s) { return NameOf(s.kind == ExprKind::kIndex ? s.operands[0].ref : s.ref); }

  int ReadIndex(const lang::Expr& e, int dst) {
    if (e.stringIndex) {
      int s = Value(e.operands[0]);
      if (HasCall(e.operands[1]) && !stringTemp[s]) s = Into(s, StringTemp(), VType::kStr);
      const int i = Value(e.operands[1]);
      const int t = dst >= 0 ? dst : ScalarTemp();
      Emit(kSIdx, t, s, i, StringName(e.operands[0]));
      return t;
    }
    const CellRegs c = Cell(e);
    const VType cell = TypeOf(e.type.base);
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

  int Unary(const lang::Expr& e, int dst) {
    if (e.unaryOp == lang::UnaryOp::kPlus) return Value(e.operands[0], dst);
    const int v = Value(e.operands[0]);
    const int t = dst >= 0 ? dst : ScalarTemp();
    if (e.unaryOp == lang::UnaryOp::kNot)
      Emit(kNot, t, v);
    else
      Emit(TypeOf(e.type.base) == VType::kReal ? kRNeg : kNeg, t, v);
    return t;
  }

  // The left operand, copied when the right one calls a module that could
  // change it before it is used.
  int Left(const lang::Expr& left, const lang::Expr& right) {
    int l = Value(left);
    if (!HasCall(right)) return l;
    if (TypeOf(left.type.base) == VType::kStr && !left.type.IsArray()) {
      if (!stringTemp[l]) l = Into(l, StringTemp(), VType::kStr);
    } else if (IsVariableSlot(l)) {
      l = Into(l, ScalarTemp(), VType::kInt);
    }
    return l;
  }

  int Binary(const lang::Expr& e, int dst) {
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
      default:
        break;
    }
    Emit(code, t, l, r);
    return t;
  }

  int Builtin(const lang::Expr& e, int dst) {
    const lang::Expr& arg = e.operands[0];
    if (e.builtin == lang::Builtin::kOrd) return Value(arg, dst);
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
  CellRegs Address(const lang::Expr& e, int dst) {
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

  int CallModule(const lang::Expr& e, int dst) {
    const lang::Module& callee = src.modules[e.module];
    const int n = callee.paramCount;
    const int block = Block(n);
    for (int i = 0; i < n && i < static_cast<int>(e.operands.size()); ++i) {
      const lang::SymbolInfo& p = callee.symbols[i];
      const lang::Expr& a = e.operands[i];
      bool callAfter = false;
      for (size_t k = i + 1; k < e.operands.size(); ++k) callAfter = callAfter || HasCall(e.operands[k]);
      if (p.byReference) {
        Address(a, block + i);
      } else if (p.type.IsArray()) {
        Emit(kMov, block + i, Value(a));
      } else if (p.type.base == BaseType::kChaine) {
        int r = Value(a);
        if (callAfter && !stringTemp[r]) r = Into(r, StringTemp(), VType::kStr);
        Emit(kMov, block + i, r);
      } else {
        Value(a, block + i);
      }
    }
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
  void CondJump(const lang::Expr& e, bool want, Label& target, bool back, int64_t weight) {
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

  // ------------------------------------------------------------ statements

  int NewLoop(int at, LoopKind kind) {
    out.loops.push_back(LoopInfo{at, kind});
    return static_cast<int>(out.loops.size() - 1);
  }

  void Body(const std::vector<lang::Stmt>& body) {
    for (const lang::Stmt& s : body) Statement(s);
  }

  void Statement(const lang::Stmt& s) {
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
        CallModule(s.call, -1);
        break;
      case StmtKind::kReturn:
        Return(s);
        break;
      case StmtKind::kError:
        StaticError("instruction invalide");
        break;
    }
    Restore(mark);
  }

  void Assign(const lang::Stmt& s) {
    const lang::Expr& target = s.target;
    if (target.kind == ExprKind::kName) {
      const lang::VarRef& r = target.ref;
      const lang::SymbolInfo& sym = Sym(r);
      const int name = NameOf(r);
      if (sym.type.IsArray()) {
        const int from = Value(s.value);
        int to = r.slot;
        if (Outer(r)) {
          to = ScalarTemp();
          Emit(kGetG, to, 0, 0, r.slot);
        }
        Emit(kACopy, to, from);
        if (trace) Emit(kTCopy, 0, 0, 0, name);
        return;
      }
      if (sym.type.base == BaseType::kChaine) {
        int to = r.slot;
        if (Outer(r)) {
          to = ScalarTemp();
          Emit(kGetG, to, 0, 0, r.slot);
        }
        Value(s.value, to);
        SetKnown(r);
        if (trace) Emit(kTSet, to, 0, 0, name);
        return;
      }
      int v;
      if (Outer(r)) {
        v = Value(s.value);
        Emit(kSetG, v, 0, 0, r.slot);
      } else if (r.byReference) {
        v = Value(s.value);
        Emit(kStr, v, r.slot);
      } else {
        v = Value(s.value, r.slot);
      }
      SetKnown(r);
      if (trace) Emit(kTSet, v, 0, 0, name);
      return;
    }
    if (target.kind != ExprKind::kIndex) {
      StaticError("affectation invalide");
      return;
    }
    if (!target.stringIndex) {
      const CellRegs c = Cell(target, &s.value);
      const int v = Value(s.value);
      const bool str = TypeOf(target.type.base) == VType::kStr;
      Emit(c.dims == 2 ? (str ? kASt2S : kASt2) : (str ? kAStS : kASt), v, c.array, c.i, c.name, c.j);
      if (trace) Emit(kTSetEl, v, c.array, c.i, c.name, c.j);
      return;
    }
    // A character of a CHAINE: the CHAINE must have a value, and the trace
    // shows the whole new text.
    const lang::Expr& str = target.operands[0];
    if (str.kind == ExprKind::kIndex) {
      const CellRegs c = Cell(str, &s.value);
      const int alias = ScalarTemp();
      Emit(c.dims == 2 ? kALd2S : kALdS, alias, c.array, c.i, c.name, c.j);
      int i = Value(target.operands[1]);
      if (HasCall(s.value) && IsVariableSlot(i)) i = Into(i, ScalarTemp(), VType::kInt);
      const int v = Value(s.value);
      Emit(kSSet, v, alias, i, c.name);
      if (trace) Emit(kTSetEl, alias, c.array, c.i, c.name, c.j);
      return;
    }
    const int sreg = Value(str);
    int i = Value(target.operands[1]);
    if (HasCall(s.value) && IsVariableSlot(i)) i = Into(i, ScalarTemp(), VType::kInt);
    const int v = Value(s.value);
    const int name = NameOf(str.ref);
    Emit(kSSet, v, sreg, i, name);
    if (trace) Emit(kTSet, sreg, 0, 0, name);
  }

  void Read(const lang::Stmt& s) {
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

  void Write(const lang::Stmt& s) {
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
    Emit(kWriteLn);
  }

  void If(const lang::Stmt& s) {
    Label end;
    Known merged;
    merged.unreachable = true;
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
  }

  void For(const lang::Stmt& s) {
    const lang::Expr& var = s.target;
    const lang::VarRef& r = var.ref;
    const int name = NameOf(r);
    const bool direct = !Outer(r) && !r.byReference;
    const int counter = direct ? r.slot : ScalarTemp();
    // Both bounds once, before the loop, the start first.
    const int start = Value(s.value, ScalarTemp());
    const int limit = ScalarTemp();
    Value(s.limit, limit);
    Emit(kMov, counter, start);
    StoreLoopVariable(r, counter, direct);
    SetKnown(r);
    const int step = ConstInt(s.step);
    const int loop = NewLoop(s.line, LoopKind::kFor);
    if (trace) Emit(kTLoop, 0, 0, 0, loop);
    Label exit;
    EmitJump(s.step > 0 ? kJGt : kJLt, 0, counter, limit, exit, 0);
    Label body;
    Bind(body);
    // A variable outside the frame follows the counter at each iteration
    // and gives it back before the step, so that the body may change it.
    StoreLoopVariable(r, counter, direct);
    if (trace) {
      Emit(kTIter, 0, 0, 0, loop);
      Emit(kTSet, counter, 0, 0, name);
    }
    const Known before = known;
    openLoops.push_back(loop);
    Body(s.body);
    openLoops.pop_back();
    known = before;
    line = s.line;
    if (!direct) {
      if (Outer(r))
        Emit(kGetG, counter, 0, 0, r.slot);
      else
        Emit(kLdr, counter, r.slot);
    }
    EmitJump(s.step > 0 ? kForUp : kForDown, counter, limit, step, body, BodyWeight(s.body) + 1);
    Bind(exit);
    if (trace) Emit(kTLoopEnd, 0, 0, 0, loop);
  }

  void StoreLoopVariable(const lang::VarRef& r, int counter, bool direct) {
    if (direct) return;
    if (Outer(r))
      Emit(kSetG, counter, 0, 0, r.slot);
    else
      Emit(kStr, counter, r.slot);
  }

  void While(const lang::Stmt& s) {
    const int loop = NewLoop(s.line, LoopKind::kWhile);
    if (trace) Emit(kTLoop, 0, 0, 0, loop);
    Label exit;
    CondJump(s.condition, false, exit, false, 0);
    const Known afterCondition = known;
    Label body;
    Bind(body);
    if (trace) {
      Emit(kTIter, 0, 0, 0, loop);
      Emit(kTCond, 0, 0, 0, kWhileTrue);
    }
    openLoops.push_back(loop);
    Body(s.body);
    openLoops.pop_back();
    line = s.line;
    CondJump(s.condition, true, body, true, BodyWeight(s.body) + 1);
    known = afterCondition;
    Bind(exit);
    if (trace) {
      Emit(kTCond, 0, 0, 0, kWhileFalse);
      Emit(kTLoopEnd, 0, 0, 0, loop);
    }
  }

  void Repeat(const lang::Stmt& s) {
    const int loop = NewLoop(s.line, LoopKind::kRepeat);
    if (trace) Emit(kTLoop, 0, 0, 0, loop);
    Label body;
    Bind(body);
    if (trace) Emit(kTIter, 0, 0, 0, loop);
    openLoops.push_back(loop);
    Body(s.body);
    openLoops.pop_back();
    line = s.condition.line > 0 ? s.condition.line : s.endLine;
    const int64_t weight = BodyWeight(s.body) + 1;
    if (trace) {
      // Each outcome says so before the loop goes on or ends.
      Label exit;
      CondJump(s.condition, true, exit, false, 0);
      Emit(kTCond, 0, 0, 0, kUntilFalse);
      EmitJump(kJmpB, 0, 0, 0, body, weight);
      Bind(exit);
      Emit(kTCond, 0, 0, 0, kUntilTrue);
    } else {
      CondJump(s.condition, false, body, true, weight);
    }
    line = s.line;
    if (trace) Emit(kTLoopEnd, 0, 0, 0, loop);
  }

  // Leaving a module from inside loops: their exit markers, then its end.
  void LeaveTraces() {
    if (!trace) return;
    for (auto it = openLoops.rbegin(); it != openLoops.rend(); ++it) Emit(kTLoopEnd, 0, 0, 0, *it);
    Emit(kTLeave, 0, 0, 0, modIndex);
  }

  void Return(const lang::Stmt& s) {
    if (!mod) {
      StaticError("RETOURNER hors d'un module");
      return;
    }
    if (mod->isFunction && s.hasValue) {
      const int v = Value(s.value);
      if (trace) Emit(kTResult, v, 0, 0, modIndex);
      LeaveTraces();
      Emit(mod->resultType.base == BaseType::kChaine ? kRetS : kRet, v);
    } else {
      LeaveTraces();
      Emit(kRetV);
    }
    known.unreachable = true;
  }

  // ------------------------------------------------------------ modules

  void StartModule(const lang::Module* m, int index) {
    mod = m;
    modIndex = index;
    out.modules.emplace_back();
    mc = &out.modules.back();
    constants.clear();
    stringTemp.clear();
    scalars = Pool{};
    strings = Pool{};
    blocks.clear();
    blockTop = 0;
    openLoops.clear();
    calls.clear();
    const std::vector<lang::SymbolInfo>& symbols = m ? m->symbols : src.globals;
    locals = m ? m->frameSize : src.globalFrameSize;
    if (locals > kMaxSlots) {
      failed = true;
      message = "l'algorithme est trop grand : un module a plus de 65535 variables";
      locals = 0;
    }
    Slot none;
    none.p = nullptr;
    mc->init.assign(static_cast<size_t>(locals), none);
    stringTemp.assign(static_cast<size_t>(locals), 0);
    known.bits.assign(static_cast<size_t>(locals + (m ? src.globalFrameSize : 0)), 0);
    known.unreachable = false;
    const int params = m ? m->paramCount : 0;
    for (size_t k = 0; k < symbols.size(); ++k) {
      const lang::SymbolInfo& sym = symbols[k];
      if (sym.slot < 0 || sym.slot >= locals || sym.kind == lang::SymbolKind::kConstant) continue;
      const auto slot = static_cast<uint16_t>(sym.slot);
      const bool param = static_cast<int>(k) < params;
      const VType vt = TypeOf(sym.type.base);
      if (param) {
        // By value, the caller has checked the value; by reference, its
        // state is unknown here.
        if (!sym.byReference) {
          known.bits[slot] = 1;
          if (sym.type.IsArray())
            mc->copyArrays.push_back(slot);
          else if (vt == VType::kStr)
            mc->copyStrings.push_back(slot);
        }
        continue;
      }
      if (sym.type.IsArray()) {
        ArrayDecl a;
        a.slot = slot;
        a.cell = vt;
        a.dims = sym.type.dims;
        for (int d = 0; d < 2; ++d) {
          a.low[d] = sym.type.low[d];
          a.high[d] = sym.type.high[d];
        }
        mc->ownArrays.push_back(a);
      } else if (vt == VType::kStr) {
        mc->ownStrings.push_back(slot);
      } else {
        mc->init[slot] = UnsetSlot(vt);
      }
    }
    if (m) {
      mc->name = console::ToCp437(m->name);
      mc->line = m->line;
      mc->isFunction = m->isFunction;
      mc->result = TypeOf(m->resultType.base);
      mc->paramCount = params;
      for (int k = 0; k < params; ++k) {
        const lang::SymbolInfo& sym = m->symbols[k];
        lang::VarRef r;
        r.symbol = k;
        r.slot = sym.slot;
        mc->params.push_back(ParamInfo{NameOf(r), sym.byReference ? ParamKind::kReference : ParamKind::kValue,
                                       sym.type.IsArray()});
      }
    } else {
      mc->name = console::ToCp437(src.name);
      mc->line = src.line;
    }
    mc->entry = static_cast<uint32_t>(out.code.size());
    ReserveConstants(m ? m->body : src.body);
  }

  // The constants take the slots right after the variables, so that a call
  // copies one short run of start values: the temporaries after them need
  // none. A constant met later only lengthens that run.
  void ReserveConstants(const lang::Expr& e) {
    if (e.kind == ExprKind::kLiteral) {
      const VType t = TypeOf(e.type.base);
      const bool valid = t == VType::kReal ? std::isfinite(e.value.type == BaseType::kEntier
                                                              ? static_cast<double>(e.value.integer)
                                                              : e.value.real)
                                           : !(t == VType::kInt && e.value.integer == kUnsetInt);
      if (valid) Literal(e);
    }
    for (const lang::Expr& o : e.operands) ReserveConstants(o);
  }

  void ReserveConstants(const std::vector<lang::Stmt>& body) {
    for (const lang::Stmt& s : body) {
      for (const lang::Expr* e : {&s.target, &s.value, &s.limit, &s.condition, &s.call}) ReserveConstants(*e);
      for (const lang::Expr& a : s.args) ReserveConstants(a);
      for (const lang::Branch& b : s.branches) {
        ReserveConstants(b.condition);
        ReserveConstants(b.body);
      }
      if (s.kind == StmtKind::kFor) ConstInt(s.step);
      ReserveConstants(s.elseBody);
      ReserveConstants(s.body);
    }
  }

  void FinishModule() {
    mc->slots = static_cast<int>(mc->init.size());
    int initialized = locals;
    for (const auto& [key, slot] : constants) initialized = std::max(initialized, slot + 1);
    mc->initialized = initialized;
    for (size_t at : calls) out.code[at].b = static_cast<uint16_t>(mc->slots);
    mc->owns = !mc->ownStrings.empty() || !mc->ownArrays.empty() || !mc->copyStrings.empty() ||
               !mc->copyArrays.empty();
    for (size_t at = mc->entry; at < out.code.size(); ++at) {
      Insn& i = out.code[at];
      if (i.op == kRet || i.op == kRetS || i.op == kRetV) i.b = mc->owns ? 1 : 0;
    }
  }

  void CompileMain() {
    StartModule(nullptr, 0);
    Body(src.body);
    line = src.endLine;
    Emit(kHalt);
    FinishModule();
  }

  void CompileModule(size_t i) {
    const lang::Module& m = src.modules[i];
    StartModule(&m, static_cast<int>(i) + 1);
    line = m.line;
    if (trace) Emit(kTEnter, 0, 0, 0, modIndex);
    Body(m.body);
    // The end of a module is numbered with its first line, like its end
    // marker: FIN holds no statement.
    line = m.line;
    if (m.isFunction) {
      lang::VarRef r;
      r.slot = m.resultSlot;
      for (size_t k = 0; k < m.symbols.size(); ++k)
        if (m.symbols[k].kind == lang::SymbolKind::kResult) r.symbol = static_cast<int>(k);
      const VType vt = TypeOf(m.resultType.base);
      if (!IsKnown(r) || known.unreachable) {
        const Op check = vt == VType::kStr ? kChkS : vt == VType::kReal ? kChkR : kChkI;
        Emit(check, m.resultSlot, 0, 0, NameOf(r, true));
      }
      if (trace) Emit(kTResult, m.resultSlot, 0, 0, modIndex);
      if (trace) Emit(kTLeave, 0, 0, 0, modIndex);
      Emit(vt == VType::kStr ? kRetS : kRet, m.resultSlot);
    } else {
      if (trace) Emit(kTLeave, 0, 0, 0, modIndex);
      Emit(kRetV);
    }
    FinishModule();
  }
};

int64_t StatementWeight(const lang::Stmt& s) {
  if (s.kind != StmtKind::kIf) return 1;
  int64_t longest = s.hasElse ? BodyWeight(s.elseBody) : 0;
  for (const lang::Branch& b : s.branches) longest = std::max(longest, BodyWeight(b.body));
  return 1 + longest;
}

}  // namespace

int64_t BodyWeight(const std::vector<lang::Stmt>& body) {
  int64_t w = 0;
  for (const lang::Stmt& s : body) w += StatementWeight(s);
  return w;
}

bool CompileProgram(const lang::Program& source, const CompileOptions& options, Program& out,
                    std::string& message) {
  out = Program{};
  out.endLine = source.endLine;
  Generator g(source, out, options.trace);
  for (const lang::Module& m : source.modules) g.weights.push_back(BodyWeight(m.body) + 1);
  g.CompileMain();
  for (size_t i = 0; i < source.modules.size() && !g.failed; ++i) g.CompileModule(i);
  if (g.failed) {
    message = g.message;
    out = Program{};
    return false;
  }
  return true;
}

}  // namespace interp
