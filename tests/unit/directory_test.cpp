// Masks, listings and path expansion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "console/directory.h"

using namespace console;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// Makes a directory current for one scope and puts the old one back.
struct InDirectory {
  // This initializer runs before the constructor body, so it holds the directory that was current
  // before the change.
  fs::path old = fs::current_path();
  explicit InDirectory(const std::string& dir) { fs::current_path(dir); }
  // Locals are destroyed in reverse order, so an InDirectory declared after its TempDir leaves the
  // folder before that folder is removed.
  ~InDirectory() { fs::current_path(old); }
};

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// listing looks for it.
void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

using Names = std::vector<std::string>;

}  // namespace

// A star may have to give up its first fit: in "aXXbYYb" against "a*b", stopping at the first b
// leaves "YYb" over, so the star must stretch to cover "XXbYY".
TEST(DirectoryMask, MatchMask) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"ESSAI.ALG", "*.alg", true},
      {"essai.alg", "*.ALG", true},
      {"Essai.Alg", "ESSAI.ALG", true},
      {"essai.alg2", "*.alg", false},
      {"essai.al", "*.alg", false},
      {"a.b.alg", "*.alg", true},
      {"x.alg", "?.alg", true},
      {"xy.alg", "?.alg", false},
      {".alg", "?.alg", false},
      {"abc", "a?c", true},
      {"abc", "ab", false},
      {"ab", "abc", false},
      {"", "*", true},
      {"", "?", false},
      {"", "", true},
      {"a", "", false},
      {"a*b", "a*b", true},
      {"aXXbYYb", "a*b", true},
      {"aXXbYYc", "a*b", false},
      {"t1_2.alg", "t*_*.a?g", true},
      // DOS habits: "*.*" is every file, "NAME.*" takes NAME without a point.
      {"Makefile", "*.*", true},
      {"ESSAI", "essai.*", true},
      {"ESSAI2", "essai.*", false},
      // Only ASCII letters fold: é (130) and É (144) are different bytes.
      {"\x82t\x82", "\x82*", true},
      {"\x82", "\x90", false},
      {"\x82", "?", true},
      // Would take forever with naive backtracking.
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
       "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*c", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchMask(c.name, c.mask), c.match) << '"' << c.name << "\" against \"" << c.mask << '"';
}

TEST(DirectoryList, RegularFilesOnlySortedByByteCodes) {
  TempDir dir;
  for (const char* name : {"b.alg", "A.ALG", "c.Alg", "_x.alg", "1.alg", "other.txt",
                           ".cache.alg", "\xC3\xA9t\xC3\xA9.alg", "\x82t\x82raw.alg"})
    Touch(dir / name);
  // The name fits "*.alg", so only its being a directory can keep it out of the list.
  fs::create_directory(dir / "sub.alg");
  // Relative link targets are resolved from the link's own folder. This one reaches the regular
  // file b.alg and is listed; the next two reach a directory and nothing at all, and are not.
  fs::create_symlink("b.alg", dir / "link.alg");
  fs::create_symlink("sub.alg", dir / "dirlink.alg");
  fs::create_symlink("missing", dir / "dangling.alg");

  // "_" (95) sorts after the capitals and before the small letters; "été" in
  // UTF-8 shows as CP437 130 and sorts with the raw CP437 name after ASCII.
  const Names expected = {"1.alg", "A.ALG", "_x.alg", "b.alg", "c.Alg", "link.alg",
                          "\x82t\x82.alg", "\x82t\x82raw.alg"};
  EXPECT_EQ(ListFiles(dir.path() + "/", "*.alg"), expected);
  // Neither the missing final slash nor the capitals of the mask may change the result.
  EXPECT_EQ(ListFiles(dir.path(), "*.ALG"), expected);
  // "?" takes exactly one character, so "_x.alg" and "link.alg" drop out, while "*" accepts
  // whatever extension follows.
  EXPECT_EQ(ListFiles(dir.path() + "/", "?.*"), (Names{"1.alg", "A.ALG", "b.alg", "c.Alg"}));
  EXPECT_EQ(ListFiles(dir.path() + "/", "*.txt"), (Names{"other.txt"}));
  EXPECT_EQ(ListFiles(dir.path() + "/", "*.pas"), Names{});
  EXPECT_EQ(ListFiles(dir / "nowhere/", "*.*"), Names{});
  EXPECT_EQ(ListFiles(dir / "b.alg/", "*.*"), Names{});  // a file is no directory
}

