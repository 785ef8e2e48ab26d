// The code generator's own declarations, shared by its files:
//   codegen_slots.cpp        emission, slots and names
//   codegen_expressions.cpp  expressions and conditions
//   codegen_statements.cpp   statements
//   codegen.cpp              modules, and the entry points of codegen.h
//
// One pass over each body, registers handed out as they are needed. A frame
// is laid out as the checker's slots (variables and parameters), then, in
// the order they are first needed, constants, CHAINE temporaries, other
// temporaries and the argument blocks of calls. Temporaries live for one
// statement (a POUR keeps its bound for the whole loop); argument blocks are
// reused by nesting depth within a statement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "course/interpreter/bytecode.h"
#include "course/interpreter/codegen.h"
#include "course/lang/ast.h"
#include "course/lang/front_end.h"

namespace interp::codegen {

inline VType TypeOf(lang::BaseType b) {
  switch (b) {
    case lang::BaseType::kReel:
      return VType::kReal;
    case lang::BaseType::kBooleen:
      return VType::kBool;
    case lang::BaseType::kCaractere:
      return VType::kChar;
    case lang::BaseType::kChaine:
      return VType::kStr;
    default:
      return VType::kInt;
  }
}

// Whether e calls a module anywhere (built-ins change nothing).
inline bool HasCall(const lang::Expr& e) {
  if (e.kind == lang::ExprKind::kCall && e.module >= 0) return true;
  for (const lang::Expr& o : e.operands)
    if (HasCall(o)) return true;
  return false;
}

// An ENTIER literal from low to high, which an instruction can carry.
inline bool IntLiteral(const lang::Expr& e, int64_t low, int64_t high, int64_t& k) {
  if (e.kind != lang::ExprKind::kLiteral || !e.type.IsScalar(lang::BaseType::kEntier) ||
      e.value.type != lang::BaseType::kEntier || e.value.integer < low || e.value.integer > high)
    return false;
  k = e.value.integer;
  return true;
}

// Where an ENTIER addition, subtraction or multiplication with a literal
// operand carries that literal (kAddK, kMulK): the operand's index, -1 when
// it cannot. The range keeps -k an int32_t.
inline int ImmediateOperand(const lang::Expr& e) {
  using lang::BinaryOp;
  if (e.kind != lang::ExprKind::kBinary || e.operands.size() != 2 || !e.type.IsScalar(lang::BaseType::kEntier))
    return -1;
  if (e.binaryOp != BinaryOp::kAdd && e.binaryOp != BinaryOp::kSub && e.binaryOp != BinaryOp::kMul) return -1;
  int64_t k;
  if (IntLiteral(e.operands[1], -INT32_MAX, INT32_MAX, k)) return 1;
  if (e.binaryOp != BinaryOp::kSub && IntLiteral(e.operands[0], -INT32_MAX, INT32_MAX, k)) return 0;
  return -1;
}

// The same for a comparison of ENTIER tested by a jump (kJEqK...): the
// literal fits the 16 bits of c.
inline int ImmediateComparand(const lang::Expr& e) {
  using lang::BinaryOp;
  if (e.kind != lang::ExprKind::kBinary || e.operands.size() != 2) return -1;
  if (e.binaryOp != BinaryOp::kEq && e.binaryOp != BinaryOp::kNe && e.binaryOp != BinaryOp::kLt &&
      e.binaryOp != BinaryOp::kLe && e.binaryOp != BinaryOp::kGt && e.binaryOp != BinaryOp::kGe)
    return -1;
  if (!e.operands[0].type.IsScalar(lang::BaseType::kEntier) || !e.operands[1].type.IsScalar(lang::BaseType::kEntier))
    return -1;
  int64_t k;
  if (IntLiteral(e.operands[1], INT16_MIN, INT16_MAX, k)) return 1;
  if (IntLiteral(e.operands[0], INT16_MIN, INT16_MAX, k)) return 0;
  return -1;
}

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

// Temporaries of one kind, reused in stack order.
struct Pool {
  std::vector<int> slots;
  size_t top = 0;
};

struct Mark {
  size_t scalars, strings, blocks;
};

// The registers of an array cell: the array, its indices.
struct CellRegs {
  int array = 0;
  int i = 0;
  int j = -1;
  int name = 0;
  int dims = 1;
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
  std::vector<int> selected;          // the registers of the SELON values, innermost last
  std::vector<size_t> calls;          // kCall instructions: b gets the frame size
  int line = 0;

