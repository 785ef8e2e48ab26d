// Records laid out field by field (see records.h).
//
// A record variable e of type Etudiant (nom : CHAINE, note : REEL) becomes
// the variables "e.nom" and "e.note"; an array promo of Etudiant the arrays
// "promo.nom" and "promo.note", promo[i].note being "promo.note"[i]; a field
// that is itself a record is laid out in turn ("d.debut.jour"). A record's
// fields follow one another among the symbols, in the order declared.
//
// A whole record is only ever assigned, given to a module or given back by
// a function: each becomes one assignment or one argument per field. A
// function giving a record becomes a procedure with one more parameter by
// reference per field, hidden; a call of it fills a record of the caller's
// own (hidden too), which the caller then reads: the call happens in its
// turn, where the value is used (a kThen node), so that the order of the
// calls is the one written.
#include "course/lang/records.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "course/lang/words.h"

namespace lang {

namespace {

std::string Q(const std::string& name) { return "« " + ShortName(name) + " »"; }

// One field of a record as laid out: its path from the record (".nom",
// ".debut.jour") and its own type (simple, or an array).
struct Leaf {
  std::string path;    // as declared, with the leading "."
  std::string key;     // the folded names, joined by "." ("DEBUT.JOUR")
  TypeSpec spec;
  // A field inside an array of records held in the record (".eleves.nom"
  // of eleves : TABLEAU[1..30] DE Eleve): path[0 .. split) comes before the
  // cell's first splitDims indices.
  int split = -1;
  int splitDims = 0;
};

// A variable (or parameter, or the record a function gives) of a record
// type, or an array of records, and the symbols of its fields.
struct RecordVar {
  std::string name;            // as declared
  int record = -1;
  int dims = 0;                // an array of records: its dimensions
  struct Field {
    std::string key;           // as Leaf::key
    std::string symbol;        // the field's symbol name ("e.nom")
    int ownDims = 0;           // the dimensions of the field itself
  };
  std::vector<Field> fields;
};

struct Scope {
  std::unordered_map<std::string, RecordVar> records;   // by NameKey
  std::unordered_set<std::string> plain;                // the other names
};

// What a module's caller writes: one argument per parameter, a record
// being one argument.
struct Written {
  std::string name;
  int record = -1;
  int dims = 0;
  bool byReference = false;
};

struct ModuleInfo {
  std::vector<Written> params;
  bool hasRecords = false;     // a parameter is a record, or the result
  int result = -1;             // the record it gives, or -1
};

// A whole record (or array of records) an expression names: the variable,
// the fields walked into, and the indices given on the way.
struct Place {
  RecordVar* var = nullptr;
  int record = -1;
  int dims = 0;                // > 0: a whole array of records
  std::string key;             // the fields walked ("" for the variable itself)
  std::string shown;           // as written, for the messages
  std::vector<Expr> indices;
  Expr precall;                // the call that fills it (kError: none)
  int line = 0, column = 0;
};

enum class Resolved { kPlain, kLeaf, kRecord, kFailed };

class Lowering {
 public:
  explicit Lowering(Compilation& c) : c_(c), p_(c.program) {}

  void Run() {
    for (size_t i = 0; i < p_.modules.size(); ++i) modules_.emplace(NameKey(p_.modules[i].name), static_cast<int>(i));
    leaves_.resize(p_.records.size());
    done_.assign(p_.records.size(), false);
    busy_.assign(p_.records.size(), false);
    Flatten(p_.globals, globals_, 0, nullptr);
    infos_.resize(p_.modules.size());
    scopes_.resize(p_.modules.size());
    for (size_t i = 0; i < p_.modules.size(); ++i) FlattenModule(i);
    symbols_ = &p_.globals;
    LowerBody(p_.body);
    for (size_t i = 0; i < p_.modules.size(); ++i) {
      mod_ = &p_.modules[i];
      scope_ = &scopes_[i];
      info_ = &infos_[i];
      symbols_ = &mod_->symbols;
      LowerBody(mod_->body);
    }
  }

 private:
  Compilation& c_;
  Program& p_;
  Scope globals_;
  std::vector<Scope> scopes_;
  std::vector<ModuleInfo> infos_;
  std::unordered_map<std::string, int> modules_;
  std::vector<std::vector<Leaf>> leaves_;
  std::vector<bool> done_;
  std::vector<bool> busy_;   // being laid out: a record holding itself
  std::deque<RecordVar> temps_;
  // The module being lowered (nullptr: the algorithm's body).
  Module* mod_ = nullptr;
  Scope* scope_ = nullptr;
  ModuleInfo* info_ = nullptr;
  std::vector<SymbolInfo>* symbols_ = nullptr;
  RecordVar* lastVar_ = nullptr;  // the record variable Resolve last named

