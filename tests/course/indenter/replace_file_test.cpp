// The backup's name and the safe replacement of the algorithm file.
#include "course/indenter/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/course/program_runner.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using course_test::ReadAll;
using testing_support::TempDir;
using course_test::WriteAll;

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackupPath, ReplacesTheExtensionAndReusesAnotherCase) {
  TempDir f;
  fs::create_directories(f / "cours.v2");
  struct Case {
    std::string file, backup;
  } cases[] = {
      {f / "ESSAI.ALG", f / "ESSAI.BAK"},
      {f / "essai.alg", f / "essai.BAK"},
      {f / "ESSAI", f / "ESSAI.BAK"},
      {f / "cours.v2/ESSAI", f / "cours.v2/ESSAI.BAK"},
      {f / "X.TAR.ALG", f / "X.TAR.BAK"},
      {f / ".essai", f / ".essai.BAK"},
      {f / "ESSAI.BAK", f / "ESSAI.BAK.BAK"},
      {f / "essai.bak", f / "essai.bak.BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(indenter::BackupPath(c.file), c.backup);

  WriteAll(f / "somme.bak", "old");
  EXPECT_EQ(indenter::BackupPath(f / "SOMME.ALG"), f / "somme.bak");
  // Relative names stay relative.
  EXPECT_EQ(indenter::BackupPath("ESSAI.ALG"), "ESSAI.BAK");
}

TEST(ReplaceFile, NewTextInPlaceFormerTextInTheBackupNothingElseLeft) {
  TempDir f;
  WriteAll(f / "ESSAI.ALG", "former");
  WriteAll(f / "ESSAI.BAK", "older still");
  ASSERT_EQ(chmod((f / "ESSAI.ALG").c_str(), 0640), 0);
  const indenter::ReplaceResult r = indenter::ReplaceFile(f / "ESSAI.ALG", "former", "new text");
  ASSERT_TRUE(r.ok) << r.step;
  EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), "new text");
  EXPECT_EQ(ReadAll(f / "ESSAI.BAK"), "former");
  EXPECT_EQ(Names(f.path()), (std::vector<std::string>{"ESSAI.ALG", "ESSAI.BAK"}));
  struct stat st;
  ASSERT_EQ(stat((f / "ESSAI.ALG").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ReplaceFile, ABackupThatCannotBeWrittenLeavesTheFileAsItWas) {
  TempDir f;
  WriteAll(f / "ESSAI.ALG", "former");
  fs::create_directories(f / "ESSAI.BAK/inside");
  const indenter::ReplaceResult r = indenter::ReplaceFile(f / "ESSAI.ALG", "former", "new text");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.step.empty());
  EXPECT_NE(r.error, 0);
  EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), "former");
  EXPECT_EQ(Names(f.path()), (std::vector<std::string>{"ESSAI.ALG", "ESSAI.BAK"}));
}

}  // namespace
