// Indent.Exe as the shell runs it: golden results over a corpus for every
// step and both keyword cases, idempotence, what the work files hold, and
// every way it can fail without touching the algorithm file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/cp437.h"
#include "course/lang/front_end.h"
#include "tests/course/program_runner.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using course_test::Outcome;
using course_test::ReadAll;
using course_test::WriteAll;
using testing_support::TempDir;

const int kRetraits[] = {0, 2, 4, 6};
const char* const kCases[] = {"OUI", "NON"};

Outcome Indent(const std::string& dir, const std::vector<std::string>& args, bool asNobody = false) {
  course_test::RunOptions o;
  o.asNobody = asNobody;
  return course_test::Run(INDENTER, args, dir, o);
}

// The number "Erreur.Vtn" begins with, -1 when it does not.
long ErrorNumber(const std::string& dir) {
  const std::string text = ReadAll(dir + "/Erreur.Vtn");
  if (text.size() < 3 || text.compare(text.size() - 2, 2, "\r\n") != 0) return -1;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  return end == text.c_str() + text.size() - 2 ? n : -1;
}

struct Sample {
  std::string path;
  std::string golden;  // folder of its golden results; empty: no goldens
};

// The corpus: the course folder's samples, this folder's own, and the
// interpreter's corpus when it is there (without goldens: it changes with
// the interpreter). Only files that compile without error.
std::vector<Sample> Corpus() {
  std::vector<Sample> samples;
  const struct {
    const char* dir;
    const char* tag;  // nullptr: no goldens
  } sources[] = {{DEMO_DIR, "demo"}, {CORPUS_DIR, "corpus"}, {INTERPRETER_CORPUS_DIR, nullptr}};
  for (const auto& source : sources) {
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(source.dir, ec)) {
      std::string ext = e.path().extension();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
      if (e.is_regular_file() && ext == ".ALG") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
      if (lang::ErrorCount(lang::CompileFile(f)) != 0) continue;
      samples.push_back({f, source.tag ? std::string(GOLDEN_DIR) + "/" + source.tag + "/" +
                                             fs::path(f).stem().string()
                                       : std::string()});
    }
  }
  return samples;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    const size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string LineEnd(const std::string& line) {
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) return "\r\n";
  return !line.empty() && line.back() == '\n' ? "\n" : "";
}

std::string WithoutEnd(const std::string& line) {
  return line.substr(0, line.size() - LineEnd(line).size());
}

// What arranging may not change: the tokens in order (names, literals and
// comments exactly, keywords as the same keyword, in the case asked), the
// number of lines and the line end of each.
void ExpectSameProgram(const std::string& before, const std::string& after, bool upper) {
  const lang::Compilation first = lang::CompileText(before);
  const lang::Compilation c = lang::CompileText(after);
  EXPECT_EQ(lang::ErrorCount(c), 0u) << "the arranged text no longer compiles";
  const auto& a = first.tokens;
  const auto& b = c.tokens;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << "token " << i;
    if (b[i].kind == lang::TokenKind::kKeyword) {
      EXPECT_EQ(a[i].keyword, b[i].keyword) << lang::ToUtf8(b[i].text);
      EXPECT_EQ(b[i].text, lang::RecaseKeyword(b[i].text, upper)) << lang::ToUtf8(b[i].text);
    } else {
      EXPECT_EQ(lang::ToUtf8(a[i].text), lang::ToUtf8(b[i].text)) << "token " << i;
    }
  }
  const auto la = SplitLines(before), lb = SplitLines(after);
  ASSERT_EQ(la.size(), lb.size());
  for (size_t i = 0; i < la.size(); ++i) EXPECT_EQ(LineEnd(la[i]), LineEnd(lb[i])) << "line " << i + 1;
}

// The listing of an arranged file: its lines in CP437 with CR LF. In this
// corpus the capitals CP437 lacks occur only in keywords, which the listing
// writes without their accent (CHAÎNE, CARACTÈRE, JUSQU'À).
std::string ListingOf(const std::string& arranged) {
  std::string out;
  for (const std::string& line : SplitLines(arranged)) {
    std::string text = WithoutEnd(line);
    // Only the keywords lose the capitals CP437 lacks; a string or a comment
    // keeps them, as "?".
    for (const auto& [accented, plain] : {std::pair{"CHAÎNE", "CHAINE"}, {"CARACTÈRE", "CARACTERE"},
                                          {"JUSQU'À", "JUSQU'A"}, {"JUSQU’À", "JUSQU’A"}, {" À ", " A "}})
      for (size_t at; (at = text.find(accented)) != std::string::npos;)
        text.replace(at, std::string_view(accented).size(), plain);
    out += console::FileLineToCp437(text) + "\r\n";
  }
  return out;
}

