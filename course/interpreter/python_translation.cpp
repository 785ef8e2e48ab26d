// The checked program written in Python, statement by statement.
#include "course/interpreter/python_translation.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "console/cp437.h"
#include "course/interpreter/python_prelude.h"

namespace interp {

namespace {

using lang::BaseType;
using lang::BinaryOp;
using lang::Builtin;
using lang::Conversion;
using lang::Expr;
using lang::ExprKind;
using lang::Module;
using lang::Stmt;
using lang::StmtKind;
using lang::SymbolInfo;
using lang::SymbolKind;
using lang::UnaryOp;

// Python's binding strengths, loosest first, for the parentheses.
enum Prec : int {
  // A larger number binds tighter, and Sub adds parentheses when a text is weaker than the
  // strength asked for: an OU (1) under an ET (2) gives "(a or b) and c". The value 5 is left free
  // on purpose. compare asks its operands for 5, so a sum (6) stays bare in "a + b < c", while a
  // comparison (4) inside a comparison gets parentheses, without which Python would chain the two.
  kPrecOr = 1,
  kPrecAnd,
  kPrecNot,
  kPrecCompare,
  kPrecAdd = 6,
  kPrecMul,
  kPrecUnary,
  kPrecPow,
  kPrecAtom,
};

// A piece of Python text with the strength of its outermost operator. The default suits names,
// calls and bracketed forms, which can stand as an operand of anything.
struct Code {
  std::string text;
  int prec = kPrecAtom;
};

// Names that an algorithm's name must not take in Python: its words, the
// built-ins the translation calls and the prelude's own names.
const std::set<std::string>& Reserved() {
  // PyName adds '_' to a name until it is out of this set. A name added to the prelude, or a
  // helper variable that Writer writes by itself such as la_case or tours, belongs here too;
  // otherwise a variable of the algorithm could rebind it.
  static const std::set<std::string> names = {
      "False", "None", "True", "and", "as", "assert", "async", "await", "break", "class", "continue", "def", "del",
      "elif", "else", "except", "finally", "for", "from", "global", "if", "import", "in", "is", "lambda",
      "nonlocal", "not", "or", "pass", "raise", "return", "try", "while", "with", "yield", "match", "case",
      "print", "range", "len", "abs", "min", "max", "ord", "chr", "float", "int", "str", "bool", "list", "math",
      "sys", "os", "re", "traceback", "type", "object", "__file__", "__name__",
      "ENTIER_MAX", "ErreurExécution", "entier", "quotient", "reste", "puissance", "texte", "réel", "division",
      "entier_exact", "Tableau", "caractère", "changer_caractère", "souschaine", "gauche", "droite", "position",
      "majuscule", "minuscule", "code", "car", "racine", "ent", "arrondi", "lire_entier", "lire_réel",
      "lire_booléen", "lire_caractère", "lire_chaîne", "entier_de", "réel_de", "alea", "aléatoire", "hasard",
      "terminer", "LIGNES", "NOMS", "résultat", "choix", "self", "sans_valeur", "pour", "tours", "Référence",
      "référence", "partagée", "condition", "la_case",
      "le_caractère"};
  return names;
}

void AppendUtf8(std::string& out, char32_t c) { console::AppendUtf8(out, c); }

// Writes a Python literal in double quotes that stays on one line: quotes, backslashes and line
// breaks are escaped, and a control character such as U+0007 becomes \x07. Printable characters,
// accented ones included, go out as UTF-8.
std::string StringLiteral(std::u32string_view text) {
  std::string out = "\"";
  for (char32_t c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c <= 0xDFFF)) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
          out += buf;
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  return out + "\"";
}

// NAME.update({...}) with its entries a few to a line, within the width of
// the file's other lines.
std::string WrappedDict(std::string_view name, const std::vector<std::string>& entries) {
  // Fills lines greedily up to 88 bytes. The last entry has no comma, and an empty list still
  // gives the opening and closing lines. The text ends with a line end, so counting its '\n' gives
  // its number of lines, which Run needs for its line table.
  constexpr size_t kWidth = 88;
  constexpr std::string_view kIndent = "    ";
  std::string out = std::string(name) + ".update({\n";
  std::string line(kIndent);
  for (size_t k = 0; k < entries.size(); ++k) {
    const std::string piece = entries[k] + (k + 1 < entries.size() ? "," : "");
    const bool empty = line.size() == kIndent.size();
    // The blank before the entry counts for one. An entry wider than the line by itself is put on
    // a line of its own, and the test of empty prevents a line of bare indentation before it.
    if (!empty && line.size() + 1 + piece.size() > kWidth) {
      out += line + "\n";
      line = kIndent;
    }
    line += (line.size() == kIndent.size() ? "" : " ") + piece;
  }
  if (line.size() > kIndent.size()) out += line + "\n";
  return out + "})\n";
}

// The text of a literal inside an f-string: braces doubled.
std::string FStringText(std::u32string_view text) {
  // The quotes of the literal are taken off, then the braces are doubled: {x} becomes {{x}}.
  // Doubling after the escaping is possible because the escapes of StringLiteral contain no brace.
  std::string lit = StringLiteral(text);
  lit = lit.substr(1, lit.size() - 2);
  std::string out;
  for (char ch : lit) {
    out += ch;
    if (ch == '{' || ch == '}') out += ch;
  }
  return out;
}

// to_chars gives the shortest digits that read back as the same double. The value 3 comes out as
// "3", which Python would take for an int, so ".0" is added; "1e+20" has an exponent and already
// reads as a float.
std::string RealLiteral(double v) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  std::string s(buf, end);
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  return s;
}

// Lowers the ASCII letters and leaves the bytes of accented ones alone. ConstantName compares
// names through it, since the algorithm may spell a constant in either case.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The array test comes first because an array's base type is that of its cells. A character and a
// string share one hint, Python having no separate type for a character.
const char* TypeHint(const lang::Type& t) {
  if (t.IsArray()) return "Tableau";
  switch (t.base) {
    case BaseType::kEntier: return "int";
    case BaseType::kReel: return "float";
    case BaseType::kBooleen: return "bool";
    case BaseType::kCaractere:
    case BaseType::kChaine: return "str";
    case BaseType::kNone: break;
  }
  return "object";
}

// Tells whether e is integer arithmetic written with Python's own operators, whose result E must
// then wrap in entier(...). Quotients, remainders and powers with a computed exponent go through
// functions of the prelude instead and are not wrapped. A power counts when its exponent is a
// literal of 0 or more.
bool IntArith(const Expr& e) {
  if (e.type.base != BaseType::kEntier || e.type.IsArray()) return false;
  if (e.kind == ExprKind::kUnary) return e.unaryOp == UnaryOp::kNeg;
  if (e.kind != ExprKind::kBinary) return false;
  return e.binaryOp == BinaryOp::kAdd || e.binaryOp == BinaryOp::kSub || e.binaryOp == BinaryOp::kMul ||
         (e.binaryOp == BinaryOp::kPow && e.operands[1].kind == ExprKind::kLiteral && e.operands[1].value.integer >= 0);
}

// An index as a variable plus a number (i, i + 1, n - 2, 3): the variable's
// reference (symbol -2 for none) and the number; false for another form.
bool Offset(const Expr& e, lang::VarRef& v, int64_t& k) {
  // A literal has no variable: the symbol -2 marks that, and the field global of v is left unset
  // by this branch. Apart must therefore not compare global in this case.
  if (e.kind == ExprKind::kLiteral && e.type.base == BaseType::kEntier) {
    v.symbol = -2;
    k = e.value.integer;
    return true;
  }
  if (e.kind == ExprKind::kName) {
    v = e.ref;
    k = 0;
    return true;
  }
  // The number must stand on the right. "1 + i" is not recognised, which costs precision but errs
  // on the cautious side: Apart then does not claim that the two indices differ.
  if (e.kind == ExprKind::kBinary && (e.binaryOp == BinaryOp::kAdd || e.binaryOp == BinaryOp::kSub) &&
      e.operands[0].kind == ExprKind::kName && e.operands[1].kind == ExprKind::kLiteral &&
      e.operands[1].type.base == BaseType::kEntier) {
    v = e.operands[0].ref;
    const int64_t n = e.operands[1].value.integer;
    // The opposite of INT64_MIN does not fit in an int64_t, so the form is given up rather than
    // negated.
    if (n == INT64_MIN) return false;
    k = e.binaryOp == BinaryOp::kAdd ? n : -n;
    return true;
  }
  return false;
}

// Whether two indices are certainly different numbers (i and i + 1, 2 and 3).
bool Apart(const Expr& a, const Expr& b) {
  lang::VarRef u, v;
  int64_t j = 0, k = 0;
  if (!Offset(a, u, j) || !Offset(b, v, k)) return false;
  // For i and i + 1 the variable is the same and the numbers are 0 and 1, so they are apart. i and
  // j give false because they may hold the same value at run time, and so do 2 and i. A true
  // answer is a proof, while a false one means "not known".
  return u.symbol == v.symbol && (u.symbol == -2 || u.global == v.global) && j != k;
}

// Every expression of body, each node in its turn.
void VisitExprs(const Expr& e, const std::function<void(const Expr&)>& fn) {
  // The parent comes before its operands, and these go from left to right.
  fn(e);
  for (const Expr& o : e.operands) VisitExprs(o, fn);
}

void VisitExprs(const std::vector<Stmt>& body, const std::function<void(const Expr&)>& fn) {
  for (const Stmt& s : body) {
    // The optional parts are dereferenced without a test. A part the statement lacks reads as an
    // expression of kind kError, which is also how Statement tells a SI from a SELON.
    for (const Expr* e : {&*s.target, &*s.value, &*s.limit, &*s.condition, &*s.call, &*s.stepExpr})
      VisitExprs(*e, fn);
    for (const Expr& a : s.args) VisitExprs(a, fn);
    for (const lang::Branch& b : s.branches) {
      VisitExprs(b.condition, fn);
      VisitExprs(b.body, fn);
    }
    VisitExprs(s.elseBody, fn);
    VisitExprs(s.body, fn);
  }
}

// A comment of the algorithm waiting for its place in the Python text. The flag used goes up when
// it is written, so that it comes out once whether Line, CommentsBefore or the end of Run takes
// it.
struct Comment {
  int line = 0;
  bool trailing = false;  // code stands before it on its line
  std::vector<std::string> lines;
  bool used = false;
};

// Run settles names and shared modules, gathers the comments, then writes declarations, functions
// and the body into lines_. A statement is written in two steps: Hoist puts on lines of their own
// the calls that change variables and notes in maps what replaces them, then E writes the
// remaining expression from those maps. The maps are keyed by the address of a node and mod_
// points into the program, so the compilation must outlive the Writer and not move.
class Writer {
 public:
  Writer(const lang::Compilation& c, std::string_view sourceName) : c_(c), p_(c.program), source_(sourceName) {}

  std::string Run();

