// Reading a source: lines, line ends, encodings, the byte 26, and the files
// that are not algorithms at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/cp437.h"
#include "course/lang/front_end.h"
#include "lang_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using lang::Encoding;

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::u32string> texts;
  std::vector<Encoding> encodings;
};

TEST(Source, LinesEncodingsAndDecodedText) {
  const LineCase cases[] = {
      {"lf", "a\nb\n", {U"a", U"b"}, {Encoding::kAscii, Encoding::kAscii}},
      {"no final line end", "a\nb", {U"a", U"b"}, {Encoding::kAscii, Encoding::kAscii}},
      {"utf8 keeps what CP437 lacks", "x \xE2\x89\xA0 y \xE2\x86\x90 \xC3\xA9",
       {U"x ≠ y ← é"}, {Encoding::kUtf8}},
      {"cp437 byte", "\x82t\x82", {U"été"}, {Encoding::kCp437}},
      {"invalid utf8 is cp437", "\xC3(", {U"├("}, {Encoding::kCp437}},
      {"a tab stays a tab", "\ta\x82", {U"\taé"}, {Encoding::kCp437}},
      {"encoding per line", "\xC3\xA9\n\x82\n", {U"é", U"é"}, {Encoding::kUtf8, Encoding::kCp437}},
      {"byte 26 ends the file", "a\n\x1A" "b\nc\n", {U"a"}, {Encoding::kAscii}},
      {"empty", "", {}, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const lang::Source s = lang::SourceFromBytes(c.bytes);
    ASSERT_TRUE(s.loaded);
    ASSERT_EQ(s.lines.size(), c.texts.size());
    for (size_t i = 0; i < s.lines.size(); ++i) {
      EXPECT_EQ(s.lines[i].text, c.texts[i]) << "line " << i + 1;
      EXPECT_EQ(s.lines[i].encoding, c.encodings[i]) << "line " << i + 1;
      // The bytes come back from the code points, for the indenter.
      EXPECT_EQ(lang::EncodeText(s.lines[i].text, s.lines[i].encoding), s.lines[i].raw);
    }
  }
}

TEST(Source, LineEndsByteOrderMarkAndFileEncoding) {
  const lang::Source s = lang::SourceFromBytes("\xEF\xBB\xBF" "a\r\nb\nc");
  ASSERT_EQ(s.lines.size(), 3u);
  EXPECT_TRUE(s.bom);
  EXPECT_EQ(s.lines[0].raw, "a");
  EXPECT_TRUE(s.lines[0].crlf);
  EXPECT_FALSE(s.lines[1].crlf);
  EXPECT_TRUE(s.lines[1].newline);
  EXPECT_FALSE(s.lines[2].newline);
  EXPECT_EQ(s.encoding, Encoding::kAscii);
  EXPECT_EQ(lang::SourceFromBytes("a\n\xC3\xA9\n").encoding, Encoding::kUtf8);
  EXPECT_EQ(lang::SourceFromBytes("a\n\x82\n").encoding, Encoding::kCp437);
  EXPECT_TRUE(lang::SourceFromBytes("a\x1A").endMark);
}

// Every byte of each 8-bit code page comes back, in a file whose French
// letters say which code page it is.
TEST(Source, EveryEightBitByteComesBack) {
  const struct {
    const char* french;
    Encoding encoding;
  } cases[] = {
      {"\x82t\x82 \x85 c\x93t\x82\n", Encoding::kCp437},
      {"\xE9t\xE9 \xE0 c\xF4t\xE9\n", Encoding::kWindows1252},
  };
  for (const auto& c : cases) {
    std::string bytes;
    for (int b = 0x80; b < 0x100; ++b) bytes.push_back(static_cast<char>(b));
    const lang::Source s = lang::SourceFromBytes(c.french + bytes);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.encoding, c.encoding);
    EXPECT_EQ(s.lines[1].encoding, c.encoding);
    EXPECT_EQ(s.lines[0].text, U"été à côté");
    EXPECT_EQ(lang::EncodeText(s.lines[1].text, c.encoding), bytes);
  }
}

TEST(Source, DetectTextEncodingByTheFrenchLetters) {
  using console::TextEncoding;
  const struct {
    const char* sample;
    TextEncoding expected;
  } cases[] = {
      {"Début", TextEncoding::kUtf8},
      {"abc", TextEncoding::kUtf8},
      {"D\xE9" "but", TextEncoding::kWindows1252},
      {"D\x82" "but", TextEncoding::kCp437},
      {"\x82\xE9", TextEncoding::kCp437},                 // a tie stays CP437
      {"\x82\xE9\xE8", TextEncoding::kWindows1252},
      {"D\xC3\xA9" "but \xC3", TextEncoding::kUtf8},       // cut at the end of the sample
      {"\xC0\xAF\xC3\xA9 x\xC3", TextEncoding::kCp437},     // broken UTF-8 is no Windows-1252
      {"\x93oui\x94 \x85", TextEncoding::kCp437},         // quotes alone cannot tell
      {"prix \xE9tal : 5 \x80", TextEncoding::kWindows1252},  // as many euro signs as letters
      {"\x80" "a va, \x82t\x82", TextEncoding::kCp437},       // Ça va, été in CP437
  };
  for (const auto& c : cases) EXPECT_EQ(console::DetectTextEncoding(c.sample), c.expected) << c.sample;
}

class SourceFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }
  testing_support::TempDir tmp_;
  const std::string dir_ = tmp_.path();
};

TEST_F(SourceFiles, FilesThatAreNotAlgorithmsGiveAMessage) {
  ASSERT_EQ(::mkdir((dir_ + "/DOSSIER.ALG").c_str(), 0755), 0);
  Write("BINAIRE.ALG", std::string("ALGORITHME\0X\n", 13));
  struct Case {
    std::string path;
    const char* message;
  } cases[] = {
      {dir_ + "/ABSENT.ALG", "est introuvable"},
      {dir_ + "/DOSSIER.ALG", "est un dossier, pas un fichier"},
      {dir_ + "/BINAIRE.ALG", "n'est pas un texte : il contient des octets nuls"},
      {"", "aucun fichier à compiler n'est donné"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const lang::Compilation comp = lang::CompileFile(c.path);
    EXPECT_FALSE(comp.source.loaded);
    ASSERT_EQ(comp.diagnostics.size(), 1u);
    EXPECT_EQ(comp.diagnostics[0].line, 0);
    EXPECT_NE(comp.diagnostics[0].message.find(c.message), std::string::npos)
        << comp.diagnostics[0].message;
    EXPECT_EQ(lang::ErrorCount(comp), 1u);
  }
}

TEST_F(SourceFiles, NameFoundWithoutRegardToCase) {
  Write("ESSAI.ALG", "ALGORITHME E\nDEBUT\nFIN\n");
  const lang::Compilation c = lang::CompileFile(dir_ + "/essai.alg");
  EXPECT_TRUE(c.source.loaded);
  EXPECT_EQ(lang::ErrorCount(c), 0u) << lang_test::AllMessages(c);
}

TEST_F(SourceFiles, FileTooLargeIsRefused) {
  const std::string path = Write("GROS.ALG", std::string(lang::kMaxSourceBytes + 1, 'a'));
  const lang::Compilation c = lang::CompileFile(path);
  EXPECT_FALSE(c.source.loaded);
  ASSERT_EQ(c.diagnostics.size(), 1u);
  EXPECT_NE(c.diagnostics[0].message.find("trop grand"), std::string::npos);
}

// A megabyte on one line: each form ends in a few messages at most. One
// test a form, so that ctest spreads them over the cores: a megabyte of
// tokens takes seconds under the sanitizers, and it is the size that would
// overflow the stack if a depth limit were missing.
struct MegabyteForm {
  const char* name;
  std::string (*line)(size_t n);
  size_t maxErrors;
};

void PrintTo(const MegabyteForm& f, std::ostream* os) { *os << f.name; }

const MegabyteForm kMegabyteForms[] = {
    {"comment", [](size_t n) { return "// " + std::string(n, 'x'); }, 0},
    {"one_name", [](size_t n) { return std::string(n, 'x') + " <- 1"; }, 1},
    {"a_long_sum",
     [](size_t n) {
       std::string s;
       while (s.size() < n) s += " + 1";
       return "x <- 1" + s;
     },
     1},
    {"parentheses", [](size_t n) { return "x <- " + std::string(n / 2, '(') + "1" + std::string(n / 2, ')'); }, 1},
    {"garbage", [](size_t n) { return std::string(n, '#'); }, 1},
    {"string", [](size_t n) { return "ECRIRE(\"" + std::string(n, 'a') + "\")"; }, 0},
    {"unclosed", [](size_t n) { return std::string(n / 2, '{') + std::string(n / 2, '"'); }, 2},
};

class MegabyteLine : public ::testing::TestWithParam<MegabyteForm> {};

TEST_P(MegabyteLine, EndsInAFewMessagesAtMost) {
  const MegabyteForm& form = GetParam();
  const lang::Compilation comp = lang::CompileText(lang_test::Program("x : ENTIER", form.line(1 << 20)));
  EXPECT_TRUE(comp.parsed);
  EXPECT_LE(lang::ErrorCount(comp), form.maxErrors);
}

INSTANTIATE_TEST_SUITE_P(Source, MegabyteLine, ::testing::ValuesIn(kMegabyteForms),
                         [](const ::testing::TestParamInfo<MegabyteForm>& info) { return info.param.name; });

}  // namespace