// Indent.Exe as Indent starts it (stdin an empty pipe, both streams into
// one, the folder its current one), but spawned rather than forked: under the
// address sanitizer this test process is large, and copying its page tables
// for each of the corpus's hundreds of runs cost more than the runs.
Outcome SpawnIndent(const std::string& dir, const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<char*> argv{const_cast<char*>(INDENTER)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  course_test::Child c;
  const int failed = posix_spawn(&c.pid, INDENTER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  for (int fd : {in[0], in[1], out[1]}) close(fd);
  if (failed) {
    close(out[0]);
    ADD_FAILURE() << "Indent.Exe not started in " << dir << ": " << std::strerror(failed);
    return {};
  }
  c.out = out[0];
  return course_test::Finish(c);
}

struct StepAndCase {
  int retrait;
  const char* wordCase;
};

void PrintTo(const StepAndCase& s, std::ostream* os) { *os << s.retrait << " " << s.wordCase; }

std::vector<StepAndCase> EveryStepAndCase() {
  std::vector<StepAndCase> all;
  for (int retrait : kRetraits)
    for (const char* wordCase : kCases) all.push_back({retrait, wordCase});
  return all;
}

// One test for each step and case, so that ctest spreads them over the cores.
class IndentCorpus : public ::testing::TestWithParam<StepAndCase> {};

TEST_P(IndentCorpus, AgainstGoldensAndIdempotent) {
  const bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
  const int retrait = GetParam().retrait;
  const char* const wordCase = GetParam().wordCase;
  const std::vector<Sample> corpus = Corpus();
  ASSERT_FALSE(corpus.empty());
  for (const Sample& s : corpus) {
    const std::string name = fs::path(s.path).filename();
    const std::string original = ReadAll(s.path);
    SCOPED_TRACE(testing::Message() << s.path << " " << retrait << " " << wordCase);
    TempDir f;
    WriteAll(f / name, original);
    const std::vector<std::string> args{name, std::to_string(retrait), wordCase};
    const Outcome o = SpawnIndent(f.path(), args);
    ASSERT_EQ(o.ExitCode(), 0) << o.output;
    EXPECT_EQ(ErrorNumber(f.path()), 0);
    const std::string arranged = ReadAll(f / name);
    const std::string backup = f / (fs::path(name).stem().string() + ".BAK");
    EXPECT_EQ(ReadAll(backup), original);
    EXPECT_EQ(ReadAll(f / "Fcompil.Vtn"), ListingOf(arranged));
    ExpectSameProgram(original, arranged, std::string(wordCase) == "OUI");

    if (!s.golden.empty()) {
      const std::string golden = s.golden + "/r" + std::to_string(retrait) + "." + wordCase;
      if (update) {
        fs::create_directories(s.golden);
        WriteAll(golden, arranged);
      }
      EXPECT_EQ(arranged, ReadAll(golden)) << "golden " << golden;
    }

    // Arranged again: nothing changes.
    const Outcome again = SpawnIndent(f.path(), args);
    ASSERT_EQ(again.ExitCode(), 0) << again.output;
    EXPECT_EQ(ReadAll(f / name), arranged) << "not idempotent";
    EXPECT_EQ(ReadAll(backup), arranged);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStepAndCase, IndentCorpus, ::testing::ValuesIn(EveryStepAndCase()),
                         [](const ::testing::TestParamInfo<StepAndCase>& info) {
                           return "r" + std::to_string(info.param.retrait) + "_" + info.param.wordCase;
                         });

TEST(IndentProgram, EncodingAndLineEndsOfTheFileAreKept) {
  struct Case {
    const char* label;
    std::string text;
    std::string expected;  // with 2 OUI
  } cases[] = {
      {"UTF-8 with LF", "algorithme É\ndébut\nécrire(\"à\")\nfin\n",
       "ALGORITHME É\nDÉBUT\n  ÉCRIRE(\"à\")\nFIN\n"},
      {"CP437 with CR LF", "algorithme \x90\r\nd\x82""but\r\n\x82""crire(\"\x85\")\r\nfin\r\n",
       "ALGORITHME \x90\r\nD\x90""BUT\r\n  \x90""CRIRE(\"\x85\")\r\nFIN\r\n"},
      {"ASCII, mixed ends, no last end", "algorithme A\r\ndebut\necrire(1)\r\nfin",
       "ALGORITHME A\r\nDEBUT\n  ECRIRE(1)\r\nFIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir f;
    WriteAll(f / "essai.alg", c.text);
    const Outcome o = Indent(f.path(), {"ESSAI.ALG", "2", "OUI"});
    ASSERT_EQ(o.ExitCode(), 0) << o.output;
    EXPECT_EQ(ReadAll(f / "essai.alg"), c.expected);
    EXPECT_EQ(ReadAll(f / "essai.BAK"), c.text);
    EXPECT_FALSE(fs::exists(f / "ESSAI.ALG")) << "a second file beside the first";
    // The listing is CP437 with CR LF whatever the file was.
    EXPECT_EQ(ReadAll(f / "Fcompil.Vtn"), ListingOf(c.expected));
  }
}

TEST(IndentProgram, ErrorsLeaveTheFileAndCountInErreurVtn) {
  std::string many = "ALGORITHME Beaucoup\nDEBUT\n";
  for (int i = 0; i < 300; ++i) many += "x <- \n";
  many += "FIN\n";
  std::string binary;
  for (int i = 0; i < 2048; ++i) binary.push_back(static_cast<char>(i * 7));
  struct Case {
    const char* label;
    std::string text;  // the file; empty: use the demo's ERREUR.ALG
  } cases[] = {
      {"the demo with its errors", ReadAll(std::string(DEMO_DIR) + "/ERREUR.ALG")},
      {"an unclosed block", "ALGORITHME A\nDEBUT\nSI VRAI ALORS\nECRIRE(1)\nFIN\n"},
      {"an unclosed comment", "ALGORITHME A\n{ jamais fermé\nDEBUT\nFIN\n"},
      {"an empty file", ""},
      {"a binary file", binary},
      {"more errors than the count can hold", many},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir f;
    WriteAll(f / "ESSAI.ALG", c.text);
    const size_t expected = lang::ErrorCount(lang::CompileFile(f / "ESSAI.ALG"));
    ASSERT_GT(expected, 0u);
    const Outcome o = Indent(f.path(), {"ESSAI.ALG", "4", "OUI"});
    EXPECT_FALSE(o.timedOut) << "waited although stdin is not a terminal";
    EXPECT_EQ(o.ExitCode(), 1);
    EXPECT_EQ(ErrorNumber(f.path()), static_cast<long>(std::min<size_t>(expected, 255)));
    EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), c.text);
    EXPECT_FALSE(fs::exists(f / "ESSAI.BAK"));
    EXPECT_TRUE(fs::is_regular_file(f / "Fcompil.Vtn"));
    EXPECT_NE(o.Said().find("n'a pas été modifié"), std::string::npos) << o.output;
  }
}

TEST(IndentProgram, AMissingFileOrADirectoryIsAnError) {
  TempDir f;
  fs::create_directories(f / "DOSSIER.ALG");
  for (const char* name : {"ABSENT.ALG", "DOSSIER.ALG"}) {
    SCOPED_TRACE(name);
    fs::remove(f / "Erreur.Vtn");
    fs::remove(f / "Fcompil.Vtn");
    const Outcome o = Indent(f.path(), {name, "4", "OUI"});
    EXPECT_EQ(o.ExitCode(), 1);
    EXPECT_GT(ErrorNumber(f.path()), 0);
    EXPECT_TRUE(fs::is_regular_file(f / "Fcompil.Vtn"));
    EXPECT_FALSE(o.output.empty());
  }
  EXPECT_TRUE(fs::is_directory(f / "DOSSIER.ALG"));
  EXPECT_FALSE(fs::exists(f / "ABSENT.ALG"));
}

TEST(IndentProgram, BadArgumentsGetTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"ESSAI.ALG"},
      {"ESSAI.ALG", "4"},
      {"ESSAI.ALG", "", "OUI"},
      {"ESSAI.ALG", "x", "OUI"},
      {"ESSAI.ALG", "-2", "OUI"},
      {"ESSAI.ALG", "4a", "OUI"},
      {"ESSAI.ALG", "99", "OUI"},
      {"ESSAI.ALG", "4", "PEUT-ETRE"},
      {"ESSAI.ALG", "4", ""},
      {"ESSAI.ALG", "4", "OUI", "NON"},
      {"", "4", "OUI"},
  };
  const std::string text = "algorithme A\ndebut\nfin\n";
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    TempDir f;
    WriteAll(f / "ESSAI.ALG", text);
    const Outcome o = Indent(f.path(), args);
    EXPECT_EQ(o.ExitCode(), 1);
    EXPECT_GT(ErrorNumber(f.path()), 0);
    EXPECT_TRUE(fs::is_regular_file(f / "Fcompil.Vtn"));
    EXPECT_NE(o.Said().find("Usage : Indent.Exe FICHIER RETRAIT OUI|NON"), std::string::npos)
        << o.output;
    EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), text);
  }
  // The words of the options are taken in either case.
  TempDir f;
  WriteAll(f / "ESSAI.ALG", text);
  EXPECT_EQ(Indent(f.path(), {"ESSAI.ALG", "04", "non"}).ExitCode(), 0);
  EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), text);
}