  void Error(int line, int column, std::string message) {
    c_.diagnostics.push_back({line, column, std::move(message)});
  }
  void Error(const Expr& e, std::string message) { Error(e.line, e.column, std::move(message)); }

  // ------------------------------------------------------------ layout

  // The fields of record r, nested records laid out, computed once.
  const std::vector<Leaf>& Leaves(int r) {
    if (done_[static_cast<size_t>(r)]) return leaves_[static_cast<size_t>(r)];
    done_[static_cast<size_t>(r)] = true;
    busy_[static_cast<size_t>(r)] = true;
    std::vector<Leaf> out;
    for (const FieldInfo& f : p_.records[static_cast<size_t>(r)].fields) {
      const std::string own = "." + f.name;
      if (f.spec.record < 0) {
        out.push_back(Leaf{own, NameKey(f.name), f.spec});
        continue;
      }
      if (busy_[static_cast<size_t>(f.spec.record)]) {
        Error(f.line, f.column, "le champ " + Q(f.name) + " : un enregistrement ne peut pas contenir un " +
                                    p_.records[static_cast<size_t>(f.spec.record)].name + ", qui le contient");
        continue;
      }
      for (const Leaf& inner : Leaves(f.spec.record)) {
        Leaf l = inner;
        l.path = own + inner.path;
        l.key = NameKey(f.name) + "." + inner.key;
        if (f.spec.dims == 0) {
          if (inner.split >= 0) l.split = static_cast<int>(own.size()) + inner.split;
        } else if (inner.split >= 0 || inner.spec.dims + f.spec.dims > 2) {
          Error(f.line, f.column, "le champ " + Q(f.name) +
                                      " : un tableau d'enregistrements dans un enregistrement n'a "
                                      "qu'une dimension, et ses champs sont simples");
          continue;
        } else {
          l.spec = Joined(f.spec, inner.spec);
          l.split = static_cast<int>(own.size());
          l.splitDims = f.spec.dims;
        }
        out.push_back(std::move(l));
      }
    }
    busy_[static_cast<size_t>(r)] = false;
    return leaves_[static_cast<size_t>(r)] = std::move(out);
  }

  // The array outer (of records) around a field's own type.
  static TypeSpec Joined(const TypeSpec& outer, const TypeSpec& field) {
    TypeSpec s = outer;
    s.record = -1;
    s.base = field.base;
    for (int d = 0; d < field.dims; ++d) {
      s.low[outer.dims + d] = field.low[d];
      s.high[outer.dims + d] = field.high[d];
    }
    s.dims = outer.dims + field.dims;
    return s;
  }

  // Appends the symbols of s, a record or an array of records, to out.
  bool Lay(const SymbolInfo& s, std::vector<SymbolInfo>& out, Scope& scope, const std::string& name, bool hidden) {
    RecordVar v;
    v.name = name;
    v.record = s.spec.record;
    v.dims = s.spec.dims;
    bool fine = true;
    for (const Leaf& l : Leaves(s.spec.record)) {
      SymbolInfo f = s;
      f.name = name + l.path;
      f.hidden = hidden;
      if (v.dims == 0) {
        f.spec = l.spec;
        if (l.split >= 0) {
          f.recordNameLength = name.size() + static_cast<size_t>(l.split);
          f.recordDims = l.splitDims;
        }
      } else if (l.split >= 0 || l.spec.dims + v.dims > 2 || (s.spec.open && l.spec.dims > 0)) {
        if (fine)
          Error(s.line, s.column, Q(name) + " : les cases d'un tableau d'enregistrements ont des champs "
                                            "simples, ou des tableaux d'une dimension si le tableau n'en "
                                            "a qu'une");
        fine = false;
        continue;
      } else {
        f.spec = Joined(s.spec, l.spec);
        f.recordNameLength = name.size();
        f.recordDims = v.dims;
      }
      f.spec.line = s.spec.line;
      f.spec.column = s.spec.column;
      v.fields.push_back(RecordVar::Field{l.key, f.name, l.spec.dims});
      out.push_back(std::move(f));
    }
    scope.records[NameKey(name)] = std::move(v);
    return fine;
  }

  void Flatten(std::vector<SymbolInfo>& syms, Scope& scope, size_t from, ModuleInfo* info) {
    std::vector<SymbolInfo> out(std::make_move_iterator(syms.begin()),
                                std::make_move_iterator(syms.begin() + static_cast<std::ptrdiff_t>(from)));
    for (size_t i = from; i < syms.size(); ++i) {
      SymbolInfo& s = syms[i];
      const bool param = s.kind == SymbolKind::kParameter;
      if (info && param) info->params.push_back(Written{s.name, s.spec.record, s.spec.dims, s.byReference});
      if (s.spec.record < 0) {
        if (s.kind != SymbolKind::kResult) scope.plain.insert(NameKey(s.name));
        out.push_back(std::move(s));
        continue;
      }
      if (s.kind == SymbolKind::kConstant) {
        Error(s.line, s.column, "une constante a une valeur simple : " + Q(s.name) + " ne peut pas être un enregistrement");
        continue;
      }
      if (info && param) info->hasRecords = true;
      Lay(s, out, scope, s.name, false);
    }
    syms = std::move(out);
  }

