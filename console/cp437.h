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

// The closest CP437 form of a character that CP437 lacks, as French text
// uses them: ’ ‘ as ', “ ” as ", œ Œ as oe OE, … as ..., – — as -, € as EUR,
// an accented capital as its plain letter (À as A). Empty when there is none.
std::string_view Cp437Fallback(char32_t c);
// Appends c as CP437: its byte, else its closest form, else "?".
void AppendCp437(std::string& out, char32_t c);

// A UTF-8 text (a source literal) as CP437 bytes; characters that CP437
// lacks take their closest form or "?", malformed bytes become "?". The
// result may be longer than the text (œ gives two bytes).
std::string ToCp437(std::string_view utf8);

// How the bytes of a text file were written, decided once for the file:
// valid UTF-8 (a sequence cut at the end of the sample allowed) is UTF-8;
// otherwise the bytes that stand for French letters decide between the two
// 8-bit code pages: in Windows-1252 é è ê ë à â ç ô û ù î ï and É È À Ç
// (E9 E8 EA EB E0 E2 E7 F4 FB F9 EE EF, C9 C8 C0 C7, each counted only when
// the next byte is not 80-BF, which would rather be broken UTF-8), in CP437
// the same letters (82 8A 88 89 85 83 87 93 96 97 8C 8B, 90 80). More
// Windows-1252 letters than CP437 ones make Windows-1252; anything else, a
// tie included, stays CP437, the code page of the PC screen.
enum class TextEncoding : uint8_t { kUtf8, kCp437, kWindows1252 };
TextEncoding DetectTextEncoding(std::string_view sample);

// The character of a Windows-1252 byte (bytes below 0x80 are ASCII; the
// five bytes the code page leaves undefined give the control characters of
// the same number, so that they come back).
char32_t Windows1252ToUnicode(uint8_t b);
// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int UnicodeToWindows1252(char32_t c);
// Windows-1252 bytes as CP437, with the closest forms.
std::string Windows1252ToCp437(std::string_view bytes);

// The shell's form of a line read from a file: a line that is valid UTF-8 and
// holds a non-ASCII character is converted to CP437 (missing characters take
// their closest form or "?"); with windows1252 any other line is converted
// from Windows-1252; otherwise it is taken as CP437 bytes already.
std::string FileLineToCp437(std::string_view raw, bool windows1252 = false);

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