 private:
  const lang::Compilation& c_;
  const lang::Program& p_;
  std::string source_;
  std::vector<std::string> lines_;
  std::vector<int> algLines_;  // per Python line of lines_, 0 for none
  std::vector<Comment> comments_;
  int depth_ = 0;
  const Module* mod_ = nullptr;
  std::map<std::string, std::string> shownNames_;  // Python name -> the algorithm's, where they differ
  std::vector<std::string> globalNames_;
  std::vector<std::vector<std::string>> moduleNames_;
  std::vector<std::string> moduleFnNames_;
  std::string resultName_ = "résultat";
  // The variables given to a parameter VAR, S or E/S somewhere (-1 or the
  // module, the symbol): Python passes a value, which must exist even when
  // the module only gives it one.
  std::set<std::pair<int, int>> byReference_;
  // The calls of functions giving a record made on a line of their own
  // before the statement that reads their fields.
  std::set<const Expr*> hoisted_;
  // And the calls of functions with parameters by reference, whose value
  // goes to a variable of its own (valeur_F) beside the arguments it changes.
  std::map<const Expr*, std::string> hoistedValues_;
  std::set<std::string> hoistedNow_;  // the valeur_F of the statement being written
  // The variables the statement being written reads, in the order M-T-P.Exe
  // reads them, up to the call being put on a line of its own: those that the
  // call changes are taken before it (b_avant = b), as M-T-P.Exe reads them.
  std::vector<const Expr*> read_;
  // taken_ tells E which variable replaces a given node. takenNow_ goes from Python text to that
  // variable and serves to keep the names distinct within a statement; Statement clears it, while
  // taken_ stays.
  std::map<const Expr*, std::string> taken_;
  std::map<std::string, std::string> takenNow_;
  void StartLine() { read_.clear(); }
  // An argument by reference is not read where it stands: the module reads
  // it through its parameter (only the indices of a cell are read there).
  void HoistArguments(const Expr& call, int line) {
    // A built-in has no module, so m is null and its arguments all count as read.
    const Module* m = call.module >= 0 ? &p_.modules[static_cast<size_t>(call.module)] : nullptr;
    for (size_t i = 0; i < call.operands.size(); ++i) {
      if (m && i < static_cast<size_t>(m->paramCount) && m->symbols[i].byReference)
        HoistTarget(call.operands[i], line);
      else
        Hoist(call.operands[i], line);
    }
  }
  // The variable or cell assigned is not read: only its indices are.
  void HoistTarget(const Expr& t, int line) {
    // For t[F(i)] the call of F is hoisted but t[...] itself is not recorded as read. A plain name
    // needs nothing.
    if (t.kind == ExprKind::kIndex)
      for (size_t i = 1; i < t.operands.size(); ++i) Hoist(t.operands[i], line);
    else if (t.kind != ExprKind::kName)
      Hoist(t, line);
  }
  bool MayChange(const Expr& call, const Expr& v) const;
  void TakeBefore(const Expr& call, size_t reads, int line);
  // Walks e in the order of evaluation. For b + F(b), where F changes b, the name b is recorded
  // first; the call then finds it in read_, so TakeBefore writes "b_avant = b", ProcedureCall
  // writes "valeur_F, b = F(b)", and E later gives b_avant + valeur_F. Without the first line
  // Python would add the changed b.
  void Hoist(const Expr& e, int line) {
    if (e.kind == ExprKind::kName) {
      if (!e.type.IsArray()) read_.push_back(&e);
      return;
    }
    // A character of a string does not stop here: it goes down to the general case, where the
    // string itself is recorded as a name that is read.
    if (e.kind == ExprKind::kIndex && !e.stringIndex && e.operands[0].kind == ExprKind::kName) {
      for (size_t i = 1; i < e.operands.size(); ++i) Hoist(e.operands[i], line);
      read_.push_back(&e);  // a cell, read once its indices are
      return;
    }
    // Such a call must not be made in advance without a condition, since the terms before it may
    // decide. This test therefore comes before the operands are walked.
    if (LateCall(e)) {
      // an ET or an OU inside the line: its value in a variable of its own
      std::string var = "condition";
      // The first free name among condition, condition_2, condition_3 is taken, as one statement
      // may hold several such expressions.
      for (int k = 2; !hoistedNow_.insert(var).second; ++k) var = "condition_" + std::to_string(k);
      Staged(e, line, var);
      staged_[&e] = var;
      return;
    }
    // Marks what the line has read before this node. Reads added after the mark belong to the
    // call's own arguments.
    const size_t reads = read_.size();
    // A function giving a record, followed by the field wanted. The call goes on its own line and
    // fills the field's variable, so that E has just the field left to write.
    if (e.kind == ExprKind::kThen && e.operands[0].kind == ExprKind::kCall) {
      HoistArguments(e.operands[0], line);
      if (e.operands[0].module >= 0) TakeBefore(e.operands[0], reads, line);
      ProcedureCall(e.operands[0], line);
      hoisted_.insert(&e);
      // The arguments were read on the call's line, so a later call of the statement has no reason
      // to keep their old values.
      read_.resize(reads);
      return;
    }
    if (e.kind == ExprKind::kCall)
      HoistArguments(e, line);
    else
      for (const Expr& o : e.operands) Hoist(o, line);
    // Tested after the arguments, so that for F(G(x)) the line of G stands above the line of F,
    // which uses its value.
    if (GivesBack(e)) {
      TakeBefore(e, reads, line);
      // two calls of F in one statement: valeur_F, valeur_F_2
      const std::string base = "valeur_" + moduleFnNames_[static_cast<size_t>(e.module)];
      std::string value = base;
      for (int k = 2; !hoistedNow_.insert(value).second; ++k) value = base + "_" + std::to_string(k);
      ProcedureCall(e, line, value);
      hoistedValues_[&e] = value;
      read_.resize(reads);  // its arguments are read on its line
    }
  }
  // Whether Hoist has something to put on a line of its own for e.
  bool Hoists(const Expr& e) const {
    // Asks the same questions as Hoist without writing anything. The two must stay in step, since
    // the shape of a TANTQUE or a SINONSI is chosen from this answer before Hoist runs.
    if (e.kind == ExprKind::kThen && e.operands[0].kind == ExprKind::kCall) return true;
    for (const Expr& o : e.operands)
      if (Hoists(o)) return true;
    return GivesBack(e);
  }
  void FindByReference(const Expr& e, int module);
  void FindByReference(const std::vector<Stmt>& body, int module);
  int selectCount_ = 0;

  // The modules whose parameters VAR, S or E/S are Référence objects that
  // designate the variable itself (x.valeur) rather than values given back:
  // those that a call binds to variables that may be one (P(a, a), P(t, t[i]),
  // P(t[i], t[j])), or to a variable of the algorithm that the module, or a
  // module it calls, also names.
  std::vector<bool> shared_;
  // The variables of the algorithm that each module names, itself or
  // through the modules it calls.
  std::vector<std::set<int>> named_;
  void FindShared();
  // Whether an assignment to a cell must take its indices before the value:
  // a call in the value may change a variable they name (Python takes them
  // after, M-T-P.Exe before).
  bool IndexFirst(const Stmt& s) const;
  // Set by Statement once it has written the line of la_case, and reset by Assign when it uses it.
  bool caseFirst_ = false;  // the cell being assigned is t[la_case]
  // A built-in, whose module is negative, is not shared.
  bool Shared(int module) const { return module >= 0 && shared_[static_cast<size_t>(module)]; }
  // Whether e, an argument by reference of a call in the module being
  // written, is a variable of that module that must be lent in a partagée().
  bool Boxed(const Expr& e) const;
  bool NeedsBox(const Expr& call) const;
  // Whether a call of a function changes variables that the line must give
  // back after it (x = ..., a local in a partagée): it is then made on a line
  // of its own.
  bool GivesBack(const Expr& e) const {
    if (e.kind != ExprKind::kCall || e.module < 0) return false;
    const Module& m = p_.modules[static_cast<size_t>(e.module)];
    // A function whose parameters by reference are all arrays gives nothing back: the Tableau is
    // an object that the call changes in place.
    if (!m.isFunction || RefScalars(m).empty()) return false;
    return !Shared(e.module) || NeedsBox(e);
  }
  std::string SharedArg(const Expr& a);
  // Whether a call made on a line of its own stands after an ET or an OU in
  // e: M-T-P.Exe makes it only when the terms before do not decide.
  bool LateCall(const Expr& e) const {
    // With F changing its argument, "A ET F(x)" is late, as A may settle the answer, but "F(x) ET
    // A" is not, as F is called in either case. The left term is searched in turn, so "(A ET F(x))
    // ET B" is late too.
    if (e.kind == ExprKind::kUnary && e.unaryOp == UnaryOp::kNot) return LateCall(e.operands[0]);
    if (e.kind != ExprKind::kBinary || (e.binaryOp != BinaryOp::kAnd && e.binaryOp != BinaryOp::kOr)) return false;
    return Hoists(e.operands[1]) || LateCall(e.operands[0]);
  }
  // The value of such a condition in the variable var, term by term; the
  // reads of the line before it are those of outer.
  void Staged(const Expr& e, int line, const std::string& var = "condition");
  void StagedTerms(const Expr& e, int line, const std::string& var, const std::vector<const Expr*>& outer,
                   bool first);
  std::map<const Expr*, std::string> staged_;  // such conditions inside a line, and their variable

  // Adds a line at the current depth. lines_ and algLines_ grow together, index for index, and Run
  // builds the table of error lines from that; a line with algLine 0 is left out of the table.
  void Line(const std::string& text, int algLine) {
    std::string l(static_cast<size_t>(depth_) * 4, ' ');
    l += text;
    // The first Python line written for a source line takes the comment that stood at its end. A
    // comment of several lines cannot follow code and is left to CommentsBefore.
    if (algLine > 0)
      for (Comment& cm : comments_)
        if (!cm.used && cm.trailing && cm.line == algLine && cm.lines.size() == 1) {
          l += "  # " + cm.lines[0];
          cm.used = true;
        }
    lines_.push_back(l);
    algLines_.push_back(algLine);
  }
  void Blank() {
    lines_.emplace_back();
    algLines_.push_back(0);
  }

  // A comment of the translation, in lines of kCommentWidth at most.
  void CommentLines(const std::string& text) {
    constexpr size_t kCommentWidth = 88;
    std::string line = "#";
    size_t at = 0;
    while (at < text.size()) {
      const size_t blank = text.find(' ', at);
      const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
      at = blank == std::string::npos ? text.size() : blank + 1;
      // The width is counted in decoded characters, so that an accented letter counts for one. A
      // word too long for the line is still written, alone, because a line that holds nothing but
      // "#" is not cut.
      const size_t width =
          static_cast<size_t>(depth_) * 4 + lang::DecodeText(line + " " + word, lang::Encoding::kUtf8).size();
      if (line != "#" && width > kCommentWidth) {
        Line(line, 0);
        line = "#";
      }
      line += " " + word;
    }
    Line(line, 0);
  }
  void GatherComments();
  void CommentsBefore(int line);

  // Makes a Python name. "e.nom" gives e_nom and "Milieu(1).x" gives Milieu_1_x, as a run of other
  // characters leaves a single '_'. The same name gives the same result each time, and the ones
  // that change are noted for the table NOMS.
  std::string PyName(const std::string& name) {
    // A field laid out as a variable ("e.nom", a record given back
    // "Milieu(1).x") keeps letters, digits and "_" only.
    std::string out;
    for (char ch : name) {
      // A byte with its high bit set belongs to an accented UTF-8 letter and is kept whole, byte
      // after byte.
      const bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || (ch & 0x80);
      if (keep)
        out += ch;
      else if (!out.empty() && out.back() != '_')
        out += '_';
    }
    while (!out.empty() && out.back() == '_' && !name.empty() && name.back() != '_') out.pop_back();
    // A Python name can be neither empty nor begin with a digit: "1x" becomes v_1x.
    if (out.empty() || (out[0] >= '0' && out[0] <= '9')) out.insert(0, "v_");
    while (Reserved().count(out)) out += '_';
    if (out != name) shownNames_[out] = name;
    return out;
  }
  void NameSymbols();
  // In the algorithm's body mod_ is null and a reference then designates a variable of the
  // algorithm, whatever its flag says. NameOf follows the same rule.
  const SymbolInfo& Sym(const lang::VarRef& r) const {
    if (r.global || !mod_) return p_.globals[static_cast<size_t>(r.symbol)];
    return mod_->symbols[static_cast<size_t>(r.symbol)];
  }
  std::string NameOf(const lang::VarRef& r) const {
    if (!r.global && mod_) {
      // A function's result has one Python name in each module, resultName_, which is also the one
      // Function writes in its final return.
      const SymbolInfo& s = mod_->symbols[static_cast<size_t>(r.symbol)];
      if (s.kind == SymbolKind::kResult) return resultName_;
      // mod_ points into p_.modules, so the difference of the pointers is the module's index.
      const int m = static_cast<int>(mod_ - p_.modules.data());
      const std::string& name = moduleNames_[static_cast<size_t>(m)][static_cast<size_t>(r.symbol)];
      // In a shared module such a parameter holds a Référence, and what the algorithm calls x is
      // its content, x.valeur. Arrays are passed as they are and need no such step.
      if (Shared(m) && r.symbol < mod_->paramCount && s.byReference && !s.type.IsArray()) return name + ".valeur";
      return name;
    }
    return globalNames_[static_cast<size_t>(r.symbol)];
  }
  std::string ShownName(const lang::VarRef& r) const { return Sym(r).name; }
  const std::string* ConstantName(const Expr& e) const;

  Code E(const Expr& e, bool checked = false);
  // prec is the weakest strength that may stand without parentheses at this place.
  std::string Sub(const Expr& e, int prec, bool checked = false) {
    Code c = E(e, checked);
    return c.prec < prec ? "(" + c.text + ")" : c.text;
  }
  std::string Arg(const Expr& e) { return E(e).text; }
  // A value a REEL receives (assigned, given, returned): an ENTIER becomes
  // a float there, as the algorithm's conversion says.
  std::string Received(const Expr& e) {
    // An integer literal is excepted because E already writes it as a real, 3 giving 3.0. A named
    // constant is written by its name and so does need float(N).
    if (e.kind == ExprKind::kConvert && e.conversion == Conversion::kIntToReal &&
        !(e.operands[0].kind == ExprKind::kLiteral && !ConstantName(e.operands[0])))
      return "float(" + Arg(e.operands[0]) + ")";
    return Arg(e);
  }
  std::string Given(const Module& m, size_t param, const Expr& a);
  Code Binary(const Expr& e, bool checked);
  Code Call(const Expr& e);
  Code BuiltinCall(const Expr& e);
  std::string Indices(const Expr& e);
  std::string RecordCellName(const Expr& cell, const std::string& shown, size_t recordName, size_t recordDims);