  void FlattenModule(size_t i) {
    Module& m = p_.modules[i];
    ModuleInfo& info = infos_[i];
    Scope& scope = scopes_[i];
    // The parameters, then (a function giving a record) the record it gives,
    // then the rest.
    std::vector<SymbolInfo> params(std::make_move_iterator(m.symbols.begin()),
                                   std::make_move_iterator(m.symbols.begin() + m.paramCount));
    std::vector<SymbolInfo> rest(std::make_move_iterator(m.symbols.begin() + m.paramCount),
                                 std::make_move_iterator(m.symbols.end()));
    Flatten(params, scope, 0, &info);
    if (m.isFunction && m.resultSpec.record >= 0) {
      info.hasRecords = true;
      if (m.resultSpec.dims > 0) {
        Error(m.resultSpec.line, m.resultSpec.column,
              "une fonction rend une valeur simple ou un enregistrement, pas un tableau : passez le "
              "tableau en paramètre VAR");
        m.resultSpec = TypeSpec{};
        if (!rest.empty() && rest.front().kind == SymbolKind::kResult) rest.front().spec = TypeSpec{};
      } else {
        info.result = m.resultSpec.record;
        SymbolInfo r;
        r.kind = SymbolKind::kParameter;
        r.byReference = true;
        r.line = m.line;
        r.column = m.column;
        r.spec = m.resultSpec;
        const size_t before = params.size();
        Lay(r, params, scope, m.name, true);
        m.resultFields = static_cast<int>(params.size() - before);
        m.isFunction = false;
        // Its kResult symbol goes: the record's fields are the result.
        if (!rest.empty() && rest.front().kind == SymbolKind::kResult) rest.erase(rest.begin());
      }
    }
    m.paramCount = static_cast<int>(params.size());
    Flatten(rest, scope, 0, nullptr);
    for (SymbolInfo& s : rest) params.push_back(std::move(s));
    m.symbols = std::move(params);
  }

  // ------------------------------------------------------------ names

  RecordVar* Lookup(const std::string& key) {
    if (scope_) {
      if (auto it = scope_->records.find(key); it != scope_->records.end()) return &it->second;
      if (scope_->plain.count(key)) return nullptr;
    }
    if (auto it = globals_.records.find(key); it != globals_.records.end()) return &it->second;
    return nullptr;
  }

  bool IsVariable(const std::string& key) {
    if (scope_ && (scope_->records.count(key) || scope_->plain.count(key))) return true;
    return globals_.records.count(key) || globals_.plain.count(key);
  }

  // The module a call names (-1: a built-in, a variable, unknown).
  int ModuleOf(const Expr& e) {
    if (e.kind != ExprKind::kCall) return -1;
    const std::string key = NameKey(std::string(e.name));
    auto it = modules_.find(key);
    if (it == modules_.end()) return -1;
    // In a function, its own name is its result, but called it is itself.
    if (IsVariable(key) && !(mod_ && NameKey(mod_->name) == key)) return -1;
    return it->second;
  }
  bool GivesRecord(int m) { return m >= 0 && infos_[static_cast<size_t>(m)].result >= 0; }

  // Whether e names a record, a field of one, or a cell of an array of
  // records: a chain of kField / kIndex over a record variable, or any
  // chain with a field in it.
  bool IsRecordChain(const Expr& e) {
    const Expr* x = &e;
    bool field = false;
    while (x->kind == ExprKind::kField || (x->kind == ExprKind::kIndex && !x->operands.empty())) {
      field = field || x->kind == ExprKind::kField;
      x = &x->operands[0];
    }
    if (field) return true;
    if (x->kind == ExprKind::kName) return Lookup(NameKey(std::string(x->name))) != nullptr;
    return x->kind == ExprKind::kCall && x == &e && GivesRecord(ModuleOf(*x));
  }

  static Expr NameExpr(const std::string& name, int line, int column) {
    Expr e;
    e.kind = ExprKind::kName;
    e.name = name;
    e.line = line;
    e.column = column;
    return e;
  }

