// Fuzz target: the course language's front end (reading, lexing, parsing,
// checking and the listing) on any bytes. It must return, never crash, and
// keep its own promises about the tree it hands out, whether it keeps its
// tokens and texts or lets them go.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "course/lang/front_end.h"
#include "course/lang/lexer.h"
#include "course/lang/listing.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lang::Compilation c = lang::CompileText(bytes);
  if (c.source.loaded) {
    Require(c.lineDepth.size() == c.source.lines.size());
    Require(!c.tokens.empty() && c.tokens.back().kind == lang::TokenKind::kEnd);
    for (const lang::Diagnostic& d : c.diagnostics)
      Require(d.line >= 0 && static_cast<size_t>(d.line) <= c.source.lines.size() + 1);
    // A CP437 or ASCII line comes back byte for byte from its code points.
    for (const lang::SourceLine& line : c.source.lines)
      Require(lang::EncodeText(line.text, line.encoding) == line.raw);
  }
  const auto listing = lang::ListingLines(c);
  Require(listing.size() >= c.source.lines.size() + 1);

  // As M-T-P.Exe compiles: no tokens kept, each line's text let go once
  // lexed. The same messages, levels and listing.
  const lang::Compilation lean = lang::CompileText(bytes, lang::Holding::kLean);
  Require(lean.tokens.empty());
  Require(lean.lineDepth == c.lineDepth);
  Require(lean.diagnostics.size() == c.diagnostics.size());
  for (size_t i = 0; i < c.diagnostics.size(); ++i)
    Require(lean.diagnostics[i].line == c.diagnostics[i].line && lean.diagnostics[i].column == c.diagnostics[i].column &&
            lean.diagnostics[i].message == c.diagnostics[i].message);
  for (const lang::SourceLine& line : lean.source.lines) Require(line.text.empty());
  Require(lang::ListingLines(lean) == listing);
  Require(lean.program.body.size() == c.program.body.size() && lean.program.modules.size() == c.program.modules.size());

  // Lexed again from its bytes (as Indent.Exe arranges), the lean source
  // gives the tokens the other kept, contextual words marked alike.
  if (lean.source.loaded) {
    std::vector<lang::Token> again;
    lang::ParsedLines lines(lean);
    while (lines.Next(again)) {
    }
    Require(again.size() == c.tokens.size());
    for (size_t i = 0; i < again.size(); ++i) {
      const lang::Token& a = again[i];
      const lang::Token& b = c.tokens[i];
      Require(a.kind == b.kind && a.keyword == b.keyword && a.symbol == b.symbol && a.role == b.role &&
              a.line == b.line && a.column == b.column && a.endLine == b.endLine && a.endColumn == b.endColumn &&
              a.text == b.text && a.integer == b.integer && a.value == b.value);
    }
  }
  return 0;
}
