// The checker: declarations first (the algorithm's, then every module's
// signature, so that modules may call modules written later), then every
// body. A type left unknown by an error (kNone) silences what follows from it.
#include "course/lang/checker.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "course/lang/words.h"

namespace lang {

namespace {

// Only the base is set; every other field keeps its default, so the result passes the dims == 0
// tests below.
Type Scalar(BaseType b) {
  Type t;
  t.base = b;
  return t;
}

// kNone marks a type that an earlier error left undetermined. Checks ask this first and return
// quietly, so that one mistake yields one message and not a chain of them.
bool Known(const Type& t) { return t.base != BaseType::kNone; }
bool IsNumber(const Type& t) {
  return t.dims == 0 && (t.base == BaseType::kEntier || t.base == BaseType::kReel);
}
bool IsText(const Type& t) {
  return t.dims == 0 && (t.base == BaseType::kChaine || t.base == BaseType::kCaractere);
}

// Puts a conversion node around e, in place: the old expression becomes its single operand and e
// itself becomes the conversion. Whoever holds a reference to e then sees the target type without
// relinking anything in the tree.
void Wrap(Expr& e, Conversion conv, BaseType to) {
  Expr outer;
  outer.kind = ExprKind::kConvert;
  outer.conversion = conv;
  outer.line = e.line;
  outer.column = e.column;
  outer.type = Scalar(to);
  // The sum is computed as an int and then capped, because the field holds 8 bits: a child of
  // height 255 gives 256, stored as 255 where a plain cast would wrap to 0. This and the position
  // must be read before e is moved from.
  outer.height = static_cast<uint8_t>(std::min(e.height + 1, 255));
  outer.operands.push_back(std::move(e));
  e = std::move(outer);
}

std::string Quoted(const std::string& name) { return "« " + ShortName(name) + " »"; }

enum class Where { kNone, kLocal, kGlobal, kModule, kBuiltin };

// The answer of Lookup. The index depends on where: into the current module's symbols for kLocal,
// into the program's globals for kGlobal, into its modules for kModule. It stays -1 for a built-in
// or an unknown name.
struct Found {
  Where where = Where::kNone;
  int index = -1;
  Builtin builtin = Builtin::kNone;
};

// Holds the state of one pass over a program. The tree is annotated in place: types, storage
// slots, called modules and conversion nodes are written into the same expressions that were read.
// Methods report through Error and mostly leave a type at kNone on failure, so the checks that
// follow need no error code.
struct Checker {
  Compilation& c;
  Program& p;
  // The three maps go from NameKey(name) to an index in the matching vector, so a search must
  // apply NameKey too. Where a key is declared twice, the first entry stays.
  std::unordered_map<std::string, int> globals;
  std::unordered_map<std::string, int> modules;
  std::unordered_map<std::string, int> locals;
  // The module being resolved or checked, null in the declarations and body of the algorithm.
  // Lookup uses it to decide whether locals count, and CheckReturn to decide whether RETOURNER is
  // allowed.
  Module* mod = nullptr;
  int modIndex = -1;
  // Becomes true when the current function assigns its own name or uses RETOURNER. Run resets it
  // before each module and reads it after the body.
  bool sawResult = false;
  bool stopped = false;
  // The variables of the POUR loops being checked, innermost last, with the
  // loop's line: the loop alone changes them.
  struct Counter {
    VarRef ref;
    int line;
  };
  std::vector<Counter> counters;
  std::vector<Type> selected;  // the values of the SELON being checked, innermost last
  bool wholeReals = false;     // no ENTIER declared: a REEL may stand where a whole number is wanted

  Checker(Compilation& comp) : c(comp), p(comp.program) {}

  // When the list is already full, the message that arrives is replaced by one closing notice at
  // position 0, 0 and stopped is set. Later calls then do nothing, and CheckBody leaves its loop
  // at the next statement.
  void Error(int line, int column, std::string message) {
    if (stopped) return;
    if (c.diagnostics.size() >= kMaxDiagnostics) {
      stopped = true;
      c.diagnostics.push_back({0, 0, "trop d'erreurs : les suivantes ne sont pas signalées"});
      return;
    }
    c.diagnostics.push_back({line, column, std::move(message)});
  }
  void Error(const Expr& e, std::string message) { Error(e.line, e.column, std::move(message)); }

  // Valid only when f is kLocal or kGlobal. Any other result would index the globals with a
  // module's number or with -1, so callers test where first.
  SymbolInfo& Sym(const Found& f) {
    return f.where == Where::kLocal ? mod->symbols[static_cast<size_t>(f.index)]
                                    : p.globals[static_cast<size_t>(f.index)];
  }

  // Searches from the nearest scope outwards: locals, globals, modules, built-ins. A local thus
  // hides a global of the same name, and a declared name hides a built-in, except where CheckCall
  // decides otherwise for a name followed by parentheses.
  Found Lookup(const std::string& name, bool forCall) {
    const std::string key = NameKey(name);
    Found f;
    if (mod) {
      auto it = locals.find(key);
      // A function's result is a local that bears the function's name. For a call it must be
      // skipped, or recursion could not work: inside F, in F <- F(n - 1), the left F finds the
      // result and the right F, looked up with forCall, goes on to the module.
      if (it != locals.end() &&
          !(forCall && mod->symbols[static_cast<size_t>(it->second)].kind == SymbolKind::kResult)) {
        f.where = Where::kLocal;
        f.index = it->second;
        return f;
      }
    }
    if (auto it = globals.find(key); it != globals.end()) {
      f.where = Where::kGlobal;
      f.index = it->second;
      return f;
    }
    if (auto it = modules.find(key); it != modules.end()) {
      f.where = Where::kModule;
      f.index = it->second;
      return f;
    }
    if (Builtin b = LookupBuiltin(key); b != Builtin::kNone) {
      f.where = Where::kBuiltin;
      f.builtin = b;
    }
    return f;
  }

  // ------------------------------------------------------------ constants, types

  bool ConstantBounds(const TypeSpec& spec) {
    // Only asks whether every bound folds to an ENTIER; the values are dropped and nothing is
    // reported. ResolveType can therefore use it as a test before choosing between an open and a
    // fixed array.
    for (int d = 0; d < spec.dims; ++d) {
      int64_t v = 0;
      if (!FoldInteger(*spec.low[d], v) || !FoldInteger(*spec.high[d], v)) return false;
    }
    return true;
  }

  // A constant value: a literal, a constant's name, a sign before either.
  bool Fold(const Expr& e, Value& out) {
    switch (e.kind) {
      case ExprKind::kLiteral:
        out = e.value;
        return true;
      case ExprKind::kName: {
        const Found f = Lookup(e.name, false);
        if (f.where != Where::kLocal && f.where != Where::kGlobal) return false;
        const SymbolInfo& s = Sym(f);
        // The second test refuses a constant whose own declaration failed, since ResolveConstant
        // stores a value only when it succeeds.
        if (s.kind != SymbolKind::kConstant || s.value.type == BaseType::kNone) return false;
        out = s.value;
        return true;
      }
      case ExprKind::kUnary: {
        // Only signs are folded. NON, binary operators and calls make the whole expression
        // non-constant, so a bound such as n + 1 is refused even when n is a constant.
        if (e.unaryOp != UnaryOp::kNeg && e.unaryOp != UnaryOp::kPlus) return false;
        if (!Fold(e.operands[0], out)) return false;
        if (e.unaryOp == UnaryOp::kPlus) return out.type == BaseType::kEntier || out.type == BaseType::kReel;
        if (out.type == BaseType::kEntier) {
          // The smallest int64_t has no positive counterpart, and negating it would be undefined
          // behaviour, so such a value counts as not constant.
          if (out.integer == std::numeric_limits<int64_t>::min()) return false;
          out.integer = -out.integer;
          return true;
        }
        if (out.type == BaseType::kReel) {
          out.real = -out.real;
          return true;
        }
        return false;
      }
      default:
        return false;
    }
  }

  // Strict about the type: a REEL constant fails even when its value is whole. Since out is
  // written only on success, callers can keep a default in it.
  bool FoldInteger(const Expr& e, int64_t& out) {
    Value v;
    if (!Fold(e, v) || v.type != BaseType::kEntier) return false;
    out = v.integer;
    return true;
  }