  void Declarations(const std::vector<SymbolInfo>& symbols, size_t first, bool global);
  void Body(const std::vector<Stmt>& body);
  void Statement(const Stmt& s);
  void Write(const Stmt& s);
  void Assign(const Stmt& s);
  void ProcedureCall(const Expr& call, int line, const std::string& value = "_");
  std::vector<int> RefScalars(const Module& m) const;
  std::string ReturnTail() const;
  void Function(const Module& m);
  std::set<std::string> AssignedGlobals(const std::vector<Stmt>& body) const;
  bool ReadOutsideItsLoops(const lang::VarRef& v) const;
  void CollectGlobals(const std::vector<Stmt>& body, std::set<std::string>& out) const;
};

void Writer::GatherComments() {
  // The line where the last token of code ended. A comment that starts on it has code before it,
  // even when that token began on an earlier line.
  int lastCodeLine = 0;
  for (const lang::Token& t : c_.tokens) {
    if (t.kind == lang::TokenKind::kComment) {
      Comment cm;
      cm.line = t.line;
      cm.trailing = lastCodeLine == t.line;
      std::u32string text = t.text;
      auto strip = [&](std::u32string_view open, std::u32string_view close) {
        // The length is tested so that the opening and closing marks cannot share a character:
        // "(*)" is not taken for a closed comment.
        if (text.size() >= open.size() + close.size() && text.compare(0, open.size(), open) == 0 &&
            text.compare(text.size() - close.size(), close.size(), close) == 0) {
          text = text.substr(open.size(), text.size() - open.size() - close.size());
          return true;
        }
        return false;
      };
      if (text.rfind(U"//", 0) == 0)
        text = text.substr(2);
      else if (!strip(U"{", U"}") && !strip(U"/*", U"*/") && !strip(U"(*", U"*)")) {
        // A brace left open has no closing mark to take off, so only the first character goes.
        if (!text.empty() && text[0] == '{') text = text.substr(1);
      }
      // Cuts the text at its line ends and trims blanks on both sides of each part. Blank lines
      // inside the comment are kept, while those at its start and end are dropped afterwards.
      size_t start = 0;
      for (;;) {
        const size_t nl = text.find(U'\n', start);
        std::u32string part = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.pop_back();
        size_t lead = 0;
        while (lead < part.size() && (part[lead] == ' ' || part[lead] == '\t')) ++lead;
        cm.lines.push_back(lang::ToUtf8(part.substr(lead)));
        if (nl == std::u32string::npos) break;
        start = nl + 1;
      }
      while (!cm.lines.empty() && cm.lines.back().empty()) cm.lines.pop_back();
      while (!cm.lines.empty() && cm.lines.front().empty()) cm.lines.erase(cm.lines.begin());
      // An empty comment would give a bare "#", so nothing is stored for it.
      if (cm.lines.empty()) continue;
      comments_.push_back(std::move(cm));
    } else if (t.kind != lang::TokenKind::kNewline && t.kind != lang::TokenKind::kEnd) {
      lastCodeLine = t.endLine;
    }
  }
}

// Writes, at the current depth, the comments not yet placed that begin on a source line before
// this one. The bound is exclusive: callers that close a block pass its last line plus one to take
// in the comments of that line. A trailing comment that Line could not attach comes out here as
// well.
void Writer::CommentsBefore(int line) {
  for (Comment& cm : comments_) {
    if (cm.used || cm.line >= line) continue;
    if (cm.trailing && cm.lines.size() == 1 && cm.line == line) continue;
    cm.used = true;
    for (const std::string& l : cm.lines) Line(l.empty() ? "#" : "# " + l, 0);
  }
}

// Collects the plain variables given to scalar parameters by reference, for Declarations. A cell
// of an array is not recorded, since what is declared is its Tableau. The key -1 holds the
// algorithm's variables, whichever module makes the call.
void Writer::FindByReference(const Expr& e, int module) {
  if (e.kind == ExprKind::kCall && e.module >= 0) {
    for (int i : RefScalars(p_.modules[static_cast<size_t>(e.module)])) {
      if (static_cast<size_t>(i) >= e.operands.size()) continue;
      const Expr& a = e.operands[static_cast<size_t>(i)];
      if (a.kind == ExprKind::kName) byReference_.insert({a.ref.global ? -1 : module, a.ref.symbol});
    }
  }
  for (const Expr& o : e.operands) FindByReference(o, module);
}

void Writer::FindByReference(const std::vector<Stmt>& body, int module) {
  for (const Stmt& s : body) {
    for (const Expr* e : {&*s.target, &*s.value, &*s.limit, &*s.condition, &*s.call, &*s.stepExpr})
      FindByReference(*e, module);
    for (const Expr& a : s.args) FindByReference(a, module);
    for (const lang::Branch& b : s.branches) {
      FindByReference(b.condition, module);
      FindByReference(b.body, module);
    }
    FindByReference(s.elseBody, module);
    FindByReference(s.body, module);
  }
}

// Decides the calling form of each module before any text is written, because one doubtful call
// changes the module's definition and therefore all its calls. It first finds which variables of
// the algorithm a module can reach, then looks at the arguments of each call.
void Writer::FindShared() {
  const size_t n = p_.modules.size();
  shared_.assign(n, false);
  // the variables of the algorithm that each module names, itself or by the
  // modules it calls
  named_.assign(n, {});
  std::vector<std::set<int>> calls(n);
  for (size_t i = 0; i < n; ++i)
    VisitExprs(p_.modules[i].body, [&](const Expr& e) {
      if (e.kind == ExprKind::kName && e.ref.global) named_[i].insert(e.ref.symbol);
      if (e.kind == ExprKind::kCall && e.module >= 0) calls[i].insert(e.module);
    });
  // Passes the names from called to caller until a full round adds nothing: if P calls Q and Q
  // names g, P gets g too. Recursion does no harm, as the sets can only grow and are bounded by
  // the variables. insert stands before || so that it is carried out even when grew is already
  // true.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < n; ++i)
      for (int c : calls[i])
        for (int g : named_[static_cast<size_t>(c)]) grew = named_[i].insert(g).second || grew;
  }
  auto look = [&](const std::vector<Stmt>& body, int caller) {
    VisitExprs(body, [&](const Expr& e) {
      if (e.kind != ExprKind::kCall || e.module < 0) return;
      const Module& m = p_.modules[static_cast<size_t>(e.module)];
      // the variable each argument by reference is, or whose cell it is
      struct Root {
        const Expr* arg;
        bool global;
        int symbol;
        bool cell;
        bool array;  // given to an array parameter
      };
      // An argument is reduced to the variable behind it, t for t[i], and the cell is remembered:
      // two arguments can then be compared by variable first and by index afterwards.
      std::vector<Root> roots;
      bool plain = true;  // no character of a string given by reference
      for (int i = 0; i < m.paramCount && static_cast<size_t>(i) < e.operands.size(); ++i) {
        const SymbolInfo& param = m.symbols[static_cast<size_t>(i)];
        if (!param.byReference) continue;
        const Expr& a = e.operands[static_cast<size_t>(i)];
        const Expr* v = a.kind == ExprKind::kIndex ? &a.operands[0] : &a;
        // SharedArg has no Référence for a character of a string, so a call that gives one to a
        // scalar parameter does not by itself make the module shared.
        if (a.kind == ExprKind::kIndex && a.stringIndex) plain = plain && param.type.IsArray();
        if (v->kind != ExprKind::kName) continue;
        // In the algorithm's body, where caller is -1, a variable counts as one of the algorithm
        // in any case, as in Sym.
        roots.push_back({&a, v->ref.global || caller < 0, v->ref.symbol, a.kind == ExprKind::kIndex,
                         param.type.IsArray()});
      }
      if (!plain) return;
      bool aliased = false;
      for (size_t i = 0; i < roots.size() && !aliased; ++i) {
        const Root& r = roots[i];
        // The call P(g) where P also names g: with a value given back at the end, P would not see
        // its own change of g through the parameter. An array is excepted because both names lead
        // to the same Tableau.
        if (!r.array && r.global && named_[static_cast<size_t>(e.module)].count(r.symbol)) aliased = true;
        for (size_t j = i + 1; j < roots.size() && !aliased; ++j) {
          const Root& q = roots[j];
          // Different variables cannot coincide, and two array parameters given the same array
          // already share one object.
          if (r.global != q.global || r.symbol != q.symbol || (r.array && q.array)) continue;
          if (r.cell && q.cell) {
            // two cells are the same unless some index is two different numbers
            bool differ = false;
            // One index proved different is enough: m[1, j] and m[2, k] cannot be the same cell,
            // whatever j and k are. t[i] and t[i + 1] are settled in this way, whereas t[i] and
            // t[j] leave the module shared.
            for (size_t k = 1; k < r.arg->operands.size() && k < q.arg->operands.size(); ++k)
              differ = differ || Apart(r.arg->operands[k], q.arg->operands[k]);
            if (differ) continue;
          }
          aliased = true;
        }
      }
      if (aliased) shared_[static_cast<size_t>(e.module)] = true;
    });
  };
  // The algorithm's body has no module index, hence the -1.
  look(p_.body, -1);
  for (size_t i = 0; i < n; ++i) look(p_.modules[i].body, static_cast<int>(i));
}

bool Writer::IndexFirst(const Stmt& s) const {
  const Expr& t = *s.target;
  // A whole array has no index to keep, and a character of a string is handled in Assign, which
  // has its own order.
  if (s.kind != StmtKind::kAssign || t.kind != ExprKind::kIndex || t.stringIndex || t.type.IsArray()) return false;
  std::vector<const Expr*> names;  // the variables the indices name
  bool indexCalls = false;         // and whether they call a module
  for (size_t i = 1; i < t.operands.size(); ++i)
    VisitExprs(t.operands[i], [&](const Expr& e) {
      if (e.kind == ExprKind::kName) names.push_back(&e);
      indexCalls = indexCalls || (e.kind == ExprKind::kCall && e.module >= 0);
    });
  bool changes = false;
  VisitExprs(*s.value, [&](const Expr& e) {
    if (e.kind != ExprKind::kCall || e.module < 0) return;
    // For t[G()] <- F() the two calls could act on each other in ways the names do not show. Their
    // order is therefore kept as soon as both sides call a module.
    changes = changes || indexCalls;  // the call of the index comes first
    for (const Expr* n : names) changes = changes || MayChange(e, *n);
  });
  return changes;
}

// Whether call may change v, a variable or a cell: the module names it (or
// its array), or the call gives it, its array or one of its cells by reference.
bool Writer::MayChange(const Expr& call, const Expr& v) const {
  // The call must be that of a module, and v a name or a cell whose array is a name; Hoist records
  // no other forms. The answer leans to yes: a module that merely reads the variable counts as
  // able to change it, which costs at most a needless line.
  const Module& m = p_.modules[static_cast<size_t>(call.module)];
  const lang::VarRef& root = v.kind == ExprKind::kIndex ? v.operands[0].ref : v.ref;
  if ((root.global || !mod_) && named_[static_cast<size_t>(call.module)].count(root.symbol)) return true;
  for (int i = 0; i < m.paramCount && static_cast<size_t>(i) < call.operands.size(); ++i) {
    const Expr& a = call.operands[static_cast<size_t>(i)];
    // A cell given by reference counts as its whole array: F(t[i]) may change t[j] when i equals
    // j.
    const Expr& base = a.kind == ExprKind::kIndex ? a.operands[0] : a;
    if (m.symbols[static_cast<size_t>(i)].byReference && base.kind == ExprKind::kName &&
        base.ref.symbol == root.symbol && base.ref.global == root.global)
      return true;
  }
  return false;
}

// Saves, ahead of the call, the variables read earlier on the line that the call may change. Only
// the first reads entries are looked at, since the later ones are the call's own arguments.
void Writer::TakeBefore(const Expr& call, size_t reads, int line) {
  for (size_t k = 0; k < reads && k < read_.size(); ++k) {
    const Expr& v = *read_[k];
    // A node that already has its saved value keeps it: that was the value at the moment it was
    // read.
    if (taken_.count(&v) || !MayChange(call, v)) continue;
    const bool cell = v.kind == ExprKind::kIndex;
    // Taken before taken_ receives the node, so that Arg still gives the live variable and not its
    // replacement.
    const std::string now = Arg(v);
    const lang::VarRef& root = cell ? v.operands[0].ref : v.ref;
    const std::string base = NameOf(root);
    // For a shared parameter NameOf gives x.valeur; the part before the point makes a proper name,
    // x_avant.
    std::string name = base.substr(0, base.find('.')) + "_avant";
    if (const auto t = takenNow_.find(now); t != takenNow_.end()) {
      name = t->second;
    } else {
      bool used = true;
      // t[i] and t[j] both start from t_avant. The loop finds the name in use, tries t_avant_2,
      // and goes round again until no name of the statement equals it.
      for (int n = 2; used; ++n) {
        used = false;
        for (const auto& [what, taken] : takenNow_) used = used || taken == name;
        if (used) name = base.substr(0, base.find('.')) + "_avant_" + std::to_string(n);
      }
      takenNow_[now] = name;
      Line(name + " = " + now + "  # " + (cell ? "la case lue" : ShownName(root) + " lu") + " avant l'appel de " +
               p_.modules[static_cast<size_t>(call.module)].name + (cell ? ", qui peut la changer" : ", qui le change"),
           line);
    }
    taken_[&v] = name;
  }
}