  static Expr IndexExpr(Expr base, std::vector<Expr> indices, int line, int column) {
    if (indices.empty()) return base;
    Expr e;
    e.kind = ExprKind::kIndex;
    e.line = line;
    e.column = column;
    e.name = base.name;
    uint8_t height = base.height;
    e.operands.push_back(std::move(base));
    for (Expr& i : indices) {
      height = std::max(height, i.height);
      e.operands.push_back(std::move(i));
    }
    e.height = static_cast<uint8_t>(std::min(height + 1, 255));
    return e;
  }

  static bool HasCall(const Expr& e) {
    if (e.kind == ExprKind::kCall || e.kind == ExprKind::kThen) return true;
    for (const Expr& o : e.operands)
      if (HasCall(o)) return true;
    return false;
  }

  std::string Describe(const Place& pl) {
    const std::string& type = p_.records[static_cast<size_t>(pl.record)].name;
    return pl.dims > 0 ? "un tableau d'enregistrements " + type : "un enregistrement " + type;
  }

  // The first field under a place, for the messages ("e.nom").
  std::string FirstField(const Place& pl) {
    for (const RecordVar::Field& f : pl.var->fields)
      if (Under(f.key, pl.key)) {
        std::string rest = f.symbol.substr(pl.var->name.size());
        return pl.shown + (pl.dims > 0 ? "[1]" : "") + rest.substr(pl.key.empty() ? 0 : FieldsLength(rest, pl.key));
      }
    return pl.shown;
  }
  // The length of the part of path (".debut.jour") that key ("DEBUT") walks.
  static size_t FieldsLength(const std::string& path, const std::string& key) {
    size_t dots = 1 + static_cast<size_t>(std::count(key.begin(), key.end(), '.'));
    size_t i = 0;
    for (; i < path.size(); ++i)
      if (path[i] == '.' && i > 0 && --dots == 0) break;
    return i;
  }
  static bool Under(const std::string& key, const std::string& prefix) {
    return prefix.empty() || key == prefix || (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
                                               key[prefix.size()] == '.');
  }

  // Where a record was given where a simple value is wanted.
  void NotHere(const Place& pl, const Expr& at) {
    if (pl.dims > 0)
      Error(at, Q(pl.shown) + " est " + Describe(pl) + " : écrivez une case et un champ, par exemple " +
                    FirstField(pl));
    else
      Error(at, Q(pl.shown) + " est " + Describe(pl) + " : écrivez l'un de ses champs, par exemple " +
                    FirstField(pl));
  }

  // ------------------------------------------------------------ chains