  // parameter: bounds that are not constants (TABLEAU[1..n] DE ENTIER) make
  // an open array, which takes the bounds of its argument.
  Type ResolveType(const TypeSpec& spec, const std::string& name, bool parameter = false) {
    // On any failure the returned base is kNone, after a message here or an earlier one from the
    // parser. Uses of the variable then stay silent.
    Type t;
    if (spec.base == BaseType::kNone) return t;  // reported by the parser
    t.base = spec.base;
    t.dims = spec.dims;
    // An open array carries no bounds. Only a parameter may become open through its non-constant
    // bounds; for a variable the same bounds go on to the loop below and are reported.
    if (spec.open || (parameter && spec.dims > 0 && !ConstantBounds(spec))) {
      t.open = true;
      return t;
    }
    // The product is kept in 128 bits because a single dimension can already span more than an
    // int64_t holds: the full range has 2^64 values. Bounds [1..10, 0..4] give 10 * 5 = 50 cells,
    // both ends being included.
    __int128 cells = 1;
    bool ok = true;
    for (int d = 0; d < spec.dims; ++d) {
      int64_t lo = 0, hi = 0;
      bool bounds = true;
      // Looks at both ends even when the first is wrong, so two bad bounds are reported in one
      // pass. A bound that is already a kError node was reported earlier and only marks the
      // dimension as unusable.
      for (int side = 0; side < 2; ++side) {
        const Expr& b = side == 0 ? *spec.low[d] : *spec.high[d];
        if (b.kind == ExprKind::kError) {
          bounds = false;
          continue;
        }
        if (!FoldInteger(b, side == 0 ? lo : hi)) {
          Error(b, "une borne de tableau est un entier constant (un nombre ou une constante "
                   "ENTIER)");
          bounds = false;
        }
      }
      if (!bounds) {
        ok = false;
        continue;
      }
      if (lo > hi) {
        Error(spec.line, spec.column,
              "les bornes du tableau " + ShortName(name) + " sont à l'envers : " + std::to_string(lo) + ".." +
                  std::to_string(hi) + " (la première est la plus petite)");
        ok = false;
        continue;
      }
      t.low[d] = lo;
      t.high[d] = hi;
      cells *= static_cast<__int128>(hi) - lo + 1;
      // Leaves as soon as the limit is passed, before another dimension can multiply the product
      // further. The test after the loop then reports it, unless a bound was already found wrong.
      if (cells > kMaxArrayCells) break;
    }
    if (ok && cells > kMaxArrayCells) {
      Error(spec.line, spec.column,
            "le tableau " + ShortName(name) + " a trop de cases : au plus " + std::to_string(kMaxArrayCells));
      ok = false;
    }
    if (!ok) t.base = BaseType::kNone;
    return t;
  }

  // The value and type of s are written only at the very end, so each early return leaves the
  // constant without a value. Fold then refuses it, and CheckName gives its uses an unknown type.
  void ResolveConstant(SymbolInfo& s) {
    const Expr& init = *s.init;
    if (init.kind == ExprKind::kError) return;
    Value v;
    if (!Fold(init, v)) {
      Error(init, "la valeur d'une constante s'écrit telle quelle : un nombre, une chaîne, un "
                  "caractère, VRAI ou FAUX");
      return;
    }
    if (s.spec.base != BaseType::kNone) {
      // The one conversion accepted here: a constant declared REEL and written 3 is stored as 3.0.
      // The opposite case is reported, and so is a CHAINE constant given a CARACTERE, because any
      // other difference of base falls into the next branch.
      if (s.spec.base == BaseType::kReel && v.type == BaseType::kEntier) {
        v.real = static_cast<double>(v.integer);
        v.type = BaseType::kReel;
      } else if (s.spec.base != v.type) {
        Error(init, "la constante " + ShortName(s.name) + " est déclarée " + BaseName(s.spec.base) +
                        " mais reçoit " + WithArticle(Scalar(v.type)));
        return;
      }
    }
    s.value = v;
    s.type = Scalar(v.type);
  }

  // ------------------------------------------------------------ declarations

  void Declare(std::unordered_map<std::string, int>& scope, std::vector<SymbolInfo>& syms, size_t i) {
    // Enters symbol i in the scope after looking for clashes. When the globals pass through here
    // the map of modules is still empty, so a clash between a global and a module is found later,
    // by DeclareModules.
    SymbolInfo& s = syms[i];
    const std::string key = NameKey(s.name);
    if (s.kind != SymbolKind::kResult) {
      // A variable may take a built-in's name (longueur, largeur : REEL):
      // called with parentheses the name is still the built-in.
      if (auto it = modules.find(key); it != modules.end()) {
        const Module& m = p.modules[static_cast<size_t>(it->second)];
        Error(s.line, s.column,
              Quoted(s.name) + " est déjà le nom d'une " +
                  (m.isFunction ? "fonction" : "procédure") + " (ligne " +
                  std::to_string(m.line) + ")");
        return;
      }
    }
    // A second declaration leaves the first in the map. The message can therefore give the line of
    // the first, and later uses of the name are checked against it.
    auto [it, fresh] = scope.emplace(key, static_cast<int>(i));
    if (!fresh) {
      const SymbolInfo& first = syms[static_cast<size_t>(it->second)];
      if (first.kind == SymbolKind::kResult)
        Error(s.line, s.column, Quoted(s.name) + " est déjà le nom de la fonction");
      else
        Error(s.line, s.column,
              Quoted(s.name) + " est déjà déclaré à la ligne " + std::to_string(first.line));
    }
  }

  // Types, constants and slots of a list of symbols, in order (a constant
  // may serve in the bounds declared after it).
  void ResolveSymbols(std::vector<SymbolInfo>& syms, std::unordered_map<std::string, int>& scope,
                      int& frame) {
    for (size_t i = 0; i < syms.size(); ++i) {
      SymbolInfo& s = syms[i];
      // A constant takes no slot because CheckName replaces each use by its value. Other symbols
      // take consecutive slots: the first gets 0, the next 1, and frame ends as the number of
      // slots needed.
      if (s.kind == SymbolKind::kConstant) {
        ResolveConstant(s);
      } else {
        s.type = ResolveType(s.spec, s.name);
        s.slot = frame++;
      }
      // Entered only once resolved, so a declaration can't see its own name: a constant defined by
      // itself finds no value to fold, and bounds can use only what stands above them.
      Declare(scope, syms, i);
    }
  }

  // Enters module names once the globals are known, so either kind of clash can be told: with a
  // global, or with an earlier module. A refused module gets no entry in the map, yet Run still
  // resolves and checks it, since it goes by index.
  void DeclareModules() {
    for (size_t i = 0; i < p.modules.size(); ++i) {
      Module& m = p.modules[i];
      // A module without a name has nothing that a call could find, and an empty key would make
      // two such modules look like duplicates.
      if (m.name.empty()) continue;
      const std::string key = NameKey(m.name);
      if (auto g = globals.find(key); g != globals.end()) {
        Error(m.line, m.column,
              Quoted(m.name) + " est déjà le nom d'une " +
                  (p.globals[static_cast<size_t>(g->second)].kind == SymbolKind::kConstant
                       ? "constante"
                       : "variable") +
                  " (ligne " + std::to_string(p.globals[static_cast<size_t>(g->second)].line) + ")");
        continue;
      }
      auto [it, fresh] = modules.emplace(key, static_cast<int>(i));
      if (!fresh)
        Error(m.line, m.column,
              Quoted(m.name) + " est déjà déclaré à la ligne " +
                  std::to_string(p.modules[static_cast<size_t>(it->second)].line));
    }
  }

  // Prepares the types, constants and slots of one module without touching its body. Run does this
  // for all modules before checking a body, because a call reads the callee's parameter types and
  // result type, even when the callee is written further down.
  void ResolveModule(size_t i) {
    Module& m = p.modules[i];
    // Set before any symbol is resolved, so that Fold finds the constants declared locally above
    // and not only the global ones.
    mod = &m;
    modIndex = static_cast<int>(i);
    locals.clear();
    m.frameSize = 0;
    for (size_t s = 0; s < m.symbols.size(); ++s) {
      SymbolInfo& sym = m.symbols[s];
      if (sym.kind == SymbolKind::kResult) {
        sym.type = ResolveType(sym.spec, sym.name);
        if (sym.type.IsArray()) {
          Error(sym.spec.line, sym.spec.column,
                "une fonction rend une valeur simple (ENTIER, REEL, BOOLEEN, CARACTERE ou "
                "CHAINE), pas un tableau : passez le tableau en paramètre VAR");
          // Clearing the type after the message keeps it from being reported again at each
          // RETOURNER and each call: Coerce accepts an unknown type, and the call's own type stays
          // unknown.
          sym.type = Type{};
        }
        m.resultType = sym.type;
        m.resultSlot = sym.slot = m.frameSize++;
        // Bypasses Declare, because the result shares its name with the module, which is
        // legitimate here.
        locals.emplace(NameKey(sym.name), static_cast<int>(s));
        continue;
      }
      if (sym.kind == SymbolKind::kConstant) {
        ResolveConstant(sym);
      } else {
        // Only parameters pass true, so TABLEAU[1..n] with a variable n makes an open array as a
        // parameter and an error as a local variable.
        sym.type = ResolveType(sym.spec, sym.name, sym.kind == SymbolKind::kParameter);
        sym.slot = m.frameSize++;
      }
      Declare(locals, m.symbols, s);
    }
    mod = nullptr;
  }