// True for a variable of the module being written that is not already a Référence. A variable of
// the algorithm needs no box, as SharedArg designates it by its name, and a shared parameter is
// passed on as it is.
bool Writer::Boxed(const Expr& a) const {
  if (a.kind != ExprKind::kName || a.ref.global || !mod_) return false;
  const SymbolInfo& s = mod_->symbols[static_cast<size_t>(a.ref.symbol)];
  const bool sharedParam = Shared(static_cast<int>(mod_ - p_.modules.data())) && a.ref.symbol < mod_->paramCount &&
                           s.byReference && !s.type.IsArray();
  return !sharedParam;
}

bool Writer::NeedsBox(const Expr& call) const {
  for (int i : RefScalars(p_.modules[static_cast<size_t>(call.module)]))
    if (static_cast<size_t>(i) < call.operands.size() && Boxed(call.operands[static_cast<size_t>(i)])) return true;
  return false;
}

// An argument of a parameter by reference of a Référence module: the
// caller's own Référence, a variable of the algorithm by its name, a cell,
// or a variable of the module lent in a partagée() on the line before.
std::string Writer::SharedArg(const Expr& a) {
  if (a.kind == ExprKind::kName) {
    // The object of that name must exist: ProcedureCall creates it on the line before, which is
    // why GivesBack puts such calls on lines of their own.
    if (Boxed(a)) return NameOf(a.ref) + "_partagée";
    if (a.ref.global || !mod_) return "référence(\"" + NameOf(a.ref) + "\")";
    // The bare parameter name and not NameOf, which would add .valeur and pass the content instead
    // of the Référence.
    return moduleNames_[static_cast<size_t>(mod_ - p_.modules.data())][static_cast<size_t>(a.ref.symbol)];
  }
  if (a.kind == ExprKind::kIndex && !a.stringIndex)
    return "référence(" + Arg(a.operands[0]) + ", " + Indices(a) + ")";
  return Arg(a);
}

void Writer::Staged(const Expr& e, int line, const std::string& var) {
  hoistedNow_.insert(var);
  // The reads of the line are put back at the end, because those made inside the condition take
  // place on its own lines.
  const std::vector<const Expr*> outer = read_;
  // what the line read before, and a call of the condition changes, is taken
  // first, out of the terms that may not be worked out
  VisitExprs(e, [&](const Expr& c) {
    if (GivesBack(c)) TakeBefore(c, outer.size(), line);
    if (c.kind == ExprKind::kThen && c.operands[0].kind == ExprKind::kCall && c.operands[0].module >= 0)
      TakeBefore(c.operands[0], outer.size(), line);
  });
  StagedTerms(e, line, var, outer, true);
  read_ = outer;
}

// Gives each term its own lines. "A ET F(x)" becomes "condition = A", then "if condition:", and
// inside it the call of F and "condition = valeur_F": when A is false, F is not called and the
// variable stays false. An OU uses "if not condition:" in the same way. first lets the explanation
// appear on the first line only.
void Writer::StagedTerms(const Expr& e, int line, const std::string& var, const std::vector<const Expr*>& outer,
                         bool first) {
  const std::string note = first ? "  # terme à terme : ce qui suit ET / OU n'est calculé que s'il le faut" : "";
  // The inner condition is worked out in the same variable, which is then inverted at the outer
  // depth, on whichever path it was set.
  if (e.kind == ExprKind::kUnary && e.unaryOp == UnaryOp::kNot && LateCall(e.operands[0])) {
    StagedTerms(e.operands[0], line, var, outer, first);
    Line(var + " = not " + var, line);
    return;
  }
  if (LateCall(e)) {
    StagedTerms(e.operands[0], line, var, outer, first);
    Line(e.binaryOp == BinaryOp::kAnd ? "if " + var + ":" : "if not " + var + ":", line);
    ++depth_;
    StagedTerms(e.operands[1], line, var, outer, false);
    --depth_;
    return;
  }
  // Each term starts again from what the line had read before the condition. The reads of earlier
  // terms were finished on their own lines.
  read_ = outer;
  Hoist(e, line);
  Line(var + " = " + Arg(e) + note, line);
}

// shared_ and byReference_ are filled here, before any line is written. The name tables then
// follow the order of the symbols, so that a symbol's number is also the index of its Python name.
void Writer::NameSymbols() {
  FindShared();
  FindByReference(p_.body, -1);
  for (size_t i = 0; i < p_.modules.size(); ++i) FindByReference(p_.modules[i].body, static_cast<int>(i));
  for (const SymbolInfo& s : p_.globals) globalNames_.push_back(PyName(s.name));
  for (const Module& m : p_.modules) moduleFnNames_.push_back(PyName(m.name));
  for (const Module& m : p_.modules) {
    std::vector<std::string> names;
    for (const SymbolInfo& s : m.symbols) names.push_back(PyName(s.name));
    moduleNames_.push_back(std::move(names));
  }
}

// Returns the Python name of the constant a literal was written as, or null to write its value.
// The pointer leads into the tables of NameSymbols, which do not change afterwards.
const std::string* Writer::ConstantName(const Expr& e) const {
  if (e.name.empty()) return nullptr;
  const std::string key = Lower(std::string_view(e.name));
  if (mod_) {
    const size_t m = static_cast<size_t>(mod_ - p_.modules.data());
    // The module's own constants are looked at first, as they hide those of the algorithm.
    for (size_t i = 0; i < mod_->symbols.size(); ++i)
      if (mod_->symbols[i].kind == SymbolKind::kConstant && Lower(mod_->symbols[i].name) == key)
        return &moduleNames_[m][i];
    // A variable or parameter of the module with the constant's name would be read in its place.
    // With a constant N outside and a variable n in the module, null is returned and the value
    // itself is written.
    for (const SymbolInfo& s : mod_->symbols)
      if (Lower(s.name) == key) return nullptr;
  }
  for (size_t i = 0; i < p_.globals.size(); ++i)
    if (p_.globals[i].kind == SymbolKind::kConstant && Lower(p_.globals[i].name) == key) return &globalNames_[i];
  return nullptr;
}

// Operand 0 is the array, so the indices begin at 1. They are asked for as already checked, which
// gives t[i + 1] rather than t[entier(i + 1)].
std::string Writer::Indices(const Expr& e) {
  std::string out;
  for (size_t i = 1; i < e.operands.size(); ++i) {
    if (i > 1) out += ", ";
    out += E(e.operands[i], true).text;
  }
  return out;
}

// The name LIRE gives a field of a cell of an array of records, its
// indices in their places: f"promo[{i}].note", f"val[{i}].rang[{j}]" (the
// pieces joined by + where an index does not fit in an f-string).
std::string Writer::RecordCellName(const Expr& cell, const std::string& shown, size_t recordName,
                                   size_t recordDims) {
  std::vector<std::string> codes;
  bool fits = true;
  for (size_t i = 1; i < cell.operands.size(); ++i) {
    codes.push_back(E(cell.operands[i], true).text);
    // A quote, a backslash or a brace in the code of an index would upset the f-string around it;
    // one such index is enough to choose the joined form.
    if (codes.back().find_first_of("\"\\{}") != std::string::npos) fits = false;
  }
  // recordName is the length of the record's part in the full name. With "promo.note" and 5,
  // before is "promo" and field is ".note"; min guards against a name shorter than that length.
  const std::string before = shown.substr(0, std::min(recordName, shown.size()));
  const std::string field = shown.substr(before.size());
  // the pieces: text, indices, text, indices
  std::vector<std::pair<std::string, std::vector<std::string>>> pieces;
  pieces.push_back({before + "[", {}});
  for (size_t i = 0; i < codes.size() && i < recordDims; ++i) pieces.back().second.push_back(codes[i]);
  // Indices beyond those of the record belong to the field, itself an array. For val[i].rang[j]
  // the pieces are "val[" with i, "].rang[" with j, and "]".
  pieces.push_back({"]" + field + (codes.size() > recordDims ? "[" : ""), {}});
  for (size_t i = recordDims; i < codes.size(); ++i) pieces.back().second.push_back(codes[i]);
  if (codes.size() > recordDims) pieces.push_back({"]", {}});
  std::string out;
  bool placeholders = false;
  for (const auto& [text, indices] : pieces) {
    const std::u32string t = lang::DecodeText(text, lang::Encoding::kUtf8);
    if (fits) {
      out += FStringText(t);
      for (size_t i = 0; i < indices.size(); ++i) {
        // An index that is a plain number goes into the text directly; anything else is put in
        // braces for Python to work out.
        const bool digits = indices[i].find_first_not_of("-0123456789") == std::string::npos;
        out += (i ? ", " : "") + (digits ? indices[i] : "{" + indices[i] + "}");  // classe[1].nom: no braces
        placeholders = placeholders || !digits;
      }
    } else {
      out += (out.empty() ? "" : " + ") + StringLiteral(t);
      for (size_t i = 0; i < indices.size(); ++i)
        out += (i ? " + \", \" + str(" : " + str(") + indices[i] + ")";
    }
  }
  // The text is built again from the raw pieces because those in out have doubled braces, which a
  // plain string would show as two.
  if (fits && !placeholders) {  // every index a number: a plain text
    std::string plain;
    for (const auto& [text, indices] : pieces) {
      plain += text;
      for (size_t i = 0; i < indices.size(); ++i) plain += (i ? ", " : "") + indices[i];
    }
    return StringLiteral(lang::DecodeText(plain, lang::Encoding::kUtf8));
  }
  return fits ? "f\"" + out + "\"" : out;
}