  // Resolves a chain over a record: a field (kLeaf, e becomes the field's
  // variable, cell or CHAINE character), a whole record (kRecord, into pl),
  // or not a record at all (kPlain, e untouched).
  Resolved Resolve(Expr& e, Place& pl) {
    lastVar_ = nullptr;
    if (!IsRecordChain(e)) return Resolved::kPlain;
    // The steps from the root: indices (a list each) and fields.
    struct Step {
      bool field = false;
      Expr node;               // the kField or kIndex node, its operand 0 gone
    };
    std::vector<Step> steps;
    Expr root = std::move(e);
    while (root.kind == ExprKind::kField || (root.kind == ExprKind::kIndex && !root.operands.empty())) {
      Expr inner = std::move(root.operands[0]);
      Step s;
      s.field = root.kind == ExprKind::kField;
      s.node = std::move(root);
      steps.push_back(std::move(s));
      root = std::move(inner);
    }
    std::reverse(steps.begin(), steps.end());
    const auto FirstStepField = [](const std::vector<Step>& list, const Expr& at) {
      for (const Step& s : list)
        if (s.field) return std::string(s.node.name);
      return std::string(at.name);
    };
    const int line = root.line, column = root.column;
    e = ErrorExpr(line, column);
    for (Step& s : steps)
      if (!s.field)
        for (size_t k = 1; k < s.node.operands.size(); ++k) LowerExpr(s.node.operands[k]);

    RecordVar* var = nullptr;
    Place out;
    out.line = line;
    out.column = column;
    if (root.kind == ExprKind::kName) {
      var = Lookup(NameKey(std::string(root.name)));
      if (!var) {
        const std::string key = NameKey(std::string(root.name));
        if (IsVariable(key))
          Error(root, Q(std::string(root.name)) + " n'est pas un enregistrement : il n'a pas de champ " +
                          Q(FirstStepField(steps, root)));
        else
          Error(root, "la variable " + Q(std::string(root.name)) + " n'est pas déclarée");
        return Resolved::kFailed;
      }
      out.shown = std::string(root.name);
    } else if (root.kind == ExprKind::kCall && GivesRecord(ModuleOf(root))) {
      if (!Precall(root, out)) return Resolved::kFailed;
      var = out.var;
      out.shown = std::string(root.name) + "(...)";
    } else {
      Error(root, Q(std::string(root.name)) + " ne donne pas un enregistrement : il n'a pas de champ " +
                      Q(FirstStepField(steps, root)));
      return Resolved::kFailed;
    }
    out.var = var;
    lastVar_ = var;
    out.record = var->record;
    out.dims = var->dims;
    int pending = var->dims;   // indices still owed to an array of records
    size_t at = 0;
    for (; at < steps.size(); ++at) {
      Step& s = steps[at];
      if (!s.field) {
        if (pending == 0) break;  // a field's own cells: below
        const size_t n = s.node.operands.size() - 1;
        if (static_cast<int>(n) > pending) {
          Error(s.node, Q(out.shown) + " a " + std::to_string(out.dims) + " dimension" +
                            (out.dims > 1 ? "s" : "") + " : " + std::to_string(n) + " indices donnés");
          return Resolved::kFailed;
        }
        out.shown += "[";
        for (size_t k = 1; k <= n; ++k) {
          out.shown += (k > 1 ? ", " : "") + IndexText(s.node.operands[k]);
          out.indices.push_back(std::move(s.node.operands[k]));
        }
        out.shown += "]";
        pending -= static_cast<int>(n);
        if (pending == 0) out.dims = 0;
        continue;
      }
      const std::string name(s.node.name);
      if (pending > 0) {
        Error(s.node, Q(out.shown) + " est " + Describe(out) + " : donnez la case avant le champ (" +
                          ShortName(out.shown) + "[i]." + ShortName(name) + ")");
        return Resolved::kFailed;
      }
      const RecordInfo& rec = p_.records[static_cast<size_t>(out.record)];
      const FieldInfo* f = nullptr;
      for (const FieldInfo& g : rec.fields)
        if (NameKey(g.name) == NameKey(name)) f = &g;
      if (!f) {
        Error(s.node, "l'enregistrement " + rec.name + " n'a pas de champ " + Q(name) + " (ses champs : " +
                          FieldList(rec) + ")");
        return Resolved::kFailed;
      }
      out.key += (out.key.empty() ? "" : ".") + NameKey(f->name);
      out.shown += "." + name;
      if (f->spec.record >= 0) {
        out.record = f->spec.record;
        out.dims = pending = f->spec.dims;
        continue;
      }
      // A field of a simple type or an array: the rest are its own
      // indices, then a CHAINE's character.
      ++at;
      std::string symbol;
      for (const RecordVar::Field& g : var->fields)
        if (g.key == out.key) symbol = g.symbol;
      if (symbol.empty()) return Resolved::kFailed;  // the layout refused it (reported)
      std::vector<Expr> indices = std::move(out.indices);
      if (at < steps.size() && !steps[at].field && f->spec.dims > 0) {
        for (size_t k = 1; k < steps[at].node.operands.size(); ++k)
          indices.push_back(std::move(steps[at].node.operands[k]));
        ++at;
      }
      Expr leaf = IndexExpr(NameExpr(symbol, line, column), std::move(indices), line, column);
      for (; at < steps.size(); ++at) {
        Step& rest = steps[at];
        if (rest.field) {
          Error(rest.node, Q(out.shown) + " n'est pas un enregistrement : il n'a pas de champ " +
                               Q(std::string(rest.node.name)));
          return Resolved::kFailed;
        }
        std::vector<Expr> more;
        for (size_t k = 1; k < rest.node.operands.size(); ++k) more.push_back(std::move(rest.node.operands[k]));
        leaf = IndexExpr(std::move(leaf), std::move(more), rest.node.line, rest.node.column);
      }
      if (out.precall.kind == ExprKind::kCall)
        leaf = Then(std::move(out.precall), std::move(leaf));
      e = std::move(leaf);
      return Resolved::kLeaf;
    }
    if (at < steps.size()) {
      Error(steps[at].node, Q(out.shown) + " est " + Describe(out) + " : il n'a pas d'indice (" +
                                ShortName(out.shown) + ".champ)");
      return Resolved::kFailed;
    }
    if (pending > 0 && pending != out.dims) {
      Error(line, column, Q(out.shown) + " : il manque un indice");
      return Resolved::kFailed;
    }
    pl = std::move(out);
    return Resolved::kRecord;
  }

  static std::string IndexText(const Expr& e) {
    if (e.kind == ExprKind::kLiteral && e.value.type == BaseType::kEntier) return std::to_string(e.value.integer);
    if (e.kind == ExprKind::kName) return std::string(e.name);
    return "...";
  }

  std::string FieldList(const RecordInfo& r) {
    std::string s;
    for (const FieldInfo& f : r.fields) s += (s.empty() ? "" : ", ") + f.name;
    return s;
  }

  static Expr ErrorExpr(int line, int column) {
    Expr e;
    e.line = line;
    e.column = column;
    return e;
  }

