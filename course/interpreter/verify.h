// Vérifier: an algorithm run on every case of its cases file, each with the
// case's lines as its whole input and what it writes kept in memory, then
// compared with what the case expects. Nothing of it reaches a file but the
// verdict.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "course/interpreter/arguments.h"
#include "course/interpreter/bytecode.h"
#include "course/interpreter/cases.h"
#include "course/interpreter/run_errors.h"
#include "course/interpreter/session.h"

namespace interp {

// The verdict of M-T-P.Exe FICHIER V, in the current directory.
inline constexpr const char* kVerdictFile = "Verifier.Vtn";

struct CaseResult {
  enum Kind : uint8_t {
    kPassed,
    kDiffers,      // diff says where
    kFault,        // the run stopped: fault, message
    kTimedOut,     // past the time of a case (class report)
    kLost,         // the case's process ended without a verdict: message
  };
  Kind kind = kPassed;
  Difference diff;
  Fault fault = Fault::kNone;
  std::string message;  // UTF-8
};

// Runs the compiled program on the case: the case's data lines are all it
// can read, its written lines are compared with the expected ones. The run
// keeps the bounds of every run (steps, memory, written lines and bytes).
CaseResult CheckCase(const Program& program, const TestCase& c, uint64_t seed);

// The lines of a case's verdict in the verdict file (CP437): "Cas 2 (n = 0) :
// échoué", then what failed, indented.
std::vector<std::string> VerdictLines(size_t number, const TestCase& c, const CaseResult& r);
// The same in one line, for the class report (UTF-8): "cas 2 (n = 0) :
// ligne 2, attendu « ... », obtenu « ... »".
std::string FailureSummary(size_t number, const TestCase& c, const CaseResult& r);
// "4 cas sur 5 réussis" (UTF-8).
std::string PassedText(size_t passed, size_t total);

// An algorithm compiled for the cases: the program, or why there is none
// (UTF-8, one line: "la compilation a échoué : 2 erreurs (ligne 4 : ...)").
struct CheckedAlgorithm {
  bool compiled = false;
  bool interrupted = false;  // Ctrl-C during the compilation
  size_t errors = 0;
  std::string failure;
  Program program;
};
// listing: where to write the compilation listing ("Fcompil.Vtn"), or null.
CheckedAlgorithm CompileForCases(const std::string& path, const char* listing);

// M-T-P.Exe FICHIER V: the listing in "Fcompil.Vtn" as eXécuter writes it,
// the verdict in "Verifier.Vtn" and on the terminal. Exit status 0 when
// every case passed, 2 when one failed, 1 after compilation errors, 3 when
// the cases file is missing or malformed.
int RunVerification(const Arguments& args, const SessionConsole& con);

}  // namespace interp
