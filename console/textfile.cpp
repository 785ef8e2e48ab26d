// Text files: name resolution without regard to case, the one line reader and
// the CR LF writer.
#include "console/textfile.h"

#include <cctype>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "console/cp437.h"

namespace console {

namespace {

// Large enough that End on a long file costs a few reads per megabyte.
constexpr size_t kReadBuffer = 64 * 1024;
constexpr char kEndOfFile = 26;

bool HasHighBytes(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return true;
  return false;
}

// The UTF-8 form of a CP437 name. Only bytes 128-255 change: a control byte
// in a name stays itself rather than turning into its screen glyph.
std::string NameToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char ch : cp437) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out.push_back(ch);
    else
      AppendUtf8(out, kCp437ToUnicode[b]);
  }
  return out;
}

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of dir whose shell form equals name ignoring case, the smallest
// by byte codes when several do; empty when none does.
std::string FindIgnoringCase(const std::string& dir, std::string_view name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    // The shell form is never longer than the name on disk.
    if (entry.size() < name.size()) continue;
    if (!EqualIgnoringCase(FileLineToCp437(entry), name)) continue;
    if (best.empty() || std::string(entry) < best) best = entry;
  }
  ::closedir(d);
  return best;
}

// One component as it is on disk: exact bytes, exact UTF-8 form, then the
// case-blind match. found is false when nothing of that name exists.
std::string ResolveComponent(const std::string& dir, std::string_view name, bool& found) {
  found = true;
  if (name.empty() || name == "." || name == "..") return std::string(name);
  std::string raw(name);
  if (Exists(dir + raw)) return raw;
  const bool high = HasHighBytes(name);
  std::string utf8;
  if (high) {
    utf8 = NameToUtf8(name);
    if (Exists(dir + utf8)) return utf8;
  }
  std::string other = FindIgnoringCase(dir, name);
  if (!other.empty()) return other;
  found = false;
  return high ? utf8 : raw;
}

// Keeps what the reader needs of one line: at most keepMax raw bytes, and
// whether the whole line, kept or not, is valid UTF-8 with a non-ASCII byte.
// The bytes of a line worth keeping for maxChars characters: four bytes a
// character is the most UTF-8 needs, and the slack covers a character cut at
// the edge.
size_t KeepMaxFor(size_t maxChars) {
  return maxChars > (SIZE_MAX - 4) / 4 ? SIZE_MAX : 4 * maxChars + 4;
}

struct LineScan {
  size_t keepMax = 0;
  std::string kept;
  uint8_t need = 0;    // continuation bytes still due
  uint8_t lo = 0x80;   // range of the next continuation byte (narrower after
  uint8_t hi = 0xBF;   // E0, ED, F0, F4, which rules out overlongs and surrogates)
  bool bad = false;
  bool nonAscii = false;

  void Validate(const char* p, size_t n) {
    for (size_t i = 0; i < n && !bad; ++i) {
      if (need == 0) {
        // Most lines are ASCII: step over them eight bytes at a time.
        while (i + 8 <= n) {
          uint64_t word;
          std::memcpy(&word, p + i, 8);
          if (word & 0x8080808080808080u) break;
          i += 8;
        }
        if (i == n) break;
      }
      const auto b = static_cast<unsigned char>(p[i]);
      if (need == 0) {
        if (b < 0x80) continue;
        nonAscii = true;
        const Utf8Lead lead = Utf8LeadOf(b);
        if (lead.length == 0) {
          bad = true;
        } else {
          need = static_cast<uint8_t>(lead.length - 1);
          lo = lead.lo;
          hi = lead.hi;
        }
      } else if (b < lo || b > hi) {
        bad = true;
      } else {
        --need;
        lo = 0x80;
        hi = 0xBF;
      }
    }
  }

  void Add(const char* p, size_t n) {
    Validate(p, n);
    if (kept.size() < keepMax) kept.append(p, std::min(n, keepMax - kept.size()));
  }

  std::string Finish(size_t maxChars, bool windows1252 = false) {
    std::string out;
    if (!bad && need == 0 && nonAscii) {
      // A character cut at the keep edge becomes "?", but the slack of
      // keepMax leaves more than maxChars whole characters before it, so the
      // cut below always drops it.
      out = ToCp437(kept);
    } else if (windows1252 && nonAscii) {
      out = Windows1252ToCp437(kept);
    } else {
      out = std::move(kept);
    }
    if (out.size() > maxChars) out.resize(maxChars);
    return out;
  }
};

bool IsAscii(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    if (word & 0x8080808080808080u) return false;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
  return true;
}

