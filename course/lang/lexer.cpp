// The lexer: the decoded lines to tokens, comments and line ends included, so
// that the indenter can rebuild every line from them.
#include "course/lang/lexer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "course/lang/words.h"

namespace lang {

struct Lexer {
  const Source& src;
  std::vector<Diagnostic>& diags;
  size_t earlier = 0;               // diagnostics already counted against kMaxDiagnostics
  std::vector<Token>* out = nullptr;
  size_t line = 0;  // 0-based index into src.lines
  size_t pos = 0;   // index into the current line's text
  bool done = false;  // the kEnd is out

  Lexer(const Source& source, std::vector<Diagnostic>& diagnostics, size_t before)
      : src(source), diags(diagnostics), earlier(before) {}

  // The current line's text; a line whose text was released (empty beside
  // bytes) is decoded again from them.
  const std::u32string* text = nullptr;
  std::u32string decoded;
  size_t decodedLine = SIZE_MAX;
  const std::u32string& LineText(size_t i) {
    const SourceLine& l = src.lines[i];
    if (!l.text.empty() || l.raw.empty()) return l.text;
    if (decodedLine != i) {
      decoded = DecodeText(l.raw, l.encoding);
      decodedLine = i;
    }
    return decoded;
  }
  void EnterLine() { text = &LineText(line); }
  const std::u32string& Text() const { return *text; }
  char32_t At(size_t i) const { return i < Text().size() ? Text()[i] : 0; }
  bool Has(size_t i) const { return i < Text().size(); }

  int invalidLine = 0;  // the line whose stray characters are already reported

  void Error(int ln, int col, std::string message) {
    if (earlier + diags.size() >= kMaxDiagnostics) return;
    diags.push_back({ln, col, std::move(message)});
  }

  Token& Emit(TokenKind kind, size_t start, size_t end) {
    Token t;
    t.kind = kind;
    t.line = t.endLine = static_cast<int>(line) + 1;
    t.column = static_cast<int>(start) + 1;
    t.endColumn = static_cast<int>(end) + 1;
    t.text = Text().substr(start, end - start);
    out->push_back(std::move(t));
    return out->back();
  }

  size_t WordEnd(size_t i) const {
    while (Has(i) && IsNameChar(At(i))) ++i;
    return i;
  }
  size_t SkipBlanks(size_t i) const {
    while (Has(i) && (At(i) == ' ' || At(i) == '\t')) ++i;
    return i;
  }
  // The folded word starting at i (after blanks), and where it ends.
  std::string NextWord(size_t i, size_t& end) const {
    i = SkipBlanks(i);
    if (!Has(i) || !IsLetter(At(i))) {
      end = i;
      return {};
    }
    end = WordEnd(i);
    return FoldWord(std::u32string_view(Text()).substr(i, end - i));
  }

  static bool IsApostrophe(char32_t c) { return c == '\'' || c == 0x2019; }

  // The words that may follow the D' of TABLEAU[..] D'ENTIERS.
  static bool IsTypeWord(const std::string& w) {
    static const char* const kWords[] = {"ENTIER",  "ENTIERS",    "REEL",       "REELS",
                                         "BOOLEEN", "BOOLEENS",   "CARACTERE",  "CARACTERES",
                                         "CHAINE",  "CHAINES",    "LOGIQUE",    "LOGIQUES",
                                         "NUMERIQUE", "NUMERIQUES"};
    for (const char* k : kWords)
      if (w == k) return true;
    return false;
  }

  // Whether the text before start ends with "]" or the word TABLEAU(X).
  bool AfterArrayWords(size_t start) {
    size_t i = start;
    while (i > 0 && (Text()[i - 1] == ' ' || Text()[i - 1] == '\t')) --i;
    if (i == 0) return false;
    if (Text()[i - 1] == ']') return true;
    size_t b = i;
    while (b > 0 && IsNameChar(Text()[b - 1])) --b;
    const std::string w = FoldWord(std::u32string_view(Text()).substr(b, i - b));
    return w == "TABLEAU" || w == "TABLEAUX";
  }

