// M-T-P.Exe FOLDER C CASES [REPORT]: every submission of a folder (an .ALG
// each, or a folder each) checked against one cases file, and the report of
// the class in REPORT.txt (a table) and REPORT.csv (for a spreadsheet).
//
// A submission is only compiled and run by the machine, each case in a
// process of its own that is stopped after kCaseSeconds; nothing is written
// into the folder of the submissions. The report is refused where it would
// land in that folder or replace a file that is not a report of ours.
#pragma once

#include <string>
#include <vector>

#include "course/interpreter/arguments.h"
#include "course/interpreter/session.h"
#include "course/interpreter/verify.h"

namespace interp {

constexpr int kCaseSeconds = 10;

// The first lines by which a report of ours is known again.
inline constexpr const char* kReportTitle = "Rapport de vérification de M-T-P.Exe";
inline constexpr const char* kReportCsvHeader = "Copie;Cas réussis;Cas;Premier échec";

// One submission: the name the report gives it (relative to the folder), the
// algorithm file, or why there is none to check.
struct Submission {
  std::string shown;  // UTF-8
  std::string path;   // empty: problem says why
  std::string problem;
};

// The submissions of a folder, in the order of their names: each .ALG file
// in it, and for each folder in it the .ALG of the cases' name (SOMME.ALG
// for SOMME.TST, ignoring case), else its only .ALG.
std::vector<Submission> ListSubmissions(const std::string& folder, const std::string& casesName);

// The case run in a child process of this one, stopped after seconds.
CaseResult CheckCaseInChild(const Program& program, const TestCase& c, uint64_t seed, int seconds);

// A field of the CSV file, quoted, and kept from reading as a formula.
std::string CsvField(const std::string& utf8);

int RunClassReport(const Arguments& args, const SessionConsole& con);

}  // namespace interp
