// Code page 437: the character set of the PC text screen and of every text the
// shell holds. Sources are written in UTF-8; ToCp437 turns a literal into the
// bytes the shell works with, and only the terminal turns them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The glyph of every byte as the PC screen draws it (1-31 and 127 included).
extern const char32_t kCp437ToUnicode[256];

// The CP437 byte of a Unicode character, or -1 when the code page lacks it.
// Control characters U+0000..U+001F map to themselves.
int UnicodeToCp437(char32_t c);

// A UTF-8 text (a source literal) as CP437 bytes; characters that CP437
// lacks, and malformed bytes, become "?".
std::string ToCp437(std::string_view utf8);

// The shell's form of a line read from a file: a line that is valid UTF-8 and
// holds a non-ASCII character is converted to CP437 (missing characters become
// "?"); any other line is taken as CP437 bytes already.
std::string FileLineToCp437(std::string_view raw);

// What a UTF-8 lead byte announces: the length of its sequence (1 for ASCII,
// 0 when the byte cannot start one), the bits it carries, and the range
// allowed for the byte after it; the range is narrower after E0, ED, F0 and
// F4, which rules out overlongs, surrogates and code points past U+10FFFF.
// Later continuation bytes are always 80-BF.
struct Utf8Lead {
  uint8_t length = 0;
  char32_t bits = 0;
  uint8_t lo = 0x80;
  uint8_t hi = 0xBF;
};
Utf8Lead Utf8LeadOf(uint8_t b);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// CP437 bytes as UTF-8 text, each byte by its glyph.
std::string Cp437ToUtf8(std::string_view cp437);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace console