  // Rebuilds the local names before a body is checked, since ResolveModule reused the same map for
  // every module. The types and slots are already in the symbols, and nothing is reported a second
  // time. With duplicate names the first again stays.
  void EnterModule(size_t i) {
    Module& m = p.modules[i];
    mod = &m;
    modIndex = static_cast<int>(i);
    locals.clear();
    for (size_t s = 0; s < m.symbols.size(); ++s) locals.emplace(NameKey(m.symbols[s].name), static_cast<int>(s));
  }

  // ------------------------------------------------------------ expressions

  bool Coerce(Expr& e, const Type& want) {
    // Coerce answers whether e can stand where want is expected, and inserts the conversion if one
    // is needed. It reports nothing, so that callers can word the message. An unknown type on
    // either side counts as a match, because its error was already told.
    if (!Known(e.type) || !Known(want)) return true;
    if (e.type == want) return true;
    // Only conversions that lose nothing in kind are made silently. A REEL where an ENTIER is
    // wanted falls through to false, as does a CHAINE where a CARACTERE is wanted.
    if (want.IsScalar(BaseType::kReel) && e.type.IsScalar(BaseType::kEntier)) {
      Wrap(e, Conversion::kIntToReal, BaseType::kReel);
      return true;
    }
    // A CARACTERE where a CHAINE is wanted: the text of that one character.
    if (want.IsScalar(BaseType::kChaine) && e.type.IsScalar(BaseType::kCaractere)) {
      Wrap(e, Conversion::kCharToString, BaseType::kChaine);
      return true;
    }
    return false;
  }

  // A whole number wanted: an ENTIER, or a REEL that the run checks.
  bool Whole(Expr& e) {
    // Whole gives false for an unknown type as well, so callers test Known first or they would
    // report a second error. On success e is certain to be of type ENTIER, through a conversion
    // node if it was a REEL.
    if (e.type.IsScalar(BaseType::kEntier)) return true;
    if (!wholeReals || !e.type.IsScalar(BaseType::kReel)) return false;
    Wrap(e, Conversion::kToWhole, BaseType::kEntier);
    return true;
  }

  // Does nothing to a type other than ENTIER, so it can be applied to both sides of an operation
  // without asking which one needs it.
  void ToReal(Expr& e) {
    if (e.type.IsScalar(BaseType::kEntier)) Wrap(e, Conversion::kIntToReal, BaseType::kReel);
  }
  // Any scalar as a CHAINE, for + and &.
  void AsText(Expr& e) {
    if (e.type.IsScalar(BaseType::kChaine)) return;
    if (e.type.IsScalar(BaseType::kCaractere)) return ToText(e);
    Wrap(e, Conversion::kToText, BaseType::kChaine);
  }

  void ToText(Expr& e) {
    if (e.type.IsScalar(BaseType::kCaractere)) Wrap(e, Conversion::kCharToString, BaseType::kChaine);
  }

  // Copies into the expression what is needed to reach the variable. The slot means nothing alone:
  // globals and each module number their slots from 0, so ref.global must be read with it.
  void Resolve(Expr& e, const SymbolInfo& s, const Found& f) {
    e.ref.global = f.where == Where::kGlobal;
    e.ref.slot = s.slot;
    e.ref.byReference = s.byReference;
    e.ref.symbol = f.index;
    e.type = s.type;
  }

  void CheckName(Expr& e) {
    const Found f = Lookup(e.name, false);
    switch (f.where) {
      case Where::kLocal:
      case Where::kGlobal: {
        const SymbolInfo& s = Sym(f);
        // The name node turns into a literal with the constant's value. Nodes that look at the
        // kind afterwards, such as CheckIndex, therefore see kLiteral for a constant and kName
        // only for something that has a slot.
        if (s.kind == SymbolKind::kConstant) {
          e.kind = ExprKind::kLiteral;
          e.value = s.value;
          e.type = Scalar(s.value.type);
          return;
        }
        Resolve(e, s, f);
        return;
      }
      case Where::kModule: {
        // A function without arguments may be called without parentheses.
        e.kind = ExprKind::kCall;
        CheckCall(e, false);
        return;
      }
      case Where::kBuiltin:
        Error(e, std::string("la fonction prédéfinie ") + BuiltinName(f.builtin) +
                     " s'écrit avec son argument entre parenthèses : " + BuiltinName(f.builtin) +
                     "(x)");
        return;
      case Where::kNone:
        Error(e, "la variable " + Quoted(e.name) + " n'est pas déclarée");
        return;
    }
  }

  std::string IndexedName(const Expr& base) {
    return base.name.empty() ? std::string("cette valeur") : Quoted(base.name);
  }

  // Operand 0 is the thing indexed and the others are the indices. The type of e is set only when
  // all is well; a wrong base or index leaves it unknown. The indices are checked even if the base
  // is unknown, so their own errors still show.
  void CheckIndex(Expr& e) {
    if (e.operands.size() == 2 && e.operands[0].kind == ExprKind::kIndex &&
        e.operands[0].operands.size() == 2 && e.operands[0].operands[0].kind == ExprKind::kName) {
      // A[i][j] on an array of two dimensions is A[i, j].
      const Found f = Lookup(e.operands[0].operands[0].name, false);
      // Only with two dimensions are the brackets merged: the operands {{A, i}, j} become {A, i,
      // j}. On a one-dimensional array of CHAINE, t[i][j] keeps its nesting and means character j
      // of cell i.
      if ((f.where == Where::kLocal || f.where == Where::kGlobal) && Sym(f).type.dims == 2) {
        // Both parts live inside e.operands, so they are moved out first; assigning the new list
        // directly would destroy them while they are still needed.
        Expr inner = std::move(e.operands[0]);
        Expr j = std::move(e.operands[1]);
        e.operands = std::move(inner.operands);
        e.operands.push_back(std::move(j));
      }
    }
    Expr& base = e.operands[0];
    CheckExpr(base);
    const size_t count = e.operands.size() - 1;
    bool indicesOk = true;
    for (size_t i = 1; i < e.operands.size(); ++i) {
      Expr& index = e.operands[i];
      CheckExpr(index);
      // Whole may wrap the index in a conversion. An index of unknown type is passed over without
      // clearing indicesOk, so the cell still gets its type and can be checked further.
      if (Known(index.type) && !Whole(index)) {
        Error(index, "un indice est un ENTIER, trouvé " + WithArticle(index.type));
        indicesOk = false;
      }
    }
    if (!Known(base.type)) return;
    // Read after CheckExpr(base), which may have changed the kind: a constant is now a literal and
    // a function's name a call. A cell counts as a variable, but a character taken from a CHAINE
    // does not.
    const bool variable = base.kind == ExprKind::kName || (base.kind == ExprKind::kIndex && !base.stringIndex);
    if (base.type.IsArray() && variable) {
      if (static_cast<int>(count) != base.type.dims) {
        if (base.type.dims == 2 && count == 1)
          Error(e, "le tableau " + Quoted(base.name) + " a deux dimensions : écrivez " + ShortName(base.name) +
                       "[i, j]");
        else
          Error(e, "le tableau " + Quoted(base.name) + " a " +
                       (base.type.dims == 1 ? std::string("une dimension : un seul indice entre crochets")
                                            : std::string("deux dimensions : deux indices entre crochets")));
        return;
      }
      if (indicesOk) e.type = Scalar(base.type.base);
      return;
    }
    // A CHAINE variable, or a text constant (a literal, a CONST name) read.
    if (base.type.IsScalar(BaseType::kChaine) && (variable || base.kind == ExprKind::kLiteral)) {
      if (count != 1) {
        Error(e, "un caractère d'une CHAINE se désigne par un seul indice : s[i]");
        return;
      }
      // This flag separates a character of a CHAINE from an array cell, both being kIndex nodes.
      // IsAssignable, CheckRead and TargetText depend on it.
      e.stringIndex = true;
      if (indicesOk) e.type = Scalar(BaseType::kCaractere);
      return;
    }
    if (!variable) {
      Error(e, "on n'écrit des crochets qu'après une variable (un tableau ou une CHAINE)");
      return;
    }
    Error(e, IndexedName(base) + " est " + WithArticle(base.type) +
                 " : les crochets ne s'emploient qu'avec un tableau ou une CHAINE");
  }

