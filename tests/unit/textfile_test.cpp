// The one line reader, case-blind names and the CR LF writer, on real files in
// a scratch directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "console/textfile.h"

using namespace console;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ReadAllLines(const std::string& path, size_t limit) {
  std::vector<std::string> lines;
  TextReader r;
  if (!OpenText(r, path)) return {"<not opened>"};
  while (MoreLines(r)) lines.push_back(ReadTextLine(r, limit));
  // Past the end the reader keeps answering with empty lines.
  if (ReadTextLine(r, limit) != "") lines.push_back("<line after the end>");
  CloseText(r);
  return lines;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string S(const char* bytes, size_t n) { return std::string(bytes, n); }

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct ReadCase {
  const char* label;
  std::string bytes;
  size_t limit;
  std::vector<std::string> lines;
};

}  // namespace

TEST(TextFileReader, ReadingRules) {
  const std::string e = "\xC3\xA9";      // é in UTF-8, CP437 130
  const std::string boxH = "\xE2\x94\x80";  // ─ in UTF-8, CP437 196
  const ReadCase cases[] = {
      {"CR LF", "ab\r\ncd\r\n", 120, {"ab", "cd"}},
      {"LF", "ab\ncd\n", 120, {"ab", "cd"}},
      {"lone CR is a character", "a\rb\r\n", 120, {"a\rb"}},
      {"only the CR before LF goes", "a\r\r\n", 120, {"a\r"}},
      {"CR at the very end stays", "abc\r", 120, {"abc\r"}},
      {"one empty line", "\r\n", 120, {""}},
      {"empty lines", "\n\n\n", 120, {"", "", ""}},
      {"empty file", "", 120, {}},
      {"no final newline", "abc", 120, {"abc"}},
      {"byte 26 ends the file", "ab\r\ncd\x1A" "ef\r\ngh\r\n", 120, {"ab", "cd"}},
      {"byte 26 first", "\x1A" "abc\r\n", 120, {}},
      {"byte 26 after a line end", "ab\r\n\x1A\r\n", 120, {"ab"}},
      {"NUL bytes", S("a\0b\r\n\0\n", 7), 120, {S("a\0b", 3), S("\0", 1)}},
      {"150 characters cut to 120", std::string(150, 'x') + "\r\nnext\r\n", 120,
       {std::string(120, 'x'), "next"}},
      {"a line of 1 MB", std::string(1 << 20, 'y') + "\r\nz", 120, {std::string(120, 'y'), "z"}},
      {"limit 0", "abc\ndef", 0, {"", ""}},
      {"Windows-1252 French letters: converted", "caf\xE9 \x92\xE0 \x9C\r\n", 120, {"caf\x82 '\x85 oe"}},
      {"CP437 French letters: raw", "caf\x82 \x85 \xE9\r\n", 120, {"caf\x82 \x85 \xE9"}},
      {"closest forms count for the limit", "\xE9\xE8\xEA \x85\n", 6, {"\x82\x8A\x88 .."}},
      {"UTF-8 converted", "caf" + e + "\r\n", 120, {"caf\x82"}},
      {"UTF-8 missing from CP437", "\xE2\x82\xAC" "5 \xE4\xB8\xAD\n", 120, {"EUR5 ?"}},
      {"a lone continuation byte: raw", "a\x80" + e + "\n", 120, {"a\x80" + e}},
      {"overlong form: raw", "\xC0\xAF" + e + "\n", 120, {"\xC0\xAF" + e}},
      {"surrogate: raw", "\xED\xA0\x80" + e + "\n", 120, {"\xED\xA0\x80" + e}},
      {"sequence cut by the line end: raw", e + "\xE2\x94\n" + boxH + "\n", 120,
       {e + "\xE2\x94", "\xC4"}},
      {"invalid byte far past the kept part: raw", e + std::string(5000, 'a') + "\xFF\n", 120,
       {e + std::string(118, 'a')}},
      {"long UTF-8 line counts characters", Repeat(e, 300) + "\n", 120,
       {std::string(120, '\x82')}},
      // 4 * 120 + 4 kept bytes end inside a character in both of these.
      {"two-byte character cut at the keep edge", "a" + Repeat(e, 300) + "\n", 120,
       {"a" + std::string(119, '\x82')}},
      {"three-byte character cut at the keep edge", Repeat(boxH, 200) + "\n", 120,
       {std::string(120, '\xC4')}},
      {"UTF-8 line shorter than its bytes", Repeat(e, 100) + "\n", 120,
       {std::string(100, '\x82')}},
  };
  TempDir dir;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = dir / "case.txt";
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadAllLines(path, c.limit), c.lines);
  }
}