  static Expr Then(Expr call, Expr value) {
    Expr e;
    e.kind = ExprKind::kThen;
    e.line = value.line;
    e.column = value.column;
    e.height = static_cast<uint8_t>(std::min(std::max(call.height, value.height) + 1, 255));
    e.operands.push_back(std::move(call));
    e.operands.push_back(std::move(value));
    return e;
  }

  // A call of a function giving a record: its arguments laid out, and a
  // record of the caller's own to receive the result, given as its last
  // arguments. pl becomes that record, pl.precall the call.
  bool Precall(Expr& call, Place& pl) {
    const int m = ModuleOf(call);
    if (!LowerArguments(call, m)) return false;
    const ModuleInfo& info = infos_[static_cast<size_t>(m)];
    const Module& callee = p_.modules[static_cast<size_t>(m)];
    SymbolInfo r;
    r.kind = SymbolKind::kVariable;
    r.line = call.line;
    r.column = call.column;
    r.spec.record = info.result;
    r.spec.line = call.line;
    r.spec.column = call.column;
    const std::string name = callee.name + "(" + std::to_string(temps_.size() + 1) + ")";
    Scope scratch;
    Lay(r, *symbols_, scratch, name, true);
    temps_.push_back(std::move(scratch.records.begin()->second));
    RecordVar& v = temps_.back();
    for (const RecordVar::Field& f : v.fields) call.operands.push_back(NameExpr(f.symbol, call.line, call.column));
    pl.var = &v;
    pl.record = v.record;
    pl.dims = 0;
    pl.precall = std::move(call);
    return true;
  }

  // The fields of a whole record, in order, as expressions.
  std::vector<Expr> Fields(const Place& pl) {
    std::vector<Expr> out;
    for (const RecordVar::Field& f : pl.var->fields) {
      if (!Under(f.key, pl.key)) continue;
      std::vector<Expr> idx;
      for (const Expr& i : pl.indices) idx.push_back(i);
      out.push_back(IndexExpr(NameExpr(f.symbol, pl.line, pl.column), std::move(idx), pl.line, pl.column));
    }
    return out;
  }

  // A record given in whole needs its fields one by one: an index that
  // calls a function would be computed once per field; a record holding an
  // array has no cell of an array of records to be copied from.
  bool Expandable(const Place& pl, const Expr& at) {
    for (const Expr& i : pl.indices)
      if (HasCall(i)) {
        Error(i, "l'indice de " + Q(pl.shown) +
                     " appelle une fonction, et servirait pour chaque champ : rangez-le d'abord "
                     "dans une variable");
        return false;
      }
    if (!pl.indices.empty())
      for (const RecordVar::Field& f : pl.var->fields)
        if (Under(f.key, pl.key) && f.ownDims > 0) {
          Error(at, Q(pl.shown) + " contient un tableau : une case d'un tableau d'enregistrements "
                                  "se donne en entier si ses champs sont simples ; donnez ses champs un à un");
          return false;
        }
    return true;
  }

  bool Same(const Place& a, const Place& b) { return a.record == b.record && a.dims == b.dims; }

  // ------------------------------------------------------------ expressions

  void LowerExpr(Expr& e) {
    switch (e.kind) {
      case ExprKind::kName:
      case ExprKind::kIndex:
      case ExprKind::kField: {
        Place pl;
        switch (Resolve(e, pl)) {
          case Resolved::kPlain:
            for (Expr& o : e.operands) LowerExpr(o);
            return;
          case Resolved::kRecord:
            NotHere(pl, e);
            e = ErrorExpr(e.line, e.column);
            return;
          default:
            return;
        }
      }
      case ExprKind::kCall: {
        const int m = ModuleOf(e);
        if (GivesRecord(m)) {
          Error(e, "la fonction " + Q(std::string(e.name)) + " rend un enregistrement " +
                       p_.records[static_cast<size_t>(infos_[static_cast<size_t>(m)].result)].name +
                       " : rangez-le dans une variable (v <- " + ShortName(std::string(e.name)) +
                       "(...)) ou prenez l'un de ses champs (" + ShortName(std::string(e.name)) + "(...)." +
                       p_.records[static_cast<size_t>(infos_[static_cast<size_t>(m)].result)].fields.front().name +
                       ")");
          e = ErrorExpr(e.line, e.column);
          return;
        }
        if (!LowerArguments(e, m)) e = ErrorExpr(e.line, e.column);
        return;
      }
      case ExprKind::kBinary:
        if (e.binaryOp >= BinaryOp::kEq && e.binaryOp <= BinaryOp::kGe) {
          // Two records compared: one message for the two.
          Place a, b;
          const Expr at = ErrorExpr(e.line, e.column);
          const Resolved ra = Resolve(e.operands[0], a);
          const Resolved rb = Resolve(e.operands[1], b);
          if (ra == Resolved::kRecord && rb == Resolved::kRecord) {
            Error(e.operands[0].line ? e.operands[0] : at,
                  Q(a.shown) + " et " + Q(b.shown) + " sont des enregistrements : comparez leurs champs un à un (" +
                      FirstField(a) + " = " + FirstField(b) + " ET ...)");
          } else if (ra == Resolved::kRecord || rb == Resolved::kRecord) {
            NotHere(ra == Resolved::kRecord ? a : b, ra == Resolved::kRecord ? e.operands[0] : e.operands[1]);
          } else {
            if (ra == Resolved::kPlain) LowerExpr(e.operands[0]);
            if (rb == Resolved::kPlain) LowerExpr(e.operands[1]);
            return;
          }
          e = ErrorExpr(e.line, e.column);
          return;
        }
        for (Expr& o : e.operands) LowerExpr(o);
        return;
      default:
        for (Expr& o : e.operands) LowerExpr(o);
        return;
    }
  }

