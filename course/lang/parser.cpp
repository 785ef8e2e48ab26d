// The parser: recursive descent over the significant tokens, one syntax error
// a line at most (the rest of a broken line is skipped), blocks closed by
// the nearest opener that wants the closing word, so that every error of the
// file shows in one pass without a cascade of consequences.
#include "course/lang/parser.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "course/lang/lexer.h"
#include "course/lang/words.h"

namespace lang {

namespace {

// The words that end a block body; what they close is decided by the stack
// of open blocks.
bool IsTerminator(Keyword k) {
  switch (k) {
    case Keyword::kFin:
    case Keyword::kFinSi:
    case Keyword::kSinon:
    case Keyword::kSinonSi:
    case Keyword::kFinPour:
    case Keyword::kFinTantQue:
    case Keyword::kJusqua:
    case Keyword::kFinSelon:
    case Keyword::kProcedure:
    case Keyword::kFonction:
      return true;
    default:
      return false;
  }
}

bool IsStatementWord(Keyword k) {
  switch (k) {
    case Keyword::kLire:
    case Keyword::kEcrire:
    case Keyword::kSi:
    case Keyword::kPour:
    case Keyword::kTantQue:
    case Keyword::kRepeter:
    case Keyword::kSelon:
    case Keyword::kRetourner:
      return true;
    default:
      return false;
  }
}

struct OpenBlock {
  Keyword opener;
  int line;
  std::vector<Keyword> closers;
  bool inElse = false;
  bool cases = false;    // the body of a case of SELON: a case label ends it
  std::string counter;   // POUR: the name key of its variable (for "i SUIVANT")
};

struct Parser {
  Compilation& c;
  // The tokens, read from the lexer a line at a time as the grammar needs
  // them. The window holds the tokens from the significant one before the
  // current one on (the tokens ahead that were looked at too); those behind
  // it leave it, for c.tokens when the compilation keeps its tokens.
  struct Held {
    Token token;
    bool firstOnLine = false;     // the first token starting on its line
  };
  LineLexer lexer;
  std::vector<Diagnostic> lexDiags;  // the lexer's, in its order
  size_t lexDiagsSeen = 0;        // those already marked in lineHasError
  std::vector<Token> fresh;       // the lexer's last line
  std::deque<Held> window;
  size_t base = 0;                // index in the file of window.front()
  std::vector<size_t> sig;        // file indices of the tokens the grammar reads, from sigBase
  size_t sigHead = 0;             // sig[sigHead] is significant token sigBase
  size_t sigBase = 0;
  bool lexed = false;             // the kEnd is in the window
  int lastLineCovered = 0;        // the last line a token read so far reaches
  const bool keepTokens;
  const bool keepText;
  std::pair<int, int> lastNumberEnd{0, 0};  // line and end column of the integer just read
  int64_t lastNumber = 0;                   // and its value
  std::unordered_map<std::string, TypeSpec> typeNames;  // TYPE Nom = ..., by NameKey
  // A name of a type not yet declared where it was used (a module written
  // before the algorithm's TYPE part): TypeSpec::record holds
  // kPendingType - its index here until the end of the file resolves it.
  struct PendingType {
    std::string key;
    Token at;
  };
  std::vector<PendingType> pendingTypes;
  bool inRecord = false;  // reading a record's fields: the words of the language are names there
  static constexpr int kPendingType = -2;
  std::optional<Token> missingDebut;        // a module's first statement, written without DEBUT
  bool pascalBlocks = false;                // SI, POUR, TANTQUE take one statement or DEBUT ... FIN
  std::unordered_set<std::string> wordModules;  // AFFICHER, SAISIR when a module has the name
  size_t released = 0;            // the lines before this one have their text released
  // Diagnostics: those of the compilation before the parse, then the
  // lexer's and the parser's. The cap counts the lexer's of the whole file
  // as the parser's first message comes; a first pass counts those read so
  // far, and when the cap was near, the parse is done again knowing them
  // all (lexTotal).
  const size_t earlier;
  const std::optional<size_t> lexTotal;
  std::vector<Diagnostic> diags;  // the parser's
  std::vector<char> lineHasError; // per line (1-based): a message is already there
  size_t k = 0;                   // the current significant token: sig[k - sigBase]
  Held* current = nullptr;        // its place in the window, once looked up
  size_t currentIndex = 0;        // its file index
  size_t commentsDone = 0;        // tokens before this file index have their comment depth
  int depth = 0;                  // the level of the next line that starts here
  std::vector<OpenBlock> blocks;
  int exprNesting = 0;
  bool pendingNeg = false;        // x<-1 read as x < -1: the minus is still due
  bool stopped = false;           // the diagnostics cap was reached
  // The modules' names, for telling a call of Finir from a misspelt FIN:
  // the whole file's, read on the first question.
  std::unordered_set<std::string> moduleNames;
  bool moduleNamesRead = false;
  // The names of the expressions: one copy of each spelling for all its nodes.
  std::unordered_map<std::u32string, SharedString<char>> spellings;

  Parser(Compilation& comp, std::optional<size_t> lexedDiagnostics)
      : c(comp),
        lexer(comp.source, lexDiags, comp.diagnostics.size()),
        keepTokens(comp.keepTokens),
        keepText(comp.keepText),
        earlier(comp.diagnostics.size()),
        lexTotal(lexedDiagnostics) {}

  // ------------------------------------------------------------ tokens

  // Whether the algorithm is written with Pascal's blocks: none of its
  // words closes a SI, POUR or TANTQUE, and a DEBUT follows ALORS, SINON or
  // FAIRE somewhere. Read from the words of the text, outside its comments
  // and strings.
  static bool PascalBlocks(const Source& source) {
    bool compound = false;
    bool program = false;
    std::string previous;      // the last word, when only blanks and line ends follow it
    bool sameLine = false;     // and on this line
    bool first = true;
    int comment = 0;  // 1 {, 2 /* */, 3 (* *)
    for (const SourceLine& line : source.lines) {
      PollStop();
      const std::u32string& text = line.text;
      sameLine = false;
      for (size_t i = 0; i < text.size();) {
        const char32_t ch = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (comment) {
          if ((comment == 1 && ch == '}') || (comment == 2 && ch == '*' && next == '/') ||
              (comment == 3 && ch == '*' && next == ')')) {
            i += comment == 1 ? 1 : 2;
            comment = 0;
          } else {
            ++i;
          }
          continue;
        }
        if (ch == '{') { comment = 1; ++i; continue; }
        if (ch == '/' && next == '*') { comment = 2; i += 2; continue; }
        if (ch == '(' && next == '*') { comment = 3; i += 2; continue; }
        if (ch == '/' && next == '/') break;
        if (ch == '"' || ch == '\'' || ch == 0x201C) {
          // "texte" and “texte” close with either quote, as the lexer reads them.
          size_t j = i + 1;
          while (j < text.size() &&
                 !(ch == '\'' ? text[j] == '\'' : (text[j] == '"' || text[j] == 0x201D)))
            ++j;
          // An apostrophe inside a word (JUSQU'A) is no string.
          if (ch == '\'' && i > 0 && IsLetter(text[i - 1])) { ++i; continue; }
          i = j + 1;
          continue;
        }
        if (!IsLetter(ch)) {
          if (!IsBlank(ch)) previous.clear();
          ++i;
          continue;
        }
        size_t j = i;
        while (j < text.size() && IsNameChar(text[j])) ++j;
        const std::string word = FoldWord(std::u32string_view(text).substr(i, j - i));
        i = j;
        if (word == "FINSI" || word == "FSI" || word == "FINPOUR" || word == "FPOUR" || word == "FINTANTQUE" ||
            word == "FTANTQUE" || word == "FINTQ" || word == "FTQ" || word == "SUIVANT")
          return false;
        if (sameLine && previous == "FIN" &&
            (word == "SI" || word == "POUR" || word == "TANT" || word == "TANTQUE" || word == "TQ"))
          return false;
        if (word == "DEBUT" && (previous == "ALORS" || previous == "SINON" || previous == "FAIRE")) compound = true;
        if (first && word == "PROGRAMME") program = true;
        first = false;
        previous = word;
        sameLine = true;
      }
    }
    return compound || program;
  }

  // PROCEDURE Afficher(...) at the start of a line, wherever it stands: its
  // calls written before it are calls too.
  void WordModulesAhead() {
    for (const SourceLine& line : c.source.lines) {
      const std::u32string& text = line.text;
      size_t i = 0;
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (i == text.size() || ((text[i] | 0x20) != 'p' && (text[i] | 0x20) != 'f')) continue;
      size_t j = i;
      while (j < text.size() && IsNameChar(text[j])) ++j;
      const std::string first = FoldWord(std::u32string_view(text).substr(i, j - i));
      if (first != "PROCEDURE" && first != "FONCTION") continue;
      while (j < text.size() && IsBlank(text[j])) ++j;
      size_t k = j;
      while (k < text.size() && IsNameChar(text[k])) ++k;
      const std::string name = FoldWord(std::u32string_view(text).substr(j, k - j));
      if (name == "AFFICHER" || name == "SAISIR") wordModules.insert(name);
    }
  }

  void Setup() {
    pascalBlocks = PascalBlocks(c.source);
    WordModulesAhead();
    lineHasError.assign(c.source.lines.size() + 2, 0);
    for (const Diagnostic& d : c.diagnostics) MarkLine(d);
    c.lineDepth.assign(c.source.lines.size(), -1);
  }

  void MarkLine(const Diagnostic& d) {
    if (d.line > 0 && static_cast<size_t>(d.line) < lineHasError.size()) lineHasError[d.line] = 1;
  }

  // The lexer's next line into the window.
  void Pull() {
    if (lexed) return;
    fresh.clear();
    if (!lexer.Next(fresh)) {
      lexed = true;
      return;
    }
    for (; lexDiagsSeen < lexDiags.size(); ++lexDiagsSeen) MarkLine(lexDiags[lexDiagsSeen]);
    if (!keepText)
      for (; released < lexer.LinesDone(); ++released) std::u32string().swap(c.source.lines[released].text);
    for (Token& t : fresh) {
      Held h;
      if (t.kind != TokenKind::kNewline && t.kind != TokenKind::kEnd && t.line > lastLineCovered)
        h.firstOnLine = true;
      lastLineCovered = std::max(lastLineCovered, t.endLine);
      if (t.kind == TokenKind::kNewline) lastLineCovered = t.line;
      if (t.kind != TokenKind::kComment || t.endLine > t.line) {
        if (sigHead >= 1024 && sigHead * 2 >= sig.size()) {
          sig.erase(sig.begin(), sig.begin() + static_cast<std::ptrdiff_t>(sigHead));
          sigHead = 0;
        }
        sig.push_back(base + window.size());
      }
      if (t.kind == TokenKind::kEnd) lexed = true;
      h.token = std::move(t);
      window.push_back(std::move(h));
    }
  }

  // The significant tokens held, from sigBase.
  size_t SigEnd() const { return sigBase + (sig.size() - sigHead); }
  Held& At(size_t fileIndex) { return window[fileIndex - base]; }
  // The file index of significant token i (a file-wide count), or of the
  // kEnd past it.
  size_t Sig(size_t i) {
    while (i >= SigEnd() && !lexed) Pull();
    return sig[sigHead + (std::min(i, SigEnd() - 1) - sigBase)];
  }

  // The tokens behind the significant one before the current one leave the
  // window: the grammar looks back one token at most.
  void Release() {
    const size_t keepFrom = std::min(Sig(k - 1), commentsDone);
    while (base < keepFrom) Drop();
    if (sigBase + 1 < k) {
      sigHead += k - 1 - sigBase;
      sigBase = k - 1;
    }
  }
  void Drop() {
    if (keepTokens) c.tokens.push_back(std::move(window.front().token));
    window.pop_front();
    ++base;
  }

  void SetDepth(const Token& t) {
    const size_t ln = static_cast<size_t>(t.line);
    if (ln >= 1 && ln <= c.lineDepth.size() && c.lineDepth[ln - 1] < 0) c.lineDepth[ln - 1] = depth;
  }

  Held& Current() {
    if (!current) {
      currentIndex = Sig(k);
      current = &At(currentIndex);
    }
    return *current;
  }

  // The one-line comments before the current token take the current level.
  const Token& T() {
    Held& h = Current();
    for (; commentsDone < currentIndex; ++commentsDone) {
      const Held& before = At(commentsDone);
      if (before.token.kind == TokenKind::kComment && before.firstOnLine) SetDepth(before.token);
    }
    return h.token;
  }
  const Token& Ahead(size_t n) { return n == 0 ? Current().token : At(Sig(k + n)).token; }

