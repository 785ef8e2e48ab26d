// The lexer a line at a time, for the parser: it reads the tokens as it needs
// them, so that the tokens of a large source are never all held at once.
// Lex (front_end.h) gives them all.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "course/lang/front_end.h"

namespace lang {

// An integer literal outside the ENTIER range, with or without its sign (the
// range is symmetric, as the overflow of a calculation says).
inline constexpr const char* kIntegerRangeMessage =
    "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)";

struct Lexer;

class LineLexer {
 public:
  // The lexer's diagnostics go to diags; earlier diagnostics, counted against
  // kMaxDiagnostics as if they were in diags, leave it less room.
  LineLexer(const Source& source, std::vector<Diagnostic>& diags, size_t earlier = 0);
  ~LineLexer();
  LineLexer(const LineLexer&) = delete;
  LineLexer& operator=(const LineLexer&) = delete;

  // Appends to out the tokens of the next line and its line end (a block
  // comment that starts there takes the lines up to its end with it), or
  // after the last line the kEnd. False, appending nothing, once the kEnd is
  // out. The diagnostics of a line are in diags when its tokens are.
  bool Next(std::vector<Token>& out);
  // The lines before this one are lexed: the lexer reads them no more. A
  // line whose text is released (emptied while its raw bytes are not) is
  // decoded again from its bytes.
  size_t LinesDone() const;

 private:
  std::unique_ptr<Lexer> lexer_;
};

// The tokens of a parsed compilation lexed again a line at a time, as Parse
// left them in c.tokens (the contextual words it read as keywords marked so),
// for a reader that needs them all without c.keepTokens. Reports nothing:
// the diagnostics are those of the parse. c must outlive it, unchanged.
class ParsedLines {
 public:
  explicit ParsedLines(const Compilation& c);
  ParsedLines(const ParsedLines&) = delete;
  ParsedLines& operator=(const ParsedLines&) = delete;

  // As LineLexer::Next.
  bool Next(std::vector<Token>& out);

 private:
  const std::vector<WordMark>& marks_;
  size_t nextMark_ = 0;
  std::vector<Diagnostic> unused_;
  LineLexer lexer_;
};

}  // namespace lang