  void Word() {
    const size_t start = pos;
    size_t end = WordEnd(pos);
    std::string folded = FoldWord(std::u32string_view(Text()).substr(start, end - start));
    // The forms written in two words (or with an apostrophe) become one
    // keyword token that spans them all.
    size_t next = 0;
    if (folded == "FIN") {
      const std::string w = NextWord(end, next);
      if (w == "SI" || w == "POUR" || w == "TANTQUE" || w == "SELON" || w == "FONCTION" ||
          w == "PROCEDURE" || w == "ALGORITHME") {
        folded += w;
        end = next;
      } else if (w == "TQ") {
        folded = "FINTANTQUE";
        end = next;
      } else if (w == "TANT") {
        size_t after = 0;
        if (NextWord(next, after) == "QUE") {
          folded = "FINTANTQUE";
          end = after;
        }
      }
    } else if (folded == "TANT") {
      if (NextWord(end, next) == "QUE") {
        folded = "TANTQUE";
        end = next;
      }
    } else if (folded == "SINON") {
      if (NextWord(end, next) == "SI") {
        folded = "SINONSI";
        end = next;
      }
    } else if (folded == "JUSQU") {
      const char32_t a = At(end + 1);
      if (IsApostrophe(At(end)) && (a == 'A' || a == 'a' || a == 0xC0 || a == 0xE0) &&
          !IsNameChar(At(end + 2))) {
        folded = "JUSQUA";
        end += 2;
      }
    } else if (folded == "D" && IsApostrophe(At(end)) && IsLetter(At(end + 1))) {
      // D'ENTIERS: the D' is a word of its own, the DE of an array type.
      // So is any D' after the bounds of an array or after TABLEAU, where a
      // type's name follows: TABLEAU[1..30] D'ETUDIANT.
      size_t after = 0;
      if (IsTypeWord(NextWord(end + 1, after)) || AfterArrayWords(start)) ++end;
    } else if (folded == "CHAINE") {
      // CHAINE DE CARACTERES is one type name.
      size_t after = 0;
      if (NextWord(end, next) == "DE") {
        const std::string w = NextWord(next, after);
        if (w == "CARACTERES" || w == "CARACTERE") end = after;
      }
    }
    if (folded == "JUSQUA") {
      // JUSQU'A CE QUE: the same keyword.
      size_t after = 0;
      if (NextWord(end, next) == "CE" && NextWord(next, after) == "QUE") end = after;
    }
    const Keyword k = LookupKeyword(folded);
    Token& t = Emit(k == Keyword::kNone ? TokenKind::kName : TokenKind::kKeyword, start, end);
    t.keyword = k;
    t.role = RoleOf(k);
    pos = end;
  }

  void Number() {
    const size_t start = pos;
    size_t i = pos;
    while (IsDigit(At(i))) ++i;
    bool real = false;
    if (At(i) == '.' && IsDigit(At(i + 1))) {
      real = true;
      ++i;
      while (IsDigit(At(i))) ++i;
    }
    Token& t = Emit(real ? TokenKind::kReal : TokenKind::kInteger, start, i);
    const int ln = t.line, col = t.column;
    if (real) {
      std::string ascii(t.text.begin(), t.text.end());
      t.real = std::strtod(ascii.c_str(), nullptr);
      if (!std::isfinite(t.real)) {
        t.real = 0;
        Error(ln, col, "ce nombre réel est trop grand");
      }
    } else {
      // 2^63 is kept as INT64_MIN, for the parser to refuse with or without
      // a minus sign before it (the ENTIER range is symmetric).
      uint64_t v = 0;
      bool over = false;
      for (char32_t c : t.text) {
        const uint64_t d = c - '0';
        if (v > (UINT64_C(1) << 63) / 10 || v * 10 + d > (UINT64_C(1) << 63)) {
          over = true;
          break;
        }
        v = v * 10 + d;
      }
      if (over) {
        Error(ln, col, kIntegerRangeMessage);
        v = 0;
      }
      t.integer = static_cast<int64_t>(v);
    }
    pos = i;
  }

  // The text between two quotes from pos, a doubled quote standing for one;
  // i ends past the closing quote, or at the end of the line without one.
  // A string opens with " or “ and closes with " or ” (a word processor's
  // quotes); a character or a text in apostrophes closes with its apostrophe.
  std::u32string Quoted(char32_t quote, size_t& i, bool& closed) {
    i = pos + 1;
    std::u32string value;
    closed = false;
    const bool typographic = quote == '"';
    while (Has(i)) {
      if (At(i) == quote && At(i + 1) == quote) {
        value.push_back(quote);
        i += 2;
        continue;
      }
      if (At(i) == quote || (typographic && At(i) == 0x201D)) {
        closed = true;
        ++i;
        break;
      }
      value.push_back(At(i++));
    }
    return value;
  }