  Generator(const lang::Program& s, Program& o, bool t) : src(s), out(o), trace(t) {}

  // ------------------------------------------------------------ emission

  size_t boundAt = SIZE_MAX;  // where the last label was bound
  size_t Emit(Op op, int a = 0, int b = 0, int c = 0, int32_t d = 0, int32_t e = 0);
  void EmitJump(Op op, int a, int b, int c, Label& target, int64_t weight);
  void Bind(Label& l);
  // The trace of name's new value in slot: folded into the instruction
  // that has just computed it when it can be, else a kTSet.
  void EmitTraceSet(int slot, int name);
  // The constant of a one-dimension index "v + k" or "v - k" (as added),
  // 0 when the index has no such form.
  int32_t IndexOffset(const lang::Expr& e);
  void StaticError(const std::string& text);

  // ------------------------------------------------------------ slots

  int NewSlot(Slot init);
  int ScalarTemp();
  int StringTemp();
  int Block(int n);
  // A slot of the frame holding, from here on, a copy of the array in from.
  int ArrayTemp(int from);
  Mark Save() const { return {scalars.top, strings.top, blockTop}; }
  void Restore(const Mark& m);
  int ConstSlot(VType t, uint64_t bits, Slot value);
  int ConstInt(int64_t v, VType t = VType::kInt);
  int ConstReal(double v);
  int ConstString(const std::u32string& text);

  // ------------------------------------------------------------ names

  const lang::SymbolInfo& Sym(const lang::VarRef& r) const;
  // A global reached from a module goes through the globals' frame; in the
  // algorithm's body the globals are the frame.
  bool Outer(const lang::VarRef& r) const { return r.global && mod; }
  int NameOf(const lang::VarRef& r, bool result = false);
  int KnownKey(const lang::VarRef& r) const { return Outer(r) ? locals + r.slot : r.slot; }
  bool IsKnown(const lang::VarRef& r) const;
  void SetKnown(const lang::VarRef& r);
  bool IsVariableSlot(int reg) const { return reg < locals; }

  // ------------------------------------------------------------ expressions

  int Value(const lang::Expr& e, int dst = -1);
  int Into(int reg, int dst, VType t);
  int SafeFromCall(int reg, VType t, bool callFollows);
  int Literal(const lang::Expr& e);
  int ReadName(const lang::Expr& e, int dst);
  CellRegs Cell(const lang::Expr& e, const lang::Expr* later = nullptr);
  int StringName(const lang::Expr& s);
  int ReadIndex(const lang::Expr& e, int dst);
  int Unary(const lang::Expr& e, int dst);
  int Left(const lang::Expr& left, const lang::Expr& right);
  int Binary(const lang::Expr& e, int dst);
  int Builtin(const lang::Expr& e, int dst);
  int MoreBuiltin(const lang::Expr& e, int dst);
  CellRegs Address(const lang::Expr& e, int dst);
  int CallModule(const lang::Expr& e, int dst);
  void CheckBounds(const lang::Expr& arg, int reg, int module, int param);

  // ------------------------------------------------------------ conditions

  void CondJump(const lang::Expr& e, bool want, Label& target, bool back, int64_t weight);

  // ------------------------------------------------------------ statements

  int NewLoop(int at, LoopKind kind);
  void Body(const std::vector<lang::Stmt>& body);
  void Statement(const lang::Stmt& s);
  void Assign(const lang::Stmt& s);
  void Read(const lang::Stmt& s);
  void Write(const lang::Stmt& s);
  void If(const lang::Stmt& s);
  void For(const lang::Stmt& s);
  void StoreLoopVariable(const lang::VarRef& r, int counter, bool direct, int real);
  void While(const lang::Stmt& s);
  void Repeat(const lang::Stmt& s);
  void LeaveTraces();
  void Return(const lang::Stmt& s);
  void Redim(const lang::Stmt& s);

  // ------------------------------------------------------------ modules

  void StartModule(const lang::Module* m, int index);
  void ReserveConstants(const lang::Expr& e, bool condition = false);
  void ReserveConstants(const std::vector<lang::Stmt>& body);
  void FinishModule();
  void CompileMain();
  void CompileModule(size_t i);
};

}  // namespace interp::codegen