// Writes an expression, once Hoist has dealt with its calls. checked means that a calculation
// around this one is already tested as a whole: a + b * 2 gives entier(a + b * 2), with a single
// entier at the outermost integer operation.
Code Writer::E(const Expr& e, bool checked) {
  if (!checked && IntArith(e)) return {"entier(" + E(e, true).text + ")", kPrecAtom};
  switch (e.kind) {
    case ExprKind::kLiteral: {
      if (const std::string* n = ConstantName(e)) return {*n, kPrecAtom};
      switch (e.value.type) {
        case BaseType::kEntier: {
          std::string s = std::to_string(e.value.integer);
          // A negative number has the strength of the minus sign, so that its square is written
          // (-2) ** 2; Python would read -2 ** 2 as -4. The real literals below follow the same
          // rule.
          return {s, e.value.integer < 0 ? kPrecUnary : kPrecAtom};
        }
        case BaseType::kReel: {
          std::string s = RealLiteral(e.value.real);
          return {s, e.value.real < 0 ? kPrecUnary : kPrecAtom};
        }
        case BaseType::kBooleen: return {e.value.integer ? "True" : "False", kPrecAtom};
        case BaseType::kCaractere: {
          const char32_t ch = static_cast<char32_t>(e.value.integer);
          return {StringLiteral(std::u32string_view(&ch, 1)), kPrecAtom};
        }
        case BaseType::kChaine: return {StringLiteral(std::u32string_view(e.value.text)), kPrecAtom};
        case BaseType::kNone: break;
      }
      return {"None", kPrecAtom};
    }
    case ExprKind::kName:
      // This node was read before a call that may change the variable, so its saved value is
      // written. A cell does the same below.
      if (const auto t = taken_.find(&e); t != taken_.end()) return {t->second, kPrecAtom};
      return {NameOf(e.ref), kPrecAtom};
    case ExprKind::kIndex: {
      if (const auto t = taken_.find(&e); t != taken_.end()) return {t->second, kPrecAtom};
      const Expr& base = e.operands[0];
      if (e.stringIndex) {
        // The name goes into the prelude's messages as the algorithm writes it. An unnamed text,
        // such as a literal, is shown by its own content.
        std::string shown = base.kind == ExprKind::kName ? ShownName(base.ref) : std::string(base.name);
        if (shown.empty()) shown = lang::ToUtf8(std::u32string_view(base.value.text));
        return {"caractère(" + Arg(base) + ", " + E(e.operands[1], true).text + ", " +
                    StringLiteral(lang::DecodeText(shown, lang::Encoding::kUtf8)) + ")",
                kPrecAtom};
      }
      return {Sub(base, kPrecAtom) + "[" + Indices(e) + "]", kPrecAtom};
    }
    case ExprKind::kUnary:
      if (const auto t = staged_.find(&e); t != staged_.end()) return {t->second, kPrecAtom};
      if (e.unaryOp == UnaryOp::kNot) return {"not " + Sub(e.operands[0], kPrecNot), kPrecNot};
      // The operand is asked for as checked because the minus sign is part of the same
      // calculation: -(a + b) gets one entier around it all.
      if (e.unaryOp == UnaryOp::kNeg) return {"-" + Sub(e.operands[0], kPrecUnary, true), kPrecUnary};
      return E(e.operands[0], checked);
    case ExprKind::kBinary:
      if (const auto t = staged_.find(&e); t != staged_.end()) return {t->second, kPrecAtom};
      return Binary(e, checked);
    case ExprKind::kCall: return e.builtin != Builtin::kNone ? BuiltinCall(e) : Call(e);
    case ExprKind::kConvert: {
      const Expr& x = e.operands[0];
      switch (e.conversion) {
        case Conversion::kIntToReal:
          // The value is turned into a real during translation, so 3 is written 3.0 with no call.
          if (x.kind == ExprKind::kLiteral && !ConstantName(x))
            return {RealLiteral(static_cast<double>(x.value.integer)), x.value.integer < 0 ? kPrecUnary : kPrecAtom};
          // Python mixes int and float in a calculation by itself: the
          // conversion is written only where a REEL receives the value.
          return E(x, checked);
        case Conversion::kCharToString: return E(x, checked);
        case Conversion::kToText:
          // an ENTIER is written with all its digits, never as a real
          if (x.type.base == BaseType::kEntier) return {"str(" + Arg(x) + ")", kPrecAtom};
          return {"texte(" + Arg(x) + ")", kPrecAtom};
        case Conversion::kToWhole: return {"entier_exact(" + Arg(x) + ")", kPrecAtom};
        case Conversion::kFloor: return {"math.floor(" + Arg(x) + ")", kPrecAtom};
        case Conversion::kCeil: return {"math.ceil(" + Arg(x) + ")", kPrecAtom};
        case Conversion::kNone: break;
      }
      return E(x, checked);
    }
    // SELONs inside one another keep separate values: the outer one reads choix, the one nested in
    // it choix2.
    case ExprKind::kSelected: return {"choix" + (selectCount_ > 1 ? std::to_string(selectCount_) : ""), kPrecAtom};
    case ExprKind::kList: {
      std::string out = "[";
      for (size_t i = 0; i < e.operands.size(); ++i) out += (i ? ", " : "") + Arg(e.operands[i]);
      return {out + "]", kPrecAtom};
    }
    case ExprKind::kThen: {
      // A function giving a record, called for one of its fields: its
      // fields come back as the values of its parameters by reference.
      const Expr& call = e.operands[0];
      const Expr& field = e.operands[1];
      // The call already stands on the line before and has filled the field's variable.
      if (hoisted_.count(&e)) return E(field);
      // Without such a line, the position of the field among the parameters by reference tells
      // which returned value to take: [k] when there are several. A single one is returned bare,
      // not in a tuple, so it takes no index.
      if (call.kind == ExprKind::kCall && call.module >= 0 && !Shared(call.module) && field.kind == ExprKind::kName) {
        const std::vector<int> refs = RefScalars(p_.modules[static_cast<size_t>(call.module)]);
        for (size_t k = 0; k < refs.size(); ++k) {
          const Expr& a = call.operands[static_cast<size_t>(refs[k])];
          if (a.kind == ExprKind::kName && a.ref.symbol == field.ref.symbol && a.ref.global == field.ref.global) {
            std::string text = moduleFnNames_[static_cast<size_t>(call.module)] + "(";
            for (size_t i = 0; i < call.operands.size(); ++i) text += (i ? ", " : "") + Arg(call.operands[i]);
            return {text + ")" + (refs.size() > 1 ? "[" + std::to_string(k) + "]" : ""), kPrecAtom};
          }
        }
      }
      // The general form uses a Python pair: the call is made first, then the field is read, and
      // [1] keeps the latter.
      return {"(" + Arg(call) + ", " + Arg(field) + ")[1]", kPrecAtom};
    }
    case ExprKind::kField:
    case ExprKind::kError: break;
  }
  return {"None", kPrecAtom};
}

// checked goes down to the operands of an integer +, -, * or ** only. An operand of another
// operator starts a calculation of its own and is wrapped there if it needs it.
Code Writer::Binary(const Expr& e, bool checked) {
  const Expr& a = e.operands[0];
  const Expr& b = e.operands[1];
  const bool integer = e.type.base == BaseType::kEntier;
  // Python groups these operators from the left, so the right operand is asked for one degree
  // more: a - (b - c) keeps its parentheses and (a - b) - c loses them.
  auto infix = [&](const char* op, int prec, bool inner) {
    return Code{Sub(a, prec, inner) + " " + op + " " + Sub(b, prec + 1, inner), prec};
  };
  auto compare = [&](const char* op) {
    return Code{Sub(a, kPrecCompare + 1) + " " + op + " " + Sub(b, kPrecCompare + 1), kPrecCompare};
  };
  switch (e.binaryOp) {
    case BinaryOp::kAdd: return infix("+", kPrecAdd, integer && checked);
    case BinaryOp::kSub: return infix("-", kPrecAdd, integer && checked);
    case BinaryOp::kMul: return infix("*", kPrecMul, integer && checked);
    // The result is a real that entier does not cover, so integer operands are checked separately:
    // (a + b) / 2 is written entier(a + b) / 2.
    case BinaryOp::kDiv: return infix("/", kPrecMul, false);
    case BinaryOp::kIntDiv: return {"quotient(" + Arg(a) + ", " + Arg(b) + ")", kPrecAtom};
    case BinaryOp::kMod: return {"reste(" + Arg(a) + ", " + Arg(b) + ")", kPrecAtom};
    case BinaryOp::kEq: return compare("==");
    case BinaryOp::kNe: return compare("!=");
    case BinaryOp::kLt: return compare("<");
    case BinaryOp::kLe: return compare("<=");
    case BinaryOp::kGt: return compare(">");
    case BinaryOp::kGe: return compare(">=");
    case BinaryOp::kAnd: return Code{Sub(a, kPrecAnd) + " and " + Sub(b, kPrecAnd + 1), kPrecAnd};
    case BinaryOp::kOr: return Code{Sub(a, kPrecOr) + " or " + Sub(b, kPrecOr + 1), kPrecOr};
    case BinaryOp::kConcat:
    case BinaryOp::kJoin: return Code{Sub(a, kPrecAdd) + " + " + Sub(b, kPrecAdd + 1), kPrecAdd};
    case BinaryOp::kPow:
      // An exponent known only at run time could be negative, and ** would then give a float. A
      // literal of 0 or more can keep the operator.
      if (integer && !(b.kind == ExprKind::kLiteral && b.value.integer >= 0))
        return {"puissance(" + Arg(a) + ", " + Arg(b) + ")", kPrecAtom};
      // a REEL exponent that may not be whole: ** would give a complex number
      // for a negative base, math.pow stops as M-T-P.Exe does
      if (b.type.base == BaseType::kReel && !(b.kind == ExprKind::kConvert && b.conversion == Conversion::kIntToReal) &&
          !(b.kind == ExprKind::kLiteral && b.value.real == static_cast<double>(static_cast<int64_t>(b.value.real))))
        return {"math.pow(" + Arg(a) + ", " + Arg(b) + ")", kPrecAtom};
      // ** groups from the right: a power on its left needs parentheses, hence one degree more
      // there. On the right a minus sign or another power can stand bare, as in x ** -y.
      return Code{Sub(a, kPrecPow + 1, integer && checked) + " ** " + Sub(b, kPrecUnary, integer && checked), kPrecPow};
    case BinaryOp::kNone: break;
  }
  return {"None", kPrecAtom};
}

Code Writer::BuiltinCall(const Expr& e) {
  auto args = [&](size_t from = 0) {
    std::string out;
    for (size_t i = from; i < e.operands.size(); ++i) out += (i > from ? ", " : "") + Arg(e.operands[i]);
    return out;
  };
  const std::string written = StringLiteral(lang::DecodeText(std::string(e.name), lang::Encoding::kUtf8));
  // The messages name the function as the algorithm spells it (Gauche, ord).
  auto named = [&](const char* fn, const char* canonical) {
    // The spelling is added as a last argument when it differs from the usual one: GAUCHE(s, 2)
    // gives gauche(s, 2), and Gauche(s, 2) gives gauche(s, 2, "Gauche"). The functions of the
    // prelude reached through named must therefore accept one argument more.
    return Code{std::string(fn) + "(" + args() + (std::string(e.name) == canonical ? "" : ", " + written) + ")",
                kPrecAtom};
  };
  switch (e.builtin) {
    case Builtin::kAbs: return {"abs(" + args() + ")", kPrecAtom};
    case Builtin::kRacine: return {"racine(" + args() + ")", kPrecAtom};
    case Builtin::kEnt: return {"ent(" + args() + ")", kPrecAtom};
    case Builtin::kArrondi: return {"arrondi(" + args() + ")", kPrecAtom};
    case Builtin::kLongueur: return {"len(" + args() + ")", kPrecAtom};
    case Builtin::kOrd:
      // On a single character Python's ord is enough; another argument goes through code, which
      // also receives the spelling for its message.
      if (e.operands.size() == 1 && e.operands[0].type.base == BaseType::kCaractere)
        return {"ord(" + args() + ")", kPrecAtom};
      return named("code", "ORD");
    case Builtin::kChr: return {"car(" + args() + ")", kPrecAtom};
    case Builtin::kUpper: return {"majuscule(" + args() + ")", kPrecAtom};
    case Builtin::kLower: return {"minuscule(" + args() + ")", kPrecAtom};
    case Builtin::kSubstring: return named("souschaine", "SOUSCHAINE");
    case Builtin::kLeft: return named("gauche", "GAUCHE");
    case Builtin::kRight: return named("droite", "DROITE");
    case Builtin::kFind: return {"position(" + args() + ")", kPrecAtom};
    case Builtin::kPos:
      // The two arguments change places, as position expects them in the order of the built-in
      // above.
      if (e.operands.size() == 2)
        return {"position(" + Arg(e.operands[1]) + ", " + Arg(e.operands[0]) + ")", kPrecAtom};
      break;
    case Builtin::kMin: return {"min(" + args() + ")", kPrecAtom};
    case Builtin::kMax: return {"max(" + args() + ")", kPrecAtom};
    case Builtin::kRandom: return {"alea()", kPrecAtom};
    case Builtin::kRandomBelow: return named("hasard", "HASARD");
    case Builtin::kRandomIn: return named("aléatoire", "ALEATOIRE");
    case Builtin::kToInteger: return named("entier_de", "ENTIER");
    case Builtin::kToReal: return named("réel_de", "REEL");
    case Builtin::kToText: return {"texte(" + args() + ")", kPrecAtom};
    case Builtin::kConcat: {
      std::string out;
      // Each text is asked for one degree above +, so a joined or added operand keeps its
      // parentheses.
      for (size_t i = 0; i < e.operands.size(); ++i) out += (i ? " + " : "") + Sub(e.operands[i], kPrecAdd + 1);
      return {out, kPrecAdd};
    }
    case Builtin::kNone: break;
  }
  return {"None", kPrecAtom};
}

// The numbers of the scalar parameters by reference, in rising order. That order is a contract:
// the return line, the targets of ProcedureCall and the [k] of a record's field all follow it.
// Arrays are left out, since the callee changes the caller's Tableau itself.
std::vector<int> Writer::RefScalars(const Module& m) const {
  std::vector<int> out;
  for (int i = 0; i < m.paramCount; ++i)
    if (m.symbols[static_cast<size_t>(i)].byReference && !m.symbols[static_cast<size_t>(i)].type.IsArray())
      out.push_back(i);
  return out;
}

// An argument of a call. An array whose bounds come with the run (an open
// parameter, an array given by REDIM) given to a parameter of fixed bounds
// is compared with them as the call is made.
std::string Writer::Given(const Module& m, size_t param, const Expr& a) {
  if (param >= static_cast<size_t>(m.paramCount)) return Received(a);
  const lang::Type& want = m.symbols[param].type;
  // Bounds known at compile time need no test at run time, and a parameter of open bounds accepts
  // what it is given. For the second parameter of P, declared from 1 to 10, the argument t becomes
  // t.aux_bornes("P", 2, (1, 10)).
  if (!a.type.open || !want.IsArray() || want.open) return Received(a);
  std::string bounds;
  for (int d = 0; d < want.dims; ++d)
    bounds += ", (" + std::to_string(want.low[d]) + ", " + std::to_string(want.high[d]) + ")";
  return Sub(a, kPrecAtom) + ".aux_bornes(" + StringLiteral(lang::DecodeText(m.name, lang::Encoding::kUtf8)) + ", " +
         std::to_string(param + 1) + bounds + ")";
}