  const char* OpName(BinaryOp op) {
    switch (op) {
      case BinaryOp::kAdd: return "+";
      case BinaryOp::kSub: return "-";
      case BinaryOp::kMul: return "*";
      case BinaryOp::kDiv: return "/";
      case BinaryOp::kIntDiv: return "DIV";
      case BinaryOp::kMod: return "MOD";
      case BinaryOp::kEq: return "=";
      case BinaryOp::kNe: return "<>";
      case BinaryOp::kLt: return "<";
      case BinaryOp::kLe: return "<=";
      case BinaryOp::kGt: return ">";
      case BinaryOp::kGe: return ">=";
      case BinaryOp::kAnd: return "ET";
      case BinaryOp::kOr: return "OU";
      case BinaryOp::kPow: return "^";
      case BinaryOp::kJoin: return "&";
      default: return "?";
    }
  }

  // + - * ^ on two numbers: ENTIER with two ENTIER, else REEL (the ENTIER
  // side converted).
  void NumberResult(Expr& e) {
    Expr& a = e.operands[0];
    Expr& b = e.operands[1];
    if (a.type.base == BaseType::kEntier && b.type.base == BaseType::kEntier) {
      e.type = Scalar(BaseType::kEntier);
      return;
    }
    ToReal(a);
    ToReal(b);
    e.type = Scalar(BaseType::kReel);
  }

  // Checks both sides first, then chooses the result type from the operator and the two types.
  // Where the sides differ, conversion nodes are inserted so that the operation gets operands of
  // one type. An error leaves e unknown.
  void CheckBinary(Expr& e) {
    Expr& a = e.operands[0];
    Expr& b = e.operands[1];
    CheckExpr(a);
    CheckExpr(b);
    if (!Known(a.type) || !Known(b.type)) return;
    const BinaryOp op = e.binaryOp;
    if (a.type.IsArray() || b.type.IsArray()) {
      Error(e, std::string("l'opérateur ") + OpName(op) +
                   " ne s'applique pas à un tableau entier, seulement à ses cases");
      return;
    }
    // Built before any conversion is inserted, so that messages name the types as they were
    // written and not the converted ones.
    const std::string pair = WithArticle(a.type) + " et " + WithArticle(b.type);
    // + joins when a CHAINE is on either side (or two CARACTERE), & always:
    // a number or a BOOLEEN joins as ECRIRE writes it.
    const bool joins = op == BinaryOp::kJoin ||
                       (op == BinaryOp::kAdd &&
                        ((IsText(a.type) && IsText(b.type)) || a.type.IsScalar(BaseType::kChaine) ||
                         b.type.IsScalar(BaseType::kChaine)));
    // Both + and & become kConcat here, with two CHAINE operands. "n = " + 3 converts 3 to text,
    // and 1 & 2 joins two texts although both sides are numbers, while 1 + 2 goes on to the
    // addition.
    if (joins) {
      e.binaryOp = BinaryOp::kConcat;
      AsText(a);
      AsText(b);
      e.type = Scalar(BaseType::kChaine);
      return;
    }
    switch (op) {
      case BinaryOp::kAdd:
        [[fallthrough]];
      case BinaryOp::kSub:
      case BinaryOp::kMul:
        if (IsNumber(a.type) && IsNumber(b.type)) return NumberResult(e);
        Error(e, std::string("l'opérateur ") + OpName(op) +
                     (op == BinaryOp::kAdd ? " additionne deux nombres ou joint deux chaînes"
                                           : " s'applique à deux nombres") +
                     ", trouvé " + pair);
        return;
      case BinaryOp::kPow:
        if (IsNumber(a.type) && IsNumber(b.type)) return NumberResult(e);
        Error(e, "l'opérateur ^ élève un nombre à une puissance, trouvé " + pair);
        return;
      case BinaryOp::kDiv:
        if (IsNumber(a.type) && IsNumber(b.type)) {
          // Both sides become REEL even when both are ENTIER, so 6 / 3 has type REEL. That is why
          // assigning it to an ENTIER is refused, and CheckAssign then points to DIV.
          ToReal(a);
          ToReal(b);
          e.type = Scalar(BaseType::kReel);
          return;
        }
        Error(e, "l'opérateur / divise deux nombres, trouvé " + pair);
        return;
      case BinaryOp::kIntDiv:
      case BinaryOp::kMod:
        // Of two REEL too, when both hold whole numbers (NUMERIQUE as the
        // only number type): the run checks them.
        if (IsNumber(a.type) && IsNumber(b.type) && Whole(a) && Whole(b)) {
          e.type = Scalar(BaseType::kEntier);
          return;
        }
        Error(e, std::string("l'opérateur ") + OpName(op) + " demande deux ENTIER, trouvé " + pair +
                     (IsNumber(a.type) && IsNumber(b.type) ? " (/ divise des REEL)" : ""));
        return;
      case BinaryOp::kEq:
      case BinaryOp::kNe:
      case BinaryOp::kLt:
      case BinaryOp::kLe:
      case BinaryOp::kGt:
      case BinaryOp::kGe:
        // Set in advance for all the accepted comparisons below; the branches that report an error
        // must put the type back to unknown.
        e.type = Scalar(BaseType::kBooleen);
        if (IsNumber(a.type) && IsNumber(b.type)) {
          // Two ENTIER are left as they are and compare as whole numbers. Only a mixed pair is
          // converted, and the text case below follows the same rule: two CARACTERE stay
          // CARACTERE, a mixed pair becomes two CHAINE.
          if (a.type.base != b.type.base) {
            ToReal(a);
            ToReal(b);
          }
          return;
        }
        if (IsText(a.type) && IsText(b.type)) {
          if (a.type.base != b.type.base) {
            ToText(a);
            ToText(b);
          }
          return;
        }
        if (a.type.IsScalar(BaseType::kBooleen) && b.type.IsScalar(BaseType::kBooleen)) {
          if (op == BinaryOp::kEq || op == BinaryOp::kNe) return;
          Error(e, std::string("deux BOOLEEN se comparent avec = ou <> seulement, pas avec ") +
                       OpName(op));
          e.type = Type{};
          return;
        }
        Error(e, "on ne peut pas comparer " + pair);
        e.type = Type{};
        return;
      case BinaryOp::kAnd:
      case BinaryOp::kOr:
        if (a.type.IsScalar(BaseType::kBooleen) && b.type.IsScalar(BaseType::kBooleen)) {
          e.type = Scalar(BaseType::kBooleen);
          return;
        }
        Error(e, std::string(OpName(op)) + " relie deux conditions (des BOOLEEN), trouvé " + pair);
        return;
      default:
        return;
    }
  }

  void CheckUnary(Expr& e) {
    CheckExpr(e.operands[0]);
    const Type t = e.operands[0].type;
    if (!Known(t)) return;
    if (e.unaryOp == UnaryOp::kNot) {
      if (t.IsScalar(BaseType::kBooleen)) {
        e.type = t;
        return;
      }
      Error(e, "NON s'applique à une condition (un BOOLEEN), trouvé " + WithArticle(t));
      return;
    }
    if (!IsNumber(t)) {
      Error(e, std::string("le signe ") + (e.unaryOp == UnaryOp::kNeg ? "-" : "+") +
                   " s'applique à un nombre, trouvé " + WithArticle(t));
      return;
    }
    // A plus sign changes nothing, so the node is replaced by its operand. The operand is moved to
    // a local first because it is stored inside e, which the assignment overwrites.
    if (e.unaryOp == UnaryOp::kPlus) {
      Expr inner = std::move(e.operands[0]);
      e = std::move(inner);
      return;
    }
    e.type = t;
  }