  void String() {
    const size_t start = pos;
    size_t i;
    bool closed;
    std::u32string value = Quoted('"', i, closed);
    Token& t = Emit(TokenKind::kString, start, i);
    t.value = std::move(value);
    if (!closed)
      Error(t.line, t.column, "chaîne non fermée : le guillemet « \" » de fin manque sur la ligne");
    pos = i;
  }

  void Character() {
    const size_t start = pos;
    size_t i;
    bool closed;
    std::u32string value = Quoted('\'', i, closed);
    const int ln = static_cast<int>(line) + 1, col = static_cast<int>(start) + 1;
    if (closed && value.size() != 1) {
      // 'Limite : ' is a CHAINE: several characters cannot be one CARACTERE;
      // '' is the empty CHAINE, as Pascal writes it.
      Token& t = Emit(TokenKind::kString, start, i);
      t.value = std::move(value);
    } else {
      Token& t = Emit(TokenKind::kCharacter, start, i);
      t.integer = value.empty() ? 0 : static_cast<int64_t>(value[0]);
      if (!closed) Error(ln, col, "caractère non fermé : l'apostrophe « ' » de fin manque");
    }
    pos = i;
  }

  // { ... } or /* ... */, over as many lines as it takes.
  void BlockComment(std::u32string_view close) {
    Token t;
    t.kind = TokenKind::kComment;
    t.line = static_cast<int>(line) + 1;
    t.column = static_cast<int>(pos) + 1;
    size_t i = pos + (close.size() == 1 ? 1 : 2);
    t.text = Text().substr(pos, i - pos);
    for (;;) {
      const size_t found = Text().find(close, i);
      if (found != std::u32string::npos) {
        const size_t end = found + close.size();
        t.text += Text().substr(i, end - i);
        t.endLine = static_cast<int>(line) + 1;
        t.endColumn = static_cast<int>(end) + 1;
        pos = end;
        out->push_back(std::move(t));
        return;
      }
      t.text += Text().substr(i);
      if (line + 1 >= src.lines.size()) {
        t.endLine = static_cast<int>(line) + 1;
        t.endColumn = static_cast<int>(Text().size()) + 1;
        pos = Text().size();
        Error(t.line, t.column,
              "commentaire non fermé : le « " + ToUtf8(close) + " » qui le termine manque");
        out->push_back(std::move(t));
        return;
      }
      // The line ends inside a comment belong to it: no kNewline for them.
      t.text.push_back('\n');
      ++line;
      EnterLine();
      i = 0;
    }
  }

  void Symbols() {
    const size_t start = pos;
    const char32_t c = At(pos);
    const char32_t n = At(pos + 1);
    Symbol s = Symbol::kNone;
    size_t len = 1;
    switch (c) {
      case '(': s = Symbol::kLParen; break;
      case ')': s = Symbol::kRParen; break;
      case '[': s = Symbol::kLBracket; break;
      case ']': s = Symbol::kRBracket; break;
      case ',': s = Symbol::kComma; break;
      case ';': s = Symbol::kSemicolon; break;
      case '+': s = Symbol::kPlus; break;
      case '-': s = Symbol::kMinus; break;
      case '*':
        if (n == '*') {
          s = Symbol::kPower;
          len = 2;
        } else {
          s = Symbol::kStar;
        }
        break;
      case '^': s = Symbol::kPower; break;
      case '&': s = Symbol::kAmp; break;
      case '%': s = Symbol::kPercent; break;
      case '/': s = Symbol::kSlash; break;
      case '=':
        s = Symbol::kEq;
        if (n == '=') {
          // Read as the comparison it means, with the one message.
          len = 2;
          Error(static_cast<int>(line) + 1, static_cast<int>(start) + 1,
                "« == » n'existe pas : l'égalité s'écrit « = » (a = b)");
        }
        break;
      case '!':
        if (n == '=') {
          s = Symbol::kNe;
          len = 2;
          Error(static_cast<int>(line) + 1, static_cast<int>(start) + 1,
                "« != » n'existe pas : « différent de » s'écrit « <> » (a <> b)");
        }
        break;
      case 0x2190: s = Symbol::kAssign; break;  // ←
      case 0x2260: s = Symbol::kNe; break;      // ≠
      case 0x2264: s = Symbol::kLe; break;      // ≤
      case 0x2265: s = Symbol::kGe; break;      // ≥
      case ':':
        if (n == '=') {
          s = Symbol::kAssign;
          len = 2;
        } else {
          s = Symbol::kColon;
        }
        break;
      case '.':
        if (n == '.') {
          s = Symbol::kDotDot;
          len = 2;
        } else {
          s = Symbol::kDot;
        }
        break;
      case '<':
        len = 2;
        if (n == '-') s = Symbol::kAssign;
        else if (n == '>') s = Symbol::kNe;
        else if (n == '=') s = Symbol::kLe;
        else {
          s = Symbol::kLt;
          len = 1;
        }
        break;
      case '>':
        if (n == '=') {
          s = Symbol::kGe;
          len = 2;
        } else {
          s = Symbol::kGt;
        }
        break;
      default:
        break;
    }
    if (s != Symbol::kNone) {
      Emit(TokenKind::kSymbol, start, start + len).symbol = s;
      pos = start + len;
      return;
    }
    Invalid();
  }