  void LowerOptional(OptionalExpr& o) {
    if (std::as_const(o)->kind != ExprKind::kError) LowerExpr(*o);
  }

  // The arguments of a call: a record given to a record parameter becomes
  // its fields. False when it was refused (reported).
  bool LowerArguments(Expr& call, int m) {
    if (m < 0 || !infos_[static_cast<size_t>(m)].hasRecords) {
      for (Expr& o : call.operands) LowerExpr(o);
      return true;
    }
    const ModuleInfo& info = infos_[static_cast<size_t>(m)];
    const Module& callee = p_.modules[static_cast<size_t>(m)];
    const std::string what = std::string(info.result >= 0 || callee.isFunction ? "la fonction " : "la procédure ") +
                             Q(callee.name);
    const size_t want = info.params.size();
    if (call.operands.size() != want) {
      Error(call, what + (want == 0 ? std::string(" n'attend aucun argument") : " attend " + Plural(want, "argument")) +
                      ", " + Plural(call.operands.size(), "donné"));
      return false;
    }
    CompactVector<Expr> out;
    bool fine = true;
    for (size_t i = 0; i < want; ++i) {
      Expr& a = call.operands[i];
      const Written& w = info.params[i];
      if (w.record < 0) {
        LowerExpr(a);
        out.push_back(std::move(a));
        continue;
      }
      const std::string arg = "l'argument " + std::to_string(i + 1) + " de " + Q(callee.name);
      Place pl;
      const Expr at = ErrorExpr(a.line, a.column);
      const Resolved r = Resolve(a, pl);
      const std::string kind = w.dims > 0 ? "un tableau d'enregistrements " : "un enregistrement ";
      if (r == Resolved::kFailed) {
        fine = false;
        continue;
      }
      if (r != Resolved::kRecord) {
        Error(at, arg + " est " + kind + p_.records[static_cast<size_t>(w.record)].name + ", trouvé une valeur simple");
        fine = false;
        continue;
      }
      if (pl.record != w.record || (pl.dims > 0) != (w.dims > 0)) {
        Error(at, arg + " est " + kind + p_.records[static_cast<size_t>(w.record)].name + ", trouvé " + Describe(pl));
        fine = false;
        continue;
      }
      if (w.byReference && pl.precall.kind == ExprKind::kCall) {
        Error(at, arg + " est passé par référence : donnez une variable ou une case de tableau");
        fine = false;
        continue;
      }
      if (!Expandable(pl, at)) {
        fine = false;
        continue;
      }
      std::vector<Expr> fields = Fields(pl);
      for (size_t k = 0; k < fields.size(); ++k) {
        if (k == 0 && pl.precall.kind == ExprKind::kCall)
          out.push_back(Then(std::move(pl.precall), std::move(fields[k])));
        else
          out.push_back(std::move(fields[k]));
      }
    }
    call.operands = std::move(out);
    return fine;
  }

  // ------------------------------------------------------------ statements

  static Stmt Like(const Stmt& s, StmtKind kind) {
    Stmt t;
    t.kind = kind;
    t.line = s.line;
    t.column = s.column;
    t.endLine = s.endLine;
    return t;
  }

