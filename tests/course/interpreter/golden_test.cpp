// The corpus: each NAME.alg is run by the real M-T-P.Exe in a scratch folder,
// with NAME.in as its standard input, its cases NAME.tst beside it, and the
// arguments of NAME.args (else "S OUI 3"), and the work files it leaves must
// equal NAME.Fcompil.Vtn, NAME.Donnees.Vtn, NAME.Resultats.Vtn,
// NAME.Simulation.Vtn, NAME.Valeurs.Vtn and NAME.Verifier.Vtn byte for byte
// (a missing expected file: the program must not leave that file).
//
// INTERP_REGENERATE=1 writes what the program left as the expected files
// instead (tests/course/interpreter/regenerate_corpus.sh); read them before
// committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "interp_test_util.h"

namespace fs = std::filesystem;
using interp_test::FileExists;
using interp_test::ReadFile;
using interp_test::WriteFile;

namespace {

std::vector<std::string> CorpusNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(CORPUS_DIR))
    if (e.path().extension() == ".alg") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

const char* const kWorkFiles[] = {"Fcompil.Vtn",    "Donnees.Vtn", "Resultats.Vtn",
                                  "Simulation.Vtn", "Valeurs.Vtn", "Verifier.Vtn"};

class Corpus : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Corpus, WorkFilesAreExactlyTheExpectedOnes) {
  const std::string name = GetParam();
  const std::string base = std::string(CORPUS_DIR) + "/" + name;
  const std::string dir = interp_test::ScratchDir(name);
  const std::string file = name + ".alg";
  fs::copy_file(base + ".alg", dir + "/" + file);
  // Found as NAME.TST would be: without regard to case.
  if (FileExists(base + ".tst")) fs::copy_file(base + ".tst", dir + "/" + name + ".tst");
  std::vector<std::string> args{file};
  const std::vector<std::string> extra =
      FileExists(base + ".args") ? Words(ReadFile(base + ".args")) : std::vector<std::string>{"S", "OUI", "3"};
  args.insert(args.end(), extra.begin(), extra.end());
  const interp_test::ProgramRun run = interp_test::RunProgram(dir, args, FileExists(base + ".in") ? base + ".in" : "");
  ASSERT_GE(run.status, 0) << "M-T-P.Exe did not exit normally";

  const bool regenerate = std::getenv("INTERP_REGENERATE") && std::string(std::getenv("INTERP_REGENERATE")) == "1";
  for (const char* work : kWorkFiles) {
    const std::string produced = dir + "/" + work;
    const std::string expected = base + "." + work;
    if (regenerate) {
      if (FileExists(produced))
        WriteFile(expected, ReadFile(produced));
      else if (FileExists(expected))
        fs::remove(expected);
      continue;
    }
    if (!FileExists(expected)) {
      EXPECT_FALSE(FileExists(produced)) << name << ": " << work << " should not be written";
      continue;
    }
    ASSERT_TRUE(FileExists(produced)) << name << ": " << work << " missing";
    EXPECT_EQ(ReadFile(produced), ReadFile(expected)) << name << ": " << work << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, Corpus, ::testing::ValuesIn(CorpusNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
