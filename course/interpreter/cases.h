// The cases file of an exercise: what the teacher types at the algorithm's
// LIRE and what it must write, case by case, in a plain French text beside
// the algorithm (SOMME.TST for SOMME.ALG):
//
//   # La somme des n premiers entiers
//   Cas : n = 5
//   Données : 5
//   Attendu : Donner n :
//   Attendu : La somme vaut 15
//
// Each "Données :" line is one line typed, each "Attendu :" line one line
// written; a keyword with nothing after its colon opens a block of lines,
// taken as they stand, up to a line "Fin". "Décimales : 2" before the first
// case holds for all, inside a case for that one: numbers are then equal to
// that many decimals. Blanks at line ends never count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace interp {

// No decimals given: numbers are text like the rest.
constexpr int kExactNumbers = -1;
constexpr int kMaxDecimals = 9;
// Bounds of a cases file, so that a file that is not one is refused early.
constexpr size_t kMaxCases = 1000;
constexpr size_t kMaxCaseLines = 10'000;  // data and expected lines of one case
constexpr size_t kMaxCaseLineChars = 1000;

// The lines are CP437, as the reader gives them.
struct TestCase {
  std::string name;   // as written after "Cas :", maybe empty
  int line = 0;       // of its "Cas :" line
  std::vector<std::string> data;
  std::vector<std::string> expected;
  int decimals = kExactNumbers;
};

struct CasesFile {
  std::vector<TestCase> cases;
};

// The cases file of an algorithm: its name with ".TST" in place of its
// extension (SOMME.ALG gives SOMME.TST, essai gives essai.TST), opened like
// every file, without regard to case.
std::string CasesFileFor(std::string_view algorithm);

// Reads the lines (CP437) of a cases file. False with a French message,
// UTF-8, naming the file as shown and the line at fault:
// "SOMME.TST, ligne 4 : ...".
bool ParseCases(const std::vector<std::string>& lines, std::string_view shownName, CasesFile& out,
                std::string& error);
// The same from the file, read as every text (UTF-8, Windows-1252, CP437).
bool ReadCasesFile(std::string_view name, CasesFile& out, std::string& error);

// The first line where what was written departs from what was expected.
struct Difference {
  bool differs = false;
  size_t line = 0;       // 1 for the first
  bool expectedLine = false;  // the case expects a line there
  bool obtainedLine = false;  // the algorithm wrote one
  std::string expected;  // CP437, blanks at the end dropped
  std::string obtained;
};

// Lines compared with their end blanks ignored; with decimals, every number
// of a line (as ECRIRE writes them: 12, -2.5, 1.5E-7) equals one within half
// a unit of that decimal.
bool LinesMatch(std::string_view expected, std::string_view obtained, int decimals);
Difference FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& obtained,
                           int decimals);

}  // namespace interp