  // target <- value, both whole records: the call that makes the value,
  // then one assignment per field.
  void AssignRecord(Place& target, Expr& value, const Stmt& s, std::vector<Stmt>& out) {
    Place source;
    const Expr at = ErrorExpr(value.line, value.column);
    const Resolved r = Resolve(value, source);
    if (r == Resolved::kFailed) return;
    if (r != Resolved::kRecord) {
      Error(at, Q(target.shown) + " est " + Describe(target) + " : donnez-lui " +
                    (target.dims > 0 ? "un tableau d'enregistrements " : "un enregistrement ") +
                    p_.records[static_cast<size_t>(target.record)].name + ", ou un champ à la fois (" +
                    FirstField(target) + " <- ...)");
      return;
    }
    if (!Same(target, source)) {
      Error(at, Q(target.shown) + " est " + Describe(target) + ", et " + Q(source.shown) + " " + Describe(source));
      return;
    }
    if (!Expandable(target, ErrorExpr(s.line, s.column)) || !Expandable(source, at)) return;
    if (source.precall.kind == ExprKind::kCall) {
      Stmt call = Like(s, StmtKind::kCall);
      call.call = std::move(source.precall);
      out.push_back(std::move(call));
    }
    std::vector<Expr> to = Fields(target), from = Fields(source);
    for (size_t k = 0; k < to.size() && k < from.size(); ++k) {
      Stmt a = Like(s, StmtKind::kAssign);
      a.target = std::move(to[k]);
      a.value = std::move(from[k]);
      out.push_back(std::move(a));
    }
  }

  void LowerBody(std::vector<Stmt>& body) {
    std::vector<Stmt> out;
    out.reserve(body.size());
    for (Stmt& s : body) LowerStmt(s, out);
    body = std::move(out);
  }

  void LowerStmt(Stmt& s, std::vector<Stmt>& out) {
    switch (s.kind) {
      case StmtKind::kAssign: {
        Place target;
        const Resolved r = Resolve(*s.target, target);
        if (r == Resolved::kFailed) return;
        if (mod_ && info_->result >= 0 && lastVar_ && lastVar_ == Lookup(NameKey(mod_->name)) &&
            (r == Resolved::kRecord || r == Resolved::kLeaf))
          mod_->namesResult = true;
        if (r == Resolved::kRecord) return AssignRecord(target, *s.value, s, out);
        if (r == Resolved::kPlain) LowerExpr(*s.target);
        LowerExpr(*s.value);
        break;
      }
      case StmtKind::kReturn:
        if (mod_ && info_->result >= 0) {
          const std::string& type = p_.records[static_cast<size_t>(info_->result)].name;
          if (!s.hasValue) {
            Error(s.line, s.column, "la fonction " + Q(mod_->name) + " rend un enregistrement " + type +
                                        " : RETOURNER attend sa valeur");
            break;
          }
          Place result;
          Expr self = NameExpr(mod_->name, s.line, s.column);
          Resolve(self, result);
          AssignRecord(result, *s.value, s, out);
          Stmt back = Like(s, StmtKind::kReturn);
          out.push_back(std::move(back));
          return;
        }
        if (s.hasValue) LowerExpr(*s.value);
        break;
      case StmtKind::kCall: {
        const int m = ModuleOf(*s.call);
        if (GivesRecord(m)) {
          Error(*s.call, "la fonction " + Q(std::string(s.call->name)) +
                             " rend un enregistrement : rangez-le dans une variable (v <- " +
                             ShortName(std::string(s.call->name)) + "(...))");
          return;
        }
        if (!LowerArguments(*s.call, m)) return;
        break;
      }
      case StmtKind::kRead:
      case StmtKind::kWrite:
        for (Expr& a : s.args) LowerExpr(a);
        break;
      case StmtKind::kIf:
        LowerOptional(s.value);
        for (Branch& b : s.branches) {
          LowerExpr(b.condition);
          LowerBody(b.body);
        }
        LowerBody(s.elseBody);
        break;
      case StmtKind::kFor:
        LowerOptional(s.target);
        LowerOptional(s.value);
        LowerOptional(s.limit);
        if (s.hasStep) LowerOptional(s.stepExpr);
        LowerBody(s.body);
        break;
      case StmtKind::kWhile:
      case StmtKind::kRepeat:
        LowerOptional(s.condition);
        LowerBody(s.body);
        break;
      case StmtKind::kRedim: {
        Place target;
        const Resolved r = Resolve(*s.target, target);
        if (r == Resolved::kFailed) return;
        LowerOptional(s.limit);
        if (r == Resolved::kRecord) {
          // REDIM promo(n): every field's array.
          if (target.dims == 0 || !target.indices.empty()) {
            Error(s.line, s.column, "REDIM donne des cases à un tableau, et " + Q(target.shown) + " est " +
                                        Describe(target));
            return;
          }
          std::vector<Expr> fields = Fields(target);
          for (Expr& f : fields) {
            Stmt t = Like(s, StmtKind::kRedim);
            t.target = std::move(f);
            t.limit = *std::as_const(s.limit);
            out.push_back(std::move(t));
          }
          return;
        }
        break;
      }
      default:
        break;
    }
    out.push_back(std::move(s));
  }
};

}  // namespace

void LowerRecords(Compilation& c) {
  if (c.program.records.empty() && !c.program.hasFields) return;
  Lowering(c).Run();
}

}  // namespace lang