// Run as "nobody" under root, so that the permissions hold.
TEST(IndentProgram, AFileThatCannotBeReplacedIsLeftAsItWas) {
  if (geteuid() == 0 && getpwuid(course_test::kNobody) == nullptr)
    GTEST_SKIP() << "running as root with no user to drop to";
  const std::string text = "algorithme A\ndebut\necrire(1)\nfin\n";
  struct Case {
    const char* label;
    bool readOnlyFolder;
    bool readOnlyFile;
  } cases[] = {
      {"read-only folder", true, false},
      {"read-only file", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir f;
    chmod(f.path().c_str(), 0755);  // "nobody" goes through it
    const std::string cours = f / "cours", work = f / "travail";
    fs::create_directories(cours);
    fs::create_directories(work);
    WriteAll(cours + "/ESSAI.ALG", text);
    if (geteuid() == 0) {
      for (const std::string& p : {cours, work, cours + "/ESSAI.ALG"})
        ASSERT_EQ(chown(p.c_str(), course_test::kNobody, course_test::kNobody), 0);
    }
    chmod((cours + "/ESSAI.ALG").c_str(), c.readOnlyFile ? 0444 : 0644);
    chmod(cours.c_str(), c.readOnlyFolder ? 0555 : 0755);
    if (const std::string out = course_test::NobodyCannotReach({INDENTER, cours, work}); !out.empty())
      GTEST_SKIP() << "\"nobody\" cannot reach " << out
                   << ": a folder on the way is closed to others";
    const Outcome o = Indent(work, {cours + "/ESSAI.ALG", "4", "OUI"}, true);
    EXPECT_EQ(o.ExitCode(), 1) << o.output;
    EXPECT_EQ(ReadAll(cours + "/ESSAI.ALG"), text);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(cours), fs::directory_iterator()),
              std::vector<fs::path>{cours + "/ESSAI.ALG"})
        << "a temporary file or a backup was left behind";
    EXPECT_GT(ErrorNumber(work), 0);
    EXPECT_NE(o.Said().find("n'a pas été modifié"), std::string::npos) << o.output;
    chmod(cours.c_str(), 0755);
  }
}