  // How many arguments a built-in takes: at least, at most (-1: no limit).
  static std::pair<int, int> Arity(Builtin b) {
    switch (b) {
      case Builtin::kRandom:
        return {0, 0};
      case Builtin::kSubstring:
        return {3, 3};
      case Builtin::kLeft:
      case Builtin::kRight:
      case Builtin::kFind:
      case Builtin::kPos:
      case Builtin::kRandomIn:
        return {2, 2};
      case Builtin::kConcat:
      case Builtin::kMin:
      case Builtin::kMax:
        return {2, -1};
      default:
        return {1, 1};
    }
  }

  static std::string Arguments(int n) {
    return n == 0 ? "aucun argument" : n == 1 ? "un argument" : std::to_string(n) + " arguments";
  }

  // Checks the arguments, then their number, then their types for the function b. The type of e is
  // set only if all fit. Arguments are visited even when the call is refused, so that mistakes
  // inside them are reported too.
  void CheckBuiltin(Expr& e, Builtin b, bool statement) {
    for (Expr& a : e.operands) CheckExpr(a);
    const std::string name = ShortName(std::string(e.name));
    if (statement) {
      Error(e, name + " est une fonction prédéfinie qui rend une valeur : utilisez-la dans une "
                      "expression, par exemple x <- " + name + "(...)");
      return;
    }
    const auto [least, most] = Arity(b);
    const int given = static_cast<int>(e.operands.size());
    if (given < least || (most >= 0 && given > most)) {
      const std::string want = least == most ? Arguments(least)
                                             : "au moins " + Arguments(least);
      Error(e, name + " demande " + want + ", " + Plural(e.operands.size(), "donné"));
      return;
    }
    e.builtin = b;
    // One argument of unknown type ends the check: its error is already told, and the type tests
    // below would complain about it again.
    for (const Expr& a : e.operands)
      if (!Known(a.type)) return;
    auto wrong = [&](Expr& a, const char* want) {
      Error(a, name + " demande " + want + ", trouvé " + WithArticle(a.type));
    };
    // Like integer below, this tests and converts at once: a CARACTERE passes and becomes a
    // CHAINE, anything else is reported. As callers chain them with &&, at most one wrong argument
    // is reported for each call.
    auto text = [&](Expr& a) {
      if (a.type.IsScalar(BaseType::kCaractere)) ToText(a);
      if (a.type.IsScalar(BaseType::kChaine)) return true;
      wrong(a, "une CHAINE");
      return false;
    };
    auto integer = [&](Expr& a) {
      if (Whole(a)) return true;
      wrong(a, "un ENTIER");
      return false;
    };
    Expr* a = e.operands.empty() ? nullptr : &e.operands[0];
    switch (b) {
      case Builtin::kAbs:
        if (!IsNumber(a->type)) return wrong(*a, "un nombre");
        e.type = a->type;
        return;
      case Builtin::kRacine:
        if (!IsNumber(a->type)) return wrong(*a, "un nombre");
        ToReal(*a);
        e.type = Scalar(BaseType::kReel);
        return;
      case Builtin::kEnt:
      case Builtin::kArrondi:
        if (!IsNumber(a->type)) return wrong(*a, "un nombre");
        // An ENTIER argument is accepted and converted, so the operand is a REEL in every case,
        // while the result is an ENTIER.
        ToReal(*a);
        e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kLongueur:
        if (!text(*a)) return;
        e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kOrd:
        // ORD("A"): a CHAINE of one character is checked when the run gets it.
        if (!a->type.IsScalar(BaseType::kCaractere) && !a->type.IsScalar(BaseType::kChaine))
          return wrong(*a, "un CARACTERE");
        e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kChr:
        if (!integer(*a)) return;
        e.type = Scalar(BaseType::kCaractere);
        return;
      case Builtin::kUpper:
      case Builtin::kLower:
        // A CARACTERE gives back a CARACTERE, so the result can still be stored in a variable of
        // that type. Without this case text() would turn it into a CHAINE, which can't be assigned
        // to a CARACTERE.
        if (a->type.IsScalar(BaseType::kCaractere)) {
          e.type = a->type;
          return;
        }
        if (!text(*a)) return;
        e.type = Scalar(BaseType::kChaine);
        return;
      case Builtin::kSubstring:
        if (text(*a) && integer(e.operands[1]) && integer(e.operands[2])) e.type = Scalar(BaseType::kChaine);
        return;
      case Builtin::kLeft:
      case Builtin::kRight:
        if (text(*a) && integer(e.operands[1])) e.type = Scalar(BaseType::kChaine);
        return;
      case Builtin::kFind:
      case Builtin::kPos:
        if (text(*a) && text(e.operands[1])) e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kConcat: {
        // The joins it means, left to right: CONCAT(a, b, c) is a & b & c.
        std::vector<Expr> parts(std::make_move_iterator(e.operands.begin()),
                                std::make_move_iterator(e.operands.end()));
        for (Expr& part : parts) AsText(part);
        Expr joined = std::move(parts[0]);
        // Each turn makes what is joined so far the left operand of a new node: with three
        // arguments, a and b are joined first, then that result and c. The height is one more than
        // the taller side, read before the two are moved away.
        for (size_t i = 1; i < parts.size(); ++i) {
          Expr j;
          j.kind = ExprKind::kBinary;
          j.binaryOp = BinaryOp::kConcat;
          j.line = e.line;
          j.column = e.column;
          j.type = Scalar(BaseType::kChaine);
          j.height = static_cast<uint8_t>(std::min(std::max(joined.height, parts[i].height) + 1, 255));
          j.operands.push_back(std::move(joined));
          j.operands.push_back(std::move(parts[i]));
          joined = std::move(j);
        }
        // The call node disappears in favour of the joins. The arguments had to be moved out of e
        // beforehand, and nothing may rely on e.builtin after this.
        e = std::move(joined);
        return;
      }
      case Builtin::kMin:
      case Builtin::kMax: {
        // A single REEL makes every argument and the result REEL: MIN(2, 3.5) compares 2.0 with
        // 3.5. All arguments are seen before any is converted, since the REEL may come last.
        bool real = false;
        for (Expr& o : e.operands) {
          if (!IsNumber(o.type)) return wrong(o, "des nombres");
          real = real || o.type.IsScalar(BaseType::kReel);
        }
        if (real)
          for (Expr& o : e.operands) ToReal(o);
        e.type = Scalar(real ? BaseType::kReel : BaseType::kEntier);
        return;
      }
      case Builtin::kRandom:
        e.type = Scalar(BaseType::kReel);
        return;
      case Builtin::kRandomBelow:
        if (integer(*a)) e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kRandomIn:
        if (integer(*a) && integer(e.operands[1])) e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kToInteger:
        if (text(*a)) e.type = Scalar(BaseType::kEntier);
        return;
      case Builtin::kToReal:
        if (text(*a)) e.type = Scalar(BaseType::kReel);
        return;
      case Builtin::kToText:
        if (a->type.IsArray()) return wrong(*a, "une valeur simple");
        AsText(*a);
        e.type = Scalar(BaseType::kChaine);
        return;
      case Builtin::kNone:
        return;
    }
  }

  // An argument of the parameter's type; an open array takes any bounds,
  // and an open array given to constant bounds is compared with them when
  // the call is made.
  static bool Fits(const Type& arg, const Type& param) {
    // Two fixed arrays need equal types. As soon as one side is open, only the number of
    // dimensions and the base are compared.
    if (!param.open && !arg.open) return arg == param;
    return arg.dims == param.dims && arg.base == param.base;
  }

  // Tells whether e names a place that can be passed by reference. A name qualifies once Resolve
  // has given it a slot; a cell qualifies if its type is known, but a character inside a CHAINE
  // does not.
  bool IsAssignable(const Expr& e) {
    if (e.kind == ExprKind::kName) return e.ref.slot >= 0;
    return e.kind == ExprKind::kIndex && !e.stringIndex && Known(e.type);
  }

