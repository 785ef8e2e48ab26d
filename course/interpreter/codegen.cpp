// Modules: laying out each frame, then the entry points.
#include "course/interpreter/codegen.h"

#include <algorithm>
#include <cmath>

#include "console/cp437.h"
#include "course/interpreter/codegen_internal.h"

namespace interp {

namespace codegen {

using lang::BaseType;
using lang::BinaryOp;
using lang::ExprKind;
using lang::StmtKind;

// ------------------------------------------------------------ modules

void Generator::StartModule(const lang::Module* m, int index) {
  // Each module is compiled with its own constants, temporaries, loops and pending calls; anything
  // left from the module before would name slots of another frame. mc is taken after emplace_back
  // because it must point at the new last element.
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
  // Slot numbers travel in 16 bits. With locals at 0 the start values are empty and the loop below
  // skips each symbol; CompileProgram then sees failed and discards the output.
  if (locals > kMaxSlots) {
    failed = true;
    message = "l'algorithme est trop grand : un module a plus de 65535 variables";
    locals = 0;
  }
  Slot none;
  none.p = nullptr;
  mc->init.assign(static_cast<size_t>(locals), none);
  stringTemp.assign(static_cast<size_t>(locals), 0);
  // One bit per slot that surely holds a value. A module also tracks the globals: 3 slots of its
  // own and 5 globals make 8 bits. In the main algorithm the locals are the globals, so nothing is
  // added.
  known.bits.assign(static_cast<size_t>(locals + (m ? src.globalFrameSize : 0)), 0);
  known.unreachable = false;
  const int params = m ? m->paramCount : 0;
  for (size_t k = 0; k < symbols.size(); ++k) {
    const lang::SymbolInfo& sym = symbols[k];
    if (sym.slot < 0 || sym.slot >= locals || sym.kind == lang::SymbolKind::kConstant) continue;
    const auto slot = static_cast<uint16_t>(sym.slot);
    // The parameters are the first paramCount symbols, in the order of the call's arguments.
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
      // Declared without size: no cell until its REDIM.
      if (sym.type.open) a.high[0] = -1;
      mc->ownArrays.push_back(a);
    } else if (vt == VType::kStr) {
      mc->ownStrings.push_back(slot);
    } else {
      // A scalar starts as unset, which is what the checks emitted before a doubtful read look
      // for.
      mc->init[slot] = UnsetSlot(vt);
    }
  }
  if (trace) {
    // -1 stays for a slot that has no name to show, such as that of a function's result.
    mc->slotNames.assign(static_cast<size_t>(locals), -1);
    for (size_t k = 0; k < symbols.size(); ++k) {
      const lang::SymbolInfo& sym = symbols[k];
      if (sym.slot < 0 || sym.slot >= locals || sym.kind == lang::SymbolKind::kConstant ||
          sym.kind == lang::SymbolKind::kResult)
        continue;
      lang::VarRef r;
      r.symbol = static_cast<int>(k);
      r.slot = sym.slot;
      r.global = !m;
      mc->slotNames[static_cast<size_t>(sym.slot)] = NameOf(r);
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
                                     sym.type.IsArray(), sym.hidden});
    }
  } else {
    mc->name = console::ToCp437(src.name);
    mc->line = src.line;
  }
  // Code of all modules shares one array. FinishModule patches from entry to the end of it, so a
  // module must be finished before the next one starts.
  mc->entry = static_cast<uint32_t>(out.code.size());
  ReserveConstants(m ? m->body : src.body);
}

// The constants take the slots right after the variables, so that a call
// copies one short run of start values: the temporaries after them need
// none. A constant met later only lengthens that run. The literals that
// instructions carry take no slot; condition: e is tested by jumps.
void Generator::ReserveConstants(const lang::Expr& e, bool condition) {
  if (e.kind == ExprKind::kBinary && (e.binaryOp == BinaryOp::kAnd || e.binaryOp == BinaryOp::kOr)) {
    for (const lang::Expr& o : e.operands) ReserveConstants(o, condition);
    return;
  }
  if (e.kind == ExprKind::kUnary && e.unaryOp == lang::UnaryOp::kNot) {
    ReserveConstants(e.operands[0], condition);
    return;
  }
  // Only a jump can carry the literal of a comparison. In a condition, i < 10 needs no slot for
  // 10; the same comparison stored in a variable reads 10 from a register and reserves one.
  const int carried = condition ? ImmediateComparand(e) : -1;
  if (const int k = carried >= 0 ? carried : ImmediateOperand(e); k >= 0) {
    // k is the side of the literal, so 1 - k is the other one: for i + 1, k is 1 and operand 0 is
    // visited.
    ReserveConstants(e.operands[1 - k]);
    return;
  }
  if (e.kind == ExprKind::kLiteral) {
    const VType t = TypeOf(e.type.base);
    // A REEL literal may be stored as an integer. One that is not finite is passed over here;
    // Literal reports it when its own statement is compiled.
    const bool valid = t == VType::kReal ? std::isfinite(e.value.type == BaseType::kEntier
                                                            ? static_cast<double>(e.value.integer)
                                                            : e.value.real)
                                         : !(t == VType::kInt && e.value.integer == kUnsetInt);
    if (valid) Literal(e);
  }
  for (const lang::Expr& o : e.operands) ReserveConstants(o);
}