// The reader fills its buffer 64 KiB at a time; a line end or a byte 26 that
// straddles or follows a refill must read the same as anywhere else.
TEST(TextFileReader, BufferBoundariesChangeNothing) {
  TempDir dir;
  const std::string path = dir / "big.txt";
  for (size_t len : {65534u, 65535u, 65536u, 131071u}) {
    SCOPED_TRACE(len);
    WriteBytes(path, std::string(len, 'a') + "\r\nb\r\n");
    EXPECT_EQ(ReadAllLines(path, 200000), (std::vector<std::string>{std::string(len, 'a'), "b"}));
    WriteBytes(path, std::string(len, 'a') + "\rb\r\n");
    EXPECT_EQ(ReadAllLines(path, 200000), (std::vector<std::string>{std::string(len, 'a') + "\rb"}));
    WriteBytes(path, std::string(len, 'a') + "\r");
    EXPECT_EQ(ReadAllLines(path, 200000), (std::vector<std::string>{std::string(len, 'a') + "\r"}));
    WriteBytes(path, std::string(len, 'a') + "\n\x1A" "c\n");
    EXPECT_EQ(ReadAllLines(path, 200000), (std::vector<std::string>{std::string(len, 'a')}));
  }
}

TEST(TextFileReader, SkipLinesDropsWholeLines) {
  TempDir dir;
  const std::string path = dir / "lines.txt";
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += std::string(1 << 20, 'x') + "\r\nafter the long one\r\nlast";
  WriteBytes(path, text);

  TextReader r;
  ASSERT_TRUE(OpenText(r, path));
  EXPECT_EQ(SkipLines(r, 0), 0);
  EXPECT_EQ(SkipLines(r, -5), 0);
  EXPECT_EQ(ReadTextLine(r, 120), "line 0");
  EXPECT_EQ(SkipLines(r, 499), 499);
  EXPECT_EQ(ReadTextLine(r, 120), "line 500");
  EXPECT_EQ(SkipLines(r, 500), 500);  // the line of a megabyte is the last skipped
  EXPECT_EQ(ReadTextLine(r, 120), "after the long one");
  EXPECT_TRUE(MoreLines(r));
  EXPECT_EQ(SkipLines(r, 10), 1);  // past the end: the last line, without its end
  EXPECT_FALSE(MoreLines(r));
  CloseText(r);

  // Counting what is left agrees with reading line by line.
  for (const std::string& bytes : {std::string(""), std::string("a"), std::string("a\n"),
                                   std::string("a\r\nb"), std::string("\r\n\r\n"),
                                   std::string("a\nb\x1A\nc\n"), text}) {
    WriteBytes(path, bytes);
    long read = 0;
    ASSERT_TRUE(OpenText(r, path));
    while (MoreLines(r)) {
      ReadTextLine(r, 10);
      ++read;
    }
    CloseText(r);
    ASSERT_TRUE(OpenText(r, path));
    EXPECT_EQ(CountLines(r), read) << bytes.substr(0, 20);
    EXPECT_FALSE(MoreLines(r));
    CloseText(r);
  }

  WriteBytes(path, "a\nb\x1A\nc\n");
  ASSERT_TRUE(OpenText(r, path));
  SkipLines(r, 1);
  EXPECT_TRUE(MoreLines(r));
  SkipLines(r, 1);
  EXPECT_FALSE(MoreLines(r));
  CloseText(r);
}

