#include "console/plain_text.h"

#include <unistd.h>

#include <cerrno>

#include "console/cp437.h"

namespace console {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of a UTF-8 text: its bytes less the continuation bytes.
size_t Characters(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The bytes of the first `chars` characters of s.
size_t BytesOf(std::string_view s, size_t chars) {
  // Stops at the lead byte of the character after the last one wanted, so a cut never splits a
  // character: 5 characters of "Entrée" take 6 bytes.
  size_t i = 0;
  for (size_t seen = 0; i < s.size(); ++i) {
    if (!IsContinuation(s[i])) {
      if (seen == chars) break;
      ++seen;
    }
  }
  return i;
}

}  // namespace

void ClearPlainTerminal(int fd) {
  if (::isatty(fd) != 1) return;
  const char clear[] = "\x1b[H\x1b[2J";
  size_t done = 0;
  while (done < sizeof clear - 1) {
    const ssize_t n = ::write(fd, clear + done, sizeof clear - 1 - done);
    // A signal only interrupts the write, so it is retried; other errors end the clearing
    // silently.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

std::vector<std::string> WrapWords(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  // With a width of 0 a cut would take no bytes and the loop below would never end.
  if (width == 0) width = 1;
  std::string line;
  size_t lineChars = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t blank = text.find(' ', i);
    std::string_view word = text.substr(i, blank == std::string_view::npos ? std::string_view::npos : blank - i);
    i = blank == std::string_view::npos ? text.size() : blank + 1;
    // Leading, trailing and repeated blanks give empty words, so they collapse.
    if (word.empty()) continue;
    for (;;) {
      const size_t wordChars = Characters(word);
      // The joining blank counts too: at width 10, a line of 6 takes a word of 3 but not one of 4.
      const size_t need = wordChars + (lineChars ? 1 : 0);
      if (lineChars + need <= width) {
        if (lineChars) line += ' ';
        line += word;
        lineChars += need;
        break;
      }
      if (lineChars) {  // the word goes to the next line
        lines.push_back(line);
        line.clear();
        lineChars = 0;
        continue;
      }
      // A word longer than a whole line: cut where the line ends.
      const size_t cut = BytesOf(word, width);
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
      if (word.empty()) break;
    }
  }
  if (lineChars || lines.empty()) lines.push_back(line);
  return lines;
}

void AppendShownOnTerminal(std::string& out, std::string_view utf8) {
  size_t i = 0;
  while (i < utf8.size()) {
    // The common case, printable ASCII, a run at a time.
    size_t run = i;
    while (run < utf8.size()) {
      const auto b = static_cast<unsigned char>(utf8[run]);
      if ((b < 0x20 && b != '\n' && b != '\t') || b >= 0x7F) break;
      ++run;
    }
    out.append(utf8.data() + i, run - i);
    i = run;
    if (i >= utf8.size()) break;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      // A C0 control or DEL: the glyph the PC screen shows for it.
      if (b == 0) out.push_back('?');
      else out += Cp437ToUtf8(std::string_view(utf8.data() + i, 1));
      ++i;
      continue;
    }
    const Utf8Lead lead = Utf8LeadOf(b);
    // The length check comes first, so the loop never reads past the end of a truncated sequence.
    bool wellFormed = lead.length > 0 && i + lead.length <= utf8.size();
    char32_t c = lead.bits;
    for (size_t k = 1; wellFormed && k < lead.length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      wellFormed = next >= (k == 1 ? lead.lo : 0x80) && next <= (k == 1 ? lead.hi : 0xBF);
      c = (c << 6) | (next & 0x3F);
    }
    if (!wellFormed) {
      out.push_back('?');
      // Only one byte is skipped, so the bytes after a bad lead are judged afresh: E2 41 42 gives
      // "?AB".
      ++i;
      continue;
    }
    // C2 9B is well formed but decodes to 9B, so both bytes become one "?".
    if (c >= 0x80 && c <= 0x9F) out.push_back('?');  // C1: CSI, OSC, ST...
    else out.append(utf8.data() + i, lead.length);
    i += lead.length;
  }
}

std::string ShownOnTerminal(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendShownOnTerminal(out, utf8);
  return out;
}

std::string PressEnterTo(std::string_view what) {
  return "Appuyer sur \"Entrée\" pour " + std::string(what) + ".";
}

void WritePlainMessage(std::FILE* out, std::string_view utf8) {
  for (const std::string& line : WrapWords(utf8)) std::fprintf(out, "%s\n", ShownOnTerminal(line).c_str());
}

void WaitForEnterAtTerminal(std::FILE* out, std::string_view what) {
  if (::isatty(STDIN_FILENO) != 1) return;
  std::fputs(PressEnterTo(what).c_str(), out);
  // The prompt has no line end, so a buffered stream could hold it back during the wait.
  std::fflush(out);
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
  }
}

}  // namespace console