  void Advance() {
    PollStop();
    const Token& t = T();
    if (current->firstOnLine) SetDepth(t);
    if (t.kind == TokenKind::kEnd) return;
    lastNumberEnd = t.kind == TokenKind::kInteger ? std::make_pair(t.line, t.endColumn) : std::make_pair(0, 0);
    if (t.kind == TokenKind::kInteger) lastNumber = t.integer;
    ++k;
    current = nullptr;
    Release();
  }

  // Past the last token: the lines with comments after it, then every
  // token to c.tokens.
  // The types named before their declaration, now that every TYPE part is
  // read. An unknown one is reported where it was used; the names declared
  // with it are known (their type unknown), so that nothing follows from it.
  void ResolvePending(TypeSpec& spec) {
    if (spec.record > kPendingType) return;
    const PendingType& p = pendingTypes[static_cast<size_t>(kPendingType - spec.record)];
    spec.record = -1;
    std::string key = p.key;
    if (!typeNames.count(key) && key.size() > 1 && key.back() == 'S') key.pop_back();
    auto it = typeNames.find(key);
    if (it == typeNames.end()) {
      ErrorAt(p.at, "type attendu (ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE ou TABLEAU), trouvé « " +
                        ToUtf8(p.at.text) + " »");
      spec.base = BaseType::kNone;
      return;
    }
    const TypeSpec& named = it->second;
    if (named.record <= kPendingType) return;  // an alias of a type unknown itself (reported)
    if (spec.dims == 0) {
      const int line = spec.line, column = spec.column;
      spec = named;
      spec.line = line;
      spec.column = column;
    } else if (named.dims > 0) {
      ErrorAt(p.at, "les cases d'un tableau sont d'un type simple (ENTIER, REEL, BOOLEEN, CARACTERE ou "
                    "CHAINE), et " + ToUtf8(p.at.text) + " est un tableau");
    } else {
      spec.base = named.base;
      spec.record = named.record;
    }
  }
  void ResolvePendingTypes() {
    if (pendingTypes.empty()) return;
    // Aliases first (TYPE A = B, B further on), then every use.
    for (auto& [key, spec] : typeNames) ResolvePending(spec);
    Program& p = c.program;
    for (SymbolInfo& s : p.globals) ResolvePending(s.spec);
    for (Module& m : p.modules) {
      ResolvePending(m.resultSpec);
      for (SymbolInfo& s : m.symbols) ResolvePending(s.spec);
    }
    for (RecordInfo& r : p.records)
      for (FieldInfo& f : r.fields) ResolvePending(f.spec);
  }

  void Finish() {
    ResolvePendingTypes();
    for (;;) {
      for (; commentsDone < base + window.size(); ++commentsDone) {
        const Held& h = At(commentsDone);
        if (h.token.kind == TokenKind::kComment && h.firstOnLine) SetDepth(h.token);
      }
      while (!window.empty()) Drop();
      if (lexed) break;
      PollStop();
      Pull();
    }
    for (; lexDiagsSeen < lexDiags.size(); ++lexDiagsSeen) MarkLine(lexDiags[lexDiagsSeen]);
  }

  SharedString<char> Spelling(const std::u32string& text) {
    auto it = spellings.find(text);
    if (it == spellings.end()) it = spellings.emplace(text, ToUtf8(text)).first;
    return it->second;
  }

  bool IsModuleName(std::u32string_view name) {
    if (!moduleNamesRead) ReadModuleNames();
    return moduleNames.count(NameKey(name)) > 0;
  }

  // A name after PROCEDURE or FONCTION, anywhere in the file.
  void ReadModuleNames() {
    moduleNamesRead = true;
    std::vector<Diagnostic> unused;
    LineLexer scan(c.source, unused, kMaxDiagnostics);  // no room: reports nothing
    std::vector<Token> line;
    bool afterHeader = false;
    while (scan.Next(line)) {
      for (const Token& t : line) {
        if (t.kind == TokenKind::kComment && t.endLine <= t.line) continue;  // not read by the grammar
        if (afterHeader && t.kind == TokenKind::kName) moduleNames.insert(NameKey(t.text));
        afterHeader = t.kind == TokenKind::kKeyword &&
                      (t.keyword == Keyword::kProcedure || t.keyword == Keyword::kFonction);
      }
      line.clear();
    }
  }

  static bool IsNewlineToken(const Token& t) {
    return t.kind == TokenKind::kNewline || t.kind == TokenKind::kComment;
  }
  bool AtEnd() { return T().kind == TokenKind::kEnd; }
  bool AtNewline() { return IsNewlineToken(T()); }
  bool AtSeparator() {
    const Token& t = T();
    return IsNewlineToken(t) || (t.kind == TokenKind::kSymbol && t.symbol == Symbol::kSemicolon);
  }
  bool AtKw(Keyword kw) {
    const Token& t = T();
    return t.kind == TokenKind::kKeyword && t.keyword == kw;
  }
  bool AtSym(Symbol s) {
    const Token& t = T();
    return t.kind == TokenKind::kSymbol && t.symbol == s;
  }
  static bool IsWord(const Token& t, const char* folded) {
    return t.kind == TokenKind::kName && FoldWord(t.text) == folded;
  }
  bool AtWord(const char* folded) { return IsWord(T(), folded); }
  // A word of the language read as a name (the field d.debut, the procedure
  // Afficher): so it stays when the lines are lexed again.
  void MarkName() {
    Token& t = Current().token;
    if (t.kind != TokenKind::kKeyword) return;
    t.kind = TokenKind::kName;
    t.keyword = Keyword::kNone;
    t.role = BlockRole::kNone;
    c.wordMarks.push_back({t.line, t.column, Keyword::kNone});
  }
  void Mark(Keyword kw) {
    Token& t = Current().token;
    t.kind = TokenKind::kKeyword;
    t.keyword = kw;
    c.wordMarks.push_back({t.line, t.column, kw});
  }
  bool AtStatementEnd() {
    const Token& t = T();
    return AtSeparator() || t.kind == TokenKind::kEnd ||
           (t.kind == TokenKind::kKeyword && IsTerminator(t.keyword));
  }

  // ------------------------------------------------------------ messages

  void Error(int line, int column, std::string message) {
    if (stopped) return;
    if (line < 1) line = 1;
    const size_t ln = static_cast<size_t>(line);
    if (ln < lineHasError.size()) {
      if (lineHasError[ln]) return;
      lineHasError[ln] = 1;
    }
    if (earlier + (lexTotal ? *lexTotal : lexDiags.size()) + diags.size() >= kMaxDiagnostics) {
      stopped = true;
      return;
    }
    diags.push_back({line, column, std::move(message)});
  }
  void ErrorAt(const Token& t, std::string message) {
    // A line end is shown at the end of its line, which is where it is.
    Error(t.line, t.column, std::move(message));
  }
  std::string Found() { return Found(T()); }
  static std::string Found(const Token& t) {
    // A comment over several lines stands for a line end.
    return ", trouvé " + (t.kind == TokenKind::kComment ? std::string("la fin de la ligne") : Describe(t));
  }

  // Skips the rest of a broken statement: up to the line end, a ";" or a
  // word that closes a block (so that one-line blocks still close).
  void SkipToStatementEnd() {
    while (!AtStatementEnd()) Advance();
  }
  void SkipSeparators() {
    while (AtSeparator()) Advance();
  }
  // 1,05 written for 1.05: a number, a comma, digits, all touching.
  bool AtDecimalComma() {
    const Token& t = T();
    const Token& next = Ahead(1);
    return AtSym(Symbol::kComma) && lastNumberEnd == std::make_pair(t.line, t.column) &&
           next.kind == TokenKind::kInteger && next.line == t.line && next.column == t.endColumn;
  }
  std::string DecimalCommaMessage() {
    const Token& next = Ahead(1);
    const std::string whole = std::to_string(lastNumber);
    return "un nombre à virgule s'écrit avec un point dans un algorithme : " + whole + "." + ToUtf8(next.text) +
           ", pas " + whole + "," + ToUtf8(next.text) + " (la virgule sépare les valeurs)";
  }
  void EndStatement() {
    if (AtStatementEnd()) return;
    if (AtDecimalComma())
      ErrorAt(T(), DecimalCommaMessage());
    else
      ErrorAt(T(), "fin de l'instruction attendue" + Found());
    SkipToStatementEnd();
  }
  void EndLine(const char* after) {
    if (AtSeparator() || AtEnd()) return;
    ErrorAt(T(), std::string("fin de ligne attendue après ") + after + Found());
    while (!AtSeparator() && !AtEnd()) Advance();
  }
  bool Expect(Symbol s, const std::string& what) {
    if (AtSym(s)) {
      Advance();
      return true;
    }
    ErrorAt(T(), what + Found());
    return false;
  }
  // ALORS and FAIRE may stand on the line after their header.
  bool ExpectWordAfterLines(Keyword kw) {
    size_t n = 0;
    while (IsNewlineToken(Ahead(n))) ++n;
    const Token& t = Ahead(n);
    if (t.kind == TokenKind::kKeyword && t.keyword == kw) {
      while (AtNewline()) Advance();
      Advance();
      return true;
    }
    return false;
  }

  // ------------------------------------------------------------ expressions

  Expr ErrorExpr(const Token& t) {
    Expr e;
    e.kind = ExprKind::kError;
    e.line = t.line;
    e.column = t.column;
    return e;
  }

  // The depth limit: a subtree too high becomes one error node.
  Expr Limit(Expr e) {
    int h = 0;
    for (const Expr& o : e.operands) h = std::max<int>(h, o.height);
    if (h + 1 <= kMaxExprDepth) {
      e.height = static_cast<uint8_t>(h + 1);
      return e;
    }
    Error(e.line, e.column,
          "expression trop longue ou trop imbriquée (plus de " + std::to_string(kMaxExprDepth) +
              " niveaux) : découpez-la en plusieurs affectations");
    Expr err;
    err.kind = ExprKind::kError;
    err.line = e.line;
    err.column = e.column;
    return err;
  }

  Expr Binary(BinaryOp op, const Token& at, Expr left, Expr right) {
    Expr e;
    e.kind = ExprKind::kBinary;
    e.binaryOp = op;
    e.line = at.line;
    e.column = at.column;
    e.operands.push_back(std::move(left));
    e.operands.push_back(std::move(right));
    return Limit(std::move(e));
  }

  Expr Unary(UnaryOp op, int line, int column, Expr operand) {
    Expr e;
    e.kind = ExprKind::kUnary;
    e.unaryOp = op;
    e.line = line;
    e.column = column;
    e.operands.push_back(std::move(operand));
    return Limit(std::move(e));
  }

  Expr ParseExpr() {
    if (exprNesting >= kMaxExprDepth) {
      Error(T().line, T().column,
            "expression trop imbriquée (plus de " + std::to_string(kMaxExprDepth) +
                " niveaux) : découpez-la en plusieurs affectations");
      return ErrorExpr(T());
    }
    ++exprNesting;
    Expr e = ParseOr();
    --exprNesting;
    return e;
  }

  Expr ParseOr() {
    Expr left = ParseAnd();
    while (AtKw(Keyword::kOu)) {
      const Token at = T();
      Advance();
      left = Binary(BinaryOp::kOr, at, std::move(left), ParseAnd());
    }
    return left;
  }

  Expr ParseAnd() {
    Expr left = ParseNot();
    while (AtKw(Keyword::kEt)) {
      const Token at = T();
      Advance();
      left = Binary(BinaryOp::kAnd, at, std::move(left), ParseNot());
    }
    return left;
  }

  Expr ParseNot() {
    std::vector<std::pair<int, int>> nots;
    while (AtKw(Keyword::kNon)) {
      nots.emplace_back(T().line, T().column);
      Advance();
    }
    Expr e = ParseComparison();
    for (size_t i = nots.size(); i-- > 0;)
      e = Unary(UnaryOp::kNot, nots[i].first, nots[i].second, std::move(e));
    return e;
  }