  // Pairs arguments with parameters and inserts the conversions. A wrong count is reported but
  // does not end the check: the pairs that exist are still compared, and surplus arguments are
  // checked on their own.
  void CheckArguments(Expr& e, Module& m) {
    const std::string what = std::string(m.isFunction ? "la fonction " : "la procédure ") + Quoted(m.name);
    const size_t want = static_cast<size_t>(m.paramCount);
    if (e.operands.size() != want) {
      Error(e, what + (want == 0 ? std::string(" n'attend aucun argument")
                                 : " attend " + Plural(want, "argument")) +
                   ", " + Plural(e.operands.size(), "donné"));
    }
    for (size_t i = 0; i < e.operands.size(); ++i) {
      Expr& a = e.operands[i];
      if (i >= want) {
        CheckExpr(a);
        continue;
      }
      // The parameters are the first paramCount symbols of a module, so argument i goes with
      // symbol i.
      const SymbolInfo& param = m.symbols[i];
      if (param.byReference) {
        CallAsIndex(a);
        // CheckTarget is used here and not CheckExpr because a constant must be refused: CheckExpr
        // would quietly turn its name into a literal. The call CallAsIndex comes first so that
        // Note(i) is recognised as a cell.
        if (a.kind == ExprKind::kName || a.kind == ExprKind::kIndex)
          CheckTarget(a);
        else
          CheckExpr(a);
        if (!Known(a.type) || !Known(param.type)) continue;
        if (!IsAssignable(a)) {
          Error(a, "l'argument " + std::to_string(i + 1) + " de " + Quoted(m.name) +
                       " est passé par référence (VAR) : donnez une variable ou une case de "
                       "tableau");
          continue;
        }
        // By reference nothing is converted: a conversion node is a new value and not the caller's
        // variable. An ENTIER variable is thus refused for a VAR REEL parameter, though it would
        // be accepted by value.
        if (!Fits(a.type, param.type))
          Error(a, "l'argument " + std::to_string(i + 1) + " de " + Quoted(m.name) +
                       ", passé par référence, est " + WithArticle(param.type) + ", trouvé " +
                       WithArticle(a.type));
        continue;
      }
      CheckExpr(a);
      if (!(param.type.IsArray() && Fits(a.type, param.type)) && !Coerce(a, param.type))
        Error(a, "l'argument " + std::to_string(i + 1) + " de " + Quoted(m.name) + " est " +
                     WithArticle(param.type) + ", trouvé " + WithArticle(a.type));
    }
  }

  // Note(i) where Note is an array: a cell, as some courses write it. The
  // declaration decides, so a call and a cell never clash. A built-in
  // function's name with its parenthesis stays the function (ABS(-2) beside
  // an array abs[1..3]) unless the array was declared in parentheses, the
  // style of the courses that write its cells so.
  bool CallAsIndex(Expr& e) {
    // Turns the call into an index node when the name is an array, and tells whether it did.
    // Nothing is checked here, so the caller has to run CheckIndex or CheckTarget next. Without
    // parentheses or arguments the node is left alone.
    if (e.kind != ExprKind::kCall || !e.hasParens || e.operands.empty()) return false;
    const Found f = Lookup(e.name, false);
    if (f.where != Where::kLocal && f.where != Where::kGlobal) return false;
    if (!Sym(f).type.IsArray()) return false;
    if (LookupBuiltin(NameKey(e.name)) != Builtin::kNone && !Sym(f).spec.parenthesized) return false;
    Expr base;
    base.kind = ExprKind::kName;
    base.name = e.name;
    base.line = e.line;
    base.column = e.column;
    e.kind = ExprKind::kIndex;
    // The name goes in front, so that the operands {i} become {Note, i}, the layout CheckIndex
    // expects.
    e.operands.insert(e.operands.begin(), std::move(base));
    return true;
  }

  void CheckCall(Expr& e, bool statement) {
    // Only in an expression may a call turn out to be a cell; standing alone as an instruction, a
    // cell would do nothing.
    if (!statement && CallAsIndex(e)) return CheckIndex(e);
    Found f = Lookup(e.name, true);
    // With parentheses, a variable that has a built-in's name gives way to the built-in.
    // CallAsIndex ran before, so an array declared in parentheses has already been taken as a
    // cell.
    if (e.hasParens && (f.where == Where::kLocal || f.where == Where::kGlobal)) {
      if (const Builtin b = LookupBuiltin(NameKey(e.name)); b != Builtin::kNone) {
        f.where = Where::kBuiltin;
        f.builtin = b;
      }
    }
    if (f.where == Where::kBuiltin) return CheckBuiltin(e, f.builtin, statement);
    if (f.where != Where::kModule) {
      for (Expr& a : e.operands) CheckExpr(a);
      if (f.where == Where::kNone)
        Error(e, std::string(statement ? "la procédure " : "la fonction ") + Quoted(e.name) +
                     " n'est pas déclarée");
      else if (statement && !e.hasParens)
        Error(e, Quoted(e.name) + " seul n'est pas une instruction : pour lui donner une valeur, "
                                  "écrivez " + ShortName(e.name) + " <- valeur");
      else
        Error(e, Quoted(e.name) + " est une " +
                     (Sym(f).kind == SymbolKind::kConstant ? "constante" : "variable") +
                     ", pas une fonction ni une procédure");
      return;
    }
    Module& m = p.modules[static_cast<size_t>(f.index)];
    e.module = f.index;
    CheckArguments(e, m);
    // A function used as an instruction, or a procedure used as a value, is reported after its
    // arguments were checked, so errors inside them are not hidden.
    if (statement && m.isFunction) {
      Error(e, "la fonction " + Quoted(m.name) +
                   " rend une valeur : utilisez-la dans une expression, par exemple x <- " +
                   ShortName(m.name) + "(...)");
      return;
    }
    if (!statement && !m.isFunction) {
      Error(e, "la procédure " + Quoted(m.name) +
                   " ne rend pas de valeur : elle ne peut pas servir dans une expression");
      return;
    }
    if (m.isFunction) e.type = m.resultType;
  }

  // Gives e its type, or leaves it unknown after an error. The node may have changed kind on
  // return: a constant becomes a literal, a call a cell, +x just x. Callers should therefore read
  // e.kind again afterwards.
  void CheckExpr(Expr& e) {
    PollStop();
    switch (e.kind) {
      case ExprKind::kError:
      // A conversion node already received its type from Wrap, so meeting one again must not check
      // or wrap it a second time.
      case ExprKind::kConvert:
        return;
      case ExprKind::kLiteral:
        e.type = Scalar(e.value.type);
        return;
      case ExprKind::kName:
        return CheckName(e);
      case ExprKind::kIndex:
        return CheckIndex(e);
      case ExprKind::kUnary:
        return CheckUnary(e);
      case ExprKind::kBinary:
        return CheckBinary(e);
      case ExprKind::kCall:
        return CheckCall(e, false);
      // Stands for the value of the innermost SELON, which CheckStmt evaluates once and whose type
      // it pushes on selected.
      case ExprKind::kSelected:
        if (!selected.empty()) e.type = selected.back();
        return;
      // CheckAssign handles a list itself before it would come here, so a list seen at this point
      // is in a place where it can't be used.
      case ExprKind::kList:
        for (Expr& o : e.operands) CheckExpr(o);
        Error(e, "une liste [...] ne sert qu'à donner ses valeurs à un tableau entier : t <- [3, 8, 1]");
        return;
      // The first operand is a call made as an instruction, the second gives the value; the type
      // of the whole is that of the second.
      case ExprKind::kThen:
        CheckCall(e.operands[0], true);
        CheckExpr(e.operands[1]);
        e.type = e.operands[1].type;
        return;
      case ExprKind::kField:
        // Laid out before the checker runs; one left is a field of nothing.
        Error(e, "champ " + Quoted(e.name) + " d'une valeur qui n'est pas un enregistrement");
        return;
    }
  }

  // t <- [3, 8, 1]: as many values as t has cells, each of their type.
  void CheckList(Stmt& s) {
    Expr& list = *s.value;
    for (Expr& o : list.operands) CheckExpr(o);
    const Type& t = s.target->type;
    if (!Known(t)) return;
    if (t.dims != 1 || t.open) {
      Error(list, "une liste [...] donne ses valeurs à un tableau d'une dimension et de taille fixe");
      return;
    }
    // Both bounds count: an array [1..3] has 3 - 1 + 1 = 3 cells and takes exactly three values.
    // The open arrays were sent away above because they have no bounds to read here.
    const int64_t cells = t.high[0] - t.low[0] + 1;
    if (static_cast<int64_t>(list.operands.size()) != cells) {
      Error(list, "le tableau " + Quoted(s.target->name) + " a " + std::to_string(cells) + " cases, la liste " +
                      std::to_string(list.operands.size()) + " valeurs");
      return;
    }
    // Each value is converted like a single assignment, so [1, 2.5] given to an array of REEL
    // turns 1 into a REEL.
    for (Expr& o : list.operands)
      if (Known(o.type) && !Coerce(o, Scalar(t.base)))
        Error(o, "une case de " + Quoted(s.target->name) + " est " + WithArticle(Scalar(t.base)) + ", trouvé " +
                     WithArticle(o.type));
    list.type = t;
  }