Code Writer::Call(const Expr& e) {
  // The call has been made on an earlier line; making it again here would repeat its effects.
  if (const auto h = hoistedValues_.find(&e); h != hoistedValues_.end()) return {h->second, kPrecAtom};
  const Module& m = p_.modules[static_cast<size_t>(e.module)];
  const std::vector<int> refs = RefScalars(m);
  std::string out = moduleFnNames_[static_cast<size_t>(e.module)] + "(";
  for (size_t i = 0; i < e.operands.size(); ++i) {
    const bool byRef = std::find(refs.begin(), refs.end(), static_cast<int>(i)) != refs.end();
    out += (i ? ", " : "") + (byRef && Shared(e.module) ? SharedArg(e.operands[i]) : Given(m, i, e.operands[i]));
  }
  out += ")";
  // The function returns its result followed by its parameters by reference, so the expression
  // takes the first of the tuple. A shared one returns its result alone.
  if (!refs.empty() && m.isFunction && !Shared(e.module)) out += "[0]";
  return {out, kPrecAtom};
}

// Finds the variables of the algorithm that a function must declare global. Python would treat a
// name assigned in a function as local to it, and the algorithm's variable would stay unchanged.
void Writer::CollectGlobals(const std::vector<Stmt>& body, std::set<std::string>& out) const {
  auto name = [&](const Expr& t) {
    const Expr* e = &t;
    // Assigning a character rebuilds the string and rebinds its variable, so s counts in s[i]. A
    // cell of an array changes the Tableau without rebinding its name, so t does not.
    if (e->kind == ExprKind::kIndex && e->stringIndex) e = &e->operands[0];
    if (e->kind == ExprKind::kName && e->ref.global) out.insert(globalNames_[static_cast<size_t>(e->ref.symbol)]);
  };
  for (const Stmt& s : body) {
    switch (s.kind) {
      case StmtKind::kAssign:
        // A whole array is filled in place by remplir or recopier and its name stays bound to the
        // same object.
        if (!s.target->type.IsArray()) name(*s.target);
        break;
      case StmtKind::kFor: name(*s.target); break;
      case StmtKind::kRead:
        for (const Expr& a : s.args) name(a);
        break;
      case StmtKind::kCall: {
        const Expr& call = *s.call;
        // A shared module changes the variable through a Référence, so the caller's text holds no
        // assignment to it.
        if (call.module >= 0 && !Shared(call.module))
          for (int i : RefScalars(p_.modules[static_cast<size_t>(call.module)]))
            if (static_cast<size_t>(i) < call.operands.size()) name(call.operands[static_cast<size_t>(i)]);
        break;
      }
      default: break;
    }
    // a function with parameters by reference, called inside an expression,
    // changes its arguments on the line before (valeur_F, x = F(x))
    std::function<void(const Expr&)> calls = [&](const Expr& e) {
      for (const Expr& o : e.operands) calls(o);
      if (e.kind != ExprKind::kCall || e.module < 0 || Shared(e.module)) return;
      const Module& m = p_.modules[static_cast<size_t>(e.module)];  // a function, or one giving a record
      for (int i : RefScalars(m))
        if (static_cast<size_t>(i) < e.operands.size()) name(e.operands[static_cast<size_t>(i)]);
    };
    for (const lang::OptionalExpr* e : {&s.target, &s.value, &s.limit, &s.condition, &s.stepExpr}) calls(**e);
    // The call itself was handled in the switch; its arguments may contain further calls.
    if (s.kind == StmtKind::kCall)
      for (const Expr& o : s.call->operands) calls(o);
    for (const Expr& a : s.args) calls(a);
    for (const lang::Branch& b : s.branches) calls(b.condition);
    for (const lang::Branch& b : s.branches) CollectGlobals(b.body, out);
    CollectGlobals(s.elseBody, out);
    CollectGlobals(s.body, out);
  }
}

std::set<std::string> Writer::AssignedGlobals(const std::vector<Stmt>& body) const {
  std::set<std::string> out;
  CollectGlobals(body, out);
  return out;
}

namespace {

// The flag global is compared too, because a variable of the module and one of the algorithm can
// have the same number.
bool Mentions(const Expr& e, const lang::VarRef& v) {
  if (e.kind == ExprKind::kName && e.ref.symbol == v.symbol && e.ref.global == v.global) return true;
  for (const Expr& o : e.operands)
    if (Mentions(o, v)) return true;
  return false;
}

// Whether a statement of body, outside the POUR loops over v, names v.
bool MentionsOutsideItsLoops(const std::vector<Stmt>& body, const lang::VarRef& v) {
  for (const Stmt& s : body) {
    // A loop over v is skipped with its whole body: inside it the variable has its value from the
    // loop.
    if (s.kind == StmtKind::kFor && s.target->ref.symbol == v.symbol && s.target->ref.global == v.global) continue;
    for (const lang::OptionalExpr* e : {&s.target, &s.value, &s.limit, &s.condition, &s.call, &s.stepExpr})
      if (Mentions(**e, v)) return true;
    for (const Expr& a : s.args)
      if (Mentions(a, v)) return true;
    for (const lang::Branch& b : s.branches)
      if (Mentions(b.condition, v) || MentionsOutsideItsLoops(b.body, v)) return true;
    if (MentionsOutsideItsLoops(s.elseBody, v) || MentionsOutsideItsLoops(s.body, v)) return true;
  }
  return false;
}

}  // namespace

// A POUR that makes no turn still gives its variable the start value: it
// must be written out when the variable is used other than by its loops.
bool Writer::ReadOutsideItsLoops(const lang::VarRef& v) const {
  // A variable of the module can be read in that module alone. One of the algorithm may be read by
  // the body or by a module, so all are searched.
  if (!v.global) return MentionsOutsideItsLoops(mod_ ? mod_->body : p_.body, v);
  if (MentionsOutsideItsLoops(p_.body, v)) return true;
  for (const Module& m : p_.modules)
    if (MentionsOutsideItsLoops(m.body, v)) return true;
  return false;
}

// Writes the constants and variables from index first on; a module passes its number of
// parameters, which its header already names.
void Writer::Declarations(const std::vector<SymbolInfo>& symbols, size_t first, bool global) {
  const size_t m = mod_ ? static_cast<size_t>(mod_ - p_.modules.data()) : 0;
  for (size_t i = first; i < symbols.size(); ++i) {
    const SymbolInfo& s = symbols[i];
    if (s.kind != SymbolKind::kConstant && s.kind != SymbolKind::kVariable) continue;
    CommentsBefore(s.line);
    const std::string& name = global ? globalNames_[i] : moduleNames_[m][i];
    const std::string shown = StringLiteral(lang::DecodeText(s.name, lang::Encoding::kUtf8));
    if (s.kind == SymbolKind::kConstant) {
      // The literal is built without a name. With one, ConstantName would find the constant itself
      // and the line would read "N = N".
      Expr lit;
      lit.kind = ExprKind::kLiteral;
      lit.value = s.value;
      lit.type.base = s.value.type;
      Line(name + " = " + E(lit).text, s.line);
      continue;
    }
    const lang::Type& t = s.type;
    if (t.IsArray()) {
      std::string bounds;
      // An array awaiting REDIM gets the bounds 0 and -1, a range without cells.
      if (t.open)
        bounds = "0, -1";
      else if (t.dims == 1)
        bounds = std::to_string(t.low[0]) + ", " + std::to_string(t.high[0]);
      else
        bounds = "(" + std::to_string(t.low[0]) + ", " + std::to_string(t.high[0]) + "), (" +
                 std::to_string(t.low[1]) + ", " + std::to_string(t.high[1]) + ")";
      Line(name + " = Tableau(" + shown + ", " + bounds + ")" + (t.open ? "  # sans cases avant REDIM" : ""),
           s.line);
      continue;
    }
    // An annotation such as "x: int" creates no variable in Python, and reading x to pass it would
    // fail. A variable given by reference must therefore hold something from the start, even when
    // the call is what gives it its first value.
    if (byReference_.count({global ? -1 : static_cast<int>(m), static_cast<int>(i)}))
      Line(name + ": " + TypeHint(t) + " = sans_valeur()" + (s.hidden ? "" : "  # passé par référence"), s.line);
    else
      Line(name + ": " + TypeHint(t), s.line);
  }
}

void Writer::Body(const std::vector<Stmt>& body) {
  // Python does not accept an empty block.
  if (body.empty()) {
    Line("pass", 0);
    return;
  }
  for (const Stmt& s : body) Statement(s);
}

// The values to give back, each with ", " before it: ", a, b". A function puts this after its
// result, while a procedure drops the first two characters. It is empty in a shared module, where
// the variables are changed directly.
std::string Writer::ReturnTail() const {
  if (!mod_ || Shared(static_cast<int>(mod_ - p_.modules.data()))) return "";
  std::string out;
  for (int i : RefScalars(*mod_)) out += ", " + moduleNames_[static_cast<size_t>(mod_ - p_.modules.data())][static_cast<size_t>(i)];
  return out;
}

void Writer::Write(const Stmt& s) {
  // The comma belongs to the option when a value stands before it and must be absent in
  // print(end="").
  const std::string end = s.keepsLine && p_.writesLn ? (s.args.empty() ? "end=\"\"" : ", end=\"\"") : "";
  if (s.args.empty()) {
    Line("print(" + end + ")", s.line);
    return;
  }
  // Three forms are prepared side by side, since the choice needs all the values: one joined text,
  // an f-string, or separate arguments. "x = " followed by an integer x gives print(f"x = {x}").
  std::string fstring;
  std::u32string joined;  // the whole line when every value is a literal text
  std::vector<std::string> plain;
  bool allText = true;
  bool fits = true;
  for (const Expr& a : s.args) {
    const bool literal = a.kind == ExprKind::kLiteral && !ConstantName(a) &&
                         (a.type.base == BaseType::kChaine || a.type.base == BaseType::kCaractere);
    if (literal) {
      const char32_t ch = static_cast<char32_t>(a.value.integer);
      const std::u32string text = a.type.base == BaseType::kChaine ? std::u32string(std::u32string_view(a.value.text))
                                                                   : std::u32string(1, ch);
      fstring += FStringText(text);
      joined += text;
      plain.push_back(StringLiteral(text));
      continue;
    }
    allText = false;
    std::string code = Arg(a);
    // Python would write a boolean as True and a float in its own way, so both go through texte.
    if (a.type.base == BaseType::kReel || a.type.base == BaseType::kBooleen) code = "texte(" + code + ")";
    // Code with these characters cannot stand inside the braces of the f-string; the values are
    // then given as separate arguments.
    if (code.find_first_of("\"\\{}\n") != std::string::npos) fits = false;
    fstring += "{" + code + "}";
    plain.push_back(code);
  }
  std::string call;
  if (s.args.size() == 1)
    call = plain[0];
  else if (allText)
    call = StringLiteral(joined);
  else if (fits)
    call = "f\"" + fstring + "\"";
  else {
    for (size_t i = 0; i < plain.size(); ++i) call += (i ? ", " : "") + plain[i];
    // Without it print would put a blank between the values.
    call += ", sep=\"\"";
  }
  Line("print(" + call + end + ")", s.line);
}

void Writer::Assign(const Stmt& s) {
  const Expr& t = *s.target;
  const Expr& v = *s.value;
  // The Tableau is filled or copied in place rather than rebound, so the other names that lead to
  // it, such as a parameter, see the change.
  if (t.type.IsArray()) {
    if (v.kind == ExprKind::kList)
      Line(Arg(t) + ".remplir(" + Arg(v) + ")", s.line);
    else
      Line(Arg(t) + ".recopier(" + Arg(v) + ")", s.line);
    return;
  }
  // A Python string cannot be changed, so a new string is made and assigned to the same variable.
  if (t.kind == ExprKind::kIndex && t.stringIndex) {
    const Expr& base = t.operands[0];
    const std::string shown = base.kind == ExprKind::kName ? ShownName(base.ref) : std::string(base.name);
    const std::string b = Arg(base);
    // the text is read after the value, which a call may change
    bool changes = false;
    VisitExprs(v, [&](const Expr& e) {
      changes = changes || (e.kind == ExprKind::kCall && e.module >= 0 && base.kind == ExprKind::kName &&
                            MayChange(e, base));
    });
    std::string value = Arg(v);
    if (changes) {
      Line("le_caractère = " + value + "  # avant de lire " + shown + ", que l'appel change", s.line);
      value = "le_caractère";
    }
    Line(b + " = changer_caractère(" + b + ", " + E(t.operands[1], true).text + ", " + value + ", " +
             StringLiteral(lang::DecodeText(shown, lang::Encoding::kUtf8)) + ")",
         s.line);
    return;
  }
  // The index was worked out on the line before, in la_case. Writing it again here would evaluate
  // it after the value.
  if (caseFirst_) {
    caseFirst_ = false;
    Line(Sub(t.operands[0], kPrecAtom) + "[la_case] = " + Received(v), s.line);
    return;
  }
  Line(Arg(t) + " = " + Received(v), s.line);
}