void Generator::ReserveConstants(const std::vector<lang::Stmt>& body) {
  for (const lang::Stmt& s : body) {
    for (const lang::Expr* e : {&*s.target, &*s.value, &*s.limit, &*s.call}) ReserveConstants(*e);
    ReserveConstants(*s.condition, true);
    for (const lang::Expr& a : s.args) ReserveConstants(a);
    for (const lang::Branch& b : s.branches) {
      ReserveConstants(b.condition, true);
      ReserveConstants(b.body);
    }
    // The step is a plain number of the statement, not an expression, so the walk above does not
    // meet it.
    if (s.kind == StmtKind::kFor) ConstInt(s.step);
    ReserveConstants(s.elseBody);
    ReserveConstants(s.body);
  }
}

// Runs once the body is compiled, when the frame has its final size.
void Generator::FinishModule() {
  mc->slots = static_cast<int>(mc->init.size());
  int initialized = locals;
  // The run of start values must reach the highest constant. With 3 variables and constants in
  // slots 3, 4 and 9, it is 10 slots long and covers the temporaries 5 to 8 too.
  for (const auto& [key, slot] : constants) initialized = std::max(initialized, slot + 1);
  mc->initialized = initialized;
  // CallModule left b at 0: the caller's frame size was not known yet, since later expressions
  // could still add temporaries.
  for (size_t at : calls) out.code[at].b = static_cast<uint16_t>(mc->slots);
  mc->owns = !mc->ownStrings.empty() || !mc->ownArrays.empty() || !mc->copyStrings.empty() ||
             !mc->copyArrays.empty();
  for (size_t at = mc->entry; at < out.code.size(); ++at) {
    Insn& i = out.code[at];
    // b tells the return whether this frame has texts or arrays of its own to deal with.
    if (i.op == kRet || i.op == kRetS || i.op == kRetV) i.b = mc->owns ? 1 : 0;
  }
}

void Generator::CompileMain() {
  StartModule(nullptr, 0);
  Body(src.body);
  line = src.endLine;
  Emit(kHalt);
  FinishModule();
}

void Generator::CompileModule(size_t i) {
  const lang::Module& m = src.modules[i];
  // Index 0 is the main algorithm, so module i is i + 1, the same numbering that CallModule puts
  // in kCall.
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
    // The result needs no check when every path has given it a value. An end that cannot be
    // reached keeps its check.
    if (!IsKnown(r) || known.unreachable) {
      const Op check = vt == VType::kStr ? kChkS : vt == VType::kReal ? kChkR : kChkI;
      Emit(check, m.resultSlot, 0, 0, NameOf(r, true));
    }
    // The tracing instructions come before the return, as nothing after it would run.
    if (trace) Emit(kTResult, m.resultSlot, 0, 0, modIndex);
    if (trace) Emit(kTLeave, 0, 0, 0, modIndex);
    if (trace) mc->resultName = NameOf(r, true);
    Emit(vt == VType::kStr ? kRetS : kRet, m.resultSlot);
  } else {
    if (m.resultFields > 0 && !m.namesResult && !known.unreachable) {
      // A function giving a record reached its end without RETOURNER.
      out.names.push_back(NameInfo{console::ToCp437(m.name), VType::kInt, true});
      // The constant holds the unset mark itself, so this check fails whenever it is reached,
      // naming the function.
      Emit(kChkI, ConstInt(kUnsetInt), 0, 0, static_cast<int>(out.names.size() - 1));
    }
    if (trace) Emit(kTLeave, 0, 0, 0, modIndex);
    Emit(kRetV);
  }
  FinishModule();
}

}  // namespace codegen

namespace {

// A SI with branches of 2 and 5 statements and a SINON of 3 weighs 1 + 5 = 6. Nested ones are
// followed through BodyWeight.
int64_t StatementWeight(const lang::Stmt& s) {
  if (s.kind != lang::StmtKind::kIf) return 1;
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
  codegen::Generator g(source, out, options.trace);
  // All weights are needed before any code, since a call may name a module compiled later. The + 1
  // makes a call to an empty module cost something.
  for (const lang::Module& m : source.modules) g.weights.push_back(BodyWeight(m.body) + 1);
  g.CompileMain();
  for (size_t i = 0; i < source.modules.size() && !g.failed; ++i) g.CompileModule(i);
  if (g.failed) {
    message = g.message;
    out = Program{};
    return false;
  }
  // Done last, when the calls and returns of each module have been patched.
  if (options.trace) BuildPlainCopy(out);
  return true;
}

}  // namespace interp