// Refills the buffer; false at the physical end, at byte 26 or on a read
// error, all of which end the file for good.
bool Fill(TextReader& r) {
  r.base += static_cast<int64_t>(r.len);
  r.pos = r.len = 0;
  if (r.drained || !r.file) return false;
  size_t want = r.buf.size();
  if (r.left >= 0 && static_cast<uint64_t>(r.left) < want) want = static_cast<size_t>(r.left);
  size_t n = want > 0 ? std::fread(r.buf.data(), 1, want, r.file) : 0;
  if (r.left >= 0) r.left -= static_cast<int64_t>(n);
  if (n == 0) {
    r.drained = true;
    return false;
  }
  // Cutting at byte 26 here spares every later scan from looking for it.
  if (const void* eof = std::memchr(r.buf.data(), kEndOfFile, n)) {
    n = static_cast<size_t>(static_cast<const char*>(eof) - r.buf.data());
    r.drained = true;
  }
  r.len = n;
  if (!r.decided) {
    r.decided = true;
    r.windows1252 = DetectTextEncoding(std::string_view(r.buf.data(), n)) == TextEncoding::kWindows1252;
  }
  return n > 0;
}

void StartReader(TextReader& r, std::FILE* f) {
  r.file = f;
  r.left = -1;
  r.base = 0;
  r.buf.assign(kReadBuffer, 0);
  r.pos = r.len = 0;
  r.drained = false;
  r.ended = false;
  r.windows1252 = false;
  r.decided = false;
}

}  // namespace

std::string ResolveName(std::string_view name) {
  std::string raw(name);
  if (name.empty() || Exists(raw)) return raw;
  if (HasHighBytes(name)) {
    std::string utf8 = NameToUtf8(name);
    if (Exists(utf8)) return utf8;
  }
  // Component by component: each directory is looked up the same way, so a
  // directory shown as "?" for a character CP437 lacks is still found.
  std::string out;
  size_t start = 0;
  bool found = true;
  for (;;) {
    const size_t slash = name.find('/', start);
    const std::string_view part =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (found) {
      out += ResolveComponent(out, part, found);
    } else {
      // Past a missing directory nothing can match: no more lookups.
      out += HasHighBytes(part) ? NameToUtf8(part) : std::string(part);
    }
    if (slash == std::string_view::npos) break;
    out.push_back('/');
    start = slash + 1;
  }
  return out;
}

namespace {

std::vector<std::string> gShippedTextDirs;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The shipped text a bare name stands for, or "" for any other name.
std::string_view ShippedText(std::string_view name) {
  for (std::string_view shipped :
       {std::string_view("Guide12.Txt"), std::string_view("usage1.txt"), std::string_view("Langage.txt")})
    if (SameIgnoringCase(name, shipped)) return shipped;
  return {};
}

}  // namespace

void SetShippedTextDirs(std::vector<std::string> dirs) { gShippedTextDirs = std::move(dirs); }

bool OpenText(TextReader& r, std::string_view name) {
  CloseText(r);
  if (name.find('\0') != std::string_view::npos) return false;
  const std::string path = ResolveName(name);
  // O_NONBLOCK so that a pipe cannot hold the open; only regular files are
  // read, since a device or a pipe could stream without end.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT && !gShippedTextDirs.empty()) {
    const std::string_view shipped = ShippedText(name);
    for (size_t i = 0; !shipped.empty() && fd < 0 && i < gShippedTextDirs.size(); ++i) {
      const std::string fallback = gShippedTextDirs[i] + "/" + std::string(shipped);
      fd = ::open(fallback.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    }
  }
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return false;
  }
  // The reader buffers for itself.
  std::setvbuf(f, nullptr, _IONBF, 0);
  StartReader(r, f);
  return true;
}

void AttachText(TextReader& r, std::FILE* stream) {
  CloseText(r);
  if (stream) StartReader(r, stream);
}

bool MoreLines(TextReader& r) {
  if (r.pos < r.len) return true;
  if (Fill(r)) return true;
  r.ended = true;
  return false;
}