// Writes a call on a line of its own with its results put back: P(a, t[i]), both by reference,
// gives "a, t[i] = P(a, t.case(i))". value names the variable for a function's result, and its
// default "_" drops the result.
void Writer::ProcedureCall(const Expr& call, int line, const std::string& value) {
  if (call.module < 0) {
    Line(Arg(call), line);
    return;
  }
  const Module& m = p_.modules[static_cast<size_t>(call.module)];
  const std::vector<int> refs = RefScalars(m);
  if (Shared(call.module)) {
    // the variables of the module lent on the line before, given back after
    std::vector<std::string> lent;
    for (int i : refs) {
      if (static_cast<size_t>(i) >= call.operands.size() || !Boxed(call.operands[static_cast<size_t>(i)])) continue;
      const std::string name = Arg(call.operands[static_cast<size_t>(i)]);
      // P(x, x) must lend one and the same x_partagée twice; two boxes would separate the names
      // that the module has to see as one variable.
      if (std::find(lent.begin(), lent.end(), name) != lent.end()) continue;
      lent.push_back(name);
      Line(name + "_partagée = partagée(" + name + ")", line);
    }
    const std::string text = Arg(call);
    Line(m.isFunction && value != "_" ? value + " = " + text : text, line);
    for (const std::string& name : lent) Line(name + " = " + name + "_partagée.valeur", line);
    return;
  }
  std::string text = moduleFnNames_[static_cast<size_t>(call.module)] + "(";
  for (size_t i = 0; i < call.operands.size(); ++i) {
    const Expr& a = call.operands[i];
    const bool byRef = std::find(refs.begin(), refs.end(), static_cast<int>(i)) != refs.end();
    text += i ? ", " : "";
    // The argument goes in through case(...), while the target on the left keeps the form t[i].
    if (byRef && a.kind == ExprKind::kIndex && !a.stringIndex)
      text += Sub(a.operands[0], kPrecAtom) + ".case(" + Indices(a) + ")";
    else
      text += Given(m, i, a);
  }
  text += ")";
  // Nothing comes back, so the call stands alone without a target.
  if (refs.empty()) {
    Line(text, line);
    return;
  }
  // The targets follow the order of the return line: the function's result first, then the
  // parameters by reference in rising order.
  std::string targets;
  if (m.isFunction) targets = value;
  for (int i : refs) {
    if (static_cast<size_t>(i) >= call.operands.size()) continue;
    targets += (targets.empty() ? "" : ", ") + Arg(call.operands[static_cast<size_t>(i)]);
  }
  Line(targets + " = " + text, line);
}

// The first switch writes the lines that must come before the statement, the second the statement
// itself. The names valeur_F, b_avant and condition start afresh with each statement.
void Writer::Statement(const Stmt& s) {
  CommentsBefore(s.line);
  hoistedNow_.clear();
  takenNow_.clear();
  StartLine();
  switch (s.kind) {
    case StmtKind::kAssign:
      caseFirst_ = IndexFirst(s);
      if (caseFirst_) {
        // The calls in the index come first, then la_case, then those in the value. Two indices
        // are kept together as a pair: la_case = (i, j).
        HoistTarget(*s.target, s.line);
        const std::string cell = Indices(*s.target);
        Line("la_case = " + (s.target->operands.size() > 2 ? "(" + cell + ")" : cell) +
                 "  # la case d'abord, puis la valeur, dans l'ordre de l'algorithme",
             s.line);
        Hoist(*s.value, s.line);
        break;
      }
      [[fallthrough]];
    case StmtKind::kWrite:
    case StmtKind::kRead:
    case StmtKind::kCall:
    case StmtKind::kReturn:
      // The target comes before the value, so that the calls in its indices stand above those in
      // the value.
      HoistTarget(*s.target, s.line);
      for (const Expr* e : {&*s.value, &*s.call}) Hoist(*e, s.line);
      for (const Expr& a : s.args) Hoist(a, s.line);
      break;
    case StmtKind::kFor:
      // the bounds are taken once, before the first turn
      for (const Expr* e : {&*s.value, &*s.limit, &*s.stepExpr}) Hoist(*e, s.line);
      break;
    case StmtKind::kIf:
      Hoist(*s.value, s.line);  // SELON: its value
      // Only the first condition can be prepared above the if. A call in a later SINONSI must wait
      // until the conditions before it have failed, which the loop over the branches sees to.
      if (!s.branches.empty() && !LateCall(s.branches[0].condition))
        Hoist(s.branches[0].condition, s.branches[0].line);
      break;
    default: break;
  }
  switch (s.kind) {
    case StmtKind::kAssign: Assign(s); break;
    case StmtKind::kRead:
      for (const Expr& a : s.args) {
        const char* fn = "lire_chaîne";
        switch (a.type.base) {
          case BaseType::kEntier: fn = "lire_entier"; break;
          case BaseType::kReel: fn = "lire_réel"; break;
          case BaseType::kBooleen: fn = "lire_booléen"; break;
          case BaseType::kCaractere: fn = "lire_caractère"; break;
          default: break;
        }
        const Expr& base = a.kind == ExprKind::kIndex ? a.operands[0] : a;
        std::string shown = base.kind == ExprKind::kName ? ShownName(base.ref) : std::string(base.name);
        std::string args = StringLiteral(lang::DecodeText(shown, lang::Encoding::kUtf8));
        // A field in an array of records is stored as an array named after both. recordDims tells
        // how many of its indices belong to the record, so that the prompt can show promo[2].note.
        const SymbolInfo* info = base.kind == ExprKind::kName ? &Sym(base.ref) : nullptr;
        if (a.kind == ExprKind::kIndex && info && info->recordDims > 0)
          args = RecordCellName(a, shown, info->recordNameLength, static_cast<size_t>(info->recordDims));
        else if (a.kind == ExprKind::kIndex)
          args += ", " + Indices(a);
        Line(Arg(a) + " = " + fn + "(" + args + ")", s.line);
      }
      break;
    case StmtKind::kWrite: Write(s); break;
    case StmtKind::kIf: {
      const bool select = s.value->kind != ExprKind::kError;
      if (select) {
        // Raised while the branches are written, so that the conditions read this SELON's own
        // choix; it comes down again at the end.
        ++selectCount_;
        Line(std::string("choix") + (selectCount_ > 1 ? std::to_string(selectCount_) : "") + " = " +
                 Arg(*s.value) + "  # SELON : la valeur, calculée une fois",
             s.line);
      }
      int nested = 0;  // a SINONSI whose condition calls first: else, the call, if
      for (size_t i = 0; i < s.branches.size(); ++i) {
        const lang::Branch& b = s.branches[i];
        if (i > 0) CommentsBefore(b.line);
        // With SI A and then SINONSI F(x) > 0, an elif would leave no room for the line of the
        // call. It is written as "else:", then the call and a new "if" one level deeper; nested
        // counts these levels, and a final SINON falls to the innermost if.
        const bool hoists = i > 0 && Hoists(b.condition);
        if (hoists) {
          Line("else:", b.line);
          ++depth_;
          ++nested;
        }
        if (LateCall(b.condition)) {
          StartLine();
          Staged(b.condition, b.line);
          Line("if condition:", b.line);
        } else {
          StartLine();
          if (hoists) Hoist(b.condition, b.line);
          Line(std::string(i == 0 || hoists ? "if " : "elif ") + Arg(b.condition) + ":", b.line);
        }
        ++depth_;
        Body(b.body);
        --depth_;
      }
      if (s.hasElse) {
        CommentsBefore(s.elseLine);
        Line("else:", s.elseLine);
        ++depth_;
        Body(s.elseBody);
        --depth_;
      }
      // Comes back from the levels opened by the else lines in a single step.
      depth_ -= nested;
      if (select) --selectCount_;
      break;
    }
    case StmtKind::kFor: {
      const Expr& limit = *s.limit;
      std::string start = E(*s.value, true).text;
      std::string turns;
      // A step of 0 here means that it is known only at run time, not that the loop stands still.
      if (s.step != 0) {
        const bool up = s.step > 0;
        std::string stop;
        // Python leaves out the end of a range, so the limit moves one further in the direction of
        // travel: from 1 to 10 gives range(1, 11), and from 10 down to 1 gives range(10, 0, -1).
        if (limit.kind == ExprKind::kLiteral && !ConstantName(limit) && limit.type.base == BaseType::kEntier)
          stop = std::to_string(limit.value.integer + (up ? 1 : -1));
        else if (up && limit.kind == ExprKind::kBinary && limit.binaryOp == BinaryOp::kSub &&
                 limit.operands[1].kind == ExprKind::kLiteral && limit.operands[1].value.integer == 1 &&
                 !ConstantName(limit.operands[1]))
          stop = E(limit.operands[0], true).text;  // POUR i <- 1 A n - 1: range(1, n)
        else
          stop = Sub(limit, kPrecAdd, true) + (up ? " + 1" : " - 1");
        turns = "range(" + start + ", " + stop + (s.step != 1 ? ", " + std::to_string(s.step) : "") + ")";
      } else {
        // a PAS computed at run time: pour() refuses 0 and goes up or down by its sign
        turns = "pour(" + start + ", " + Arg(limit) + ", " + Arg(*s.stepExpr) + ")";
      }
      const Expr& from = *s.value;
      const std::string v = Arg(*s.target);
      // With two literals the number of turns is known now: from 5 to 1 going up there is none,
      // and the variable needs its start value by a line of its own. From 1 to 5 the loop gives
      // it.
      const bool literals = s.step != 0 && from.kind == ExprKind::kLiteral && limit.kind == ExprKind::kLiteral;
      if (literals ? (s.step > 0 ? from.value.integer > limit.value.integer : from.value.integer < limit.value.integer)
                   : ReadOutsideItsLoops(s.target->ref)) {
        // The bounds are taken once, before the variable changes: a start
        // that is calculated or bounds that name the variable keep their range.
        const bool simple = from.kind == ExprKind::kLiteral || from.kind == ExprKind::kName ||
                            (from.kind == ExprKind::kUnary && from.operands[0].kind == ExprKind::kLiteral);
        // Otherwise the start would be calculated twice, or the range would be built after the
        // variable has changed. For POUR i <- 1 A i, "tours = range(1, i + 1)" reads the old i,
        // and "i = tours.start" comes after.
        if (!simple || Mentions(limit, s.target->ref) || Mentions(*s.stepExpr, s.target->ref)) {
          Line("tours = " + turns, s.line);
          turns = "tours";
          start = "tours.start";
        }
        Line(v + " = " + start + "  # un POUR sans tour donne sa valeur de départ à " + v, s.line);
      }
      Line("for " + v + " in " + turns + ":", s.line);
      ++depth_;
      Body(s.body);
      --depth_;
      break;
    }
    case StmtKind::kWhile:
      // A while line cannot hold the lines of a call, so the test moves into the loop, where it is
      // made again at each turn.
      if (Hoists(*s.condition)) {
        // the call that changes its arguments on a line of its own, each turn
        // each term of a chain of ET in its turn, so that a call after a
        // false term is not made
        Line("while True:  # TANTQUE : la condition, calculée à chaque tour", s.line);
        ++depth_;
        std::vector<const Expr*> terms = {&*s.condition};
        // Opens the leftmost ET as long as there is one: "a ET b ET c", grouped from the left,
        // becomes the list a, b, c in order.
        while (terms.front()->kind == ExprKind::kBinary && terms.front()->binaryOp == BinaryOp::kAnd) {
          const Expr* both = terms.front();
          terms.front() = &both->operands[1];
          terms.insert(terms.begin(), &both->operands[0]);
        }
        // A false term leaves the loop at once, so the calls of the terms after it are not made,
        // as with the ET itself.
        for (const Expr* t : terms) {
          if (LateCall(*t)) {
            StartLine();
            Staged(*t, s.line);
            Line("if not condition:", s.line);
            ++depth_;
            Line("break", s.line);
            --depth_;
            continue;
          }
          StartLine();
          Hoist(*t, s.line);
          Line("if not " + Sub(*t, kPrecNot) + ":", s.line);
          ++depth_;
          Line("break", s.line);
          --depth_;
        }
        // Body is not needed, since the tests above already keep the block from being empty.
        for (const Stmt& b : s.body) Statement(b);
        --depth_;
        break;
      }
      Line("while " + Arg(*s.condition) + ":", s.line);
      ++depth_;
      Body(s.body);
      --depth_;
      break;
    case StmtKind::kRepeat:
      Line("while True:  # REPETER ... JUSQUA : le corps d'abord, la condition ensuite", s.line);
      ++depth_;
      for (const Stmt& b : s.body) Statement(b);
      // The comments between the last statement and JUSQUA still belong inside the loop. The test
      // takes the number of the line of JUSQUA, which error messages will then show.
      CommentsBefore(s.endLine);
      if (LateCall(*s.condition)) {
        StartLine();
        Staged(*s.condition, s.endLine);
        Line("if condition:", s.endLine);
      } else {
        StartLine();
        Hoist(*s.condition, s.endLine);
        Line("if " + Arg(*s.condition) + ":", s.endLine);
      }
      ++depth_;
      Line("break", s.endLine);
      // Leaves the if and the loop together.
      depth_ -= 2;
      break;
    case StmtKind::kCall: ProcedureCall(*s.call, s.line); break;
    case StmtKind::kReturn:
      if (mod_ && mod_->isFunction)
        Line("return " + Received(*s.value) + ReturnTail(), s.line);
      else {
        // A procedure gives back just its parameters by reference, without a result before them,
        // so the leading ", " goes.
        const std::string tail = ReturnTail();
        Line(tail.empty() ? "return" : "return " + tail.substr(2), s.line);
      }
      break;
    case StmtKind::kRedim: {
      const Expr& v = *s.value;
      // The bound is read from value or, when that is absent, from limit.
      Line(Arg(*s.target) + ".redim(" + Arg(v.kind == ExprKind::kError ? *s.limit : v) + ")", s.line);
      break;
    }
    case StmtKind::kError: break;
  }
}

