// How values are written: by ECRIRE (as the student expects to read them),
// in the trace and the data file (strings and characters quoted, so that an
// empty CHAINE or a blank CARACTERE shows), and how a text of code points
// becomes the CP437 bytes of a work file or the UTF-8 of the terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "course/interpreter/values.h"

namespace interp {

// Plain decimal.
std::string FormatInteger(int64_t v);
// Six fractional digits at most, without the useless trailing zeros: 2.5, 3,
// 0.333333, -0.25; from 0.000001 on, down to three significant digits
// (0.0000123). Very large or very small magnitudes in exponent form (1.5E20,
// 1.234568E-7).
std::string FormatReal(double v);
const char* FormatBoolean(bool v);

// The ECRIRE form of a value. Into a CHAINE (a Text, whose characters the
// run's budget counts) or into a text of the machine's own (std::u32string,
// for the trace and the data file).
template <class String>
void AppendValue(String& out, VType type, Slot v);
// The trace form: CHAINE in double quotes, CARACTERE in single quotes, a
// value not yet given as "?".
template <class String>
void AppendShown(String& out, VType type, Slot v);
template <class String>
void AppendAscii(String& out, std::string_view ascii);
Text AsciiText(std::string_view ascii);

// A line for a work file: CP437, a character the code page lacks as its
// closest form (’ as ', œ as oe) or "?".
// Line ends and byte 26 inside a value would break the file into lines or
// end it early, so they become "?" too; other control characters keep the
// byte that the shell draws as a glyph.
std::string ToFileText(std::u32string_view text);
// The trace form of a value straight into those bytes: the same as
// ToFileText of AppendShown, without a text of code points between. A
// CHAINE longer than maxChars shows its opening quote and its first
// maxChars characters only.
void AppendFileShown(std::string& out, VType type, Slot v, size_t maxChars);
// The same line for the terminal, in UTF-8: control characters as the glyph
// the shell draws for them (nothing a student writes can drive the
// terminal), the four characters above as "?", tab kept.
void AppendScreenText(std::string& out, std::u32string_view text);

// Code points of a UTF-8 name or message.
Text FromUtf8(std::string_view utf8);

}  // namespace interp