  // A run of characters the language has no use for: one token, one message.
  void Invalid() {
    const size_t start = pos;
    size_t i = pos;
    auto usable = [&](char32_t ch) {
      return IsBlank(ch) || IsNameChar(ch) || ch == '"' || ch == '\'' || ch == '{' ||
             std::u32string_view(U"()[],;:+-*/=<>.←≠≤≥^&%“").find(ch) != std::u32string_view::npos;
    };
    while (Has(i) && !usable(At(i)) && i - start < 40) ++i;
    if (i == start) ++i;  // a lone '.' or '}'
    Token& t = Emit(TokenKind::kInvalid, start, i);
    const char32_t first = t.text[0];
    std::string message;
    if (first == '}') {
      message = "« } » sans « { » qui ouvre le commentaire";
    } else if (first < 0x20 || first == 0x7F) {
      message = "caractère de contrôle (code " + std::to_string(static_cast<unsigned>(first)) +
                ") inattendu";
    } else if (first == 0xD7 || first == 0x2219 || first == 0x22C5) {
      message = "la multiplication s'écrit « * » : a * b, pas « " + ToUtf8(t.text.substr(0, 1)) + " »";
    } else if (first == 0xF7) {
      message = "la division s'écrit « / » (ou DIV entre deux ENTIER), pas « ÷ »";
    } else if (t.text.size() == 1) {
      message = "caractère « " + ToUtf8(t.text) + " » inattendu";
    } else {
      message = "caractères « " + ToUtf8(t.text) + " » inattendus";
    }
    // One message a line: a line of garbage is one mistake.
    if (t.line != invalidLine) Error(t.line, t.column, std::move(message));
    invalidLine = t.line;
    pos = i;
  }

  void LineEnd() {
    const SourceLine& l = src.lines[line];
    if (!l.newline) return;
    Token t;
    t.kind = TokenKind::kNewline;
    t.line = t.endLine = static_cast<int>(line) + 1;
    t.column = t.endColumn = static_cast<int>(Text().size()) + 1;
    out->push_back(std::move(t));
  }

