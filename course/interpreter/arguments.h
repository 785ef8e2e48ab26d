// The command tail of M-T-P.Exe: FILE N|S|V OUI|NON LIMIT, or FILE P (the
// algorithm translated into NOM.py), taken by position (the file may start
// with "-"; a "--" before it is accepted and dropped), or FOLDER C CASES
// [REPORT] for the report of a class.
#pragma once

#include <cstdint>
#include <string>

namespace interp {

struct Arguments {
  std::string file;
  bool simulate = false;       // S; N runs
  bool translate = false;      // P: written in Python, not run
  bool everyIteration = true;  // OUI
  int64_t loopLimit = 3;       // iterations traced per loop run with NON
  bool verify = false;         // V: the algorithm checked against its cases
  // C: file is the folder of the submissions, cases the cases file, report
  // the report's name without its extension (empty: the default).
  bool classReport = false;
  std::string cases;
  std::string report;
};

constexpr int64_t kMaxLoopLimit = 1'000'000;

// False with a French message saying what is wrong; a missing mode is N, a
// missing trace option OUI, a missing limit 3.
bool ParseArguments(int argc, const char* const* argv, Arguments& out, std::string& error);
// The usage text, UTF-8, several lines.
std::string UsageText();

}  // namespace interp
