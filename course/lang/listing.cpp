// The listing "Fcompil.Vtn": the source with its line numbers and, under each
// faulty line, its messages; then the number of errors.
#include "course/lang/listing.h"

#include <cstdio>

#include "console/cp437.h"
#include "console/textfile.h"

namespace lang {

namespace {

constexpr const char* kIndent = "      ";  // under the number and its two blanks

std::string Numbered(size_t line, std::string_view text) {
  char number[24];
  std::snprintf(number, sizeof number, "%04zu  ", line);
  return number + std::string(text);
}

std::string MessageLine(const Diagnostic& d) {
  return kIndent + console::ToCp437("*** " + FormatDiagnostic(d));
}

}  // namespace

std::string ErrorCountText(size_t errors) {
  if (errors == 0) return "Aucune erreur";
  if (errors == 1) return "1 erreur";
  return std::to_string(errors) + " erreurs";
}

namespace {

// Each line of the listing in turn to emit, one at a time: the listing of a
// large source is never all in memory.
template <typename Emit>
void EachListingLine(const Compilation& c, Emit&& emit) {
  const std::vector<SourceLine>& lines = c.source.lines;
  const std::vector<Diagnostic>& diags = c.diagnostics;  // sorted by line
  size_t next = 0;
  while (next < diags.size() && diags[next].line <= 0) emit(MessageLine(diags[next++]));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The line as the shell shows it: UTF-8 turned into CP437, CP437 as it is.
    emit(Numbered(i + 1, console::FileLineToCp437(lines[i].raw, lines[i].encoding == Encoding::kWindows1252)));
    while (next < diags.size() && static_cast<size_t>(diags[next].line) <= i + 1)
      emit(MessageLine(diags[next++]));
  }
  // Past the last line (an empty file): still shown.
  while (next < diags.size()) emit(MessageLine(diags[next++]));
  emit(console::ToCp437(ErrorCountText(ErrorCount(c))));
}

}  // namespace

std::vector<std::string> ListingLines(const Compilation& c) {
  std::vector<std::string> out;
  EachListingLine(c, [&](std::string line) { out.push_back(std::move(line)); });
  return out;
}

bool WriteListing(const Compilation& c, std::string_view path) {
  console::TextWriter w;
  if (!console::CreateText(w, path)) return false;
  EachListingLine(c, [&](const std::string& line) { console::WriteTextLine(w, line); });
  return console::CloseWriter(w);
}

}  // namespace lang