// Counting while noting where lines start, then going back to one of them:
// what End does in one reading. Every noted start is the start of the line it
// names, on lines of every length, across buffers, with a last line without
// its end; the counts agree with CountLines.
TEST(TextFileReader, NotedLineStartsLeadBackToTheirLines) {
  TempDir dir;
  const std::string path = dir / "noted.txt";
  std::string text;
  std::vector<std::string> lines;
  for (int i = 0; i < 30000; ++i) {
    lines.push_back("l" + std::to_string(i) + std::string(static_cast<size_t>((i * 7919) % 97), 'x'));
    text += lines.back() + (i % 3 == 0 ? "\r\n" : "\n");
  }
  lines.push_back("last");
  text += "last";
  WriteBytes(path, text);
  TextReader r;
  ASSERT_TRUE(OpenText(r, path));
  std::vector<std::pair<long, int64_t>> starts;
  EXPECT_EQ(CountLinesNoting(r, 4, starts), static_cast<long>(lines.size()));
  ASSERT_EQ(starts.size(), 4u);
  for (const auto& [before, offset] : starts) {
    ASSERT_TRUE(SeekText(r, offset));
    EXPECT_EQ(ReadTextLine(r, 200), lines[static_cast<size_t>(before)]) << before;
    EXPECT_EQ(TextOffset(r), offset + static_cast<int64_t>(lines[static_cast<size_t>(before)].size()) +
                                 (before % 3 == 0 ? 2 : 1));
  }
  CloseText(r);
  // A small file keeps its first line's start, at 0.
  WriteBytes(path, "a\nb\n");
  ASSERT_TRUE(OpenText(r, path));
  EXPECT_EQ(CountLinesNoting(r, 4, starts), 2);
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.front(), (std::pair<long, int64_t>{0, 0}));
  ASSERT_TRUE(SeekText(r, 2));
  EXPECT_EQ(ReadTextLine(r, 10), "b");
  CloseText(r);
}

TEST(TextFileReader, OpenFailsCleanlyOnWhatIsNotAReadableFile) {
  TempDir dir;
  TextReader r;
  EXPECT_FALSE(OpenText(r, dir / "missing.txt"));
  EXPECT_FALSE(MoreLines(r));
  EXPECT_EQ(ReadTextLine(r, 120), "");
  SkipLines(r, 3);
  EXPECT_FALSE(OpenText(r, dir.path()));
  EXPECT_FALSE(OpenText(r, ""));

  // A pipe would block the open and then stream forever.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(OpenText(r, dir / "pipe"));

  if (geteuid() != 0) {  // root reads anything
    WriteBytes(dir / "locked.txt", "secret\r\n");
    chmod((dir / "locked.txt").c_str(), 0);
    EXPECT_FALSE(OpenText(r, dir / "locked.txt"));
  }
  CloseText(r);
  CloseText(r);  // twice is harmless
}

TEST(TextFileNames, OpenCreateAndDeleteIgnoreCase) {
  TempDir dir;
  WriteBytes(dir / "resultats.Vtn", "ancien\r\n");

  EXPECT_EQ(ReadAllLines(dir / "RESULTATS.VTN", 120), (std::vector<std::string>{"ancien"}));
  EXPECT_TRUE(FileExists(dir / "Resultats.vtn"));

  TextWriter w;
  ASSERT_TRUE(CreateText(w, dir / "RESULTATS.VTN"));
  ASSERT_TRUE(WriteTextLine(w, "nouveau"));
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"resultats.Vtn"}));
  EXPECT_EQ(ReadBytes(dir / "resultats.Vtn"), "nouveau\r\n");

  ASSERT_TRUE(AppendText(w, dir / "Resultats.VTN"));
  ASSERT_TRUE(WriteTextLine(w, "suite"));
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(ReadBytes(dir / "resultats.Vtn"), "nouveau\r\nsuite\r\n");

  EXPECT_TRUE(DeleteTextFile(dir / "RESULTATS.vtn"));
  EXPECT_TRUE(Entries(dir.path()).empty());
  EXPECT_FALSE(DeleteTextFile(dir / "RESULTATS.vtn"));
  EXPECT_FALSE(FileExists(dir / "resultats.Vtn"));
}

TEST(TextFileNames, ExactNameFirstThenTheFirstInByteOrder) {
  TempDir dir;
  WriteBytes(dir / "abc.txt", "lower");
  WriteBytes(dir / "ABC.txt", "upper");
  WriteBytes(dir / "Abc.TXT", "mixed");
  EXPECT_EQ(ResolveName(dir / "abc.txt"), dir / "abc.txt");
  EXPECT_EQ(ResolveName(dir / "aBC.txt"), dir / "ABC.txt");
  EXPECT_EQ(ReadAllLines(dir / "abC.TXT", 120), (std::vector<std::string>{"upper"}));
  // Nothing of that name: the name itself, for creating.
  EXPECT_EQ(ResolveName(dir / "New.txt"), dir / "New.txt");
}

