// The front end's entry points: the whole compilation and the diagnostics.
#include "course/lang/front_end.h"

#include <algorithm>

#include "course/lang/checker.h"
#include "course/lang/parser.h"
#include "course/lang/records.h"

namespace lang {

const volatile std::sig_atomic_t* g_stopFlag = nullptr;

namespace {

void SortDiagnostics(std::vector<Diagnostic>& d) {
  std::stable_sort(d.begin(), d.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
}

}  // namespace

void Parse(Compilation& c) {
  ParseSource(c);
  c.parsed = true;
  SortDiagnostics(c.diagnostics);
}

void Check(Compilation& c) {
  // Parses on demand, so a caller may go straight to Check; after Compile's own Parse this is
  // skipped.
  if (!c.parsed) Parse(c);
  LowerRecords(c);
  CheckProgram(c);
  c.checked = true;
  SortDiagnostics(c.diagnostics);
}

Compilation Compile(Source source, Holding holding) {
  Compilation c;
  c.keepTokens = c.keepText = holding == Holding::kAll;
  c.source = std::move(source);
  // Read from c.source, since the parameter has just been moved from; load messages thus count in
  // ErrorCount.
  c.diagnostics = c.source.diagnostics;
  // A failed load leaves parsed and checked false, with an empty program.
  if (c.source.loaded) {
    Parse(c);
    Check(c);
  }
  // Covers the failed load, which no earlier sort has reached.
  SortDiagnostics(c.diagnostics);
  return c;
}

Compilation CompileFile(std::string_view path, Holding holding) { return Compile(LoadSource(path), holding); }
Compilation CompileText(std::string_view bytes, Holding holding) {
  return Compile(SourceFromBytes(bytes), holding);
}

size_t ErrorCount(const Compilation& c) { return c.diagnostics.size(); }

std::string FormatDiagnostic(const Diagnostic& d) {
  // A line of 0 or less marks a message about the whole file, so any column is dropped too.
  if (d.line <= 0) return d.message;
  std::string out = "ligne " + std::to_string(d.line);
  if (d.column > 0) out += ", colonne " + std::to_string(d.column);
  return out + " : " + d.message;
}

}  // namespace lang
