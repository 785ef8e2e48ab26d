// The front end's entry points: the whole compilation and the diagnostics.
#include "course/lang/front_end.h"

#include <algorithm>

namespace lang {

void Parse(Compilation& c) {
  c.tokens = Lex(c.source, c.diagnostics);
  c.lineDepth.assign(c.source.lines.size(), -1);
  c.parsed = true;
}

void Check(Compilation& c) { c.checked = true; }

Compilation Compile(Source source) {
  Compilation c;
  c.source = std::move(source);
  c.diagnostics = c.source.diagnostics;
  if (c.source.loaded) {
    Parse(c);
    Check(c);
  }
  std::stable_sort(c.diagnostics.begin(), c.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) {
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
  return c;
}

Compilation CompileFile(std::string_view path) { return Compile(LoadSource(path)); }
Compilation CompileText(std::string_view bytes) { return Compile(SourceFromBytes(bytes)); }

size_t ErrorCount(const Compilation& c) { return c.diagnostics.size(); }

std::string FormatDiagnostic(const Diagnostic& d) {
  if (d.line <= 0) return d.message;
  std::string out = "ligne " + std::to_string(d.line);
  if (d.column > 0) out += ", colonne " + std::to_string(d.column);
  return out + " : " + d.message;
}

const char* KeywordName(Keyword) { return ""; }
std::string TypeName(const Type&) { return ""; }
std::u32string RecaseKeyword(std::u32string_view spelling, bool) { return std::u32string(spelling); }

}  // namespace lang