TEST(DirectoryList, NamesWithControlCharactersAreLeftOut) {
  // Each beside a plain name, which must stay listed whatever the other holds.
  const char* odd[] = {"fin\x1Atexte.alg", "deux\nlignes.alg", "retour\r.alg", "\x1B[2J.alg",
                       "tab\tule.alg", "\x01.alg", "suppr\x7F.alg"};
  for (const char* name : odd) {
    // A new folder for each name keeps one odd name from hiding the effect of another.
    TempDir dir;
    Touch(dir / name);
    Touch(dir / "ESSAI.ALG");
    EXPECT_EQ(ListFiles(dir.path(), "*.alg"), Names{"ESSAI.ALG"}) << testing::PrintToString(name);
    // "*" fits every name, so here the absence can't come from the mask.
    EXPECT_EQ(ListFiles(dir.path(), "*"), Names{"ESSAI.ALG"}) << testing::PrintToString(name);
  }
}

TEST(DirectoryList, EveryMatchIsListed) {
  TempDir dir;
  for (int i = 0; i < 250; ++i) {
    // Starting at 1000 gives every number four digits, so byte order is also numeric order and the
    // first and last names are known.
    const std::string number = std::to_string(1000 + i);
    Touch(dir / ("f" + number + ".alg"));
  }
  const Names names = ListFiles(dir.path() + "/", "*.alg");
  // This must stop the test on failure, since front() and back() are undefined on an empty vector.
  ASSERT_EQ(names.size(), 250u);
  EXPECT_EQ(names.front(), "f1000.alg");
  EXPECT_EQ(names.back(), "f1249.alg");
}

TEST(DirectoryList, CurrentDirectoryInShellForm) {
  TempDir dir;
  // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part of
  // the \xA9 escape.
  const std::string sub = dir / "Donn\xC3\xA9" "es";  // UTF-8 on disk
  fs::create_directory(sub);
  Touch(sub + "/Essai.alg");
  // The temporary folder may be reached through a symbolic link, while the current directory is
  // reported with links resolved.
  const std::string real = fs::canonical(dir.path()).string();

  InDirectory here(sub);
  EXPECT_EQ(CurrentDirectory(), real + "/Donn\x82" "es/");
  EXPECT_EQ(ListFiles("", "*.alg"), (Names{"Essai.alg"}));
  // The shell's form of the directory leads back to it.
  EXPECT_EQ(ListFiles(CurrentDirectory(), "*.ALG"), (Names{"Essai.alg"}));
  // From inside the folder, ".." climbs to its parent and the name leads back down, although it is
  // typed in capitals and with the CP437 byte for é.
  EXPECT_EQ(ListFiles(ExpandPath("../DONN\x82" "ES/"), "*.alg"), (Names{"Essai.alg"}));
}

TEST(DirectoryPath, ExpandPath) {
  TempDir dir;
  fs::create_directory(dir / "cwd");
  InDirectory here(dir / "cwd");
  // Read only after the change of directory, since the relative cases below are expected to expand
  // from it.
  const std::string base = CurrentDirectory();  // ".../cwd/"
  // Drops the four characters of "cwd/": "/tmp/t/cwd/" gives "/tmp/t/".
  const std::string parent = base.substr(0, base.size() - 4);
  ASSERT_EQ(base.substr(base.size() - 5), "/cwd/");

  // The absolute cases name folders the test never creates, so their results follow from the text
  // alone. A final "." or ".." stands for a directory and leaves a closing slash: "/a/b/.." gives
  // "/a/".
  const struct {
    const char* path;
    std::string expanded;
  } cases[] = {
      {"/a/b/../c", "/a/c"},
      {"/..", "/"},
      {"/../../x", "/x"},
      {"/", "/"},
      {"//a///b", "/a/b"},
      {"\\a\\b\\", "/a/b/"},
      {"/a/./b/.", "/a/b/"},
      {"/a/b/..", "/a/"},
      {"/a/b/../", "/a/"},
      {"/a:b/c d", "/a:b/c d"},
      {"", base},
      {".", base},
      {"./", base},
      {"x.alg", base + "x.alg"},
      {"sub\\*.alg", base + "sub/*.alg"},
      {"../y/", parent + "y/"},
      {"..\\", parent},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandPath(c.path), c.expanded) << '"' << c.path << '"';
}