  // ------------------------------------------------------------ statements

  // A place that receives a value: a variable, an array cell, a character
  // of a CHAINE. Returns false when something was reported.
  bool CheckTarget(Expr& t) {
    // Written with parentheses, a cell arrives as a call; it has to be rewritten before the kind
    // is tested.
    CallAsIndex(t);
    if (t.kind == ExprKind::kIndex) {
      CheckIndex(t);
      return Known(t.type);
    }
    if (t.kind != ExprKind::kName) {
      CheckExpr(t);
      return false;
    }
    const Found f = Lookup(t.name, false);
    switch (f.where) {
      case Where::kLocal:
      case Where::kGlobal: {
        const SymbolInfo& s = Sym(f);
        // In contrast to CheckName, a constant is reported here and is not replaced by its value.
        if (s.kind == SymbolKind::kConstant) {
          Error(t, "on ne peut pas changer la valeur de la constante " + Quoted(t.name));
          return false;
        }
        Resolve(t, s, f);
        return Known(t.type);
      }
      case Where::kModule: {
        const Module& m = p.modules[static_cast<size_t>(f.index)];
        Error(t, Quoted(t.name) + " est une " + (m.isFunction ? "fonction" : "procédure") +
                     ", pas une variable" +
                     (m.isFunction ? " : seule la fonction elle-même affecte son résultat" : ""));
        return false;
      }
      case Where::kBuiltin:
        Error(t, Quoted(t.name) + " est une fonction prédéfinie, pas une variable");
        return false;
      case Where::kNone:
        Error(t, "la variable " + Quoted(t.name) + " n'est pas déclarée");
        return false;
    }
    return false;
  }

  std::string TargetText(const Expr& t) {
    if (t.kind == ExprKind::kIndex) {
      if (t.stringIndex) return "à un caractère de " + Quoted(t.name) + " (un CARACTERE)";
      return "à une case de " + Quoted(t.name) + ", de type " + TypeName(t.type);
    }
    if (mod && mod->isFunction && t.ref.slot == mod->resultSlot && !t.ref.global)
      return "au résultat de la fonction " + ShortName(t.name) + ", de type " + TypeName(t.type);
    return "à la variable " + ShortName(t.name) + " de type " + TypeName(t.type);
  }

  // Slots are compared only for a local: a global may have the same slot number in its own frame
  // without being the result.
  bool IsResult(const Expr& t) {
    return mod && mod->isFunction && t.kind == ExprKind::kName && !t.ref.global &&
           t.ref.slot >= 0 && t.ref.slot == mod->resultSlot;
  }

  // Reports a change of a POUR variable inside its loop.
  void CheckNotCounter(const Expr& t) {
    // Only a whole variable can be a counter, so cells are passed over, as are names that were
    // never given a slot. Enclosing loops all count, not just the innermost one.
    if (t.kind != ExprKind::kName || t.ref.slot < 0) return;
    for (const Counter& c : counters)
      if (c.ref.global == t.ref.global && c.ref.slot == t.ref.slot) {
        Error(t, "la variable " + Quoted(t.name) + " compte les tours du POUR de la ligne " +
                     std::to_string(c.line) + " : elle ne se change pas dans la boucle (utilisez "
                     "un TANTQUE pour la faire avancer vous-même)");
        return;
      }
  }

  void CheckAssign(Stmt& s) {
    const bool target = CheckTarget(*s.target);
    if (target) CheckNotCounter(*s.target);
    // A list must be caught before CheckExpr, which reports every list it meets. Its values are
    // still checked when the target is wrong.
    if (s.value->kind == ExprKind::kList) {
      if (target && s.target->kind == ExprKind::kName) return CheckList(s);
      for (Expr& o : s.value->operands) CheckExpr(o);
      if (target) Error(*s.value, "une liste [...] donne ses valeurs à un tableau entier, pas à une case");
      return;
    }
    CheckExpr(*s.value);
    // Noted even if the value is wrong: the function does try to give a result, and a second
    // message saying that it never does would mislead.
    if (IsResult(*s.target)) sawResult = true;
    if (!target || !Known(s.value->type)) return;
    // A whole array is copied only between two fixed arrays of equal type. Cells are not
    // converted, so an array of ENTIER doesn't go into an array of REEL.
    if (s.target->type.IsArray() || s.value->type.IsArray()) {
      if (s.target->type.open || s.value->type.open) {
        Error(*s.value, "un tableau sans taille fixe ne se copie pas en entier : copiez ses cases "
                       "une à une");
        return;
      }
      if (!(s.target->type == s.value->type))
        Error(*s.value, "on ne peut pas affecter " + WithArticle(s.value->type) + " " +
                           TargetText(*s.target) + " : un tableau se copie dans un tableau de "
                                                  "même type");
      return;
    }
    if (!Coerce(*s.value, s.target->type)) {
      // n <- a / b between ENTIER: / gives a REEL, DIV the ENTIER quotient.
      const bool division = s.value->kind == ExprKind::kBinary && s.value->binaryOp == BinaryOp::kDiv &&
                            s.target->type.IsScalar(BaseType::kEntier);
      Error(*s.value, "on ne peut pas affecter " + WithArticle(s.value->type) + " " + TargetText(*s.target) +
                          (division ? " : / donne un REEL, DIV donne le quotient entier (a DIV b)" : ""));
    }
  }

  void CheckCondition(Expr& e, const char* where) {
    CheckExpr(e);
    if (!Known(e.type) || e.type.IsScalar(BaseType::kBooleen)) return;
    Error(e, std::string("la condition ") + where + " doit être un BOOLEEN (VRAI ou FAUX), trouvé " +
                 WithArticle(e.type));
  }

  void CheckRead(Stmt& s) {
    for (Expr& a : s.args) {
      CallAsIndex(a);
      if (a.kind == ExprKind::kError) continue;  // reported where it was found
      if (a.kind != ExprKind::kName && a.kind != ExprKind::kIndex) {
        CheckExpr(a);
        Error(a, "LIRE range la valeur lue dans une variable ou une case de tableau, pas dans "
                 "une expression");
        continue;
      }
      if (!CheckTarget(a)) continue;
      CheckNotCounter(a);
      // CheckTarget accepts a character of a CHAINE, since an assignment may change one, so the
      // refusal for LIRE has to be made here.
      if (a.stringIndex) {
        Error(a, "LIRE ne range pas une valeur dans un caractère d'une CHAINE : lisez la CHAINE "
                 "entière");
      } else if (a.type.IsArray()) {
        Error(a, "on ne peut pas LIRE le tableau " + ShortName(a.name) +
                     " en entier : lisez ses cases une à une, dans une boucle");
      }
    }
  }

  void CheckWrite(Stmt& s) {
    for (Expr& a : s.args) {
      CheckExpr(a);
      if (Known(a.type) && a.type.IsArray())
        Error(a, "on ne peut pas ECRIRE un tableau en entier : écrivez ses cases une à une, dans "
                 "une boucle");
    }
  }

