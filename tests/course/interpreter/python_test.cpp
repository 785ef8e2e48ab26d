// The Python translation (mode P): a few goldens whose expected Python is
// kept, to keep it readable (their output is compared with M-T-P.Exe's by
// tests/course/translation/compare.py, for every program), and the rules of
// writing NOM.py: ours is replaced, any other file is left alone.
//
// INTERP_REGENERATE=1 writes the translations as the expected files instead;
// read them before committing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "course/interpreter/python_translation.h"
#include "course/lang/front_end.h"
#include "interp_test_util.h"

namespace fs = std::filesystem;
using interp_test::FileExists;
using interp_test::ReadFile;
using interp_test::WriteFile;

namespace {

// Where the algorithm begins, after the mark and the prelude.
constexpr std::string_view kAlgorithmPart = "# ---------------------------------------------------------------- l'algorithme";

// Drops the mark and the prelude, so that a change to either does not touch the goldens. Without
// the heading the whole text comes back, and the comparison then fails with everything in view.
std::string AlgorithmPart(const std::string& python) {
  const size_t at = python.find(kAlgorithmPart);
  return at == std::string::npos ? python : python.substr(at);
}

// The parameter is a program's name without extension; the source, the title in the mark and the
// golden file are all derived from it.
class PythonGolden : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(PythonGolden, AlgorithmPartIsTheExpectedOne) {
  const std::string name = GetParam();
  // a golden program, or a case of the translation tests
  std::string source = std::string(CORPUS_DIR) + "/" + name + ".alg";
  // The corpus comes first: a case of the same name among the translation tests is used only when
  // the corpus has none.
  if (!FileExists(source)) source = std::string(TRANSLATION_DIR) + "/cases/" + name + ".alg";
  const lang::Compilation c = lang::CompileFile(source);
  // Stops here on an error, since a translation of a faulty program would only bring confusing
  // differences further on.
  ASSERT_EQ(lang::ErrorCount(c), 0u);
  const std::string python = interp::TranslateToPython(c, name + ".ALG");
  // rfind with position 0 can match only at the very start, so this tests a prefix without
  // searching the rest of the text.
  EXPECT_EQ(python.rfind("# Traduit de " + name + ".ALG par M-T-P.Exe", 0), 0u) << "the mark opens the file";
  EXPECT_NE(python.find("def terminer():"), std::string::npos) << "the prelude is there";
  const std::string expected = std::string(TRANSLATION_DIR) + "/goldens/" + name + ".py";
  const char* regenerate = std::getenv("INTERP_REGENERATE");
  // Only the exact value 1 regenerates. The test then returns before comparing, so it passes
  // whatever the translation holds.
  if (regenerate && std::string(regenerate) == "1") {
    WriteFile(expected, AlgorithmPart(python));
    return;
  }
  // A name added to the list below without its golden fails here, with the path of the file that
  // is wanted.
  ASSERT_TRUE(FileExists(expected)) << expected;
  EXPECT_EQ(AlgorithmPart(python), ReadFile(expected));
}

INSTANTIATE_TEST_SUITE_P(Readable, PythonGolden,
                         ::testing::Values("somme", "boucles", "modules", "tableaux", "chaines", "enregistrements",
                                           "partage"));

TEST(PythonFile, OursIsReplacedAnyOtherFileIsLeftAlone) {
  const std::string dir = interp_test::ScratchDir("python_file");
  const std::string ours = "# Traduit de A.ALG par M-T-P.Exe : ancienne traduction\nprint(1)\n";
  const std::string students = "# mon programme\nprint(2)\n";
  // In existing, "dir" and "link" are keywords for the set-up below and not contents; any other
  // text that is not empty is written to the file as it stands.
  struct Case {
    const char* what;
    std::string existing;  // "" none; "dir" a folder; "link" a link to a file of ours
    interp::PythonWrite expected;
  } cases[] = {
      {"no file yet", "", interp::PythonWrite::kWritten},
      {"an earlier translation", ours, interp::PythonWrite::kWritten},
      {"the student's own file", students, interp::PythonWrite::kNotOurs},
      {"the mark not on the first line", "\n" + ours, interp::PythonWrite::kNotOurs},
      {"a folder", "dir", interp::PythonWrite::kNotOurs},
      {"a link to a translation", "link", interp::PythonWrite::kNotOurs},
  };
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case gets a path of its own, N0.py, N1.py and so on, so nothing left by one case can
    // decide the next.
    const std::string path = dir + "/N" + std::to_string(n++) + ".py";
    if (k.existing == "dir") {
      fs::create_directory(path);
    } else if (k.existing == "link") {
      WriteFile(dir + "/cible.py", ours);
      // The link's target is relative, so it is resolved from the folder of the link, where
      // cible.py has just been written.
      ASSERT_EQ(::symlink("cible.py", path.c_str()), 0);
    } else if (!k.existing.empty()) {
      WriteFile(path, k.existing);
    }
    const std::string text = "# Traduit de N.ALG par M-T-P.Exe : nouvelle\n";
    EXPECT_EQ(interp::WritePythonFile(path, text), k.expected);
    if (k.expected == interp::PythonWrite::kWritten) {
      // The new text must be the whole content: nothing of a longer earlier translation may remain
      // after it.
      EXPECT_EQ(ReadFile(path), text);
    } else if (k.existing == "link") {
      // Writing through the link would have changed this file, although it does begin with our
      // mark.
      EXPECT_EQ(ReadFile(dir + "/cible.py"), ours);
    } else if (k.existing == "dir") {
      EXPECT_TRUE(fs::is_directory(path));
    } else {
      EXPECT_EQ(ReadFile(path), k.existing);
    }
  }
  // Every name made above ends in .py, the folder and the link's target included, so any other
  // extension is a working file that was not removed.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().extension(), ".py") << "left behind: " << e.path();
}

