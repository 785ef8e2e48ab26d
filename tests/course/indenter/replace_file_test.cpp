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

// A link is followed: the target is arranged in its own folder, with its
// backup beside it, and the link stays a link. A file with several names
// keeps its inode, so that every name sees the new text.
TEST(ReplaceFile, LinksKeepPointingAtTheArrangedFile) {
  TempDir f;
  fs::create_directories(f / "ailleurs");
  WriteAll(f / "ailleurs/VRAI.ALG", "former");
  fs::create_symlink(f / "ailleurs/VRAI.ALG", f / "LIEN.ALG");
  indenter::ReplaceResult r = indenter::ReplaceFile(f / "LIEN.ALG", "former", "new text");
  ASSERT_TRUE(r.ok) << r.step;
  EXPECT_TRUE(fs::is_symlink(f / "LIEN.ALG"));
  EXPECT_EQ(ReadAll(f / "ailleurs/VRAI.ALG"), "new text");
  EXPECT_EQ(ReadAll(f / "ailleurs/VRAI.BAK"), "former");
  EXPECT_EQ(Names(f.path()), (std::vector<std::string>{"LIEN.ALG", "ailleurs"}));

  WriteAll(f / "UN.ALG", "former");
  fs::create_hard_link(f / "UN.ALG", f / "DEUX.ALG");
  struct stat before, after;
  ASSERT_EQ(stat((f / "UN.ALG").c_str(), &before), 0);
  r = indenter::ReplaceFile(f / "UN.ALG", "former", "new text");
  ASSERT_TRUE(r.ok) << r.step;
  ASSERT_EQ(stat((f / "UN.ALG").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadAll(f / "DEUX.ALG"), "new text");
  EXPECT_EQ(ReadAll(f / "UN.BAK"), "former");
}

// The temporary files have short names of their own: a file whose name is
// near the system's limit is arranged too, and nothing is left beside it.
TEST(ReplaceFile, ALongNameIsArrangedAndNothingIsLeft) {
  TempDir f;
  const std::string name = std::string(250, 'n') + ".ALG";  // 254 bytes
  WriteAll(f / name, "former");
  const indenter::ReplaceResult r = indenter::ReplaceFile(f / name, "former", "new text");
  ASSERT_TRUE(r.ok) << r.step;
  EXPECT_EQ(ReadAll(f / name), "new text");
  EXPECT_EQ(Names(f.path()), (std::vector<std::string>{name, std::string(250, 'n') + ".BAK"}));
}

}  // namespace