TEST(TextFileNames, DirectoryPartIsMatchedIgnoringCaseToo) {
  TempDir dir;
  fs::create_directory(dir / "Cours");
  WriteBytes(dir / "Cours/essai.alg", "Algorithme essai\r\n");
  EXPECT_EQ(ResolveName(dir / "COURS/ESSAI.ALG"), dir / "Cours/essai.alg");
  EXPECT_EQ(ResolveName(dir / "cours/./Neuf.alg"), dir / "Cours/./Neuf.alg");
  EXPECT_TRUE(FileExists(dir / "cours/Essai.Alg"));
  EXPECT_FALSE(FileExists(dir / "COURS"));  // a directory is no file
  EXPECT_FALSE(DeleteTextFile(dir / "COURS"));
  EXPECT_EQ(ResolveName(dir / "Autre/x.alg"), dir / "Autre/x.alg");
}

TEST(TextFileNames, NonAsciiNamesAreUtf8OnDiskButCp437InTheShell) {
  TempDir dir;
  // "Données.Vtn" as the shell holds it: é is CP437 130.
  const std::string cp437 = "Donn\x82" "es.Vtn";
  const std::string utf8 = "Donn\xC3\xA9" "es.Vtn";

  TextWriter w;
  ASSERT_TRUE(CreateText(w, dir / cp437));
  ASSERT_TRUE(WriteTextLine(w, "12"));
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{utf8}));
  EXPECT_TRUE(FileExists(dir / "DONN\x82" "ES.VTN"));
  EXPECT_EQ(ReadAllLines(dir / "donn\x82" "es.vtn", 120), (std::vector<std::string>{"12"}));

  // A name written in CP437 bytes on disk is found as it is.
  const std::string raw = "caf\x82.txt";
  WriteBytes(dir / raw, "x");
  EXPECT_EQ(ResolveName(dir / "CAF\x82.TXT"), dir / raw);

  // A directory whose name CP437 cannot show is held with "?" and still found.
  fs::create_directory(dir / "\xE4\xB8\xAD");
  WriteBytes(dir / "\xE4\xB8\xAD/f.txt", "y\n");
  EXPECT_EQ(ReadAllLines(dir / "?/F.TXT", 120), (std::vector<std::string>{"y"}));
}

TEST(TextFileWriter, LinesEndWithCrLfAndRawBytesAreKept) {
  TempDir dir;
  TextWriter w;
  ASSERT_TRUE(CreateText(w, dir / "out.txt"));
  EXPECT_TRUE(WriteTextLine(w, "Donn\x82" "es"));
  EXPECT_TRUE(WriteTextLine(w, ""));
  EXPECT_TRUE(WriteTextRaw(w, S("a\0b", 3)));
  EXPECT_TRUE(CloseWriter(w));
  EXPECT_EQ(ReadBytes(dir / "out.txt"), S("Donn\x82" "es\r\n\r\na\0b", 14));

  // Truncation on create.
  ASSERT_TRUE(CreateText(w, dir / "out.txt"));
  EXPECT_TRUE(CloseWriter(w));
  EXPECT_EQ(ReadBytes(dir / "out.txt"), "");
}

TEST(TextFileWriter, FailuresAreReported) {
  TempDir dir;
  TextWriter w;
  EXPECT_FALSE(CreateText(w, dir / "no-such-dir/out.txt"));
  EXPECT_FALSE(WriteTextLine(w, "x"));
  EXPECT_FALSE(CloseWriter(w));
  EXPECT_FALSE(CreateText(w, dir.path()));  // a directory
  EXPECT_FALSE(CloseWriter(w));

  // A full disk, played by a file size limit of nothing: every write to a
  // regular file fails (EFBIG once SIGXFSZ is ignored).
  struct sigaction ignore {}, oldXfsz {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &oldXfsz);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit none = oldLimit;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &none);
  // A small write fails only when the buffer goes out at the close.
  const bool created = CreateText(w, dir / "full.txt");
  WriteTextLine(w, "perdu");
  const bool smallClosed = CloseWriter(w);
  // A large one fails on the way, and the failure sticks.
  const bool appended = AppendText(w, dir / "full.txt");
  bool allOk = true;
  for (int i = 0; i < 10000; ++i) allOk = WriteTextLine(w, std::string(100, 'x')) && allOk;
  const bool lastOk = WriteTextRaw(w, "y");
  const bool largeClosed = CloseWriter(w);
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  sigaction(SIGXFSZ, &oldXfsz, nullptr);
  EXPECT_TRUE(created);
  EXPECT_FALSE(smallClosed);
  EXPECT_TRUE(appended);
  EXPECT_FALSE(allOk);
  EXPECT_FALSE(lastOk);
  EXPECT_FALSE(largeClosed);
}

