// Helpers of the front end's tests: compiling a text, reading back its
// messages, finding statements.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "course/lang/front_end.h"

namespace lang_test {

// (line, message) of every diagnostic, in order.
inline std::vector<std::pair<int, std::string>> Messages(const lang::Compilation& c) {
  std::vector<std::pair<int, std::string>> out;
  for (const lang::Diagnostic& d : c.diagnostics) out.emplace_back(d.line, d.message);
  return out;
}

// All messages as one text, for failure output.
inline std::string AllMessages(const lang::Compilation& c) {
  std::string out;
  for (const lang::Diagnostic& d : c.diagnostics) out += lang::FormatDiagnostic(d) + "\n";
  return out;
}

// A program around some statements: VAR part given, body given.
inline std::string Program(const std::string& vars, const std::string& body) {
  return "ALGORITHME Essai\nVAR\n" + vars + "\nDEBUT\n" + body + "\nFIN\n";
}

}  // namespace lang_test