// Under a file-size limit the new text cannot be written: a message, the
// file as it was, no temporary file left, and no death by SIGXFSZ.
TEST(IndentProgram, AFileSizeLimitIsAMessageAndLeavesNothing) {
  TempDir f;
  const std::string text = "algorithme A\ndebut\nsi vrai alors\necrire(1)\nfinsi\nfin\n";
  WriteAll(f / "ESSAI.ALG", text);
  course_test::RunOptions o;
  o.fileSizeLimit = static_cast<long>(text.size());
  const Outcome out = course_test::Run(INDENTER, {"ESSAI.ALG", "6", "OUI"}, f.path(), o);
  ASSERT_TRUE(WIFEXITED(out.status)) << "killed by signal " << WTERMSIG(out.status);
  EXPECT_EQ(out.ExitCode(), 1) << out.output;
  EXPECT_NE(out.Said().find("Impossible d'écrire le nouveau texte"), std::string::npos) << out.output;
  EXPECT_EQ(ReadAll(f / "ESSAI.ALG"), text);
  for (const auto& e : fs::directory_iterator(f.path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path() << " was left behind";
}

TEST(IndentProgram, AnArrangedTextPastWhatTheProgramsReadIsNotWritten) {
  // 100 KB whose 20 000 statements sit 50 levels deep: 9 blanks a level
  // makes them 9 MB, which no course program could read again.
  TempDir f;
  std::string text = "ALGORITHME A\nVAR x, i : ENTIER\nDEBUT\n";
  for (int i = 0; i < 50; ++i) text += "SI x > 0 ALORS\n";
  for (int i = 0; i < 20000; ++i) text += "x<-1\n";
  for (int i = 0; i < 50; ++i) text += "FINSI\n";
  text += "FIN\n";
  WriteAll(f / "GROS.ALG", text);
  const Outcome out = course_test::Run(INDENTER, {"GROS.ALG", "9", "OUI"}, f.path());
  EXPECT_EQ(out.ExitCode(), 1) << out.output;
  EXPECT_NE(out.Said().find("Le texte arrangé dépasserait 8 Mo"), std::string::npos) << out.output;
  EXPECT_EQ(ReadAll(f / "GROS.ALG"), text);
  EXPECT_FALSE(fs::exists(f / "GROS.BAK"));
  EXPECT_GT(ErrorNumber(f.path()), 0);
}

TEST(IndentProgram, OutOfMemoryIsAMessageAndLeavesTheFile) {
#ifdef VORTELIAN_ASAN
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
  // 700 000 statements need far more than 120 MB of address space.
  TempDir f;
  std::string text = "ALGORITHME M\nVAR x : ENTIER\nDEBUT\n";
  for (int i = 0; i < 700000; ++i) text += "x<-1\n";
  text += "FIN\n";
  WriteAll(f / "M.ALG", text);
  WriteAll(f / "Erreur.Vtn", "0\r\n");  // what a former success left
  course_test::RunOptions o;
  o.addressSpaceLimit = 120L << 20;
  const Outcome out = course_test::Run(INDENTER, {"M.ALG", "3", "OUI"}, f.path(), o);
  ASSERT_TRUE(WIFEXITED(out.status)) << "killed by signal " << WTERMSIG(out.status);
  EXPECT_EQ(out.ExitCode(), 1) << out.output;
  EXPECT_NE(out.Said().find("Mémoire insuffisante pour arranger le fichier"), std::string::npos) << out.output;
  EXPECT_EQ(ReadAll(f / "M.ALG"), text);
  EXPECT_FALSE(fs::exists(f / "M.BAK"));
  EXPECT_GT(ErrorNumber(f.path()), 0);
}

// A name as it is on disk is shown, never obeyed: no ESC, BEL or C1 control
// of it reaches the terminal.
TEST(IndentProgram, ANameThatHoldsATerminalSequenceIsShownNotObeyed) {
  for (const std::string name : {"a\x1b]2;pris\x07.ALG", "b\xc2\x9b" "2J.ALG", "c\x9b" "2J.ALG"}) {
    SCOPED_TRACE(name);
    TempDir f;
    WriteAll(f / name, "ALGORITHME A\nDEBUT\nSI\nFIN\n");
    for (const std::string& given : {name, std::string("absent") + name}) {
      const Outcome o = Indent(f.path(), {given, "4", "OUI"});
      EXPECT_NE(o.Said().find("2"), std::string::npos) << o.output;
      EXPECT_EQ(o.output.find('\x1b'), std::string::npos) << o.output;
      EXPECT_EQ(o.output.find('\x07'), std::string::npos) << o.output;
      EXPECT_EQ(o.output.find("\xc2\x9b"), std::string::npos) << o.output;
      EXPECT_EQ(o.output.find('\x9b'), std::string::npos) << o.output;
    }
  }
}

TEST(IndentProgram, OnATerminalMessagesWaitForEnter) {
  TempDir f;
  WriteAll(f / "ESSAI.ALG", "ALGORITHME A\nDEBUT\nSI\nFIN\n");
  course_test::RunOptions onTerminal;
  onTerminal.onTerminal = true;
  course_test::Child c = course_test::Start(INDENTER, {"ESSAI.ALG", "4", "OUI"}, f.path(), onTerminal);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  int status = 0;
  EXPECT_EQ(waitpid(c.pid, &status, WNOHANG), 0) << "ended without waiting for Enter";
  if (write(c.master, "\n", 1) != 1) ADD_FAILURE() << "cannot type Enter";
  const Outcome o = course_test::Finish(c);
  EXPECT_FALSE(o.timedOut) << "Enter did not end the wait";
  EXPECT_NE(o.Said().find("Entrée"), std::string::npos) << o.output;
  EXPECT_GT(ErrorNumber(f.path()), 0);
}

}  // namespace