namespace {

// Runs what in a child process, which must end within two seconds: a write
// that blocks fails the test instead of hanging it. The child's exit code
// (what's result, 0 or 1) is returned, or -1 when it had to be killed.
template <typename F>
int WithinTwoSeconds(F what) {
  const pid_t pid = fork();
  if (pid == 0) _exit(what() ? 1 : 0);
  int status = 0;
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

struct NotWrittenCase {
  const char* label;
  std::function<void(const std::string& dir)> make;  // makes dir/Travail.Vtn
};

}  // namespace

TEST(TextFileWriter, WorkFilesAreNeverWrittenThrough) {
  // Whatever stands under the work file's name that is not a plain file of
  // its own is refused, at once, and what it leads to is left as it was.
  const NotWrittenCase cases[] = {
      {"link to a file",
       [](const std::string& d) { fs::create_symlink(d + "/outside/bashrc", d + "/Travail.Vtn"); }},
      {"link in another case",
       [](const std::string& d) { fs::create_symlink(d + "/outside/bashrc", d + "/TRAVAIL.vtn"); }},
      {"relative link",
       [](const std::string& d) { fs::create_symlink("outside/bashrc", d + "/Travail.Vtn"); }},
      {"dangling link",
       [](const std::string& d) { fs::create_symlink(d + "/outside/absent", d + "/Travail.Vtn"); }},
      {"hard link",
       [](const std::string& d) { fs::create_hard_link(d + "/outside/bashrc", d + "/Travail.Vtn"); }},
      {"FIFO", [](const std::string& d) { ASSERT_EQ(mkfifo((d + "/Travail.Vtn").c_str(), 0600), 0); }},
      {"link to a FIFO",
       [](const std::string& d) {
         ASSERT_EQ(mkfifo((d + "/outside/fifo").c_str(), 0600), 0);
         fs::create_symlink(d + "/outside/fifo", d + "/Travail.Vtn");
       }},
      {"link to a device", [](const std::string& d) { fs::create_symlink("/dev/null", d + "/Travail.Vtn"); }},
      {"directory", [](const std::string& d) { fs::create_directory(d + "/Travail.Vtn"); }},
  };
  for (const NotWrittenCase& c : cases) {
    for (bool append : {false, true}) {
      TempDir dir;
      fs::create_directory(dir / "outside");
      WriteBytes(dir / "outside/bashrc", "ne pas toucher\n");
      c.make(dir.path());
      const std::string name = dir / "Travail.Vtn";
      const int result = WithinTwoSeconds([&] {
        TextWriter w;
        const bool opened = append ? AppendText(w, name) : CreateText(w, name);
        WriteTextLine(w, "perdu");
        return CloseWriter(w) || opened;
      });
      EXPECT_EQ(result, 0) << c.label << (append ? ", append" : ", create")
                           << (result < 0 ? ": blocked" : ": written");
      EXPECT_EQ(ReadBytes(dir / "outside/bashrc"), "ne pas toucher\n") << c.label;
      EXPECT_FALSE(fs::exists(dir / "outside/absent")) << c.label;
    }
  }
}

TEST(TextFileWriter, DevicesAreRefused) {
  // Named directly rather than through a link: the check is on the file.
  for (const char* device : {"/dev/null", "/dev/zero", "/dev/full"}) {
    if (access(device, W_OK) != 0) continue;
    TextWriter w;
    EXPECT_FALSE(CreateText(w, device)) << device;
    EXPECT_FALSE(AppendText(w, device)) << device;
    EXPECT_FALSE(CloseWriter(w)) << device;
  }
}

TEST(TextFileWriter, PlainFilesAreStillCreatedTruncatedAndAppended) {
  TempDir dir;
  const std::string name = dir / "Travail.Vtn";
  TextWriter w;
  ASSERT_TRUE(AppendText(w, name));  // a new file
  WriteTextLine(w, "un");
  ASSERT_TRUE(CloseWriter(w));
  ASSERT_TRUE(AppendText(w, name));
  WriteTextLine(w, "deux");
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(ReadBytes(name), "un\r\ndeux\r\n");
  ASSERT_TRUE(CreateText(w, name));
  WriteTextLine(w, "trois");
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(ReadBytes(name), "trois\r\n");
  // Blocking writes again once open: a long text goes out whole.
  ASSERT_TRUE(CreateText(w, name));
  for (int i = 0; i < 20000; ++i) WriteTextLine(w, std::string(60, 'x'));
  ASSERT_TRUE(CloseWriter(w));
  EXPECT_EQ(fs::file_size(name), 20000u * 62);
}

TEST(TextFileNames, ShippedTextsFallBackOnTheDataFolder) {
  TempDir data;
  testing_support::ScratchDir here;
  testing_support::WriteFile(data / "Guide12.Txt", "du dossier\r\n");
  testing_support::WriteFile(data / "Autre.Txt", "autre\r\n");
  SetShippedTextDirs({"/nowhere", data.path()});
  auto firstLine = [](const char* name) {
    TextReader r;
    if (!OpenText(r, name)) return std::string("(none)");
    std::string line = ReadTextLine(r, 120);
    CloseText(r);
    return line;
  };
  EXPECT_EQ(firstLine("guide12.txt"), "du dossier");  // any case, like every name
  EXPECT_EQ(firstLine("Autre.Txt"), "(none)");       // only the shipped texts
  EXPECT_EQ(firstLine("usage1.txt"), "(none)");      // not in the folder either
  testing_support::WriteFile("GUIDE12.TXT", "d'ici\r\n");
  EXPECT_EQ(firstLine("Guide12.Txt"), "d'ici");  // the course folder's own copy first
  SetShippedTextDirs({});
  std::filesystem::remove("GUIDE12.TXT");
  EXPECT_EQ(firstLine("Guide12.Txt"), "(none)");
}

namespace {

// The lines that hold `text` by the reading rules (the first 255 characters,
// after the UTF-8 conversion): as the search finds them, skipping in bulk
// what cannot match, and by reading every line.
std::vector<long> MatchesSkipping(const std::string& path, const std::string& text) {
  std::vector<long> found;
  TextReader r;
  if (!OpenText(r, path)) return {-1};
  long line = 0;
  while (MoreLines(r)) {
    line += SkipLinesWithout(r, text);
    if (!MoreLines(r)) break;
    ++line;
    if (ReadTextLine(r, 255).find(text) != std::string::npos) found.push_back(line);
  }
  CloseText(r);
  return found;
}

std::vector<long> MatchesReadingAll(const std::string& path, const std::string& text) {
  std::vector<long> found;
  const std::vector<std::string> lines = ReadAllLines(path, 255);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) found.push_back(static_cast<long>(i) + 1);
  return found;
}

}  // namespace

