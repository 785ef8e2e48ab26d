// The placeholder notes of windows 1 to 4, and what stands under their names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console/cp437.h"
#include "console/script.h"
#include "shell/main_loop.h"
#include "test_support.h"
#include "tools/work_files.h"
#include "windows/loading.h"
#include "windows/window_table.h"

using testing_support::ReadFile;

TEST(WorkFiles, PlaceholdersAreWrittenByteForByte) {
  testing_support::ScratchDir dir;
  ASSERT_TRUE(tools::WritePlaceholders());
  const auto cp = [](const char* s) { return console::ToCp437(s); };
  EXPECT_EQ(ReadFile("Algorithme.Vtn"),
            cp("Cette fenêtre contiendra\r\nl'algorithme si l'option \"Exécuter\",\r\n"
               "\"Simuler\" ou \"Arranger\" du menu (F10) est activée"));
  EXPECT_EQ(ReadFile("Resultats.Vtn"),
            cp("Cette fenêtre contiendra\r\ntous les résultats (écritures) \r\n"
               "si l'option \"Exécuter\" ou \"Simuler\" \r\ndu menu (F10) est activée"));
  EXPECT_EQ(ReadFile("Simulation.Vtn"),
            cp("000Cette fenêtre contiendra\r\n000tous les changements des objets \r\n"
               "000si l'option \"Trace\" du menu (F10) \r\n000est activée aprés une simulation"));
  EXPECT_EQ(ReadFile("Donnees.Vtn"),
            cp("Cette fenêtre contiendra\r\ntoutes les données (lectures) \r\n"
               "si l'option \"Exécuter\" ou \"Simuler\" \r\ndu menu (F10) est activée"));

  // A second time gives the same bytes, also over a longer file in another case.
  const std::string first = ReadFile("Resultats.Vtn");
  testing_support::WriteFile("Resultats.Vtn", std::string(500, 'x'));
  ASSERT_TRUE(tools::WritePlaceholders());
  EXPECT_EQ(ReadFile("Resultats.Vtn"), first);
}

TEST(WorkFiles, PlaceholdersLoadAsTheirNotes) {
  testing_support::ScratchDir dir;
  console::StartScripted();
  windows::ResetWindowTable();
  tools::WritePlaceholders();
  struct Case {
    uint8_t window;
    const char* file;
    int32_t lines;
  } cases[] = {{1, "Algorithme.Vtn", 3}, {2, "Donnees.Vtn", 4}, {3, "Resultats.Vtn", 4},
               {4, "Simulation.Vtn", 4}};
  for (const Case& c : cases) {
    windows::LoadWindowFile(c.window, c.file, "T", true);
    const windows::WindowRecord& w = windows::WindowTable[c.window];
    EXPECT_EQ(w.lineCount, c.lines) << c.file;
    EXPECT_EQ(w.buffer->lines[1], console::ToCp437("Cette fenêtre contiendra")) << c.file;
  }
  EXPECT_EQ(windows::WindowTable[4].buffer->lines[4],
            console::ToCp437("est activée aprés une simulation"));
}

TEST(WorkFiles, UnwritableFolderIsReported) {
  testing_support::ScratchDir dir;
  std::filesystem::create_directory("Donnees.Vtn");  // cannot be created as a file
  EXPECT_FALSE(tools::WritePlaceholders());
  // The others are written all the same.
  EXPECT_FALSE(ReadFile("Simulation.Vtn").empty());
}

TEST(WorkFiles, LinksAndFifosUnderTheirNamesAreLeftAlone) {
  // A course folder where the notes' names are a link to the student's own
  // settings and a FIFO: start-up goes through at once, writes neither, and
  // writes the two others.
  testing_support::ScratchDir dir;
  testing_support::TempDir home;
  testing_support::WriteFile(home / ".bashrc", "alias ll='ls -l'\n");
  std::filesystem::create_symlink(home / ".bashrc", "Algorithme.Vtn");
  ASSERT_EQ(mkfifo("Resultats.Vtn", 0600), 0);
  testing_support::WriteFile("ESSAI.ALG", "");
  const pid_t pid = fork();
  if (pid == 0) {
    console::StartScripted();
    windows::ResetWindowTable();
    console::PushKey(' ');
    shell::StartUp();
    _exit(0);
  }
  int status = -1;
  bool ended = false;
  for (int i = 0; i < 300 && !ended; ++i) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) usleep(10000);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "start-up blocked";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFile(home / ".bashrc"), "alias ll='ls -l'\n");
  EXPECT_TRUE(std::filesystem::is_symlink("Algorithme.Vtn"));
  EXPECT_TRUE(std::filesystem::is_fifo("Resultats.Vtn"));
  EXPECT_FALSE(ReadFile("Donnees.Vtn").empty());
  EXPECT_FALSE(ReadFile("Simulation.Vtn").empty());
  // The list of the folder could be written as well.
  EXPECT_FALSE(ReadFile("Fichiers.Vtn").empty());
}
