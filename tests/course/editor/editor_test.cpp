// Redac1-2.Exe started as the shell starts it, with fake editors on PATH or
// in VISUAL and EDITOR that record their name and arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/course/program_runner.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using Env = std::map<std::string, std::string>;

using course_test::Child;
using course_test::Finish;
using course_test::Outcome;
using course_test::ReadAll;
using course_test::WriteAll;

// A scratch folder with a bin/ of fake editors and a work/ folder to run in.
struct Scene {
  testing_support::TempDir dir;
  std::string root = dir.path(), bin = dir / "bin", work = dir / "work", log = dir / "argv.log";
  Scene() {
    fs::create_directories(bin);
    fs::create_directories(work);
  }
  // A fake editor: writes its own name and every argument, each ended by a
  // NUL byte, to the log. Only shell built-ins, since PATH holds bin/ alone.
  void Fake(const std::string& name, const std::string& extra = "") const {
    const std::string path = bin + "/" + name;
    WriteAll(path, "#!/bin/sh\n{ printf '%s\\0' \"${0##*/}\" \"$@\"; } > '" + log + "'\n" + extra);
    fs::permissions(path, fs::perms::owner_all);
  }
  // The name and arguments of the last editor run; empty when none ran.
  Words Logged() const {
    Words words;
    const std::string text = ReadAll(log);
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\0') {
        words.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    return words;
  }
  Env BaseEnv() const { return {{"PATH", bin}}; }
};

// Starts the launcher in dir with exactly env, input on a pipe, or on a
// pseudo-terminal when onTerminal is set.
Child Start(const Words& args, const Env& env, const std::string& dir, const std::string& input,
            bool ignoreSignals = false, bool onTerminal = false) {
  course_test::RunOptions o;
  o.env = &env;
  o.input = input;
  o.ignoreSignals = ignoreSignals;
  o.onTerminal = onTerminal;
  return course_test::Start(LAUNCHER, args, dir, o);
}

Outcome Launch(const Words& args, const Env& env, const std::string& dir, const std::string& input,
               bool ignoreSignals = false) {
  Child c = Start(args, env, dir, input, ignoreSignals);
  return Finish(c);
}

int ExitCode(const Outcome& o) { return WIFEXITED(o.status) ? WEXITSTATUS(o.status) : -1; }

TEST(EditorLauncher, ChoosesVisualThenEditorThenASimpleEditorThenVi) {
  struct Case {
    const char* label;
    const char* visual;  // nullptr: unset
    const char* editor;
    Words onPath;        // the editors on PATH
    const char* expected;
  } cases[] = {
      {"VISUAL first", "vis", "ed", {"nano", "vi"}, "vis"},
      {"EDITOR without VISUAL", nullptr, "ed", {"nano", "vi"}, "ed"},
      {"a blank VISUAL counts as unset", "  ", "ed", {"nano", "vi"}, "ed"},
      {"an empty EDITOR counts as unset", nullptr, "", {"nano", "vi"}, "nano"},
      {"nano before every other", nullptr, nullptr, {"vi", "joe", "ne", "mcedit", "micro", "nano"}, "nano"},
      {"micro without nano", nullptr, nullptr, {"vi", "joe", "mcedit", "micro"}, "micro"},
      {"mcedit before ne", nullptr, nullptr, {"vi", "ne", "mcedit"}, "mcedit"},
      {"joe before vi", nullptr, nullptr, {"vi", "joe"}, "joe"},
      {"vi alone", nullptr, nullptr, {"vi"}, "vi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    for (const char* name : {"vis", "ed"}) s.Fake(name);
    for (const std::string& name : c.onPath) s.Fake(name);
    Env env = s.BaseEnv();
    if (c.visual) env["VISUAL"] = c.visual;
    if (c.editor) env["EDITOR"] = c.editor;
    const Outcome o = Launch({"ESSAI.ALG"}, env, s.work, "");
    EXPECT_EQ(ExitCode(o), 0) << o.output;
    EXPECT_EQ(s.Logged(), (Words{c.expected, "./ESSAI.ALG"}));
    EXPECT_EQ(o.Said().find(":wq"), std::string::npos) << "no terminal, nobody to read it: " << o.output;
  }
}

// vi as the last resort, on a terminal: how to write, save and quit, in
// French, and vi only once Enter is pressed. Chosen in a setting, vi opens
// without a word.
TEST(EditorLauncher, ViAsTheLastResortIsExplainedFirst) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "VISUAL=vi" : "vi found for want of nano");
    Scene s;
    s.Fake("vi");
    Env env = s.BaseEnv();
    if (chosen) env["VISUAL"] = "vi";
    Child c = Start({"ESSAI.ALG"}, env, s.work, "", false, true);
    if (!chosen) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_TRUE(s.Logged().empty()) << "vi started before Enter";
      if (write(c.master, "\n", 1) != 1) ADD_FAILURE() << "cannot type Enter";
    }
    const Outcome o = Finish(c);
    EXPECT_FALSE(o.timedOut);
    EXPECT_EQ(s.Logged(), (Words{"vi", "./ESSAI.ALG"}));
    for (const char* said : {"s'ouvre dans vi", ":wq", "enregistrer et quitter", ":q!", "Esc",
                             "Appuyer sur \"Entrée\" pour ouvrir vi."})
      EXPECT_EQ(o.Said().find(said) != std::string::npos, !chosen) << said << "\n" << o.output;
  }
}

