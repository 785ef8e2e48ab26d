// Reading a source: the lines with their bytes, their encoding and their
// decoded code points, and the way back to bytes for the indenter.
#include "course/lang/front_end.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "console/cp437.h"
#include "console/textfile.h"

namespace lang {

namespace {

constexpr char kEndOfFile = 26;

// A name as it may appear in a French message (the shell hands names over in
// CP437, a student types them in UTF-8).
std::string ShownName(std::string_view path) {
  return console::Cp437ToUtf8(console::FileLineToCp437(path));
}

void Fail(Source& s, std::string message) {
  s.loaded = false;
  s.lines.clear();
  s.diagnostics.push_back({0, 0, std::move(message)});
}

bool HasHighBytes(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return true;
  return false;
}

// The bytes are valid UTF-8 here.
void DecodeUtf8(std::string_view bytes, std::u32string& out) {
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    const console::Utf8Lead lead = console::Utf8LeadOf(b);
    char32_t c = lead.bits;
    size_t n = lead.length == 0 ? 1 : lead.length;
    for (size_t k = 1; k < n && i + k < bytes.size(); ++k)
      c = (c << 6) | (static_cast<uint8_t>(bytes[i + k]) & 0x3F);
    out.push_back(c);
    i += n;
  }
}

// ASCII stays itself (a tab is a tab, not the screen glyph of byte 9); only
// bytes 128-255 go through the code page.
void DecodeCp437(std::string_view bytes, std::u32string& out) {
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    out.push_back(b < 0x80 ? char32_t(b) : console::kCp437ToUnicode[b]);
  }
}

void DecodeWindows1252(std::string_view bytes, std::u32string& out) {
  out.reserve(bytes.size());
  for (char ch : bytes) out.push_back(console::Windows1252ToUnicode(static_cast<uint8_t>(ch)));
}

void AddLine(Source& s, std::string_view bytes, bool newline, bool windows1252) {
  SourceLine line;
  line.newline = newline;
  if (newline && !bytes.empty() && bytes.back() == '\r') {
    line.crlf = true;
    bytes.remove_suffix(1);
  }
  line.raw.assign(bytes);
  if (!HasHighBytes(bytes))
    line.encoding = Encoding::kAscii;
  else if (console::IsValidUtf8(bytes))
    line.encoding = Encoding::kUtf8;
  else
    line.encoding = windows1252 ? Encoding::kWindows1252 : Encoding::kCp437;
  line.text = DecodeText(bytes, line.encoding);
  s.lines.push_back(std::move(line));
}

// Splits and decodes; the size and the NUL bytes are checked by the callers.
void Split(Source& s, std::string_view bytes) {
  if (const void* eof = std::memchr(bytes.data(), kEndOfFile, bytes.size())) {
    bytes = bytes.substr(0, static_cast<size_t>(static_cast<const char*>(eof) - bytes.data()));
    s.endMark = true;
  }
  if (bytes.size() >= 3 && std::memcmp(bytes.data(), "\xEF\xBB\xBF", 3) == 0) {
    s.bom = true;
    bytes.remove_prefix(3);
  }
  // The whole source is the sample: the same rule as the shell's reader,
  // which sees the first buffer of a file (64 KiB, more than an algorithm).
  const bool windows1252 = console::DetectTextEncoding(bytes) == console::TextEncoding::kWindows1252;
  // As many lines as line ends, and one after the last: no vector growth.
  s.lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  size_t start = 0;
  while (start < bytes.size()) {
    const void* lf = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    if (!lf) {
      AddLine(s, bytes.substr(start), false, windows1252);
      break;
    }
    const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data());
    AddLine(s, bytes.substr(start, end - start), true, windows1252);
    start = end + 1;
  }
  bool utf8 = false, eightBit = false;
  for (const SourceLine& line : s.lines) {
    utf8 = utf8 || line.encoding == Encoding::kUtf8;
    eightBit = eightBit || line.encoding == Encoding::kCp437 || line.encoding == Encoding::kWindows1252;
  }
  s.encoding = utf8        ? Encoding::kUtf8
               : eightBit ? (windows1252 ? Encoding::kWindows1252 : Encoding::kCp437)
                          : Encoding::kAscii;
  s.loaded = true;
}

