// Arranging a parsed algorithm line by line, from the parser's nesting
// levels and the tokens' positions.
#include "course/indenter/arrange.h"

#include <deque>
#include <string_view>
#include <utility>

#include "console/cp437.h"
#include "course/lang/lexer.h"

namespace indenter {

namespace {

// What Arrange needs to know about one line from the tokens.
struct LineTokens {
  int firstColumn = 0;       // first token starting on the line, 0 if none
  int lastEnd = 0;           // one past the last token character on the line
  bool endsInComment = false;  // a comment runs on past the line's end
  bool insideComment = false;  // the line begins inside a comment
  std::vector<lang::Token> keywords;  // keywords lying on this line alone
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// The plain letter of an accented capital that CP437 lacks ("Ê" in CHAÎNE,
// "À" in JUSQU'À); the keyword stays valid without its accent.
char32_t Cp437Fallback(char32_t c) {
  if (console::UnicodeToCp437(c) >= 0) return c;
  static const struct {
    std::u32string_view letters;
    char32_t plain;
  } kPlain[] = {
      {U"ÀÁÂÃàáâã", U'A'}, {U"ÈÊËèêë", U'E'}, {U"ÌÍÎÏìíîï", U'I'},
      {U"ÒÓÔÕòóôõ", U'O'}, {U"ÙÚÛùúû", U'U'},
  };
  for (const auto& entry : kPlain)
    if (entry.letters.find(c) != std::u32string_view::npos)
      return c >= U'à' ? entry.plain - U'A' + U'a' : entry.plain;
  return c;
}

// The lines of the source with what their tokens say of them, lexed again a
// few lines at a time: a line is given once no token still to come lies on
// it, so that the tokens of a large source are never all held.
class LineScan {
 public:
  explicit LineScan(const lang::Compilation& c) : lexer_(c), lines_(c.source.lines.size()) {}

  // The next line's information, for lines 1, 2, ... in turn; valid until
  // the next call.
  const LineTokens& Next() {
    if (given_ > 0) {
      if (!pending_.empty()) pending_.pop_front();
      ++first_;
    }
    ++given_;
    // A token still to come starts on the line of the last one read or
    // after: the line is complete once a token of a later line is read.
    while (!done_ && reached_ <= given_) Read();
    if (pending_.empty()) pending_.emplace_back();
    return pending_.front();
  }

 private:
  void Read() {
    tokens_.clear();
    if (!lexer_.Next(tokens_)) {
      done_ = true;
      return;
    }
    for (lang::Token& t : tokens_) {
      if (t.line > reached_) reached_ = t.line;
      if (t.kind == lang::TokenKind::kEnd || t.kind == lang::TokenKind::kNewline) continue;
      LineTokens* first = At(t.line);
      if (!first) continue;
      if (first->firstColumn == 0) first->firstColumn = t.column;
      if (t.endLine > t.line) {
        first->endsInComment = true;
        first->lastEnd = 1 << 30;
        for (int l = t.line + 1; l <= t.endLine; ++l)
          if (LineTokens* inner = At(l)) {
            inner->insideComment = true;
            if (l < t.endLine) inner->endsInComment = true;
            else inner->lastEnd = t.endColumn;
          }
        continue;
      }
      if (t.endColumn > first->lastEnd) first->lastEnd = t.endColumn;
      if (t.kind == lang::TokenKind::kKeyword) first->keywords.push_back(std::move(t));
    }
  }

  // The information of a line not yet given, made as it comes.
  LineTokens* At(int line) {
    if (line < first_ || static_cast<size_t>(line) > lines_) return nullptr;
    const size_t i = static_cast<size_t>(line - first_);
    while (pending_.size() <= i) pending_.emplace_back();
    return &pending_[i];
  }

  lang::ParsedLines lexer_;
  const size_t lines_;
  std::vector<lang::Token> tokens_;
  std::deque<LineTokens> pending_;  // from line first_ on
  int first_ = 1;    // the line given last, or line 1
  int given_ = 0;    // the lines given so far
  int reached_ = 0;  // the last line a token read so far starts on
  bool done_ = false;
};

// The line with its keywords recased; with cp437, keyword letters that CP437
// lacks lose their accent.
std::u32string Recased(const std::u32string& text, const LineTokens& info, bool upper, bool cp437) {
  std::u32string out = text;
  for (const lang::Token& k : info.keywords) {
    const size_t start = static_cast<size_t>(k.column - 1);
    const size_t length = static_cast<size_t>(k.endColumn - k.column);
    // The spelling must be where the token says; anything else is left alone.
    if (start + length > out.size() || out.compare(start, length, k.text) != 0) continue;
    std::u32string word = lang::RecaseKeyword(k.text, upper);
    if (cp437)
      for (char32_t& ch : word) ch = Cp437Fallback(ch);
    // Recasing keeps the length: a character for a character.
    if (word.size() == length) out.replace(start, length, word);
  }
  return out;
}

// The new text of one line.
std::u32string ArrangeLine(const std::u32string& line, const LineTokens& info, int depth,
                           const Options& options, bool cp437) {
  const std::u32string text = Recased(line, info, options.upper, cp437);
  if (info.insideComment || depth < 0) {
    // A blank line stays blank; a line the parser left alone keeps its text.
    bool blank = !info.insideComment;
    for (char32_t ch : text) blank = blank && IsBlank(ch);
    return blank ? std::u32string() : text;
  }
  const size_t from = info.firstColumn > 0 ? static_cast<size_t>(info.firstColumn - 1) : 0;
  // Blanks after the last token go; those inside a comment that runs on stay.
  const size_t to = info.endsInComment ? text.size()
                                       : std::min(text.size(), static_cast<size_t>(info.lastEnd - 1));
  std::u32string out(static_cast<size_t>(depth) * static_cast<size_t>(options.retrait), U' ');
  if (from < to) out.append(text, from, to - from);
  return out;
}

}  // namespace

Arranged Arrange(const lang::Compilation& c, const Options& options) {
  Arranged result;
  LineScan scan(c);
  // Room for the lines as they were: the usual arranged file is close to it.
  size_t bytes = 3;
  for (const lang::SourceLine& line : c.source.lines) bytes += line.raw.size() + 2;
  result.fileBytes.reserve(bytes);
  result.listing.reserve(bytes);
  if (c.source.bom) result.fileBytes = "\xEF\xBB\xBF";
  std::u32string decoded;
  for (size_t i = 0; i < c.source.lines.size(); ++i) {
    const lang::SourceLine& line = c.source.lines[i];
    const LineTokens& info = scan.Next();
    // A line whose text the parse let go is decoded again, as the lexer does.
    const bool released = line.text.empty() && !line.raw.empty();
    if (released) decoded = lang::DecodeText(line.raw, line.encoding);
    const std::u32string& was = released ? decoded : line.text;
    const int depth = i < c.lineDepth.size() ? c.lineDepth[i] : -1;
    const bool cp437Line = line.encoding == lang::Encoding::kCp437;
    const std::u32string text = ArrangeLine(was, info, depth, options, cp437Line);
    // A line that comes out as it went in keeps its very bytes.
    if (text == was) result.fileBytes += line.raw;
    else result.fileBytes += lang::EncodeText(text, line.encoding);
    if (line.newline) result.fileBytes += line.crlf ? "\r\n" : "\n";
    result.listing += lang::EncodeText(cp437Line ? text : ArrangeLine(was, info, depth, options, true),
                                       lang::Encoding::kCp437);
    result.listing += "\r\n";
  }
  return result;
}

}  // namespace indenter