  bool ComparisonAhead(BinaryOp& op, bool& split) {
    split = false;
    const Token& t = T();
    if (t.kind != TokenKind::kSymbol) return false;
    switch (t.symbol) {
      case Symbol::kEq: op = BinaryOp::kEq; return true;
      case Symbol::kNe: op = BinaryOp::kNe; return true;
      case Symbol::kLt: op = BinaryOp::kLt; return true;
      case Symbol::kLe: op = BinaryOp::kLe; return true;
      case Symbol::kGt: op = BinaryOp::kGt; return true;
      case Symbol::kGe: op = BinaryOp::kGe; return true;
      case Symbol::kAssign:
        // Inside an expression "x<-1" can only mean x < -1.
        if (t.text == U"<-") {
          op = BinaryOp::kLt;
          split = true;
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  Expr ParseComparison() {
    Expr left = ParseAdditive();
    BinaryOp op = BinaryOp::kNone;
    bool split = false;
    bool first = true;
    while (ComparisonAhead(op, split)) {
      const Token at = T();
      const bool chained = !first;
      if (chained)
        ErrorAt(at, "les comparaisons ne s'enchaînent pas : écrivez a < b ET b < c");
      first = false;
      Advance();
      pendingNeg = split;
      left = Binary(op, at, std::move(left), ParseAdditive());
      // Reported once: the chain is no value the checker should judge.
      if (chained) left = ErrorExpr(at);
    }
    return left;
  }

  Expr ParseAdditive() {
    Expr left = ParseMultiplicative();
    while (AtSym(Symbol::kPlus) || AtSym(Symbol::kMinus) || AtSym(Symbol::kAmp)) {
      const Token at = T();
      Advance();
      const BinaryOp op = at.symbol == Symbol::kPlus    ? BinaryOp::kAdd
                          : at.symbol == Symbol::kMinus ? BinaryOp::kSub
                                                        : BinaryOp::kJoin;
      left = Binary(op, at, std::move(left), ParseMultiplicative());
    }
    return left;
  }

  Expr ParseMultiplicative() {
    Expr left = ParseUnary();
    for (;;) {
      BinaryOp op = BinaryOp::kNone;
      if (AtSym(Symbol::kStar)) op = BinaryOp::kMul;
      else if (AtSym(Symbol::kSlash)) op = BinaryOp::kDiv;
      else if (AtKw(Keyword::kDiv)) op = BinaryOp::kIntDiv;
      else if (AtKw(Keyword::kMod) || AtSym(Symbol::kPercent)) op = BinaryOp::kMod;
      else break;
      const Token at = T();
      Advance();
      left = Binary(op, at, std::move(left), ParseUnary());
    }
    return left;
  }

  Expr ParseUnary() {
    struct Prefix {
      UnaryOp op;
      int line, column;
    };
    std::vector<Prefix> ops;
    if (pendingNeg) {
      // The minus of a split "<-": it stands just after the "<".
      const Token& t = At(Sig(k - 1)).token;
      ops.push_back({UnaryOp::kNeg, t.line, t.column + 1});
      pendingNeg = false;
    }
    while (AtSym(Symbol::kMinus) || AtSym(Symbol::kPlus)) {
      ops.push_back({AtSym(Symbol::kMinus) ? UnaryOp::kNeg : UnaryOp::kPlus, T().line, T().column});
      Advance();
    }
    Expr e = ParsePower();
    for (size_t i = ops.size(); i-- > 0;) {
      const bool numberLiteral =
          e.kind == ExprKind::kLiteral &&
          (e.value.type == BaseType::kEntier || e.value.type == BaseType::kReel);
      if (ops[i].op == UnaryOp::kNeg && numberLiteral) {
        // A signed literal is one value (2^63 refused where it was read).
        if (e.value.type == BaseType::kEntier) {
          if (e.value.integer != std::numeric_limits<int64_t>::min()) e.value.integer = -e.value.integer;
        } else {
          e.value.real = -e.value.real;
        }
        e.line = ops[i].line;
        e.column = ops[i].column;
        continue;
      }
      e = Unary(ops[i].op, ops[i].line, ops[i].column, std::move(e));
    }
    return e;
  }

  // a ^ b binds tighter than a sign (-2 ^ 2 is -4) and groups from the
  // right (2 ^ 3 ^ 2 is 2 ^ 9).
  Expr ParsePower() {
    Expr base = ParsePostfix();
    if (!AtSym(Symbol::kPower)) return base;
    const Token at = T();
    Advance();
    if (exprNesting >= kMaxExprDepth) {
      ErrorAt(at, "expression trop imbriquée (plus de " + std::to_string(kMaxExprDepth) +
                      " niveaux) : découpez-la en plusieurs affectations");
      return ErrorExpr(at);
    }
    ++exprNesting;
    Expr exponent = ParseUnary();
    --exprNesting;
    return Binary(BinaryOp::kPow, at, std::move(base), std::move(exponent));
  }

  Expr ParsePostfix() {
    const bool text = T().kind == TokenKind::kString;
    Expr e = ParsePrimary();
    // "AEIOUY"[i] too: a character of a text written out; e.nom, promo[i].note
    // and Milieu(a, b).x: a field of a record.
    for (;;) {
      const bool named = e.kind == ExprKind::kName || e.kind == ExprKind::kIndex || e.kind == ExprKind::kField;
      if ((named || (e.kind == ExprKind::kCall && e.hasParens)) && AtFieldName()) {
        e = ParseField(std::move(e));
        continue;
      }
      if (!((named || (text && e.kind == ExprKind::kLiteral)) && AtSym(Symbol::kLBracket))) break;
      const Token open = T();
      Advance();
      Expr index;
      index.kind = ExprKind::kIndex;
      index.line = e.line;
      index.column = e.column;
      index.name = e.name;
      index.operands.push_back(std::move(e));
      index.operands.push_back(ParseExpr());
      while (AtSym(Symbol::kComma)) {
        Advance();
        index.operands.push_back(ParseExpr());
      }
      if (!AtSym(Symbol::kRBracket)) {
        ErrorAt(T(), "« ] » attendu pour fermer le « [ » de la colonne " +
                         std::to_string(open.column) + Found());
      } else {
        Advance();
      }
      e = Limit(std::move(index));
    }
    return e;
  }

  void ParseArguments(Expr& call) {
    const Token open = T();
    Advance();  // (
    call.hasParens = true;
    if (!AtSym(Symbol::kRParen)) {
      call.operands.push_back(ParseExpr());
      while (AtSym(Symbol::kComma)) {
        Advance();
        call.operands.push_back(ParseExpr());
      }
    }
    if (AtSym(Symbol::kRParen)) {
      Advance();
    } else {
      ErrorAt(T(), "« ) » attendu pour fermer la parenthèse de la colonne " +
                       std::to_string(open.column) + Found());
    }
  }

  Expr ParsePrimary() {
    const Token t = T();
    Expr e;
    e.line = t.line;
    e.column = t.column;
    switch (t.kind) {
      case TokenKind::kInteger:
        e.kind = ExprKind::kLiteral;
        e.value.type = BaseType::kEntier;
        e.value.integer = t.integer;
        // 2^63, with or without its sign: -2^63 is not an ENTIER either, as
        // an overflow at run time says.
        if (t.integer == std::numeric_limits<int64_t>::min()) ErrorAt(t, kIntegerRangeMessage);
        Advance();
        return e;
      case TokenKind::kReal:
        e.kind = ExprKind::kLiteral;
        e.value.type = BaseType::kReel;
        e.value.real = t.real;
        Advance();
        return e;
      case TokenKind::kString:
        e.kind = ExprKind::kLiteral;
        e.value.type = BaseType::kChaine;
        e.value.text = t.value;
        Advance();
        return e;
      case TokenKind::kCharacter:
        e.kind = ExprKind::kLiteral;
        e.value.type = BaseType::kCaractere;
        e.value.integer = t.integer;
        Advance();
        return e;
      case TokenKind::kKeyword:
        if (t.keyword == Keyword::kVrai || t.keyword == Keyword::kFaux) {
          e.kind = ExprKind::kLiteral;
          e.value.type = BaseType::kBooleen;
          e.value.integer = t.keyword == Keyword::kVrai ? 1 : 0;
          Advance();
          return e;
        }
        // ENTIER("12"), REEL(s), CHAINE(x): a type's name called is its
        // conversion.
        if ((t.keyword == Keyword::kEntier || t.keyword == Keyword::kReel || t.keyword == Keyword::kChaine) &&
            Ahead(1).kind == TokenKind::kSymbol && Ahead(1).symbol == Symbol::kLParen) {
          e.kind = ExprKind::kCall;
          e.name = Spelling(t.text);
          Advance();
          ParseArguments(e);
          return Limit(std::move(e));
        }
        break;
      case TokenKind::kName:
        e.kind = ExprKind::kName;
        e.name = Spelling(t.text);
        Advance();
        if (AtSym(Symbol::kLParen)) {
          e.kind = ExprKind::kCall;
          ParseArguments(e);
          return Limit(std::move(e));
        }
        return e;
      case TokenKind::kSymbol:
        if (t.symbol == Symbol::kLBracket) {
          // [3, 8, 1]: the values of an array, given all at once.
          e.kind = ExprKind::kList;
          Advance();
          if (!AtSym(Symbol::kRBracket)) {
            e.operands.push_back(ParseExpr());
            while (AtSym(Symbol::kComma)) {
              Advance();
              e.operands.push_back(ParseExpr());
            }
          }
          Expect(Symbol::kRBracket, "« ] » attendu pour fermer la liste de la colonne " + std::to_string(t.column));
          return Limit(std::move(e));
        }
        if (t.symbol == Symbol::kLParen) {
          Advance();
          Expr inner = ParseExpr();
          if (AtSym(Symbol::kRParen)) {
            Advance();
          } else {
            ErrorAt(T(), "« ) » attendu pour fermer la parenthèse de la colonne " +
                             std::to_string(t.column) + Found());
          }
          return inner;
        }
        break;
      default:
        break;
    }
    ErrorAt(t, "expression attendue" + Found());
    return ErrorExpr(t);
  }

  // ------------------------------------------------------------ types

  // The base type of a word that only names a type where a type is
  // expected: LOGIQUE, NUMERIQUE and the plurals of D'ENTIERS.
  BaseType ContextualType(const Token& t) {
    if (t.kind != TokenKind::kName) return BaseType::kNone;
    std::string w = FoldWord(t.text);
    if (w.size() > 1 && w.back() == 'S') w.pop_back();
    if (w == "ENTIER") return BaseType::kEntier;
    if (w == "REEL" || w == "NUMERIQUE") return BaseType::kReel;
    if (w == "BOOLEEN" || w == "LOGIQUE") return BaseType::kBooleen;
    if (w == "CARACTERE") return BaseType::kCaractere;
    if (w == "CHAINE") return BaseType::kChaine;
    return BaseType::kNone;
  }

  static Keyword KeywordOf(BaseType b) {
    switch (b) {
      case BaseType::kEntier: return Keyword::kEntier;
      case BaseType::kReel: return Keyword::kReel;
      case BaseType::kBooleen: return Keyword::kBooleen;
      case BaseType::kCaractere: return Keyword::kCaractere;
      default: return Keyword::kChaine;
    }
  }

  // enForm: the type of "n EN type", where CARACTERE names a text (a CHAINE),
  // as in the courses that write their declarations that way.
  TypeSpec ParseType(bool allowArray, bool enForm = false, bool allowOpen = false) {
    TypeSpec spec;
    const Token t = T();
    spec.line = t.line;
    spec.column = t.column;
    if (t.kind == TokenKind::kKeyword) {
      switch (t.keyword) {
        case Keyword::kEntier: spec.base = BaseType::kEntier; break;
        case Keyword::kReel: spec.base = BaseType::kReel; break;
        case Keyword::kBooleen: spec.base = BaseType::kBooleen; break;
        case Keyword::kCaractere: spec.base = enForm ? BaseType::kChaine : BaseType::kCaractere; break;
        case Keyword::kChaine: spec.base = BaseType::kChaine; break;
        case Keyword::kTableau:
          if (!allowArray) {
            ErrorAt(t, "les cases d'un tableau sont d'un type simple (ENTIER, REEL, BOOLEEN, "
                       "CARACTERE ou CHAINE) : écrivez TABLEAU[a..b, c..d] DE type pour deux "
                       "dimensions");
            Advance();
            while (!AtSeparator() && !AtEnd() && !AtSym(Symbol::kRParen)) Advance();
            return spec;
          }
          return ParseArrayType(spec, allowOpen);
        default:
          break;
      }
    } else if (const BaseType b = ContextualType(t); b != BaseType::kNone) {
      spec.base = enForm && b == BaseType::kCaractere ? BaseType::kChaine : b;
      Mark(KeywordOf(b));
    }
    if (spec.base != BaseType::kNone) {
      Advance();
      // CHAINE[20]: the length is the sheet's, not a limit of the run.
      if (spec.base == BaseType::kChaine && AtSym(Symbol::kLBracket)) {
        Advance();
        ParseExpr();
        Expect(Symbol::kRBracket, "« ] » attendu après la longueur de la CHAINE");
      }
      return spec;
    }
    if (t.kind == TokenKind::kName) {
      // TABLEAU[1..30] D'ETUDIANTS: the plural of a type's name names it too.
      std::string key = NameKey(ToUtf8(t.text));
      if (!typeNames.count(key) && key.size() > 1 && key.back() == 'S') key.pop_back();
      if (auto it = typeNames.find(key); it != typeNames.end()) {
        Advance();
        if (it->second.dims > 0 && !allowArray) {
          ErrorAt(t, "les cases d'un tableau sont d'un type simple (ENTIER, REEL, BOOLEEN, CARACTERE ou "
                     "CHAINE), et " + ToUtf8(t.text) + " est un tableau");
          return spec;
        }
        return it->second;
      }
    }
    if (t.kind == TokenKind::kName && !(Ahead(1).kind == TokenKind::kSymbol && Ahead(1).symbol == Symbol::kLParen)) {
      // Declared further on, perhaps: said at the end of the file if not.
      pendingTypes.push_back({NameKey(ToUtf8(t.text)), t});
      spec.record = kPendingType - static_cast<int>(pendingTypes.size() - 1);
      spec.dims = 0;
      Advance();
      return spec;
    }
    ErrorAt(t, "type attendu (ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE ou TABLEAU)" + Found());
    return spec;
  }

  // TYPE Nom = type: a name for a type (TabEntiers = TABLEAU[1..100] DE
  // ENTIER) or a record (Point = ENREGISTREMENT ... FINENREGISTREMENT), one
  // a line after a TYPE line, or on the TYPE line itself. STRUCTURE Point
  // alone on its line starts a record too.
  bool AtTypeSection() {
    if (!Current().firstOnLine) return false;
    if (AtRecordHeader()) return true;
    if (!(AtWord("TYPE") || AtWord("TYPES"))) return false;
    const Token& next = Ahead(1);
    return IsNewlineToken(next) || (next.kind == TokenKind::kSymbol && next.symbol == Symbol::kColon) ||
           (next.kind == TokenKind::kName && Ahead(2).kind == TokenKind::kSymbol && Ahead(2).symbol == Symbol::kEq);
  }
  bool AtRecordWord() { return T().kind == TokenKind::kName && (AtWord("ENREGISTREMENT") || AtWord("STRUCTURE")); }
  bool AtRecordHeader() {
    return AtRecordWord() && Ahead(1).kind == TokenKind::kName &&
           (IsNewlineToken(Ahead(2)) || Ahead(2).kind == TokenKind::kEnd);
  }

  void ParseTypeSection() {
    if (AtRecordHeader()) {
      Advance();
      const Token name = T();
      Advance();
      ParseRecord(name);
      return;
    }
    const bool oneLine = Ahead(1).kind == TokenKind::kName;
    const int outer = depth;
    Advance();  // TYPE
    if (AtSym(Symbol::kColon)) Advance();
    // TYPE Date = ENREGISTREMENT: its fields one level in, its end at TYPE's.
    depth = oneLine ? outer : outer + 1;
    for (;;) {
      SkipSeparators();
      if (AtRecordHeader()) {  // STRUCTURE Produit among the other types
        Advance();
        const Token name = T();
        Advance();
        ParseRecord(name);
        continue;
      }
      if (T().kind != TokenKind::kName || !(Ahead(1).kind == TokenKind::kSymbol && Ahead(1).symbol == Symbol::kEq))
        break;
      const Token name = T();
      Advance();
      Advance();  // =
      if (AtRecordWord()) {
        Advance();
        ParseRecord(name);
      } else if (AtSym(Symbol::kLParen)) {
        // Couleur = (Rouge, Vert, Bleu): its names are unknown further on,
        // and said once here.
        ErrorAt(T(), "les types énumérés ne sont pas acceptés : déclarez une constante par valeur "
                     "(CONST ROUGE = 1) et une variable ENTIER");
        while (!AtSeparator() && !AtEnd()) Advance();
        typeNames[NameKey(ToUtf8(name.text))] = TypeSpec{};
      } else {
        typeNames[NameKey(ToUtf8(name.text))] = ParseType(true);
        EndStatement();
      }
      if (oneLine) break;
    }
    depth = outer;
  }

  // A field's line: a word (DEBUT, FIN as well) followed by « : » or « , ».
  bool AtFieldLine() {
    const Token& n = Ahead(1);
    return IsWordToken(T()) && n.kind == TokenKind::kSymbol && (n.symbol == Symbol::kColon || n.symbol == Symbol::kComma);
  }

  bool AtRecordEnd() {
    if (T().kind == TokenKind::kString || AtFieldLine()) return false;
    const std::string w = FoldWord(T().text);
    return w == "FINENREGISTREMENT" || w == "FINSTRUCTURE" || AtKw(Keyword::kFin);
  }

  // The fields of a record, one line each (nom : CHAINE; note1, note2 :
  // REEL), up to FINENREGISTREMENT, FINSTRUCTURE or FIN (Pascal's "Fin;").
  void ParseRecord(const Token& name) {
    RecordInfo r;
    r.name = ToUtf8(name.text);
    r.line = name.line;
    r.column = name.column;
    const int outer = depth;
    depth = outer + 1;
    for (;;) {
      SkipSeparators();
      // A word that no field starts with: the end was forgotten.
      const bool section = !AtFieldLine() &&
                           (AtKw(Keyword::kFonction) || AtKw(Keyword::kProcedure) || AtKw(Keyword::kVar) ||
                            AtKw(Keyword::kConst) || AtKw(Keyword::kDebut) || AtKw(Keyword::kAlgorithme) ||
                            (AtTypeSection() && !AtRecordHeader()));
      if (AtEnd() || section) {
        ErrorAt(name, "FINENREGISTREMENT attendu pour fermer l'enregistrement " + ShortName(r.name));
        break;
      }
      if (AtRecordEnd()) {
        depth = outer;
        SetDepth(T());
        Advance();
        if (AtRecordWord()) Advance();  // FIN ENREGISTREMENT
        EndStatement();
        break;
      }
      if (AtFieldLine()) MarkName();  // debut : Date
      if (T().kind != TokenKind::kName) {
        ErrorAt(T(), "champ attendu (nom : CHAINE) ou FINENREGISTREMENT" + Found());
        while (!AtSeparator() && !AtEnd()) Advance();
        continue;
      }
      std::vector<SymbolInfo> names;
      inRecord = true;
      ParseVarLine(names, SymbolKind::kVariable, false);
      inRecord = false;
      if (!AtRecordEnd()) {  // ... x, y : ENTIER FINENREGISTREMENT on one line
        EndStatement();
        while (!AtSeparator() && !AtEnd()) Advance();
      }
      for (SymbolInfo& f : names) {
        bool again = false;
        for (const FieldInfo& g : r.fields) again = again || NameKey(g.name) == NameKey(f.name);
        if (again) Error(f.line, f.column, "le champ " + ShortName(f.name) + " est déjà dans " + ShortName(r.name));
        r.fields.push_back(FieldInfo{f.name, f.line, f.column, std::move(f.spec)});
      }
    }
    depth = outer;
    if (r.fields.empty()) {
      ErrorAt(name, "l'enregistrement " + ShortName(r.name) + " n'a aucun champ");
      typeNames[NameKey(r.name)] = TypeSpec{};
      return;
    }
    TypeSpec spec;
    spec.line = name.line;
    spec.column = name.column;
    spec.record = static_cast<int>(c.program.records.size());
    c.program.records.push_back(std::move(r));
    typeNames[NameKey(ToUtf8(name.text))] = spec;
  }

  static Expr IntLiteral(int64_t v, const Token& at) {
    Expr e;
    e.kind = ExprKind::kLiteral;
    e.value.type = BaseType::kEntier;
    e.value.integer = v;
    e.line = at.line;
    e.column = at.column;
    return e;
  }

  // The bounds between "[" and "]" (or "(" and ")"): a..b, or n alone for
  // firstLow..n, one or two dimensions. The opening symbol is current.
  bool ParseBounds(TypeSpec& spec, Symbol close, int64_t firstLow) {
    const Token open = T();
    Advance();
    for (int d = 0; d < 2; ++d) {
      Expr first = ParseExpr();
      if (AtSym(Symbol::kDotDot)) {
        Advance();
        spec.low[d] = std::move(first);
        spec.high[d] = ParseExpr();
      } else {
        spec.low[d] = IntLiteral(firstLow, open);
        spec.high[d] = std::move(first);
      }
      spec.dims = d + 1;
      // [0..3][0..3]: the second dimension in brackets of its own.
      const bool split = d == 0 && close == Symbol::kRBracket && AtSym(Symbol::kRBracket) &&
                         Ahead(1).kind == TokenKind::kSymbol && Ahead(1).symbol == Symbol::kLBracket;
      if (split) Advance();
      if (!split && !AtSym(Symbol::kComma)) break;
      if (d == 1) {
        ErrorAt(T(), "un tableau a une ou deux dimensions, pas plus");
        return false;
      }
      Advance();
    }
    return Expect(close, close == Symbol::kRBracket ? "« ] » attendu après les bornes du tableau"
                                                    : "« ) » attendu après les bornes du tableau");
  }

  // DE or D' before the type of the cells.
  bool AtDe() {
    if (!AtWord("DE") && !AtWord("D'")) return false;
    Mark(Keyword::kDe);
    Advance();
    return true;
  }

  TypeSpec ParseArrayType(TypeSpec spec, bool allowOpen) {
    const Token word = T();
    Advance();  // TABLEAU
    if (AtSym(Symbol::kLBracket) && Ahead(1).kind == TokenKind::kSymbol &&
        Ahead(1).symbol == Symbol::kRBracket) {
      Advance();
      Advance();
      spec.open = true;
    } else if (AtSym(Symbol::kLBracket)) {
      if (!ParseBounds(spec, Symbol::kRBracket, 1)) return spec;
    } else if (AtWord("DE") || AtWord("D'")) {
      spec.open = true;
    } else {
      ErrorAt(T(), "« [ » attendu après TABLEAU pour donner ses bornes" + Found());
      return spec;
    }
    if (spec.open) {
      spec.dims = 1;
      if (!allowOpen)
        ErrorAt(word, "un tableau sans bornes ne se déclare qu'en paramètre : donnez ses bornes "
                      "(TABLEAU[1..10] DE ENTIER)");
    }
    if (!AtDe()) {
      ErrorAt(T(), "DE attendu après les bornes du tableau (TABLEAU[1..10] DE ENTIER)" + Found());
      return spec;
    }
    const TypeSpec element = ParseType(false);
    spec.base = element.base;
    spec.record = element.record;
    return spec;
  }

  // ------------------------------------------------------------ declarations

  // A section line of lycée algorithms: « Entrée : », « Initialisation »,
  // « Traitement et sortie : »... alone on its line. The first one after the
  // declarations starts the instructions; the others only set them out.
  static bool IsSectionWord(const Token& t) {
    if (t.kind != TokenKind::kName) return false;
    std::string w = FoldWord(t.text);
    if (w.size() > 1 && w.back() == 'S') w.pop_back();
    return w == "ENTREE" || w == "INITIALISATION" || w == "TRAITEMENT" || w == "SORTIE";
  }
  size_t SectionLength() {
    if (!Current().firstOnLine || !IsSectionWord(T())) return 0;
    size_t n = 1;
    while ((Ahead(n).kind == TokenKind::kKeyword && Ahead(n).keyword == Keyword::kEt && IsSectionWord(Ahead(n + 1))))
      n += 2;
    if (Ahead(n).kind == TokenKind::kSymbol && Ahead(n).symbol == Symbol::kColon) ++n;
    const Token& end = Ahead(n);
    return IsNewlineToken(end) || end.kind == TokenKind::kEnd ? n : 0;
  }
  bool AtSection() { return blocks.size() <= 1 && SectionLength() > 0; }
  void SkipSection() {
    for (size_t n = SectionLength(); n > 0; --n) Advance();
  }

  bool DeclarationsEnd(bool constants) {
    const Token& t = T();
    if (t.kind == TokenKind::kEnd) return true;
    if (AtSection()) return true;
    // TABLEAU Note(11) EN ENTIER on its own line after the constants.
    if (constants && t.kind == TokenKind::kKeyword && t.keyword == Keyword::kTableau) return true;
    if (AtTypeSection()) return true;
    if (t.kind == TokenKind::kKeyword)
      return t.keyword == Keyword::kConst || t.keyword == Keyword::kVar ||
             t.keyword == Keyword::kDebut || t.keyword == Keyword::kProcedure ||
             t.keyword == Keyword::kFonction || t.keyword == Keyword::kFin ||
             IsStatementWord(t.keyword);
    if (t.kind == TokenKind::kName) {
      // A statement where a declaration was expected: DEBUT is missing, and
      // that is the message to give.
      const Token& n = Ahead(1);
      if (!constants && IsWord(n, "PREND") && IsWord(Ahead(2), "LA")) return true;  // x prend la valeur 3
      return n.kind == TokenKind::kSymbol &&
             ((n.symbol == Symbol::kAssign && !constants) || n.symbol == Symbol::kLParen ||
              n.symbol == Symbol::kLBracket || (n.symbol == Symbol::kDot && IsWordToken(Ahead(2))));
    }
    return false;
  }

  // A word, keyword or not: what follows the point of a field (d.debut, d.fin).
  static bool IsWordToken(const Token& t) {
    return t.kind == TokenKind::kName ||
           (t.kind == TokenKind::kKeyword && !t.text.empty() && IsLetter(t.text.front()) &&
            t.text.find(U' ') == std::u32string::npos);
  }
  // A point and a word: a field. After the point a word of the language is
  // the field's name.
  bool AtFieldName() { return AtSym(Symbol::kDot) && IsWordToken(Ahead(1)); }
  // The field after base, the point current: base.nom.
  Expr ParseField(Expr base) {
    Advance();  // .
    MarkName();
    Expr field;
    field.kind = ExprKind::kField;
    field.line = base.line;
    field.column = base.column;
    field.name = Spelling(T().text);
    Advance();
    field.operands.push_back(std::move(base));
    c.program.hasFields = true;
    return Limit(std::move(field));
  }

  SymbolInfo NewSymbol(SymbolKind kind, const Token& name) {
    SymbolInfo s;
    s.kind = kind;
    s.name = ToUtf8(name.text);
    s.line = name.line;
    s.column = name.column;
    return s;
  }

  void ParseConstLine(std::vector<SymbolInfo>& out) {
    const Token name = T();
    Advance();
    SymbolInfo s = NewSymbol(SymbolKind::kConstant, name);
    if (AtSym(Symbol::kColon)) {
      Advance();
      // N : 10, a beginner's slip for N = 10: a value where the type would be.
      if (!StartsValue(T())) s.spec = ParseType(false);
      else {
        s.init = ParseExpr();
        out.push_back(std::move(s));
        EndStatement();
        return;
      }
    }
    if (AtSym(Symbol::kEq) || AtSym(Symbol::kAssign)) {
      Advance();
    } else {
      ErrorAt(T(), "« = » attendu après le nom de la constante " + ShortName(s.name) + " (MAX = 100)" + Found());
      SkipToStatementEnd();
      out.push_back(std::move(s));
      return;
    }
    s.init = ParseExpr();
    out.push_back(std::move(s));
    EndStatement();
  }

  // « est un entier », « sont des nombres réels », « est une chaîne de
  // caractères », « sont des entiers naturels »: the type in words, as the
  // lycée writes it. NOMBRE alone is a REEL.
  TypeSpec ParseNaturalType() {
    TypeSpec spec;
    spec.line = T().line;
    spec.column = T().column;
    Advance();  // EST / SONT
    if (AtWord("UN") || AtWord("UNE") || AtWord("DES") || AtWord("DE") || AtKw(Keyword::kDe)) Advance();
    bool number = false;
    if (AtWord("NOMBRE") || AtWord("NOMBRES")) {
      number = true;
      Advance();
    }
    auto word = [&] {
      std::string w = FoldWord(T().text);
      if (w.size() > 1 && w.back() == 'S') w.pop_back();
      return w;
    };
    const std::string w = T().kind == TokenKind::kNewline ? "" : word();
    if (w == "ENTIER") {
      spec.base = BaseType::kEntier;
    } else if (w == "REEL" || w == "DECIMAL" || w == "NUMERIQUE") {
      spec.base = BaseType::kReel;
    } else if (w == "BOOLEEN" || w == "LOGIQUE") {
      spec.base = BaseType::kBooleen;
    } else if (w == "CARACTERE") {
      spec.base = BaseType::kCaractere;
    } else if (w.rfind("CHAINE", 0) == 0 || w == "TEXTE" || w == "MOT") {
      spec.base = BaseType::kChaine;
    } else if (number) {
      spec.base = BaseType::kReel;
      EndLine("le type de la variable");
      return spec;
    } else {
      ErrorAt(T(), "type attendu après « est un » ou « sont des » (entier, réel, booléen, caractère, chaîne)" +
                       Found());
      while (!AtSeparator() && !AtEnd()) Advance();
      return spec;
    }
    Advance();
    // What qualifies it: naturels, relatifs, de caractères.
    while (!AtSeparator() && !AtEnd()) {
      const std::string q = word();
      if (q == "NATUREL" || q == "RELATIF" || q == "POSITIF" || q == "CARACTERE" || q == "DE" ||
          AtKw(Keyword::kDe)) {
        Advance();
        continue;
      }
      break;
    }
    EndLine("le type de la variable");
    return spec;
  }

  void ParseVarLine(std::vector<SymbolInfo>& out, SymbolKind kind, bool byReference) {
    std::vector<Token> names;
    for (;;) {
      if (inRecord && IsWordToken(T())) MarkName();  // debut, fin : Date
      if (T().kind != TokenKind::kName) {
        ErrorAt(T(), std::string(kind == SymbolKind::kParameter ? "nom de paramètre attendu"
                                                                : "nom de variable attendu") +
                         Found());
        return;
      }
      names.push_back(T());
      Advance();
      // a, b et c sont des entiers: ET joins the last name.
      if (AtKw(Keyword::kEt) && kind == SymbolKind::kVariable && Ahead(1).kind == TokenKind::kName) {
        Advance();
        continue;
      }
      if (!AtSym(Symbol::kComma)) break;
      Advance();
    }
    if (kind == SymbolKind::kVariable && (AtWord("EST") || AtWord("SONT"))) {
      const TypeSpec spec = ParseNaturalType();
      for (const Token& n : names) {
        SymbolInfo s = NewSymbol(kind, n);
        s.spec = spec;
        out.push_back(std::move(s));
      }
      return;
    }
    bool enForm = false;
    if (!BeforeType(enForm, false)) {
      ErrorAt(T(), "« : » et le type attendus après " + ShortName(ToUtf8(names.back().text)) +
                       " (n : ENTIER)" + Found());
      return;
    }
    const TypeSpec spec = ParseType(true, enForm, kind == SymbolKind::kParameter);
    for (const Token& n : names) {
      SymbolInfo s = NewSymbol(kind, n);
      s.spec = spec;
      s.byReference = byReference;
      out.push_back(std::move(s));
    }
  }

  // A token that begins a constant's value, never a type.
  static bool StartsValue(const Token& t) {
    switch (t.kind) {
      case TokenKind::kInteger:
      case TokenKind::kReal:
      case TokenKind::kString:
      case TokenKind::kCharacter:
        return true;
      case TokenKind::kKeyword:
        return t.keyword == Keyword::kVrai || t.keyword == Keyword::kFaux;
      case TokenKind::kSymbol:
        return t.symbol == Symbol::kMinus || t.symbol == Symbol::kPlus;
      default:
        return false;
    }
  }

  // Whether the token names a type (ENTIER, RÉELS, LOGIQUE, TABLEAU...).
  bool StartsType(const Token& t) {
    if (t.kind == TokenKind::kKeyword)
      return t.keyword == Keyword::kEntier || t.keyword == Keyword::kReel || t.keyword == Keyword::kBooleen ||
             t.keyword == Keyword::kCaractere || t.keyword == Keyword::kChaine || t.keyword == Keyword::kTableau;
    return ContextualType(t) != BaseType::kNone;
  }

  // What stands between names and their type: ":" or EN (after which
  // CARACTERE is a text), and DE for the TABLEAU form. False when none is.
  bool BeforeType(bool& enForm, bool de) {
    enForm = false;
    // a, b = entier: a beginner's slip for « : » before a type.
    if (AtSym(Symbol::kEq) && StartsType(Ahead(1))) {
      Advance();
      return true;
    }
    if (AtWord("EN")) {
      Mark(Keyword::kEn);
      enForm = true;
      Advance();
      return true;
    }
    if (AtSym(Symbol::kColon)) {
      Advance();
      return true;
    }
    return de && AtDe();
  }

  // TABLEAU t[1..n] : ENTIER, TABLEAU Note(11) EN NUMERIQUE: the bounds
  // after each name, the type of the cells after them all. In brackets a
  // single bound n means 1..n; in parentheses it means 0..n.
  void ParseArrayDeclaration(std::vector<SymbolInfo>& out) {
    Advance();  // TABLEAU
    std::vector<SymbolInfo> arrays;
    for (;;) {
      if (T().kind != TokenKind::kName) {
        ErrorAt(T(), "nom du tableau attendu après TABLEAU" + Found());
        return;
      }
      SymbolInfo s = NewSymbol(SymbolKind::kVariable, T());
      s.spec.line = T().line;
      s.spec.column = T().column;
      Advance();
      const bool brackets = AtSym(Symbol::kLBracket);
      s.spec.parenthesized = !brackets;
      if (!brackets && !AtSym(Symbol::kLParen)) {
        ErrorAt(T(), "bornes attendues après le nom du tableau " + ShortName(s.name) +
                         " (TABLEAU t[1..10] : ENTIER)" + Found());
        return;
      }
      if (!brackets && Ahead(1).kind == TokenKind::kSymbol && Ahead(1).symbol == Symbol::kRParen) {
        // Note(): no cell until a REDIM gives them.
        Advance();
        Advance();
        s.spec.open = true;
        s.spec.dims = 1;
      } else if (!ParseBounds(s.spec, brackets ? Symbol::kRBracket : Symbol::kRParen, brackets ? 1 : 0)) {
        return;
      }
      arrays.push_back(std::move(s));
      if (!AtSym(Symbol::kComma)) break;
      Advance();
    }
    bool enForm = false;
    if (!BeforeType(enForm, true)) {
      ErrorAt(T(), "« : » et le type des cases attendus après les bornes (TABLEAU t[1..10] : "
                   "ENTIER)" + Found());
      return;
    }
    const TypeSpec element = ParseType(false, enForm);
    for (SymbolInfo& a : arrays) {
      a.spec.base = element.base;
      a.spec.record = element.record;
      out.push_back(std::move(a));
    }
  }

  void ParseSection(std::vector<SymbolInfo>& out, bool constants) {
    const int base = depth;
    Advance();  // CONST / VAR
    if (AtSym(Symbol::kColon)) Advance();  // VARIABLES :
    depth = base + 1;
    for (;;) {
      SkipSeparators();
      if (DeclarationsEnd(constants)) break;
      if (!constants && AtKw(Keyword::kTableau)) {
        ParseArrayDeclaration(out);
        EndStatement();
        while (!AtSeparator() && !AtEnd()) Advance();
        continue;
      }
      if (T().kind != TokenKind::kName) {
        ErrorAt(T(), std::string(constants ? "déclaration de constante attendue (MAX = 100)"
                                           : "déclaration de variable attendue (n : ENTIER)") +
                         Found());
        while (!AtSeparator() && !AtEnd()) Advance();
        continue;
      }
      if (constants) {
        ParseConstLine(out);
      } else {
        ParseVarLine(out, SymbolKind::kVariable, false);
        EndStatement();
      }
      while (!AtSeparator() && !AtEnd()) Advance();
    }
    depth = base;
  }

  void ParseDeclarations(std::vector<SymbolInfo>& out) {
    bool sawVar = false;
    for (;;) {
      SkipSeparators();
      if (AtTypeSection()) {
        ParseTypeSection();
      } else if (AtKw(Keyword::kConst)) {
        if (sawVar) ErrorAt(T(), "la partie CONST se place avant la partie VAR");
        ParseSection(out, true);
      } else if (AtKw(Keyword::kVar)) {
        sawVar = true;
        ParseSection(out, false);
      } else if (AtKw(Keyword::kTableau) && Ahead(1).kind == TokenKind::kName) {
        // TABLEAU Note(11) EN NUMERIQUE on its own: a declaration of its own.
        sawVar = true;
        ParseArrayDeclaration(out);
        EndStatement();
        while (!AtSeparator() && !AtEnd()) Advance();
      } else {
        return;
      }
    }
  }

  // ------------------------------------------------------------ statements

  bool EnclosingWants(Keyword kw) {
    for (size_t i = blocks.size(); i-- > 0;)
      if (std::find(blocks[i].closers.begin(), blocks[i].closers.end(), kw) != blocks[i].closers.end())
        return true;
    return false;
  }

  std::string StrayMessage(Keyword kw) {
    for (size_t i = blocks.size(); i-- > 0;) {
      if (blocks[i].opener != Keyword::kSi || !blocks[i].inElse) continue;
      if (kw == Keyword::kSinon)
        return "SINON de trop : le SI de la ligne " + std::to_string(blocks[i].line) +
               " a déjà son SINON";
      if (kw == Keyword::kSinonSi)
        return "SINONSI après le SINON du SI de la ligne " + std::to_string(blocks[i].line) +
               " : les SINONSI viennent avant le SINON";
      break;
    }
    switch (kw) {
      case Keyword::kFinSi: return "FINSI sans SI ouvert";
      case Keyword::kSinon: return "SINON sans SI ouvert";
      case Keyword::kSinonSi: return "SINONSI sans SI ouvert";
      case Keyword::kFinPour: return "FINPOUR sans POUR ouvert";
      case Keyword::kFinTantQue: return "FINTANTQUE sans TANTQUE ouvert";
      case Keyword::kJusqua: return "JUSQUA sans REPETER ouvert";
      case Keyword::kDebut: return "DEBUT inattendu ici : les instructions ont déjà commencé";
      case Keyword::kVar:
      case Keyword::kConst:
        return std::string("les déclarations (") + KeywordName(kw) +
               ") se placent avant le DEBUT";
      default: return std::string(KeywordName(kw)) + " inattendu ici";
    }
  }

  void ParseBody(std::vector<Stmt>& out) {
    for (;;) {
      if (stopped) {
        while (!AtEnd()) Advance();
        return;
      }
      const Token& t = T();
      if (AtSeparator()) {
        Advance();
        continue;
      }
      if (t.kind == TokenKind::kEnd) return;
      if (AtSection()) {
        SkipSection();
        continue;
      }
      if (t.kind == TokenKind::kKeyword &&
          (IsTerminator(t.keyword) || t.keyword == Keyword::kDebut ||
           t.keyword == Keyword::kVar || t.keyword == Keyword::kConst)) {
        if (EnclosingWants(t.keyword)) return;
        ErrorAt(t, StrayMessage(t.keyword));
        Advance();
        SkipToStatementEnd();
        continue;
      }
      if (!blocks.empty() && blocks.back().cases && AtCaseLabel()) return;
      if (AtSuivant() && EnclosingWants(Keyword::kFinPour)) return;
      if (NearMissEnd()) return;
      const size_t before = k;
      out.push_back(ParseStatement());
      if (k == before) Advance();
    }
  }

  // REDIM Note(n): the array declared without size gets the cells 0..n.
  Stmt ParseRedim() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kRedim, t);
    Mark(Keyword::kRedim);
    Advance();
    s.target->kind = ExprKind::kName;
    s.target->line = T().line;
    s.target->column = T().column;
    s.target->name = Spelling(T().text);
    Advance();
    const bool brackets = AtSym(Symbol::kLBracket);
    if (!brackets && !AtSym(Symbol::kLParen)) {
      ErrorAt(T(), "« ( » attendu après le nom du tableau (REDIM Note(n))" + Found());
      SkipToStatementEnd();
      s.kind = StmtKind::kError;
      return s;
    }
    Advance();
    s.limit = ParseExpr();
    if (!Expect(brackets ? Symbol::kRBracket : Symbol::kRParen,
                brackets ? "« ] » attendu après la taille" : "« ) » attendu après la taille")) {
      SkipToStatementEnd();
      s.kind = StmtKind::kError;
      return s;
    }
    EndStatement();
    return s;
  }

  // "i SUIVANT" ends a POUR.
  bool AtSuivant() {
    return T().kind == TokenKind::kName && IsWord(Ahead(1), "SUIVANT") &&
           (IsNewlineToken(Ahead(2)) || Ahead(2).kind == TokenKind::kEnd ||
            (Ahead(2).kind == TokenKind::kSymbol && Ahead(2).symbol == Symbol::kSemicolon));
  }

  // A word alone on its line that looks like the end of a block but is none
  // (FINPOURR, FIN_SI): one message naming the expected end, and taken as it.
  bool NearMissEnd() {
    const Token& t = T();
    if (t.kind != TokenKind::kName || blocks.empty()) return false;
    const Token& after = Ahead(1);
    if (!IsNewlineToken(after) && after.kind != TokenKind::kEnd) return false;
    const std::string w = FoldWord(t.text);
    if (w.size() < 4 || w.compare(0, 3, "FIN") != 0) return false;
    if (IsModuleName(t.text)) return false;
    const OpenBlock& b = blocks.back();
    Keyword expected = Keyword::kFin;
    switch (b.opener) {
      case Keyword::kSi: expected = Keyword::kFinSi; break;
      case Keyword::kPour: expected = Keyword::kFinPour; break;
      case Keyword::kTantQue: expected = Keyword::kFinTantQue; break;
      case Keyword::kRepeter: expected = Keyword::kJusqua; break;
      case Keyword::kSelon: expected = Keyword::kFinSelon; break;
      default: break;
    }
    const char* opener = b.opener == Keyword::kDebut ? "DEBUT" : KeywordName(b.opener);
    ErrorAt(t, "« " + ToUtf8(t.text) + " » n'est pas une fin de bloc : " + KeywordName(expected) +
                   " attendu pour fermer le " + opener + " de la ligne " + std::to_string(b.line));
    Mark(expected);
    return true;
  }

  // The start of a case of SELON: a constant value (or CAS), then ":" or ",".
  bool AtCaseLabel() {
    const Token& t = T();
    if (IsWord(t, "CAS") || StartsValue(t)) return true;
    if (t.kind != TokenKind::kName) return false;
    const Token& n = Ahead(1);
    return n.kind == TokenKind::kSymbol && (n.symbol == Symbol::kColon || n.symbol == Symbol::kComma);
  }

  // SELON x: each case compares x with its values, in order; read as the SI
  // chain it means, the value computed once before the first case and
  // stood for in the cases by a kSelected node.
  Stmt ParseSelon() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kIf, t);
    if (!StartBlock(s, t)) return s;
    s.value = ParseExpr();
    Expr subject;
    subject.kind = ExprKind::kSelected;
    subject.line = s.value->line;
    subject.column = s.value->column;
    ExpectWordAfterLines(Keyword::kFaire);
    EndLine("la valeur du SELON");
    const int base = depth;
    depth = base + 1;
    blocks.push_back({Keyword::kSelon, t.line, {Keyword::kSinon, Keyword::kFinSelon}, false, false, {}});
    for (;;) {
      SkipSeparators();
      if (stopped || AtEnd() || AtKw(Keyword::kSinon) || AtKw(Keyword::kFinSelon)) break;
      if (T().kind == TokenKind::kKeyword && IsTerminator(T().keyword) && EnclosingWants(T().keyword)) break;
      if (!AtCaseLabel()) {
        ErrorAt(T(), "cas du SELON attendu (une valeur suivie de « : », par exemple 1 : ...)" + Found());
        // A closing word that no open block wants stops the skip: step over it.
        const size_t before = k;
        SkipToStatementEnd();
        if (k == before) Advance();
        continue;
      }
      if (AtWord("CAS")) {
        Mark(Keyword::kCas);
        Advance();
      }
      Branch b;
      b.line = T().line;
      const Token at = T();
      Expr condition;
      bool first = true;
      for (;;) {
        Expr value = ParseExpr();
        Expr test = Binary(BinaryOp::kEq, at, subject, std::move(value));
        condition = first ? std::move(test) : Binary(BinaryOp::kOr, at, std::move(condition), std::move(test));
        first = false;
        if (!AtSym(Symbol::kComma)) break;
        Advance();
      }
      b.condition = std::move(condition);
      if (!Expect(Symbol::kColon, "« : » attendu après la valeur du cas")) SkipToStatementEnd();
      Block(Keyword::kSelon, t.line, {Keyword::kSinon, Keyword::kFinSelon}, b.body, false, true);
      s.branches.push_back(std::move(b));
    }
    blocks.pop_back();
    if (AtKw(Keyword::kSinon)) {
      s.hasElse = true;
      s.elseLine = T().line;
      Advance();
      if (AtSym(Symbol::kColon)) Advance();
      Block(Keyword::kSelon, t.line, {Keyword::kFinSelon}, s.elseBody);
    }
    depth = base;
    Close(s, Keyword::kFinSelon, "SELON");
    if (s.branches.empty()) {
      ErrorAt(t, "un SELON a au moins un cas (1 : ...)");
      s.kind = StmtKind::kError;
      s.body = std::move(s.elseBody);
      s.hasElse = false;
    }
    return s;
  }

