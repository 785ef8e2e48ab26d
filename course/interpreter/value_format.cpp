// Writing values and turning texts into the bytes of a file or the terminal.
#include "course/interpreter/value_format.h"

#include <charconv>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "console/cp437.h"

namespace interp {

namespace {

// Plain decimals between these magnitudes, which cover what an exercise
// meets (a millionth is 0.000001, not 1E-6): six fractional digits, more
// below 0.0001 so that three significant digits still show.
constexpr double kFixedLow = 1e-6;
// The bound itself is left to the exponent form: 1e15 gives "1E15", while anything smaller in
// magnitude is written out in full.
constexpr double kFixedHigh = 1e15;

void StripZeros(std::string& s) {
  // Without a point the zeros count: "100" must not become "1". With one, "2.500000" gives "2.5"
  // and "3.000000" gives "3".
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

// Characters that could end a line or a DOS text (26 is Ctrl-Z) early; the writers below put '?'
// in their place, so a value stays on its line.
bool Breaks(char32_t c) { return c == 0 || c == '\n' || c == '\r' || c == 26; }

}  // namespace

std::string FormatInteger(int64_t v) {
  // The longest 64-bit integer takes 20 characters with its sign. to_chars adds no terminating
  // zero, so the end pointer gives the length.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string FormatReal(double v) {
  // v != v holds only for NaN. Zero leaves here too, before log10 could see it, and a negative
  // zero loses its sign.
  if (v == 0 || v != v) return "0";
  const double mag = std::fabs(v);
  char buf[400];
  if (mag >= kFixedLow && mag < kFixedHigh) {
    // For 0.0000123456 the floor of log10 is -5, so 6 + 5 - 4 = 7 decimals are kept, giving
    // 0.0000123.
    const int digits = mag >= 1e-4 ? 6 : 6 + static_cast<int>(-std::floor(std::log10(mag))) - 4;
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    std::string s = buf;
    StripZeros(s);
    if (s == "-0") s = "0";
    return s;
  }
  std::snprintf(buf, sizeof buf, "%.6e", v);
  std::string s = buf;
  const size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  StripZeros(mantissa);
  // atoi drops the plus sign and the leading zeros: 2.5e-7 is printed as "2.500000e-07" and
  // becomes "2.5E-7".
  int exponent = std::atoi(s.c_str() + e + 1);
  return mantissa + "E" + std::to_string(exponent);
}

const char* FormatBoolean(bool v) { return v ? "VRAI" : "FAUX"; }

template <class String>
void AppendAscii(String& out, std::string_view ascii) {
  // Going through unsigned char keeps a byte above 127 from being sign-extended into a huge code
  // point.
  for (char c : ascii) out.push_back(static_cast<unsigned char>(c));
}

Text AsciiText(std::string_view ascii) {
  Text out;
  AppendAscii(out, ascii);
  return out;
}

// The bare value, without quotes or '?'. A kStr slot must point to a Str here, since it is read
// without a null test.
template <class String>
void AppendValue(String& out, VType type, Slot v) {
  switch (type) {
    case VType::kInt:
      AppendAscii(out, FormatInteger(v.i));
      break;
    case VType::kReal:
      AppendAscii(out, FormatReal(v.r));
      break;
    case VType::kBool:
      AppendAscii(out, FormatBoolean(v.i != 0));
      break;
    case VType::kChar:
      out.push_back(static_cast<char32_t>(v.i));
      break;
    case VType::kStr:
      out.append(std::u32string_view(static_cast<const Str*>(v.p)->text));
      break;
  }
}

template <class String>
void AppendShown(String& out, VType type, Slot v) {
  if (type == VType::kStr) {
    const auto* s = static_cast<const Str*>(v.p);
    if (!s || !s->set) {
      out.push_back('?');
      return;
    }
    out.push_back('"');
    out.append(std::u32string_view(s->text));
    out.push_back('"');
    return;
  }
  // Strings were handled above because their unset state is in the Str they point to, not in the
  // slot.
  if (IsUnset(type, v)) {
    out.push_back('?');
    return;
  }
  if (type == VType::kChar) {
    out.push_back('\'');
    out.push_back(static_cast<char32_t>(v.i));
    out.push_back('\'');
    return;
  }
  AppendValue(out, type, v);
}

// The template bodies are in this .cpp, so other files can link only against the string types
// instantiated here; another type needs its own lines.
template void AppendAscii(Text&, std::string_view);
template void AppendAscii(std::u32string&, std::string_view);
template void AppendValue(Text&, VType, Slot);
template void AppendValue(std::u32string&, VType, Slot);
template void AppendShown(Text&, VType, Slot);
template void AppendShown(std::u32string&, VType, Slot);

std::string ToFileText(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (Breaks(c)) {
      out.push_back('?');
      continue;
    }
    console::AppendCp437(out, c);
  }
  return out;
}

namespace {

// Printable ASCII has the same codes in CP437, so it skips the conversion.
void AppendFileChar(std::string& out, char32_t c) {
  if (c >= 0x20 && c < 0x7F) {
    out.push_back(static_cast<char>(c));
  } else if (Breaks(c)) {
    out.push_back('?');
  } else {
    console::AppendCp437(out, c);
  }
}

}  // namespace

// Appends straight to the caller's buffer, with no string in between. maxChars limits only the
// characters of a kStr; one that is longer loses its closing quote as well as its end.
void AppendFileShown(std::string& out, VType type, Slot v, size_t maxChars) {
  if (type == VType::kStr) {
    const auto* s = static_cast<const Str*>(v.p);
    if (!s || !s->set) {
      out.push_back('?');
      return;
    }
    out.push_back('"');
    const bool cut = s->text.size() > maxChars;
    const size_t n = cut ? maxChars : s->text.size();
    for (size_t i = 0; i < n; ++i) AppendFileChar(out, s->text[i]);
    if (!cut) out.push_back('"');
    return;
  }
  if (IsUnset(type, v)) {
    out.push_back('?');
    return;
  }
  switch (type) {
    case VType::kInt: {
      char buf[24];
      const auto end = std::to_chars(buf, buf + sizeof buf, v.i).ptr;
      out.append(buf, end);
      break;
    }
    case VType::kReal:
      out += FormatReal(v.r);
      break;
    case VType::kBool:
      out += FormatBoolean(v.i != 0);
      break;
    case VType::kChar:
      out.push_back('\'');
      AppendFileChar(out, static_cast<char32_t>(v.i));
      out.push_back('\'');
      break;
    case VType::kStr:
      break;
  }
}

void AppendScreenText(std::string& out, std::u32string_view text) {
  for (char32_t c : text) {
    // This test and the tab's must come before the one for c < 32, which would otherwise take
    // these characters to the CP437 table.
    if (Breaks(c))
      out.push_back('?');
    else if (c == '\t')
      out.push_back('\t');
    else if (c < 32 || c == 127)
      console::AppendUtf8(out, console::kCp437ToUnicode[c]);
    else if (c < 128)
      out.push_back(static_cast<char>(c));
    else if (c < 0xA0)
      out.push_back('?');  // C1 controls: CSI, OSC... are commands to an xterm
    else
      console::AppendUtf8(out, c);
  }
}

Text FromUtf8(std::string_view utf8) {
  Text out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<uint8_t>(utf8[i]);
    const console::Utf8Lead lead = console::Utf8LeadOf(b);
    // The length test also keeps the reads of utf8[i + k] below inside the text when a sequence is
    // cut off at its end.
    if (lead.length == 0 || i + lead.length > utf8.size()) {
      out.push_back(console::kCp437ToUnicode[b]);
      ++i;
      continue;
    }
    char32_t c = lead.bits;
    bool ok = true;
    for (size_t k = 1; k < lead.length; ++k) {
      const auto n = static_cast<uint8_t>(utf8[i + k]);
      // Only the second byte's range depends on the lead, which is how UTF-8 excludes overlong
      // forms and surrogates: after E0 it must be at least A0.
      const uint8_t lo = k == 1 ? lead.lo : 0x80;
      const uint8_t hi = k == 1 ? lead.hi : 0xBF;
      if (n < lo || n > hi) {
        ok = false;
        break;
      }
      // Each following byte adds six bits: C3 A9 starts from 3, and 3 * 64 + 0x29 gives E9, "é".
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      // Only the lead is taken as a CP437 byte; the bytes after it are tried again, so a valid
      // character that follows is not lost.
      out.push_back(console::kCp437ToUnicode[b]);
      ++i;
      continue;
    }
    out.push_back(c);
    i += lead.length;
  }
  return out;
}

}  // namespace interp