// Writes a module as a Python function. mod_ is set during the work, as names, constants and boxes
// depend on it, and cleared at the end so that the algorithm's body is read as such.
void Writer::Function(const Module& m) {
  mod_ = &m;
  const size_t mi = static_cast<size_t>(&m - p_.modules.data());
  CommentsBefore(m.line);
  std::string header = "def " + moduleFnNames_[mi] + "(";
  for (int i = 0; i < m.paramCount; ++i) {
    const SymbolInfo& s = m.symbols[static_cast<size_t>(i)];
    const bool reference = shared_[mi] && s.byReference && !s.type.IsArray();
    header += (i ? ", " : "") + moduleNames_[mi][static_cast<size_t>(i)] + ": " +
              (reference ? "Référence" : TypeHint(s.type));
  }
  header += ")";
  // Left empty for a shared module, which gives no values back; the return lines below rely on it.
  const std::vector<int> refs = shared_[mi] ? std::vector<int>() : RefScalars(m);
  // The hint is written when the result is returned alone. With parameters by reference the
  // function returns a tuple, which the hint would describe wrongly.
  if (m.isFunction && refs.empty()) header += std::string(" -> ") + TypeHint(m.resultType);
  Line(header + ":", m.line);
  ++depth_;
  if (m.resultFields > 0)
    Line(shared_[mi] ? "# une fonction qui rend un enregistrement : ses champs vont aux derniers paramètres"
                     : "# une fonction qui rend un enregistrement : ses champs sont rendus un à un",
         0);
  if (shared_[mi]) {
    std::string names;
    std::vector<int> all;
    for (int i : RefScalars(m))
      if (!m.symbols[static_cast<size_t>(i)].hidden) all.push_back(i);
    // When only hidden parameters remain they are named all the same, so that front() has an
    // element: a module becomes shared through at least one scalar parameter by reference.
    if (all.empty()) all = RefScalars(m);
    for (int i : all) names += (names.empty() ? "" : ", ") + m.symbols[static_cast<size_t>(i)].name;
    const std::string first = moduleNames_[mi][static_cast<size_t>(all.front())];
    const bool several = all.size() > 1;
    // French elides "que" before a vowel, hence "qu'Ajouter" but "que Permuter".
    const bool vowel = !m.name.empty() && std::string_view("AEIOUYaeiouy").find(m.name[0]) != std::string_view::npos;
    const std::string that = (vowel ? "qu'" : "que ") + m.name;
    CommentLines(names +
                 (several ? " : paramètres par référence qui désignent" : " : paramètre par référence qui désigne") +
                 " la variable même (une Référence : " + first + ".valeur la lit et la change), car un appel " +
                 (several ? "peut leur donner deux fois la même variable, ou une variable " + that + " nomme aussi"
                          : "lui donne une variable " + that + " atteint aussi autrement"));
  } else if (!refs.empty() && m.resultFields == 0) {
    std::string names;
    for (int i : refs) names += (names.empty() ? "" : ", ") + m.symbols[static_cast<size_t>(i)].name;
    Line("# " + names +
             (refs.size() > 1 ? " : paramètres par référence, que Python n'a pas : la fonction rend leur valeur"
                              : " : paramètre par référence, que Python n'a pas : la fonction rend sa valeur") +
             ", que l'appel range",
         0);
  }
  // Python requires the global line before the function's first use of those names, so it precedes
  // the copies and declarations.
  const std::set<std::string> globals = AssignedGlobals(m.body);
  if (!globals.empty()) {
    std::string names;
    for (const std::string& g : globals) names += (names.empty() ? "" : ", ") + g;
    Line("global " + names, 0);
  }
  for (int i = 0; i < m.paramCount; ++i) {
    const SymbolInfo& s = m.symbols[static_cast<size_t>(i)];
    // Python would pass the caller's own Tableau, and changes made in the module would reach it.
    // Arrays by reference are meant to do exactly that and are not copied.
    if (s.type.IsArray() && !s.byReference)
      Line(moduleNames_[mi][static_cast<size_t>(i)] + " = " + moduleNames_[mi][static_cast<size_t>(i)] +
               ".copie()  # passé par valeur : une copie",
           m.line);
  }
  Declarations(m.symbols, static_cast<size_t>(m.paramCount), false);
  for (const Stmt& s : m.body) Statement(s);
  // Only the last statement is looked at. When it is not a return, the final line is written here.
  const bool returns = !m.body.empty() && m.body.back().kind == StmtKind::kReturn;
  if (!returns) {
    if (m.isFunction)
      Line("return " + resultName_ + ReturnTail(), m.line);
    else if (m.resultFields > 0 && !m.namesResult)
      Line("raise ErreurExécution(\"la fonction " + m.name + " se termine sans avoir donné de résultat\")", m.line);
    else if (!refs.empty())
      Line("return " + ReturnTail().substr(2), m.endLine);
    else if (m.body.empty())
      Line("pass", m.endLine);
  }
  // The line after the end is passed so that comments on the closing line are still written inside
  // the function.
  CommentsBefore(m.endLine + 1);
  --depth_;
  mod_ = nullptr;
}

std::string Writer::Run() {
  NameSymbols();
  GatherComments();
  // The declarations and the modules in the order of the source; the
  // algorithm's body last, once every function it calls is defined.
  Line("# ---------------------------------------------------------------- l'algorithme " + p_.name, 0);
  // The declarations are placed as one block at the line of the first of them. The sort compares
  // the line and then the index, so at equal lines the -1 puts them before a module.
  std::vector<std::pair<int, int>> items;  // line, -1 the declarations or the module's index
  if (!p_.globals.empty()) items.emplace_back(p_.globals.front().line, -1);
  for (size_t i = 0; i < p_.modules.size(); ++i) items.emplace_back(p_.modules[i].line, static_cast<int>(i));
  std::stable_sort(items.begin(), items.end());
  for (const auto& [line, index] : items) {
    (void)line;
    if (index < 0) {
      Declarations(p_.globals, 0, true);
    } else {
      Blank();
      Function(p_.modules[static_cast<size_t>(index)]);
      Blank();
    }
  }
  // The tables will be inserted at this index. The blank line and terminer that follow make sure
  // that a line stands there, even for an empty body.
  const size_t bodyStart = lines_.size();
  Blank();
  for (const Stmt& s : p_.body) Statement(s);
  CommentsBefore(p_.endLine + 1);
  Line("terminer()  # « Fin de l'exécution », comme M-T-P.Exe", p_.endLine);
  // The comments that found no place are kept at the end rather than lost.
  for (Comment& cm : comments_)
    if (!cm.used)
      for (const std::string& l : cm.lines) Line(l.empty() ? "#" : "# " + l, 0);

  std::string out;
  out += std::string(kPythonMark) + source_ + std::string(kPythonMarkEnd) + " : l'algorithme " + p_.name +
         " en Python 3.\n";
  out += "# Lancez-le par : python3 " + PythonPathFor(source_).substr(PythonPathFor(source_).rfind('/') + 1) +
         "\n";
  out += "# Une nouvelle traduction remplace ce fichier : pour le changer, copiez-le d'abord sous un autre nom.\n";
  std::string code;
  for (const std::string& l : lines_) code += l + "\n";
  // The prelude is chosen from the finished text, so a piece is carried because a line really
  // names it.
  out += PythonPreludeFor(code);
  // The number of lines above the translated code; the table of error lines counts from it.
  size_t pyLine = 0;
  for (char ch : out) pyLine += ch == '\n';
  // The tables stand just before the body, which runs as soon as it is
  // read, their entries a few to a line: the Python line of each body line
  // is known once the tables' own lines are counted, which the width of the
  // numbers may change again (a few rounds settle it).
  std::vector<std::string> names;
  for (const auto& [py, alg] : shownNames_)
    names.push_back(StringLiteral(lang::DecodeText(py, lang::Encoding::kUtf8)) + ": " +
                    StringLiteral(lang::DecodeText(alg, lang::Encoding::kUtf8)));
  const std::string namesTable = names.empty() ? "" : WrappedDict("NOMS", names);
  const size_t namesLines = static_cast<size_t>(std::count(namesTable.begin(), namesTable.end(), '\n'));
  std::string table;
  // The table changes the line numbers it contains. The first round counts no line for it, the
  // next uses the count just found, and the loop stops when the count no longer moves. It can move
  // when numbers pass from 99 to 100 and take more room.
  for (size_t tableLines = 0, round = 0; round < 8; ++round) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (algLines_[i] <= 0) continue;
      const size_t py = pyLine + 1 + i + (i >= bodyStart ? 1 + tableLines + namesLines : 0);
      entries.push_back(std::to_string(py) + ": " + std::to_string(algLines_[i]));
    }
    table = WrappedDict("LIGNES", entries);
    const size_t counted = static_cast<size_t>(std::count(table.begin(), table.end(), '\n'));
    if (counted == tableLines) break;
    tableLines = counted;
  }
  // Follows the layout the numbers were worked out for; a line added here must be counted in the
  // sum above as well.
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i == bodyStart) {
      out += "# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.\n";
      out += table;
      out += namesTable;
    }
    out += lines_[i] + "\n";
  }
  return out;
}

}  // namespace

// Starts from the pieces the code names, adds those they need until nothing new comes, then puts
// the texts out in the order of the prelude. A name found in a string or a comment counts as well,
// which costs only an extra piece.
std::string PythonPreludeFor(std::string_view code) {
  const size_t n = PreludePieceCount();
  std::set<std::string_view> wanted;
  auto calls = [&](std::string_view name) {
    const std::string call = std::string(name) + "(";
    for (size_t at = code.find(call); at != std::string_view::npos; at = code.find(call, at + 1)) {
      const char before = at == 0 ? ' ' : code[at - 1];
      // The character before must not continue a name: "entier(" is not found in "mon_entier(". A
      // point marks a method, and a high bit the end of an accented letter.
      const bool word = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') ||
                        (before >= '0' && before <= '9') || before == '_' || before == '.' || (before & 0x80);
      if (!word) return true;
    }
    return false;
  };
  std::vector<std::string_view> pending;
  for (size_t i = 0; i < n; ++i) {
    const std::string_view name = PreludePieceName(i);
    if (name.empty() || name[0] == '@') continue;
    // a class of the prelude may be named only as a parameter's type (t: Tableau)
    const std::string hint = ": " + std::string(name);
    if (calls(name) || code.find(hint + ",") != std::string_view::npos ||
        code.find(hint + ")") != std::string_view::npos)
      pending.push_back(name);
  }
  // The pieces that are there in any case are not called by name, but what they need has to be
  // followed too.
  for (size_t i = 0; i < n; ++i)
    if (PreludePieceName(i).empty()) pending.push_back("");
  while (!pending.empty()) {
    const std::string_view name = pending.back();
    pending.pop_back();
    // A name already treated is dropped, so pieces that call one another do not keep the loop
    // going.
    if (!name.empty() && !wanted.insert(name).second) continue;
    for (size_t i = 0; i < n; ++i) {
      if (PreludePieceName(i) != name) continue;
      std::string_view needs = PreludePieceNeeds(i);
      // Cuts the list at the blanks; the last name has none after it and ends the loop.
      while (!needs.empty()) {
        const size_t blank = needs.find(' ');
        const std::string_view need = needs.substr(0, blank);
        if (!wanted.count(need)) pending.push_back(need);
        needs = blank == std::string_view::npos ? std::string_view() : needs.substr(blank + 1);
      }
    }
  }
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    const std::string_view name = PreludePieceName(i);
    // A heading "@name" comes out under the same condition as the piece it announces.
    const bool heading = !name.empty() && name[0] == '@';
    if (name.empty() || wanted.count(heading ? name.substr(1) : name)) out += PreludePieceText(i);
  }
  return out;
}

// A Writer serves for one translation: its names, lines and maps fill up as it runs and are not
// reset.
std::string TranslateToPython(const lang::Compilation& c, std::string_view sourceName) {
  Writer w(c, sourceName);
  return w.Run();
}

}  // namespace interp