  Stmt NewStmt(StmtKind kind, const Token& t) {
    Stmt s;
    s.kind = kind;
    s.line = s.endLine = t.line;
    s.column = t.column;
    return s;
  }

  Stmt ParseStatement() {
    const Token t = T();
    if (IsWord(t, "APPELER") &&
        (Ahead(1).kind == TokenKind::kName ||
         (Ahead(1).kind == TokenKind::kKeyword && wordModules.count(FoldWord(Ahead(1).text)) > 0))) {
      Mark(Keyword::kAppeler);
      Advance();
      MarkName();
      return ParseNameStatement();
    }
    if (IsWord(t, "REDIM") && Ahead(1).kind == TokenKind::kName) return ParseRedim();
    if (AtWordModuleCall()) {
      MarkName();
      return ParseNameStatement();
    }
    if (t.kind == TokenKind::kName) return ParseNameStatement();
    if (t.kind == TokenKind::kKeyword) {
      switch (t.keyword) {
        case Keyword::kLire: return ParseReadWrite(StmtKind::kRead);
        case Keyword::kEcrire: return ParseReadWrite(StmtKind::kWrite);
        case Keyword::kSi: return ParseIf();
        case Keyword::kPour: return ParseFor();
        case Keyword::kTantQue: return ParseWhile();
        case Keyword::kRepeter: return ParseRepeat();
        case Keyword::kSelon: return ParseSelon();
        case Keyword::kRetourner: return ParseReturn();
        default: break;
      }
    }
    ErrorAt(t, "instruction attendue" + Found());
    Advance();
    SkipToStatementEnd();
    return NewStmt(StmtKind::kError, t);
  }

