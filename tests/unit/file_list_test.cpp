// The list of algorithm files written into "Fichiers.Vtn".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/script.h"
#include "dialogs/file_list.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "windows/window_table.h"

using dialogs::BuildFileList;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

class FileList : public ::testing::Test {
 protected:
  void SetUp() override {
    cwd_ = std::filesystem::current_path().string() + "/";
    for (const char* name : {"essai.alg", "ESSAI2.ALG", "_x.alg", "9.ALG", "notes.txt",
                             ".cache.alg"})
      WriteFile(name, "");
    std::filesystem::create_directory("dossier.alg");
    std::filesystem::create_directory("COURS");
    WriteFile("COURS/Tri.alg", "");
  }
  testing_support::ScratchDir dir_;
  std::string cwd_;
};

}  // namespace

TEST_F(FileList, MasksAndWhatTheyList) {
  struct Case {
    const char* mask;
    const char* list;
    const char* directory;  // after the current directory
    bool notFound;
  } cases[] = {
      // Sorted by codes: digits, capitals, "_", small letters; no directory,
      // no hidden file.
      {"*.alg", "9.ALG\r\nESSAI2.ALG\r\n_x.alg\r\nessai.alg\r\n", "", false},
      // The list of the case before is an ordinary file too.
      {"*.*", "9.ALG\r\nESSAI2.ALG\r\nFichiers.Vtn\r\n_x.alg\r\nessai.alg\r\nnotes.txt\r\n", "",
       false},
      {"essai?.alg", "ESSAI2.ALG\r\n", "", false},
      // No point: a directory, whose .alg files are listed.
      {"COURS", "Tri.alg\r\n", "COURS/", false},
      // A directory is found whatever the case it is typed in, and named as
      // the file system spells it.
      {"cours\\", "Tri.alg\r\n", "COURS/", false},
      {"COURS/../*.txt", "notes.txt\r\n", "", false},
      {"*.pas", "", "", true},
      {"absent/*.alg", "", "absent/", true},
  };
  for (const Case& c : cases) {
    bool notFound = !c.notFound;
    std::string directory = "unchanged";
    EXPECT_TRUE(BuildFileList(c.mask, notFound, directory)) << c.mask;
    EXPECT_EQ(ReadFile("Fichiers.Vtn"), c.list) << c.mask;
    EXPECT_EQ(notFound, c.notFound) << c.mask;
    EXPECT_EQ(directory, cwd_ + c.directory) << c.mask;
  }
}

TEST_F(FileList, EmptyMaskSearchesTheRootDirectory) {
  // An empty mask becomes "/", the root, as it became the root of the drive.
  bool notFound = false;
  std::string directory;
  BuildFileList("", notFound, directory);
  EXPECT_EQ(directory, "/");
}

TEST_F(FileList, UnwritableListIsReported) {
  std::filesystem::create_directory("Fichiers.Vtn");
  bool notFound = true;
  std::string directory;
  EXPECT_FALSE(BuildFileList("*.alg", notFound, directory));
  EXPECT_FALSE(notFound);
}

TEST_F(FileList, NamesWithControlCharactersLeaveTheOthersListed) {
  // A byte 26 would end the list file for the reader, a line end would make
  // two bogus entries: such names are left out and window 5 shows the rest.
  WriteFile("vide\x1A.alg", "");
  WriteFile("deux\nmots.alg", "");
  console::StartScripted();
  windows::ResetWindowTable();
  console::PushKey(' ');
  shell::StartUp();
  const windows::WindowRecord& list = windows::WindowTable[5];
  ASSERT_EQ(list.lineCount, 4);
  const char* expected[] = {"9.ALG", "ESSAI2.ALG", "_x.alg", "essai.alg"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.buffer->lines[i + 1], expected[i]) << i;
  EXPECT_EQ(ReadFile("Fichiers.Vtn"), "9.ALG\r\nESSAI2.ALG\r\n_x.alg\r\nessai.alg\r\n");
}