std::string ReadTextLine(TextReader& r, size_t maxChars) {
  if (!MoreLines(r)) return {};
  // Most lines are ASCII and lie whole in the buffer: taken as they are.
  if (r.pos < r.len) {
    const char* begin = r.buf.data() + r.pos;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', r.len - r.pos));
    if (lf) {
      size_t n = static_cast<size_t>(lf - begin);
      if (n > 0 && begin[n - 1] == '\r') --n;
      if (IsAscii(begin, n)) {
        r.pos += static_cast<size_t>(lf - begin) + 1;
        return std::string(begin, std::min(n, maxChars));
      }
    }
  }
  LineScan line;
  line.keepMax = KeepMaxFor(maxChars);
  // A CR at the end of a chunk may be the one before LF: hold it back until
  // the next byte shows.
  bool pendingCr = false;
  while (r.pos < r.len || Fill(r)) {
    const char* begin = r.buf.data() + r.pos;
    const size_t avail = r.len - r.pos;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', avail));
    size_t n = lf ? static_cast<size_t>(lf - begin) : avail;
    if (n > 0) {
      if (pendingCr) line.Add("\r", 1);
      pendingCr = begin[n - 1] == '\r';
      if (pendingCr) --n;
      line.Add(begin, n);
    }
    if (lf) {
      r.pos += static_cast<size_t>(lf - begin) + 1;
      return line.Finish(maxChars, r.windows1252);
    }
    r.pos = r.len;
  }
  // The last line has no LF, so a CR at its end is an ordinary character.
  if (pendingCr) line.Add("\r", 1);
  return line.Finish(maxChars, r.windows1252);
}

std::string TextLineAsRead(std::string_view bytes, size_t maxChars) {
  LineScan line;
  line.keepMax = KeepMaxFor(maxChars);
  line.Add(bytes.data(), bytes.size());
  return line.Finish(maxChars);
}

long SkipLines(TextReader& r, long n) {
  long skipped = 0;
  bool partial = false;  // bytes of a line whose end is not read yet
  while (skipped < n && (r.pos < r.len || Fill(r))) {
    const char* p = r.buf.data() + r.pos;
    const char* end = r.buf.data() + r.len;
    while (skipped < n) {
      const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
      if (!lf) {
        partial = partial || p < end;
        p = end;
        break;
      }
      p = static_cast<const char*>(lf) + 1;
      partial = false;
      ++skipped;
    }
    r.pos = static_cast<size_t>(p - r.buf.data());
  }
  // A last line without its line end counts as a line too.
  if (skipped < n && partial) ++skipped;
  return skipped;
}

bool CanSkipWithout(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < 0x20 || c > 0x7E || c == '?') return false;
  return true;
}

long SkipLinesWithout(TextReader& r, std::string_view text) {
  long skipped = 0;
  if (!CanSkipWithout(text)) return skipped;
  while (r.pos < r.len || Fill(r)) {
    const char* begin = r.buf.data() + r.pos;
    const size_t avail = r.len - r.pos;
    // Only the whole lines of the buffer: one that runs on past it is left
    // to the caller, who reads it across the refill.
    const char* lastLf = static_cast<const char*>(memrchr(begin, '\n', avail));
    if (!lastLf) return skipped;
    const size_t whole = static_cast<size_t>(lastLf - begin);
    const char* hit = static_cast<const char*>(memmem(begin, whole, text.data(), text.size()));
    // A line with a high byte is left to ReadTextLine too: its conversion
    // may make the text (… becomes ...).
    const size_t scan = hit ? static_cast<size_t>(hit - begin) : whole;
    for (size_t i = 0; i < scan; ++i)
      if (static_cast<unsigned char>(begin[i]) >= 0x80) {
        hit = begin + i;
        break;
      }
    const char* stop = lastLf + 1;
    if (hit) {
      const char* lf = static_cast<const char*>(memrchr(begin, '\n', static_cast<size_t>(hit - begin)));
      stop = lf ? lf + 1 : begin;
    }
    for (const char* p = begin; p < stop; ++skipped)
      p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p))) + 1;
    r.pos += static_cast<size_t>(stop - begin);
    if (hit) return skipped;
  }
  return skipped;
}

// The line ends in [p, end): sixteen bytes at a time, each lane counting in
// a byte of its own for up to 255 blocks before they are added up (a plain
// std::count widens every byte to 64 bits first).
long CountLineEnds(const char* p, const char* end) {
  typedef unsigned char Bytes __attribute__((vector_size(16)));
  long total = 0;
  while (end - p >= 16) {
    Bytes sums = {};
    const Bytes newline = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
                           '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
    for (int block = 0; block < 255 && end - p >= 16; ++block, p += 16) {
      Bytes chunk;
      std::memcpy(&chunk, p, sizeof chunk);
      sums -= reinterpret_cast<Bytes>(chunk == newline);  // -1 where equal
    }
    for (int i = 0; i < 16; ++i) total += sums[i];
  }
  for (; p < end; ++p) total += *p == '\n';
  return total;
}

long CountLines(TextReader& r) {
  std::vector<std::pair<long, int64_t>> none;
  return CountLinesNoting(r, 0, none);
}