std::string Subject(const std::string& shown) {
  return shown.empty() ? std::string("le texte") : "le fichier « " + shown + " »";
}

bool TooLarge(Source& s, size_t size, const std::string& shown) {
  if (size <= kMaxSourceBytes) return false;
  Fail(s, Subject(shown) + " est trop grand pour un algorithme (plus de " +
              std::to_string(kMaxSourceBytes >> 20) + " Mo)");
  return true;
}

bool Binary(Source& s, std::string_view bytes, const std::string& shown) {
  // Only the part before a byte 26 counts: what follows it is not read.
  const void* eof = std::memchr(bytes.data(), kEndOfFile, bytes.size());
  const size_t n = eof ? static_cast<size_t>(static_cast<const char*>(eof) - bytes.data()) : bytes.size();
  if (!std::memchr(bytes.data(), '\0', n)) return false;
  Fail(s, Subject(shown) + " n'est pas un texte : il contient des octets nuls");
  return true;
}

}  // namespace

Source LoadSource(std::string_view path) {
  Source s;
  s.path = std::string(path);
  const std::string shown = ShownName(path);
  if (path.empty()) {
    Fail(s, "aucun fichier à compiler n'est donné");
    return s;
  }
  console::TextReader reader;
  if (!console::OpenText(reader, path)) {
    struct stat st;
    const std::string disk = console::ResolveName(path);
    if (path.find('\0') != std::string_view::npos || ::stat(disk.c_str(), &st) != 0)
      Fail(s, "le fichier « " + shown + " » est introuvable");
    else if (S_ISDIR(st.st_mode))
      Fail(s, "« " + shown + " » est un dossier, pas un fichier");
    else
      Fail(s, "le fichier « " + shown + " » ne peut pas être lu");
    return s;
  }
  // The reader only opens: its line rules would turn UTF-8 into CP437 and
  // lose the characters CP437 lacks (≠ ≤ ≥ ←), so the bytes are taken whole.
  std::string bytes;
  bool failed = false;
  char chunk[64 * 1024];
  for (;;) {
    const size_t n = std::fread(chunk, 1, sizeof chunk, reader.file);
    if (n == 0) {
      failed = std::ferror(reader.file) != 0;
      break;
    }
    bytes.append(chunk, n);
    if (bytes.size() > kMaxSourceBytes) break;
  }
  console::CloseText(reader);
  if (failed) {
    Fail(s, "le fichier « " + shown + " » ne peut pas être lu");
    return s;
  }
  if (TooLarge(s, bytes.size(), shown) || Binary(s, bytes, shown)) return s;
  Split(s, bytes);
  return s;
}

Source SourceFromBytes(std::string_view bytes) {
  Source s;
  if (TooLarge(s, bytes.size(), "") || Binary(s, bytes, "")) return s;
  Split(s, bytes);
  return s;
}

std::u32string DecodeText(std::string_view raw, Encoding encoding) {
  std::u32string text;
  switch (encoding) {
    case Encoding::kAscii:
      text.assign(raw.begin(), raw.end());
      break;
    case Encoding::kUtf8:
      DecodeUtf8(raw, text);
      break;
    case Encoding::kWindows1252:
      DecodeWindows1252(raw, text);
      break;
    case Encoding::kCp437:
      DecodeCp437(raw, text);
      break;
  }
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) console::AppendUtf8(out, c);
  return out;
}

std::string EncodeText(std::u32string_view text, Encoding encoding) {
  if (encoding == Encoding::kUtf8) return ToUtf8(text);
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (encoding == Encoding::kWindows1252) {
      const int b = console::UnicodeToWindows1252(c);
      out.push_back(b < 0 ? '?' : static_cast<char>(b));
    } else {
      console::AppendCp437(out, c);
    }
  }
  return out;
}

}  // namespace lang
