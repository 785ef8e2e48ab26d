// The language reference shipped with the programs (demo/Langage.txt): every
// example in it is compiled and run by the real M-T-P.Exe, so that the
// reference cannot say what the language no longer does.
#include <gtest/gtest.h>

#include <sstream>

#include "interp_test_util.h"

using interp_test::FileExists;
using interp_test::ReadFile;
using interp_test::WriteFile;

namespace {

// Cuts the reference into its marked examples, then plays each one through the real program in a
// directory of its own. Examples hands over the source text and the input lines, which the test
// writes to files before it calls RunProgram. The listing, the results and the simulation left in
// that directory are then read back to judge the example.
struct Example {
  int line = 0;          // of its "--- exemple" line in the reference
  std::string source;
  std::string input;     // the values after "données :", one a line
};

// Lines outside an example are skipped, and an opening line met inside one becomes source text.
// With « données : 4 ; 5 » the input is 4 then 5, one a line: values are split at the semicolons
// and lose their outer spaces.
std::vector<Example> Examples(const std::string& text) {
  std::vector<Example> out;
  std::istringstream in(text);
  Example current;
  bool inside = false;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (!inside && line.rfind("--- exemple", 0) == 0) {
      inside = true;
      current = Example{};
      current.line = n;
      const size_t data = line.find("données :");
      if (data != std::string::npos) {
        std::istringstream values(line.substr(data + std::string("données :").size()));
        for (std::string v; std::getline(values, v, ';');) {
          const size_t a = v.find_first_not_of(' '), b = v.find_last_not_of(' ');
          current.input += v.substr(a, b - a + 1) + "\n";
        }
      }
    } else if (inside && line == "--- fin") {
      inside = false;
      out.push_back(current);
    } else if (inside) {
      current.source += line + "\n";
    }
  }
  EXPECT_FALSE(inside) << "an example is not closed by « --- fin »";
  return out;
}

}  // namespace

TEST(Reference, EveryExampleCompilesAndRunsWithoutError) {
  const std::string text = ReadFile(std::string(DEMO_DIR) + "/Langage.txt");
  const std::vector<Example> examples = Examples(text);
  // Without this, a reference whose markers had changed would give no example and the loop would
  // pass having run nothing.
  ASSERT_FALSE(examples.empty());
  for (const Example& e : examples) {
    SCOPED_TRACE("Langage.txt, exemple de la ligne " + std::to_string(e.line));
    const std::string dir = interp_test::ScratchDir("reference" + std::to_string(e.line));
    WriteFile(dir + "/EXEMPLE.ALG", e.source);
    std::string input;
    if (!e.input.empty()) {
      input = dir + "/donnees.txt";
      WriteFile(input, e.input);
    }
    const interp_test::ProgramRun run = interp_test::RunProgram(dir, {"EXEMPLE.ALG", "S", "OUI", "3"}, input);
    // A failed ASSERT leaves the test, so the examples after this one are not run.
    ASSERT_EQ(run.status, 0) << run.stdoutText << run.stderrText;
    const std::vector<std::string> listing = interp_test::WorkLines(dir + "/Fcompil.Vtn");
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(listing.back(), "Aucune erreur") << ReadFile(dir + "/Fcompil.Vtn");
    const std::string results = ReadFile(dir + "/Resultats.Vtn");
    // The word is searched in all that was written, so an example may not print Erreur itself.
    EXPECT_EQ(results.find("Erreur"), std::string::npos) << results;
    EXPECT_FALSE(results.empty());
    EXPECT_TRUE(FileExists(dir + "/Simulation.Vtn"));
  }
}
