// Text files as the shell and the course programs read and write them. Names
// are given as the shell holds them (CP437) and matched without regard to case.
// One reader applies the reading rules for everyone: at most N characters of a
// line are held and the rest is skipped; a line ends at LF with an optional CR
// before it; byte 26 ends the file; a UTF-8 line with non-ASCII characters is
// converted to CP437, and so is every other line with high bytes in a file
// written in Windows-1252 (see TextReader). Characters that CP437 lacks take
// their closest form (console::ToCp437), and the limit of a line counts the
// characters after that conversion. Every line written ends with CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace console {

// The path on disk for a name as the shell holds it: the exact name when it
// exists (as its bytes, or in UTF-8 when it holds non-ASCII bytes), otherwise
// the first entry of its directory, in sorted order, whose shell form equals
// it ignoring ASCII case, otherwise the name itself (in UTF-8 when non-ASCII,
// which is how a new file gets its name). Every directory component of the
// path is matched the same way; "." and ".." are left as they are.
std::string ResolveName(std::string_view name);

struct TextReader {
  std::FILE* file = nullptr;
  bool ended = true;  // physical end or byte 26 reached
  // The reader's own buffer: bytes pos..len are still to be read; the byte 26
  // that ends the file is already cut off. drained: nothing more to fetch.
  std::vector<char> buf;
  size_t pos = 0;
  size_t len = 0;
  bool drained = true;
  // The file's 8-bit code page, decided from its first buffer by
  // DetectTextEncoding (64 KiB: the whole of any text the shell shows, and
  // enough French letters to tell): a line that is not UTF-8 is converted
  // from Windows-1252 when it says so, else kept as CP437.
  bool windows1252 = false;
  bool decided = false;
  // Bytes still to fetch from the file, -1 for as many as it has (FreezeTextSize).
  int64_t left = -1;
  // Bytes of the file before buf[0]: where a line starts, for SeekText.
  int64_t base = 0;
};

// The folders of the texts that come with the shell ("Guide12.Txt",
// "usage1.txt" and the language reference "Langage.txt"): a shipped text that the current directory lacks is read from
// the first of them that has it. Empty (the default): no such folder.
void SetShippedTextDirs(std::vector<std::string> dirs);

// Opens for reading; false when the file cannot be opened or is not a regular
// file (a directory, a device or a pipe).
bool OpenText(TextReader& r, std::string_view name);
// Reads from a stream that is already open (the fuzz target hands in an
// fmemopen buffer); the reader owns it from now on and CloseText closes it.
void AttachText(TextReader& r, std::FILE* stream);
// The file has lines left: at least one byte before its end or its byte 26.
bool MoreLines(TextReader& r);
// Reads the next line by the reading rules, holding at most maxChars
// characters. At the end it returns an empty line.
std::string ReadTextLine(TextReader& r, size_t maxChars);
// Reads and drops n lines (n <= 0 skips nothing); stops early at the end.
// Returns the number of lines dropped.
long SkipLines(TextReader& r, long n);
// Reads to the end and returns the number of lines that were left.
long CountLines(TextReader& r);
// The same, noting on the way where some lines start, one for each buffer
// read: (n, offset) says that the line after the first n of what was left
// starts at byte `offset` of the file. The last `keep` of them, oldest first
// (the first, (0, where the count began), only while there are few).
long CountLinesNoting(TextReader& r, size_t keep, std::vector<std::pair<long, int64_t>>& starts);
// The byte offset the next line read starts at.
int64_t TextOffset(const TextReader& r);
// Reads on from byte `offset` of the file (a line's start that CountLinesNoting
// or TextOffset gave). False for a stream that cannot seek or a size frozen.
bool SeekText(TextReader& r, int64_t offset);
// Skips, and counts, the lines that cannot hold `text` once read by the
// reading rules, stopping at the start of the first line that may (or that
// runs past what is buffered): that line is for ReadTextLine to read and
// test. Only for a text of printable ASCII characters other than "?", which
// the UTF-8 conversion can neither make nor hide; CanSkipWithout tells.
long SkipLinesWithout(TextReader& r, std::string_view text);
bool CanSkipWithout(std::string_view text);
void CloseText(TextReader& r);
// From now on the reader fetches no more than what the file holds now: a
// file that grows while it is read (a printing command appending to it) ends
// where it ended when this was called.
void FreezeTextSize(TextReader& r);
// The bytes of one line (without its line end) as ReadTextLine gives them
// back from a file: converted to CP437 when they are UTF-8, then cut to
// maxChars characters. For those who keep in memory what they write.
std::string TextLineAsRead(std::string_view bytes, size_t maxChars);

struct TextWriter {
  std::FILE* file = nullptr;
  bool failed = false;  // a write went wrong since the file was opened
};

// What is written are work files, never written through: both refuse a
// name that is a symbolic link, not a regular file, or a file with other hard
// links, and a FIFO fails at once instead of blocking.
// Creates or truncates (reusing a file that exists in another case).
bool CreateText(TextWriter& w, std::string_view name);
// Opens for appending, creating the file when it does not exist.
bool AppendText(TextWriter& w, std::string_view name);
// Writes the CP437 bytes and CR LF.
bool WriteTextLine(TextWriter& w, std::string_view cp437);
// Writes the bytes as they are, without a line end.
bool WriteTextRaw(TextWriter& w, std::string_view bytes);
// Closes; false when any write or the close itself failed.
bool CloseWriter(TextWriter& w);

// Deletes the file (matched ignoring case); false when nothing was deleted.
bool DeleteTextFile(std::string_view name);
// A regular file of that name exists (ignoring case).
bool FileExists(std::string_view name);
// When a regular file was last written, in nanoseconds (never 0); 0 when it
// is missing or no regular file. Two stamps that differ: it was rewritten.
int64_t FileStamp(std::string_view name);

}  // namespace console