  // The tokens of the next line and its line end (a block comment that
  // starts there takes its lines with it); past the last line, the kEnd.
  // False once the kEnd is out.
  bool Next() {
    if (done) return false;
    if (line < src.lines.size()) {
      EnterLine();
      pos = 0;
      // ALGORITHME : calcul d'une moyenne: the title's apostrophes are its
      // words', not characters.
      size_t first = 0;
      while (Has(first) && IsBlank(At(first))) ++first;
      const bool header = (At(first) | 0x20) == 'a' && FoldWord(std::u32string_view(Text()).substr(
                                                            first, WordEnd(first) - first)) == "ALGORITHME";
      // After "ALGORITHME :" the title is a text of its own, up to a
      // comment: its words are no keywords, its "?" and "-t-il" no symbols.
      size_t title = Text().size() + 1;
      if (header) {
        size_t i = WordEnd(first);
        while (Has(i) && IsBlank(At(i))) ++i;
        if (At(i) == ':') {
          ++i;
          while (Has(i) && IsBlank(At(i))) ++i;
          title = i;
        }
      }
      while (Has(pos)) {
        PollStop();
        const char32_t c = At(pos);
        if (pos == title) {
          size_t end = pos;
          while (Has(end) && At(end) != '{' && !(At(end) == '/' && (At(end + 1) == '/' || At(end + 1) == '*')) &&
                 !(At(end) == '(' && At(end + 1) == '*'))
            ++end;
          while (end > pos && IsBlank(At(end - 1))) --end;
          Token& t = Emit(TokenKind::kString, pos, end);
          t.value = Text().substr(pos, end - pos);
          pos = end;
        } else if (IsBlank(c)) {
          ++pos;
        } else if (IsLetter(c)) {
          Word();
        } else if (IsDigit(c)) {
          Number();
        } else if (c == '"' || c == 0x201C) {
          String();
        } else if (c == '\'') {
          Character();
        } else if (c == '{') {
          BlockComment(U"}");
        } else if (c == '/' && At(pos + 1) == '*') {
          BlockComment(U"*/");
        } else if (c == '(' && At(pos + 1) == '*') {
          // Pascal's comment: "(" then "*" starts no expression.
          BlockComment(U"*)");
        } else if (c == '/' && At(pos + 1) == '/') {
          Emit(TokenKind::kComment, pos, Text().size());
          pos = Text().size();
        } else if (c == '#') {
          // A comment of another language: one message, and the rest of the
          // line is read as the comment it was meant to be.
          Error(static_cast<int>(line) + 1, static_cast<int>(pos) + 1,
                "« # » n'ouvre pas un commentaire : écrivez // jusqu'à la fin de la ligne, ou { ... }");
          Emit(TokenKind::kComment, pos, Text().size());
          pos = Text().size();
        } else {
          Symbols();
        }
      }
      LineEnd();
      ++line;
      return true;
    }
    Token end;
    end.kind = TokenKind::kEnd;
    const int last = static_cast<int>(src.lines.size());
    end.line = end.endLine = last == 0 ? 1 : last;
    end.column = end.endColumn = last == 0 ? 1 : static_cast<int>(LineText(src.lines.size() - 1).size()) + 1;
    out->push_back(std::move(end));
    done = true;
    return true;
  }
};

LineLexer::LineLexer(const Source& source, std::vector<Diagnostic>& diags, size_t earlier)
    : lexer_(std::make_unique<Lexer>(source, diags, earlier)) {}

LineLexer::~LineLexer() = default;

bool LineLexer::Next(std::vector<Token>& out) {
  lexer_->out = &out;
  return lexer_->Next();
}

size_t LineLexer::LinesDone() const { return lexer_->line; }

ParsedLines::ParsedLines(const Compilation& c)
    : marks_(c.wordMarks), lexer_(c.source, unused_, kMaxDiagnostics) {}  // no room: reports nothing

bool ParsedLines::Next(std::vector<Token>& out) {
  const size_t from = out.size();
  if (!lexer_.Next(out)) return false;
  auto before = [](const WordMark& m, const Token& t) {
    return m.line != t.line ? m.line < t.line : m.column < t.column;
  };
  for (size_t i = from; i < out.size() && nextMark_ < marks_.size(); ++i) {
    Token& t = out[i];
    while (nextMark_ < marks_.size() && before(marks_[nextMark_], t)) ++nextMark_;
    for (; nextMark_ < marks_.size() && marks_[nextMark_].line == t.line &&
           marks_[nextMark_].column == t.column;
         ++nextMark_) {
      // A mark without keyword: a word of the language read as a name.
      t.kind = marks_[nextMark_].keyword == Keyword::kNone ? TokenKind::kName : TokenKind::kKeyword;
      t.keyword = marks_[nextMark_].keyword;
      if (t.kind == TokenKind::kName) t.role = BlockRole::kNone;
    }
  }
  return true;
}

std::vector<Token> Lex(const Source& source, std::vector<Diagnostic>& diags) {
  std::vector<Token> out;
  LineLexer lexer(source, diags);
  while (lexer.Next(out)) {
  }
  out.shrink_to_fit();
  return out;
}

}  // namespace lang
