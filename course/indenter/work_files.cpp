// Writing the work files and showing messages.
#include "course/indenter/work_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "console/plain_text.h"
#include "console/cp437.h"
#include "console/textfile.h"
#include "course/lang/listing.h"

namespace indenter {

namespace {

// Typed size_t like the argument of WriteErrorCount, since std::min takes both its operands in one
// type.
constexpr size_t kMaxCount = 255;

}  // namespace

// The number stands alone on its line: 3 errors give "3", 300 give "255". True means the file was
// both created and closed without failure.
bool WriteErrorCount(size_t errors) {
  console::TextWriter w;
  if (!console::CreateText(w, "Erreur.Vtn")) return false;
  console::WriteTextLine(w, std::to_string(std::min(errors, kMaxCount)));
  return console::CloseWriter(w);
}

bool WriteCp437Lines(const std::vector<std::string>& cp437Lines) {
  console::TextWriter w;
  if (!console::CreateText(w, "Fcompil.Vtn")) return false;
  for (const std::string& line : cp437Lines) console::WriteTextLine(w, line);
  return console::CloseWriter(w);
}

bool WriteListing(std::string_view listing) {
  console::TextWriter w;
  if (!console::CreateText(w, "Fcompil.Vtn")) return false;
  console::WriteTextRaw(w, listing);
  return console::CloseWriter(w);
}

// The fallback creates the same file name again, so the messages take the place of whatever the
// first attempt left. Each message is converted to CP437 here because WriteCp437Lines passes its
// lines on unchanged; the line with the error count comes last.
bool WriteFaultListing(const lang::Compilation& c) {
  if (lang::WriteListing(c, "Fcompil.Vtn")) return true;
  std::vector<std::string> lines;
  for (const lang::Diagnostic& d : c.diagnostics)
    lines.push_back(console::ToCp437(lang::FormatDiagnostic(d)));
  lines.push_back(console::ToCp437(lang::ErrorCountText(lang::ErrorCount(c))));
  return WriteCp437Lines(lines);
}

void ShowAndWait(const std::vector<std::string>& utf8Lines) {
  // Text still held in stdio's buffer goes out before the clearing, which works on the descriptor;
  // flushed later, it would appear among the messages.
  std::fflush(stdout);
  console::ClearPlainTerminal(STDOUT_FILENO);
  for (const std::string& message : utf8Lines) console::WritePlainMessage(stdout, message);
  console::WaitForEnterAtTerminal(stdout, "continuer");
  std::fflush(stdout);
}

}  // namespace indenter