long CountLinesNoting(TextReader& r, size_t keep, std::vector<std::pair<long, int64_t>>& starts) {
  starts.clear();
  starts.emplace_back(0, TextOffset(r));
  long lines = 0;
  bool partial = false;
  while (r.pos < r.len || Fill(r)) {
    const char* p = r.buf.data() + r.pos;
    const char* end = r.buf.data() + r.len;
    // Where the buffer's first whole line starts: one look per buffer.
    if (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p)); lf && lines > 0) {
      starts.emplace_back(lines + 1, r.base + (static_cast<const char*>(lf) + 1 - r.buf.data()));
      if (starts.size() > keep) starts.erase(starts.begin());
    }
    lines += CountLineEnds(p, end);
    partial = end[-1] != '\n';
    r.pos = r.len;
  }
  return lines + (partial ? 1 : 0);
}

int64_t TextOffset(const TextReader& r) { return r.base + static_cast<int64_t>(r.pos); }

bool SeekText(TextReader& r, int64_t offset) {
  if (!r.file || r.left >= 0 || offset < 0) return false;
  if (::fseeko(r.file, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  r.base = offset;
  r.pos = r.len = 0;
  r.drained = false;
  r.ended = false;
  return true;
}

void FreezeTextSize(TextReader& r) {
  if (!r.file) return;
  struct stat st;
  const long at = std::ftell(r.file);  // what the buffer has fetched already
  if (::fstat(::fileno(r.file), &st) != 0 || at < 0) return;
  r.left = st.st_size > at ? static_cast<int64_t>(st.st_size - at) : 0;
}

void CloseText(TextReader& r) {
  if (r.file) std::fclose(r.file);
  r.file = nullptr;
  r.ended = true;
  r.drained = true;
  r.pos = r.len = 0;
  std::vector<char>().swap(r.buf);
}

namespace {

// The files written are the program's own work files, so a name that is a
// symbolic link, or anything but a regular file, is refused rather than
// followed: a link would let the work file overwrite whatever it points to,
// and a FIFO or a device would block the open or swallow the text. Opened
// non-blocking so that a FIFO cannot hold the open, then checked, and only
// truncated once it is known to be a plain file. A file with a second hard
// link is refused too: it would be written through just like a link.
bool OpenWriter(TextWriter& w, std::string_view name, bool append) {
  if (w.file) CloseWriter(w);
  w.file = nullptr;
  w.failed = true;
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (append ? O_APPEND : 0);
  const int fd = ::open(ResolveName(name).c_str(), flags, 0666);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink <= 1;
  ok = ok && ::fcntl(fd, F_SETFL, append ? O_APPEND : 0) == 0;
  ok = ok && (append || ::ftruncate(fd, 0) == 0);
  if (ok) w.file = ::fdopen(fd, append ? "ab" : "wb");
  if (!w.file) {
    ::close(fd);
    return false;
  }
  w.failed = false;
  return true;
}

}  // namespace

bool CreateText(TextWriter& w, std::string_view name) { return OpenWriter(w, name, false); }

bool AppendText(TextWriter& w, std::string_view name) { return OpenWriter(w, name, true); }

bool WriteTextRaw(TextWriter& w, std::string_view bytes) {
  if (!w.file) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), w.file) != bytes.size())
    w.failed = true;
  return !w.failed;
}

bool WriteTextLine(TextWriter& w, std::string_view cp437) {
  // A short line and its end in one write.
  char line[256];
  if (cp437.size() + 2 <= sizeof line) {
    std::memcpy(line, cp437.data(), cp437.size());
    line[cp437.size()] = '\r';
    line[cp437.size() + 1] = '\n';
    return WriteTextRaw(w, std::string_view(line, cp437.size() + 2));
  }
  WriteTextRaw(w, cp437);
  return WriteTextRaw(w, "\r\n");
}

bool CloseWriter(TextWriter& w) {
  if (!w.file) return false;
  bool ok = !w.failed;
  // A full disk often shows only when the buffer goes out.
  if (std::fflush(w.file) != 0) ok = false;
  if (std::fclose(w.file) != 0) ok = false;
  w.file = nullptr;
  w.failed = !ok;
  return ok;
}

bool DeleteTextFile(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const std::string path = ResolveName(name);
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

int64_t FileStamp(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return 0;
  struct stat st;
  if (::stat(ResolveName(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  const int64_t stamp = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return stamp != 0 ? stamp : 1;
}

bool FileExists(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  struct stat st;
  return ::stat(ResolveName(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace console