TEST(PythonFile, PythonPathIsBesideTheAlgorithm) {
  EXPECT_EQ(interp::PythonPathFor("SOMME.ALG"), "SOMME.py");
  // Only the extension of the file is replaced; the dot in the folder's name stays. A name without
  // a dot, as below, simply gets .py added.
  EXPECT_EQ(interp::PythonPathFor("cours.v2/essai.alg"), "cours.v2/essai.py");
  EXPECT_EQ(interp::PythonPathFor("sans_point"), "sans_point.py");
}

TEST(PythonMode, CompileErrorGivesTheListingAndNoTranslation) {
  const std::string dir = interp_test::ScratchDir("python_mode_error");
  // x is never declared, so the compilation fails with status 1, and mode P must leave no Python
  // file, not even an empty one.
  WriteFile(dir + "/FAUX.ALG", "ALGORITHME Faux\nDEBUT\n   x <- 1\nFIN\n");
  const interp_test::ProgramRun run = interp_test::RunProgram(dir, {"FAUX.ALG", "P"}, "");
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(FileExists(dir + "/FAUX.py"));
  EXPECT_TRUE(FileExists(dir + "/Fcompil.Vtn"));
  EXPECT_NE(run.stdoutText.find("Pas de traduction en Python"), std::string::npos) << run.stdoutText;
}

TEST(PythonMode, StudentsFileIsKeptAndTheListingSaysSo) {
  const std::string dir = interp_test::ScratchDir("python_mode_theirs");
  WriteFile(dir + "/BON.ALG", "ALGORITHME Bon\nDEBUT\n   ECRIRE(1)\nFIN\n");
  WriteFile(dir + "/BON.py", "print('le mien')\n");
  const interp_test::ProgramRun run = interp_test::RunProgram(dir, {"BON.ALG", "P"}, "");
  // 4 means that the algorithm compiled but its translation was not written, which sets it apart
  // from the 1 of a compilation error.
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(ReadFile(dir + "/BON.py"), "print('le mien')\n");
  EXPECT_NE(ReadFile(dir + "/Fcompil.Vtn").find("BON.py existe et n'est pas une traduction de M-T-P.Exe :"),
            std::string::npos);
  const interp_test::ProgramRun again = interp_test::RunProgram(dir, {"BON.ALG", "p"}, "");
  EXPECT_EQ(again.status, 4) << "the mode letter in either case";
  // With the student's file gone the same command succeeds, which shows that its presence alone
  // caused the two refusals.
  fs::remove(dir + "/BON.py");
  const interp_test::ProgramRun fresh = interp_test::RunProgram(dir, {"BON.ALG", "P"}, "");
  EXPECT_EQ(fresh.status, 0) << fresh.stdoutText;
  EXPECT_EQ(ReadFile(dir + "/BON.py").rfind("# Traduit de BON.ALG par M-T-P.Exe", 0), 0u);
}