  Stmt ParseNameStatement() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kAssign, t);
    Expr target;
    target.kind = ExprKind::kName;
    target.line = t.line;
    target.column = t.column;
    target.name = Spelling(t.text);
    Advance();
    if (AtSym(Symbol::kLParen)) {
      s.kind = StmtKind::kCall;
      target.kind = ExprKind::kCall;
      ParseArguments(target);
      if (AtSym(Symbol::kAssign)) {
        // Note(i) <- v: a cell written in parentheses (the checker sees
        // that Note is an array).
        s.kind = StmtKind::kAssign;
        s.target = Limit(std::move(target));
        Advance();
        s.value = ParseExpr();
        EndStatement();
        return s;
      }
      s.call = Limit(std::move(target));
      EndStatement();
      return s;
    }
    if (AtStatementEnd()) {
      s.kind = StmtKind::kCall;
      target.kind = ExprKind::kCall;
      s.call = std::move(target);
      return s;
    }
    // The target: a name, an array cell, a character of a CHAINE, a field
    // of a record (e.nom, promo[i].note).
    for (;;) {
      if (AtFieldName()) {
        target = ParseField(std::move(target));
        continue;
      }
      if (!AtSym(Symbol::kLBracket)) break;
      const Token open = T();
      Advance();
      Expr index;
      index.kind = ExprKind::kIndex;
      index.line = target.line;
      index.column = target.column;
      index.name = target.name;
      index.operands.push_back(std::move(target));
      index.operands.push_back(ParseExpr());
      while (AtSym(Symbol::kComma)) {
        Advance();
        index.operands.push_back(ParseExpr());
      }
      if (AtSym(Symbol::kRBracket)) {
        Advance();
      } else {
        ErrorAt(T(), "« ] » attendu pour fermer le « [ » de la colonne " +
                         std::to_string(open.column) + Found());
        SkipToStatementEnd();
        s.kind = StmtKind::kError;
        return s;
      }
      target = Limit(std::move(index));
    }
    s.target = std::move(target);
    if (AtWord("PREND") && IsWord(Ahead(1), "LA") && IsWord(Ahead(2), "VALEUR")) {
      // x prend la valeur 3, as the lycée writes it.
      Advance();
      Advance();
      Advance();
    } else if (AtSym(Symbol::kAssign)) {
      Advance();
    } else if (AtSym(Symbol::kEq)) {
      ErrorAt(T(), "« <- » attendu pour donner une valeur à " + ShortName(s.target->name) +
                       ", trouvé « = » (qui compare deux valeurs)");
      Advance();
    } else {
      ErrorAt(T(), "« <- » attendu pour donner une valeur à " + ShortName(s.target->name) + Found());
      SkipToStatementEnd();
      s.kind = StmtKind::kError;
      return s;
    }
    s.value = ParseExpr();
    EndStatement();
    return s;
  }

  Stmt ParseReadWrite(StmtKind kind) {
    const Token t = T();
    Stmt s = NewStmt(kind, t);
    if (kind == StmtKind::kWrite) {
      // Which word: the codegen decides from the whole algorithm's words.
      const std::string word = FoldWord(t.text);
      if (word == "ECRIRELN") c.program.writesLn = true;
      s.keepsLine = word == "ECRIRE";
    }
    Advance();
    if (AtSym(Symbol::kLParen)) {
      const Token open = T();
      Advance();
      if (!AtSym(Symbol::kRParen)) {
        s.args.push_back(ParseExpr());
        while (AtSym(Symbol::kComma)) {
          Advance();
          s.args.push_back(ParseExpr());
        }
      }
      if (AtSym(Symbol::kRParen)) {
        Advance();
      } else {
        ErrorAt(T(), "« ) » attendu pour fermer la parenthèse de la colonne " +
                         std::to_string(open.column) + Found());
        SkipToStatementEnd();
        return s;
      }
    } else if (!AtStatementEnd()) {
      s.args.push_back(ParseExpr());
      while (AtSym(Symbol::kComma)) {
        Advance();
        s.args.push_back(ParseExpr());
      }
    }
    if (kind == StmtKind::kRead && s.args.empty())
      ErrorAt(t, "LIRE demande la variable où ranger la valeur lue : LIRE(n)");
    EndStatement();
    return s;
  }

  // Past the opening word of a block statement; false, with s an error,
  // past the nesting limit (the block is skipped).
  bool StartBlock(Stmt& s, const Token& t) {
    if (TooDeep(t)) {
      s.kind = StmtKind::kError;
      return false;
    }
    Advance();
    return true;
  }

  bool TooDeep(const Token& t) {
    if (static_cast<int>(blocks.size()) < kMaxBlockDepth) return false;
    ErrorAt(t, "trop de blocs imbriqués (plus de " + std::to_string(kMaxBlockDepth) +
                   ") : découpez l'algorithme en fonctions et procédures");
    // Skips the whole block without descending into it.
    int open = 0;
    for (;;) {
      const Token& u = T();
      if (u.kind == TokenKind::kEnd) return true;
      if (u.kind == TokenKind::kKeyword) {
        switch (u.keyword) {
          case Keyword::kSi:
          case Keyword::kPour:
          case Keyword::kTantQue:
          case Keyword::kRepeter:
            ++open;
            break;
          case Keyword::kFinSi:
          case Keyword::kFinPour:
          case Keyword::kFinTantQue:
          case Keyword::kJusqua:
            --open;
            break;
          case Keyword::kFin:
          case Keyword::kProcedure:
          case Keyword::kFonction:
            return true;
          default:
            break;
        }
      }
      Advance();
      if (open <= 0) {
        SkipToStatementEnd();
        return true;
      }
    }
  }

  // The body of a block: one level deeper, closed by one of closers.
  void Block(Keyword opener, int line, std::vector<Keyword> closers, std::vector<Stmt>& body,
             bool inElse = false, bool cases = false, std::string counter = {}) {
    const int base = depth;
    blocks.push_back({opener, line, std::move(closers), inElse, cases, std::move(counter)});
    depth = base + 1;
    ParseBody(body);
    depth = base;
    blocks.pop_back();
  }

  void Close(Stmt& s, Keyword closer, const char* opener) {
    if (AtKw(closer)) {
      s.endLine = T().line;
      Advance();
      EndStatement();
      return;
    }
    s.endLine = T().line;
    ErrorAt(T(), std::string(KeywordName(closer)) + " attendu pour fermer le " + opener +
                     " de la ligne " + std::to_string(s.line) + Found());
    // A FIN with more statements after it was meant to close this block:
    // taken as such, the real FIN still ends the algorithm.
    if (AtKw(Keyword::kFin) && !LastFin()) {
      Advance();
      EndStatement();
    }
  }

  // The FIN here is the one of the body: only the end of the file, or a
  // module, or the algorithm's DEBUT comes after it.
  bool LastFin() {
    size_t n = 1;
    while (IsNewlineToken(Ahead(n)) ||
           (Ahead(n).kind == TokenKind::kSymbol && Ahead(n).symbol == Symbol::kSemicolon))
      ++n;
    const Token& t = Ahead(n);
    return t.kind == TokenKind::kEnd ||
           (t.kind == TokenKind::kKeyword &&
            (t.keyword == Keyword::kProcedure || t.keyword == Keyword::kFonction ||
             t.keyword == Keyword::kDebut));
  }

  // FAIRE after a POUR or TANTQUE header may be left out: the line end
  // ends the header just as well.
  void OptionalHeader(Keyword word, const char* what) {
    if (ExpectWordAfterLines(word) || AtSeparator()) return;
    ErrorAt(T(), std::string(KeywordName(word)) + " ou la fin de la ligne attendu après " + what + Found());
    SkipToStatementEnd();
  }

  void Header(Keyword word, const char* what) {
    if (ExpectWordAfterLines(word)) return;
    ErrorAt(T(), std::string(KeywordName(word)) + " attendu après " + what + Found());
    SkipToStatementEnd();
  }

  Stmt ParseIf() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kIf, t);
    if (!StartBlock(s, t)) return s;
    Branch first;
    first.line = t.line;
    first.condition = ParseExpr();
    Header(Keyword::kAlors, "la condition du SI");
    if (pascalBlocks) return PascalIf(s, std::move(first));
    const std::vector<Keyword> closers = {Keyword::kSinonSi, Keyword::kSinon, Keyword::kFinSi};
    Block(Keyword::kSi, t.line, closers, first.body);
    s.branches.push_back(std::move(first));
    while (AtKw(Keyword::kSinonSi)) {
      Branch b;
      b.line = T().line;
      Advance();
      b.condition = ParseExpr();
      Header(Keyword::kAlors, "la condition du SINONSI");
      Block(Keyword::kSi, t.line, closers, b.body);
      s.branches.push_back(std::move(b));
    }
    if (AtKw(Keyword::kSinon)) {
      s.hasElse = true;
      s.elseLine = T().line;
      Advance();
      Block(Keyword::kSi, t.line, {Keyword::kFinSi}, s.elseBody, true);
    }
    Close(s, Keyword::kFinSi, "SI");
    return s;
  }

  Stmt ParseFor() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kFor, t);
    if (!StartBlock(s, t)) return s;
    bool ok = true;
    if (T().kind == TokenKind::kName) {
      s.target->kind = ExprKind::kName;
      s.target->line = T().line;
      s.target->column = T().column;
      s.target->name = Spelling(T().text);
      Advance();
    } else {
      ErrorAt(T(), "variable de la boucle attendue après POUR (POUR i <- 1 A n FAIRE)" + Found());
      ok = false;
    }
    if (ok) {
      if (AtSym(Symbol::kAssign) || AtSym(Symbol::kEq)) {
        Advance();
      } else if (AtWord("ALLANT") && IsWord(Ahead(1), "DE")) {
        Mark(Keyword::kAllant);
        Advance();
        Mark(Keyword::kDe);
        Advance();
      } else if (AtWord("DE")) {
        Mark(Keyword::kDe);
        Advance();
      } else {
        ErrorAt(T(), "« <- » attendu après la variable du POUR (POUR i <- 1 A n FAIRE)" + Found());
        ok = false;
      }
    }
    if (ok) {
      s.value = ParseExpr();
      if (AtWord("A")) {
        Mark(Keyword::kA);
        Advance();
        s.limit = ParseExpr();
      } else if (AtKw(Keyword::kJusqua)) {
        // POUR i DE 1 JUSQU'A n: no REPETER can end inside a POUR header.
        Advance();
        s.limit = ParseExpr();
      } else {
        ErrorAt(T(), "A attendu entre les deux bornes du POUR (POUR i <- 1 A n FAIRE)" + Found());
        ok = false;
      }
    }
    if (ok && AtWord("PAS")) {
      Mark(Keyword::kPas);
      Advance();
      // PAS DE 2: DE is the word when a value follows it (a variable named
      // de ends the header: PAS de FAIRE).
      const Token& next = Ahead(1);
      const bool ends = IsNewlineToken(next) || next.kind == TokenKind::kEnd ||
                        (next.kind == TokenKind::kSymbol && next.symbol == Symbol::kSemicolon) ||
                        (next.kind == TokenKind::kKeyword && next.keyword == Keyword::kFaire);
      if (AtWord("DE") && !ends) {
        Mark(Keyword::kDe);
        Advance();
      }
      s.hasStep = true;
      s.stepExpr = ParseExpr();
    }
    if (ok) {
      OptionalHeader(Keyword::kFaire, "les bornes du POUR");
    } else {
      while (!AtSeparator() && !AtEnd() && !AtKw(Keyword::kFaire)) Advance();
      if (AtKw(Keyword::kFaire)) Advance();
    }
    if (!ok) s.kind = StmtKind::kError;
    const std::string counter = NameKey(s.target->name);
    if (pascalBlocks) {
      PascalBody(Keyword::kPour, t.line, s.body, s.endLine);
      return s;
    }
    Block(Keyword::kPour, t.line, {Keyword::kFinPour}, s.body, false, false, counter);
    if (AtSuivant()) {
      // i SUIVANT, naming the loop's own variable.
      s.endLine = T().line;
      if (NameKey(ToUtf8(T().text)) != counter && !s.target->name.empty())
        ErrorAt(T(), "« " + ToUtf8(T().text) + " SUIVANT » ne ferme pas le POUR de la ligne " +
                         std::to_string(s.line) + " : écrivez " + ShortName(s.target->name) +
                         " SUIVANT (ou FINPOUR)");
      Advance();
      Mark(Keyword::kSuivant);
      Advance();
      return s;
    }
    Close(s, Keyword::kFinPour, "POUR");
    return s;
  }

  Stmt ParseWhile() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kWhile, t);
    if (!StartBlock(s, t)) return s;
    s.condition = ParseExpr();
    OptionalHeader(Keyword::kFaire, "la condition du TANTQUE");
    if (pascalBlocks) {
      PascalBody(Keyword::kTantQue, t.line, s.body, s.endLine);
      return s;
    }
    Block(Keyword::kTantQue, t.line, {Keyword::kFinTantQue}, s.body);
    Close(s, Keyword::kFinTantQue, "TANTQUE");
    return s;
  }

  // Pascal's blocks, in an algorithm that closes none of its SI, POUR and
  // TANTQUE and opens a DEBUT after ALORS, SINON or FAIRE: the body is one
  // statement, or DEBUT ... FIN (followed or not by « ; »).
  void PascalBody(Keyword opener, int line, std::vector<Stmt>& body, int& endLine) {
    while (IsNewlineToken(T())) Advance();
    endLine = T().line;
    if (AtKw(Keyword::kDebut)) {
      const int at = T().line;
      Advance();
      Block(opener, line, {Keyword::kFin}, body);
      endLine = T().line;
      if (AtKw(Keyword::kFin)) {
        Advance();
      } else {
        ErrorAt(T(), "FIN attendu pour fermer le DEBUT de la ligne " + std::to_string(at) + Found());
      }
      if (AtSym(Symbol::kSemicolon)) Advance();
      return;
    }
    if (AtEnd() || (T().kind == TokenKind::kKeyword && IsTerminator(T().keyword))) {
      ErrorAt(T(), "instruction ou DEBUT attendu" + Found());
      return;
    }
    blocks.push_back({opener, line, {}, false, false, {}});
    const int base = depth;
    depth = base + 1;
    body.push_back(ParseStatement());
    depth = base;
    blocks.pop_back();
  }

  Stmt PascalIf(Stmt& s, Branch first) {
    PascalBody(Keyword::kSi, s.line, first.body, s.endLine);
    s.branches.push_back(std::move(first));
    for (;;) {
      // SINON after the « ; » that Pascal forbids there, as students write it.
      size_t n = 0;
      while (IsNewlineToken(Ahead(n)) || (Ahead(n).kind == TokenKind::kSymbol && Ahead(n).symbol == Symbol::kSemicolon))
        ++n;
      const Token& next = Ahead(n);
      if (next.kind != TokenKind::kKeyword || (next.keyword != Keyword::kSinon && next.keyword != Keyword::kSinonSi))
        return s;
      for (; n > 0; --n) Advance();
      const bool elseIf = AtKw(Keyword::kSinonSi) || (AtKw(Keyword::kSinon) && Ahead(1).kind == TokenKind::kKeyword &&
                                                       Ahead(1).keyword == Keyword::kSi);
      if (elseIf) {
        Branch b;
        b.line = T().line;
        if (AtKw(Keyword::kSinon)) Advance();
        Advance();
        b.condition = ParseExpr();
        Header(Keyword::kAlors, "la condition du SINONSI");
        PascalBody(Keyword::kSi, s.line, b.body, s.endLine);
        s.branches.push_back(std::move(b));
        continue;
      }
      s.hasElse = true;
      s.elseLine = T().line;
      Advance();
      PascalBody(Keyword::kSi, s.line, s.elseBody, s.endLine);
      return s;
    }
  }

  Stmt ParseRepeat() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kRepeat, t);
    if (!StartBlock(s, t)) return s;
    Block(Keyword::kRepeter, t.line, {Keyword::kJusqua}, s.body);
    if (AtKw(Keyword::kJusqua)) {
      s.endLine = T().line;
      Advance();
      s.condition = ParseExpr();
      EndStatement();
    } else {
      s.endLine = T().line;
      ErrorAt(T(), "JUSQUA attendu pour fermer le REPETER de la ligne " + std::to_string(s.line) +
                       Found());
    }
    return s;
  }

  Stmt ParseReturn() {
    const Token t = T();
    Stmt s = NewStmt(StmtKind::kReturn, t);
    Advance();
    if (!AtStatementEnd()) {
      s.hasValue = true;
      s.value = ParseExpr();
    }
    EndStatement();
    return s;
  }

  // ------------------------------------------------------------ modules

  void ParseParameters(Module& m) {
    for (;;) {
      bool byReference = false;
      if (AtKw(Keyword::kVar)) {
        byReference = true;
        Advance();
      } else if (AtWord("E") && Ahead(1).kind == TokenKind::kSymbol &&
                 Ahead(1).symbol == Symbol::kSlash && IsWord(Ahead(2), "S")) {
        byReference = true;
        Mark(Keyword::kEs);
        Advance();
        Advance();
        Mark(Keyword::kEs);
        Advance();
      } else if ((AtWord("E") || AtWord("S")) && Ahead(1).kind == TokenKind::kName) {
        // A mode only when a name follows: (e, s : ENTIER) names two parameters.
        byReference = AtWord("S");
        Mark(Keyword::kEs);
        Advance();
      }
      const size_t before = m.symbols.size();
      ParseVarLine(m.symbols, SymbolKind::kParameter, byReference);
      if (m.symbols.size() == before) {
        while (!AtSym(Symbol::kRParen) && !AtSeparator() && !AtEnd()) Advance();
        return;
      }
      if (AtSym(Symbol::kSemicolon) || AtSym(Symbol::kComma)) {
        Advance();
        continue;
      }
      return;
    }
  }

  // PROCEDURE Afficher(...): a module may take the name of AFFICHER or
  // SAISIR, the synonyms of ECRIRE and LIRE; its calls are then calls.
  bool AtModuleNamedLikeAWord() {
    if (T().kind != TokenKind::kKeyword) return false;
    const std::string w = FoldWord(T().text);
    return w == "AFFICHER" || w == "SAISIR";
  }
  bool AtWordModuleCall() {
    return T().kind == TokenKind::kKeyword && !wordModules.empty() && wordModules.count(FoldWord(T().text)) > 0;
  }

  void ParseModule() {
    const Token t = T();
    Module m;
    m.isFunction = t.keyword == Keyword::kFonction;
    m.line = m.endLine = t.line;
    m.column = t.column;
    const char* kind = m.isFunction ? "fonction" : "procédure";
    Advance();
    if (T().kind == TokenKind::kName || AtModuleNamedLikeAWord()) {
      m.name = ToUtf8(T().text);
      if (T().kind == TokenKind::kKeyword) wordModules.insert(FoldWord(T().text));
      MarkName();
      Advance();
    } else {
      ErrorAt(T(), std::string("nom de la ") + kind + " attendu" + Found());
    }
    if (AtSym(Symbol::kLParen)) {
      const Token open = T();
      Advance();
      if (!AtSym(Symbol::kRParen)) ParseParameters(m);
      if (AtSym(Symbol::kRParen)) {
        Advance();
      } else {
        ErrorAt(T(), "« ) » attendu pour fermer la liste des paramètres de la colonne " +
                         std::to_string(open.column) + Found());
      }
    }
    m.paramCount = static_cast<int>(m.symbols.size());
    if (AtSym(Symbol::kColon) || (m.isFunction && AtWord("EN"))) {
      if (!m.isFunction) ErrorAt(T(), "une procédure ne rend pas de valeur : pas de type après ses paramètres (une FONCTION en rend une)");
      // FONCTION EstPremier(n en Numérique) en Booléen: the EN form.
      const bool enForm = AtWord("EN");
      if (enForm) Mark(Keyword::kEn);
      Advance();
      m.resultSpec = ParseType(true, enForm);
    } else if (m.isFunction) {
      ErrorAt(T(), "« : » et le type du résultat attendus après les paramètres de la fonction " +
                       ShortName(m.name) + Found());
    }
    if (m.isFunction) {
      SymbolInfo r;
      r.kind = SymbolKind::kResult;
      r.name = m.name;
      r.line = t.line;
      r.column = t.column;
      r.spec = m.resultSpec;
      m.symbols.push_back(std::move(r));
    }
    EndLine("l'en-tête de la fonction ou procédure");
    ParseDeclarations(m.symbols);
    SkipSeparators();
    ParseMain(m.body, m.bodyLine, m.endLine, std::string("la ") + kind + " " + ShortName(m.name),
              true);
    c.program.modules.push_back(std::move(m));
  }

  // DEBUT body FIN of a module or of the algorithm.
  void ParseMain(std::vector<Stmt>& body, int& bodyLine, int& endLine, const std::string& owner,
                 bool inModule) {
    const Token t = T();
    bool sections = false;
    if (AtKw(Keyword::kDebut)) {
      bodyLine = t.line;
      Advance();
    } else if (!inModule && AtSection()) {
      // Lycée sheets: the instructions start with the first section, and
      // FIN, when it is written, closes everything.
      bodyLine = t.line;
      sections = true;
    } else {
      // FINPROCEDURE right away: a module without DEBUT and without a statement.
      std::string closing;
      if (AtKw(Keyword::kFin))
        for (char ch : FoldWord(t.text))
          if (ch != ' ' && ch != '\t') closing.push_back(ch);
      const bool empty = inModule && (closing == "FINFONCTION" || closing == "FINPROCEDURE");
      const bool statement =
          empty || t.kind == TokenKind::kName ||
          (t.kind == TokenKind::kKeyword && IsStatementWord(t.keyword));
      // A module written without DEBUT, its instructions after its
      // declarations, is whole when FINFONCTION or FINPROCEDURE closes it
      // (the style of some online courses); the message waits for its end.
      if (!statement || !inModule) ErrorAt(t, "DEBUT attendu pour commencer les instructions de " + owner + Found());
      if (!statement) return;
      if (inModule) missingDebut = t;
      bodyLine = t.line;
    }
    // A module whose FIN is missing ends where the next module or the
    // algorithm's DEBUT begins.
    std::vector<Keyword> closers = {Keyword::kFin, Keyword::kProcedure, Keyword::kFonction};
    if (inModule) closers.push_back(Keyword::kDebut);
    blocks.push_back({Keyword::kDebut, bodyLine, std::move(closers), false, false, {}});
    const int base = depth;
    depth = base + 1;
    ParseBody(body);
    depth = base;
    blocks.pop_back();
    if (sections && AtEnd()) {
      endLine = T().line;
      return;
    }
    if (AtKw(Keyword::kFin)) {
      endLine = T().line;
      // FINFONCTION, FINPROCEDURE, FIN ALGORITHME: the word must fit the owner.
      std::string w;
      for (char ch : FoldWord(T().text))
        if (ch != ' ' && ch != '\t') w.push_back(ch);
      const char* fits = inModule ? (owner.rfind("la fonction", 0) == 0 ? "FINFONCTION" : "FINPROCEDURE")
                                  : "FINALGORITHME";
      if (w != "FIN" && w != fits)
        ErrorAt(T(), "« " + ToUtf8(T().text) + " » ne ferme pas " + owner + " : écrivez FIN ou " +
                         fits);
      if (missingDebut && w != fits) ErrorAt(*missingDebut, "DEBUT attendu pour commencer les instructions de " + owner + Found(*missingDebut));
      missingDebut.reset();
      Advance();
      if (AtSym(Symbol::kDot)) Advance();  // FIN.
      EndLine("FIN");
    } else {
      endLine = T().line;
      if (missingDebut) ErrorAt(*missingDebut, "DEBUT attendu pour commencer les instructions de " + owner + Found(*missingDebut));
      missingDebut.reset();
      ErrorAt(T(), "FIN attendu pour fermer le DEBUT de la ligne " + std::to_string(bodyLine) +
                       Found());
    }
  }

  void ParseProgram() {
    Program& p = c.program;
    SkipSeparators();
    // Modules may stand before the ALGORITHME line too.
    while (!stopped && (AtKw(Keyword::kProcedure) || AtKw(Keyword::kFonction))) {
      ParseModule();
      SkipSeparators();
    }
    // A header of a word the language does not know (Algo Somme, Lexique) on
    // the first line, declarations or DEBUT after it: one message, and the
    // line read as the header it stands for.
    if (T().kind == TokenKind::kName && !AtWord("PROGRAMME") && Ahead(1).kind == TokenKind::kName &&
        IsNewlineToken(Ahead(2))) {
      size_t n = 3;
      while (IsNewlineToken(Ahead(n))) ++n;
      const Token& after = Ahead(n);
      if (after.kind == TokenKind::kKeyword &&
          (after.keyword == Keyword::kVar || after.keyword == Keyword::kConst || after.keyword == Keyword::kDebut ||
           after.keyword == Keyword::kProcedure || after.keyword == Keyword::kFonction)) {
        ErrorAt(T(), "« " + ToUtf8(T().text) + " » n'est pas un mot du langage : l'en-tête s'écrit ALGORITHME " +
                         ToUtf8(Ahead(1).text));
        p.line = T().line;
        Advance();
        p.name = ToUtf8(T().text);
        Advance();
      }
    }
    // PROGRAMME Nom; as Pascal handouts begin.
    const bool program = AtWord("PROGRAMME") && Ahead(1).kind == TokenKind::kName;
    if (AtKw(Keyword::kAlgorithme) || program) {
      p.line = T().line;
      if (program) Mark(Keyword::kAlgorithme);
      Advance();
      const Token& after = Ahead(1);
      const bool alone = IsNewlineToken(after) || after.kind == TokenKind::kEnd ||
                         (after.kind == TokenKind::kSymbol && after.symbol == Symbol::kSemicolon);
      if (AtSym(Symbol::kColon)) {
        // ALGORITHME : a title in words, as lycée sheets write it.
        Advance();
        if (T().kind == TokenKind::kString) {
          // Named by the title's first word, as the trace shows it.
          const std::u32string& title = T().value;
          size_t n = 0;
          while (n < title.size() && IsNameChar(title[n])) ++n;
          p.name = ToUtf8(title.substr(0, n));
        }
        while (!AtSeparator() && !AtEnd()) Advance();
      } else if (T().kind == TokenKind::kName || (T().kind == TokenKind::kKeyword && alone)) {
        // A name, or a word of the language alone on the line (ALGORITHME Tableau).
        p.name = ToUtf8(T().text);
        Advance();
      } else {
        ErrorAt(T(), "nom de l'algorithme attendu après ALGORITHME" + Found());
      }
      EndLine("le nom de l'algorithme");
    } else {
      // No header: the algorithm starts with its declarations or its DEBUT.
      p.line = T().line;
    }
    // The algorithm's declarations before its modules, after them (the
    // layout of many course notes: ALGORITHME, the modules, VAR, DEBUT), or
    // some of each.
    ParseDeclarations(p.globals);
    for (;;) {
      SkipSeparators();
      if (AtKw(Keyword::kProcedure) || AtKw(Keyword::kFonction)) {
        ParseModule();
      } else if (AtKw(Keyword::kConst) || AtKw(Keyword::kVar) || AtTypeSection() ||
                 (AtKw(Keyword::kTableau) && Ahead(1).kind == TokenKind::kName)) {
        ParseDeclarations(p.globals);
      } else {
        break;
      }
    }
    ParseMain(p.body, p.bodyLine, p.endLine, "l'algorithme", false);
    for (;;) {
      SkipSeparators();
      if (AtEnd() || stopped) break;
      if (AtKw(Keyword::kProcedure) || AtKw(Keyword::kFonction)) {
        // Modules after the algorithm's FIN are as good as before its DEBUT.
        ParseModule();
        continue;
      }
      ErrorAt(T(), "rien n'est attendu après le FIN de l'algorithme" + Found());
      while (!AtEnd()) Advance();
    }
    Finish();
  }

  // Whether the cap may have been counted short of the lexer's messages
  // still to come (after Finish, all are in).
  bool CapMayDiffer() const {
    return !lexTotal && earlier + lexDiags.size() + diags.size() >= kMaxDiagnostics;
  }

  // The diagnostics into c, in the order of a lexing done before the parse.
  void Conclude() {
    for (Diagnostic& d : lexDiags) c.diagnostics.push_back(std::move(d));
    for (Diagnostic& d : diags) c.diagnostics.push_back(std::move(d));
    if (stopped) c.diagnostics.push_back({0, 0, "trop d'erreurs : les suivantes ne sont pas signalées"});
  }
};

}  // namespace

void ParseSource(Compilation& c) {
  std::optional<size_t> lexTotal;
  for (;;) {
    c.tokens.clear();
    c.wordMarks.clear();
    c.program = Program{};
    Parser p(c, lexTotal);
    p.Setup();
    p.ParseProgram();
    if (p.CapMayDiffer()) {
      lexTotal = p.lexDiags.size();
      continue;
    }
    p.Conclude();
    return;
  }
}

}  // namespace lang