  // The variable of a POUR counts in whole numbers: an ENTIER, or a REEL (a
  // NUMERIQUE) that receives them. The start and the PAS are whole numbers
  // (a REEL one is checked by the run); the end may be any number, the
  // loop going as far as the whole numbers on its side of it. A PAS that is
  // not constant is computed once, with the bounds, and must not be 0.
  void CheckFor(Stmt& s) {
    // Checks the counter, the start, the end and the PAS, then the body. The variable is protected
    // only while the body is checked, so the bounds of a loop may mention it.
    if (CheckTarget(*s.target)) {
      CheckNotCounter(*s.target);  // a POUR inside the POUR of the same variable
      if (wholeReals && s.target->type.IsScalar(BaseType::kReel))
        s.realCounter = true;
      else if (!s.target->type.IsScalar(BaseType::kEntier))
        Error(*s.target, "la variable d'un POUR est un ENTIER, " + Quoted(s.target->name) + " est " +
                            WithArticle(s.target->type));
    }
    CheckExpr(*s.value);
    if (Known(s.value->type) && !Whole(*s.value))
      Error(*s.value, "la valeur de départ du POUR est un ENTIER, trouvé " + WithArticle(s.value->type));
    CheckExpr(*s.limit);
    // Noted before the limit can be wrapped. Below, a REEL end is rounded towards the start: with
    // a PAS of 1 an end of 3.7 becomes 3, with a PAS of -1 an end of 1.2 becomes 2.
    const bool realLimit = s.limit->type.IsScalar(BaseType::kReel);
    if (Known(s.limit->type) && !IsNumber(s.limit->type))
      Error(*s.limit, "la valeur d'arrivée du POUR est un nombre, trouvé " + WithArticle(s.limit->type));
    // The step when no PAS is written, and also the value kept after a PAS that was reported as 0,
    // so that the step remains usable for the checks below.
    s.step = 1;
    if (s.hasStep && s.stepExpr->kind != ExprKind::kError) {
      CheckExpr(*s.stepExpr);
      int64_t step = 0;
      // A constant PAS such as -1 is folded and its sign known at once. A constant REEL fails here
      // and goes on to Whole, so even 2.0 is treated as a value computed by the run.
      if (FoldInteger(*s.stepExpr, step)) {
        if (step == 0)
          Error(*s.stepExpr, "le PAS d'un POUR vaut 0 : la boucle ne finirait pas (PAS 2, PAS -1)");
        else
          s.step = step;
      } else if (Known(s.stepExpr->type) && !Whole(*s.stepExpr)) {
        Error(*s.stepExpr, "le PAS d'un POUR est un ENTIER, trouvé " + WithArticle(s.stepExpr->type));
      } else {
        // Here 0 means that the step isn't known until the run, which is possible because a
        // constant 0 is reported and never stored.
        s.step = 0;
      }
    }
    // With a PAS computed at run time, its sign picks the side when the loop
    // starts (the REEL end stays as it is here).
    if (realLimit && s.step != 0)
      Wrap(*s.limit, s.step > 0 ? Conversion::kFloor : Conversion::kCeil, BaseType::kEntier);
    // A counter is recorded only if its name was resolved. The same flag guards the pop, so the
    // stack is as it was when the loop ends.
    const bool counted = s.target->kind == ExprKind::kName && s.target->ref.slot >= 0;
    if (counted) counters.push_back({s.target->ref, s.line});
    CheckBody(s.body);
    if (counted) counters.pop_back();
  }

  void CheckRedim(Stmt& s) {
    CheckExpr(*s.limit);
    if (Known(s.limit->type) && !Whole(*s.limit))
      Error(*s.limit, "la taille donnée par REDIM est un ENTIER, trouvé " + WithArticle(s.limit->type));
    if (!CheckTarget(*s.target)) return;
    // Looks the name up again because the type alone isn't enough: a parameter can be an open
    // array too, but only a declared variable may be given its cells by REDIM.
    const Found f = Lookup(s.target->name, false);
    const bool variable = (f.where == Where::kLocal || f.where == Where::kGlobal) &&
                          Sym(f).kind == SymbolKind::kVariable;
    if (!variable || !s.target->type.open)
      Error(*s.target, "REDIM donne ses cases à un tableau déclaré sans taille (TABLEAU " +
                          ShortName(s.target->name) + "() EN ENTIER), ce que " + Quoted(s.target->name) +
                          " n'est pas");
  }

  void CheckReturn(Stmt& s) {
    if (!mod) {
      Error(s.line, s.column,
            "RETOURNER s'emploie dans une fonction ou une procédure, pas dans l'algorithme");
      if (s.hasValue) CheckExpr(*s.value);
      return;
    }
    if (!mod->isFunction) {
      if (s.hasValue) {
        CheckExpr(*s.value);
        Error(*s.value, "une procédure ne rend pas de valeur : RETOURNER s'y écrit seul");
      }
      return;
    }
    // Set before the value is examined, so a RETOURNER that is itself wrong doesn't also bring the
    // message that the function never returns a value.
    sawResult = true;
    if (!s.hasValue) {
      Error(s.line, s.column,
            "RETOURNER doit donner la valeur de la fonction " + ShortName(mod->name) + " : RETOURNER valeur");
      return;
    }
    CheckExpr(*s.value);
    // A RETOURNER 3 in a REEL function gets its conversion here. When the result type was refused
    // at the declaration, Coerce answers true and nothing more is said.
    if (!Coerce(*s.value, mod->resultType))
      Error(*s.value, "la fonction " + ShortName(mod->name) + " rend " + WithArticle(mod->resultType) +
                         " : on ne peut pas RETOURNER " + WithArticle(s.value->type));
  }

  void CheckStmt(Stmt& s) {
    PollStop();
    switch (s.kind) {
      case StmtKind::kError:
        // What could be read of it still counts.
        CheckBody(s.body);
        return;
      case StmtKind::kAssign:
        return CheckAssign(s);
      case StmtKind::kRead:
        return CheckRead(s);
      case StmtKind::kWrite:
        return CheckWrite(s);
      case StmtKind::kIf: {
        const bool selon = s.value->kind != ExprKind::kError;
        if (selon) {
          CheckExpr(*s.value);
          // Pushed even when the type is unknown: each SELON needs its own entry, or its branches
          // would read the type of an enclosing one and the pop would remove the wrong entry.
          selected.push_back(s.value->type);
        }
        for (Branch& b : s.branches) {
          CheckCondition(b.condition, b.line == s.line ? "du SI" : "du SINONSI");
          CheckBody(b.body);
        }
        if (selon) selected.pop_back();
        CheckBody(s.elseBody);
        return;
      }
      case StmtKind::kFor:
        return CheckFor(s);
      case StmtKind::kWhile:
        CheckCondition(*s.condition, "du TANTQUE");
        CheckBody(s.body);
        return;
      case StmtKind::kRepeat:
        // The body comes before the condition, as in the text, so the messages follow the order of
        // the source.
        CheckBody(s.body);
        CheckCondition(*s.condition, "du JUSQUA");
        return;
      case StmtKind::kCall:
        return CheckCall(*s.call, true);
      case StmtKind::kReturn:
        return CheckReturn(s);
      case StmtKind::kRedim:
        return CheckRedim(s);
    }
  }

  void CheckBody(std::vector<Stmt>& body) {
    for (Stmt& s : body) {
      // Once the limit of messages is reached, further checking could report nothing, so each
      // nested body ends here in turn.
      if (stopped) return;
      CheckStmt(s);
    }
  }

  // An algorithm that declares no ENTIER anywhere counts with its REEL
  // (NUMERIQUE) numbers: there an index, a POUR or DIV takes a REEL that the
  // run checks to be whole. Where ENTIER is declared, the types say it.
  static bool DeclaresNoInteger(const Program& p) {
    // Looks at the declared base, so an array of ENTIER counts as well as a simple variable. A
    // constant written without a type doesn't count, even if its value is whole.
    auto none = [](const std::vector<SymbolInfo>& symbols) {
      for (const SymbolInfo& s : symbols)
        if (s.spec.base == BaseType::kEntier) return false;
      return true;
    };
    if (!none(p.globals)) return false;
    for (const Module& m : p.modules)
      if (!none(m.symbols) || m.resultSpec.base == BaseType::kEntier) return false;
    return true;
  }

  // The order matters. Globals come first because module declarations may use global constants in
  // their bounds; then the module names, then their signatures, and only then the bodies, which
  // may call any module. The algorithm's own body is checked last, with mod null.
  void Run() {
    // Decided before anything else, since Whole consults it wherever an ENTIER is wanted.
    wholeReals = DeclaresNoInteger(p);
    int frame = 0;
    ResolveSymbols(p.globals, globals, frame);
    p.globalFrameSize = frame;
    DeclareModules();
    for (size_t i = 0; i < p.modules.size(); ++i) ResolveModule(i);
    for (size_t i = 0; i < p.modules.size(); ++i) {
      EnterModule(i);
      sawResult = false;
      CheckBody(p.modules[i].body);
      Module& m = p.modules[i];
      // The check is skipped once stopped is set: part of the body was then not visited, and the
      // missing result might be there.
      if (m.isFunction && !sawResult && !stopped)
        Error(m.line, m.column,
              "la fonction " + ShortName(m.name) +
                  " ne rend jamais de valeur : écrivez RETOURNER valeur (ou " + ShortName(m.name) +
                  " <- valeur)");
      mod = nullptr;
      modIndex = -1;
    }
    locals.clear();
    CheckBody(p.body);
  }
};

}  // namespace

// The single entry point. The outcome is left in c: the annotated program, and the messages added
// to its diagnostics.
void CheckProgram(Compilation& c) {
  Checker ch(c);
  ch.Run();
}

}  // namespace lang