TEST(EditorLauncher, SettingWordsAndFileNamesReachTheEditorUnchanged) {
  struct Case {
    const char* visual;
    const char* file;
    Words expected;
  } cases[] = {
      {"vis -w", "a b.ALG", {"vis", "-w", "./a b.ALG"}},
      {"  vis\t--x=$HOME;echo  ", "it's \"q\".ALG", {"vis", "--x=$HOME;echo", "./it's \"q\".ALG"}},
      {"vis", "x;touch gotcha.ALG", {"vis", "./x;touch gotcha.ALG"}},
      {"vis", "$HOME`id`.ALG", {"vis", "./$HOME`id`.ALG"}},
      // Options and commands of the editors: every name not starting with
      // "/" gets "./", so that none is read as either.
      {"vis", "-n.ALG", {"vis", "./-n.ALG"}},
      {"vis", "--help", {"vis", "./--help"}},
      {"vis", "+!touch gotcha.ALG", {"vis", "./+!touch gotcha.ALG"}},
      {"vis", "+12", {"vis", "./+12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Scene s;
    s.Fake("vis");
    Env env = s.BaseEnv();
    env["VISUAL"] = c.visual;
    const Outcome o = Launch({c.file}, env, s.work, "");
    EXPECT_EQ(ExitCode(o), 0) << o.output;
    EXPECT_EQ(s.Logged(), c.expected);
    EXPECT_TRUE(fs::is_regular_file(s.work + "/" + c.file));
    EXPECT_FALSE(fs::exists(s.work + "/gotcha.ALG"));
  }
}

// With the real vim when the machine has one, run as vi in silent ex mode:
// a name that vim would read as a command ("+!touch ...") reaches it as a
// file. An absolute name reaches every editor as it is.
TEST(EditorLauncher, NoNameIsReadAsACommandByTheRealVi) {
  std::string vim;
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (access((std::string(dir) + "/vim").c_str(), X_OK) == 0) {
      vim = std::string(dir) + "/vim";
      break;
    }
  Scene s;
  const std::string absolute = s.work + "/ABSOLU.ALG";
  s.Fake("vis");
  Env env = s.BaseEnv();
  env["VISUAL"] = "vis";
  EXPECT_EQ(ExitCode(Launch({absolute}, env, s.work, "")), 0);
  EXPECT_EQ(s.Logged(), (Words{"vis", absolute}));
  if (vim.empty()) GTEST_SKIP() << "no vim on this machine";
  WriteAll(s.bin + "/vi", "#!/bin/sh\nexec " + vim + " -es -u NONE -i NONE \"$@\" -c 'qa!'\n");
  fs::permissions(s.bin + "/vi", fs::perms::owner_all);
  for (const char* name : {"+!touch gotcha.ALG", "+:!touch gotcha.ALG", "-c!touch gotcha.ALG"}) {
    SCOPED_TRACE(name);
    // touch must be found for the command to show, and vi first.
    const Outcome o = Launch({name}, {{"PATH", s.bin + ":/usr/bin:/bin"}}, s.work, "");
    EXPECT_FALSE(o.timedOut);
    EXPECT_FALSE(fs::exists(s.work + "/gotcha.ALG")) << "vi ran the command in the name";
    EXPECT_TRUE(fs::is_regular_file(s.work + "/" + name));
  }
}

TEST(EditorLauncher, NewFileStartsFromTheTemplateAnExistingOneIsLeftAlone) {
  Scene s;
  s.Fake("vis");
  Env env = s.BaseEnv();
  env["VISUAL"] = "vis";

  struct Case {
    const char* file;
    const char* name;  // the algorithm's name in the template
  } cases[] = {
      {"ESSAI.ALG", "ESSAI"},
      {"mon essai.ALG", "mon_essai"},
      {"Élève-2.alg", "Eleve_2"},
      {"2024.ALG", "Algo2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Outcome o = Launch({c.file}, env, s.work, "");
    EXPECT_EQ(ExitCode(o), 0) << o.output;
    EXPECT_EQ(ReadAll(s.work + "/" + c.file),
              std::string("ALGORITHME ") + c.name +
                  "\r\n{ Ce que fait l'algorithme }\r\nVAR\r\n   n : ENTIER\r\nDEBUT\r\n"
                  "   ECRIRE(\"Bonjour\")\r\nFIN\r\n");
  }

  // A file that exists, even in another case, is opened as it is.
  WriteAll(s.work + "/SOMME.ALG", "ALGORITHME Somme\nDEBUT\nFIN\n");
  const Outcome o = Launch({"somme.alg"}, env, s.work, "");
  EXPECT_EQ(ExitCode(o), 0) << o.output;
  EXPECT_EQ(s.Logged(), (Words{"vis", "./SOMME.ALG"}));
  EXPECT_EQ(ReadAll(s.work + "/SOMME.ALG"), "ALGORITHME Somme\nDEBUT\nFIN\n");
  EXPECT_FALSE(fs::exists(s.work + "/somme.alg"));
}

TEST(EditorLauncher, WithoutFileAsksForTheNameAndAddsTheExtension) {
  struct Case {
    const char* input;
    const char* expected;  // the file the editor gets
  } cases[] = {
      {"essai\n", "essai.ALG"},
      {"  essai  \r\n", "essai.ALG"},
      {"essai.txt\n", "essai.txt"},
      {"essai.\n", "essai."},
      {"sous.dos\\essai\n", "sous.dos/essai.ALG"},
      {"essai", "essai.ALG"},  // end of input without a line end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Scene s;
    s.Fake("vis");
    fs::create_directories(s.work + "/sous.dos");
    Env env = s.BaseEnv();
    env["VISUAL"] = "vis";
    const Outcome o = Launch({}, env, s.work, c.input);
    EXPECT_EQ(ExitCode(o), 0) << o.output;
    EXPECT_NE(o.Said().find("Nom du fichier algorithme : "), std::string::npos) << o.output;
    EXPECT_EQ(s.Logged(), (Words{"vis", std::string("./") + c.expected}));
    EXPECT_TRUE(fs::is_regular_file(s.work + "/" + c.expected));
  }
}

TEST(EditorLauncher, EmptyAnswerOrNoInputRunsNothing) {
  for (const char* input : {"", "\n", "   \n"}) {
    SCOPED_TRACE(testing::PrintToString(input));
    Scene s;
    s.Fake("vis");
    Env env = s.BaseEnv();
    env["VISUAL"] = "vis";
    const Outcome o = Launch({}, env, s.work, input);
    EXPECT_FALSE(o.timedOut);
    EXPECT_NE(ExitCode(o), 0);
    EXPECT_NE(o.Said().find("Aucun nom de fichier"), std::string::npos) << o.output;
    EXPECT_FALSE(fs::exists(s.log));
    EXPECT_TRUE(fs::is_empty(s.work));
  }
}

TEST(EditorLauncher, NoEditorOrOneThatCannotStartIsReportedAndLeavesNoFile) {
  struct Case {
    const char* visual;
    const char* message;
  } cases[] = {
      {nullptr, "Aucun éditeur trouvé"},
      {"/nulle/part/vis -w", "n'a pas pu être lancé"},
      {"absent", "n'a pas pu être lancé"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Scene s;
    Env env = s.BaseEnv();
    if (c.visual) env["VISUAL"] = c.visual;
    Child child = Start({"ESSAI.ALG"}, env, s.work, "");
    const Outcome o = Finish(child, std::chrono::seconds(5));
    EXPECT_FALSE(o.timedOut) << "waited although stdin is not a terminal";
    EXPECT_NE(ExitCode(o), 0);
    EXPECT_NE(o.Said().find(c.message), std::string::npos) << o.output;
    EXPECT_TRUE(fs::is_empty(s.work));
  }
}

TEST(EditorLauncher, OnATerminalAMessageWaitsForEnter) {
  Scene s;
  Child c = Start({"ESSAI.ALG"}, s.BaseEnv(), s.work, "", false, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  int status = 0;
  EXPECT_EQ(waitpid(c.pid, &status, WNOHANG), 0) << "ended without waiting for Enter";
  if (write(c.master, "\n", 1) != 1) ADD_FAILURE() << "cannot type Enter";
  const Outcome o = Finish(c);
  EXPECT_FALSE(o.timedOut) << "Enter did not end the wait";
  EXPECT_NE(o.Said().find("Aucun éditeur trouvé"), std::string::npos) << o.output;
  EXPECT_NE(o.Said().find("Entrée"), std::string::npos) << o.output;
}

TEST(EditorLauncher, CtrlCBelongsToTheEditor) {
  Scene s;
  // The editor records which signals it ignores or blocks, then sends Ctrl-C
  // and Ctrl-\ to the launcher and ends with its own exit code.
  s.Fake("vis",
         "while IFS= read -r line; do case $line in SigIgn*|SigBlk*) printf '%s\\n' \"$line\";; "
         "esac; done < /proc/$$/status > '" +
             s.root + "/signals'\nkill -INT $PPID\nkill -QUIT $PPID\nexit 3\n");
  Env env = s.BaseEnv();
  env["VISUAL"] = "vis";
  for (bool startedIgnoring : {false, true}) {
    SCOPED_TRACE(startedIgnoring ? "started with the signals ignored" : "started with defaults");
    const Outcome o = Launch({"ESSAI.ALG"}, env, s.work, "", startedIgnoring);
    ASSERT_TRUE(WIFEXITED(o.status)) << "the launcher died of signal " << WTERMSIG(o.status);
    EXPECT_EQ(WEXITSTATUS(o.status), 3);
    std::istringstream lines(ReadAll(s.root + "/signals"));
    std::string line;
    int seen = 0;
    while (std::getline(lines, line)) {
      const unsigned long long mask = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
      EXPECT_EQ(mask & ((1ull << (SIGINT - 1)) | (1ull << (SIGQUIT - 1))), 0u) << line;
      ++seen;
    }
    EXPECT_EQ(seen, 2);
  }
}

TEST(EditorLauncher, ADirectoryIsNotEdited) {
  Scene s;
  s.Fake("vis");
  Env env = s.BaseEnv();
  env["VISUAL"] = "vis";
  fs::create_directories(s.work + "/DOSSIER.ALG");
  const Outcome o = Launch({"DOSSIER.ALG"}, env, s.work, "");
  EXPECT_NE(ExitCode(o), 0);
  EXPECT_NE(o.Said().find("n'est pas un fichier"), std::string::npos) << o.output;
  EXPECT_FALSE(fs::exists(s.log));
}

}  // namespace