TEST(TextFileReader, SkippingLinesWithoutATextFindsWhatReadingEveryLineFinds) {
  TempDir dir;
  const std::string path = dir / "search.txt";
  const std::string utf8Accents = Repeat("\xC3\xA9", 100);  // 200 bytes, 100 characters
  std::string file;
  file += "rien\r\nun mot ici\r\n";
  file += std::string(250, '-') + "mot\r\n";         // past the 255th character
  file += std::string(251, '-') + "mot\r\n";         // ends on the 254th... not whole
  file += std::string(252, '-') + "mot\r\n";         // the last three characters
  file += utf8Accents + std::string(100, '-') + "mot\r\n";  // 300 bytes, 203 characters
  file += utf8Accents + "\xFF" + std::string(100, '-') + "mot\r\n";  // not UTF-8: bytes count
  file += "mo\r\nt\r\n";                             // split by a line end
  file += std::string(65530, 'x') + "mot mot\n";     // across the read buffer
  file += "m\xC3\xB4t et mot\r\n";
  file += std::string(70000, 'y') + "\n";
  for (int i = 0; i < 2000; ++i) file += (i % 97 == 0 ? "ligne mot\r\n" : "ligne sans\r\n");
  file += "dernier mot sans fin de ligne";
  for (const std::string& text : {std::string("mot"), std::string("t m"), std::string("ligne"),
                                  std::string("m?t"), std::string("\x93"), std::string("absent")}) {
    SCOPED_TRACE(text);
    WriteBytes(path, file);
    EXPECT_EQ(MatchesSkipping(path, text), MatchesReadingAll(path, text));
    // Byte 26 ends the file, also for the search.
    WriteBytes(path, file.substr(0, 400) + "\x1A" + file);
    EXPECT_EQ(MatchesSkipping(path, text), MatchesReadingAll(path, text));
  }
  EXPECT_FALSE(CanSkipWithout("m?t"));
  EXPECT_FALSE(CanSkipWithout(""));
  EXPECT_FALSE(CanSkipWithout("\x82t\x82"));
  EXPECT_TRUE(CanSkipWithout("un mot"));
}
