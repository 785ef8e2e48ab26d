// Reading a typed value for LIRE, with the reason when it does not fit.
#include "course/interpreter/value_input.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "console/cp437.h"
#include "course/interpreter/value_format.h"

namespace interp {

namespace {

bool Blank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }
bool Digit(char32_t c) { return c >= '0' && c <= '9'; }

std::u32string_view Trim(std::u32string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

char32_t Upper(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

bool EqualsWord(std::u32string_view s, std::string_view word) {
  if (s.size() != word.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (Upper(s[i]) != static_cast<unsigned char>(word[i])) return false;
  return true;
}

// The shape of a decimal number: sign, digits, fraction, exponent. The
// positions let the callers tell a REEL typed for an ENTIER from text.
struct NumberShape {
  bool number = false;
  bool fraction = false;  // a "." or "," was there
  bool exponent = false;
};

NumberShape ShapeOf(std::u32string_view s) {
  NumberShape shape;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && Digit(s[i])) ++i, ++digits;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    shape.fraction = true;
    ++i;
    while (i < s.size() && Digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return shape;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && Digit(s[j])) ++j, ++expDigits;
    if (expDigits == 0) return shape;
    shape.exponent = true;
    i = j;
  }
  shape.number = i == s.size();
  return shape;
}

std::string Quoted(std::u32string_view s) {
  std::string out = "« ";
  Text cut(s.substr(0, 40));
  std::string text;
  AppendScreenText(text, cut);
  out += text;
  if (s.size() > 40) out += "...";
  out += " »";
  return out;
}

InputValue Fail(std::string reason) {
  InputValue v;
  v.reason = std::move(reason);
  return v;
}

// "3 8" typed for one value: numbers separated by blanks, each a number.
bool SeveralNumbers(std::u32string_view s) {
  size_t pieces = 0;
  for (size_t i = 0; i < s.size();) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size()) break;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (!ShapeOf(s.substr(i, j - i)).number) return false;
    ++pieces;
    i = j;
  }
  return pieces > 1;
}

InputValue OneValueALine(std::u32string_view s) {
  return Fail(Quoted(s) + " : une seule valeur par ligne, tapez Entrée après chacune");
}

InputValue ParseInteger(std::u32string_view s) {
  if (s.empty()) return Fail("aucune valeur n'a été tapée (un ENTIER est attendu)");
  const NumberShape shape = ShapeOf(s);
  if (!shape.number && SeveralNumbers(s)) return OneValueALine(s);
  if (!shape.number) return Fail(Quoted(s) + " n'est pas un nombre entier");
  if (shape.fraction || shape.exponent)
    return Fail(Quoted(s) + " est un REEL : un ENTIER est attendu, sans virgule");
  size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const uint64_t d = s[i] - '0';
    if (magnitude > (static_cast<uint64_t>(kMaxInt) - d) / 10)
      return Fail("le nombre " + Quoted(s) + " dépasse la capacité d'un ENTIER (9223372036854775807)");
    magnitude = magnitude * 10 + d;
  }
  InputValue v;
  v.ok = true;
  v.value.i = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return v;
}

InputValue ParseReal(std::u32string_view s) {
  if (s.empty()) return Fail("aucune valeur n'a été tapée (un REEL est attendu)");
  if (!ShapeOf(s).number && SeveralNumbers(s)) return OneValueALine(s);
  if (!ShapeOf(s).number) return Fail(Quoted(s) + " n'est pas un nombre");
  std::string ascii;
  for (char32_t c : s) ascii.push_back(c == ',' ? '.' : static_cast<char>(c));
  errno = 0;
  const double d = std::strtod(ascii.c_str(), nullptr);
  if (!std::isfinite(d)) return Fail("le nombre " + Quoted(s) + " dépasse la capacité d'un REEL");
  InputValue v;
  v.ok = true;
  v.value.r = d == 0 ? 0.0 : d;  // no negative zero
  return v;
}

}  // namespace

InputValue ParseInput(VType type, std::u32string_view line) {
  const std::u32string_view s = Trim(line);
  switch (type) {
    case VType::kInt:
      return ParseInteger(s);
    case VType::kReal:
      return ParseReal(s);
    case VType::kBool: {
      InputValue v;
      if (EqualsWord(s, "VRAI")) {
        v.ok = true;
        v.value.i = 1;
      } else if (EqualsWord(s, "FAUX")) {
        v.ok = true;
        v.value.i = 0;
      } else if (s.empty()) {
        v.reason = "aucune valeur n'a été tapée (VRAI ou FAUX est attendu)";
      } else {
        v.reason = Quoted(s) + " n'est pas un BOOLEEN : VRAI ou FAUX est attendu";
      }
      return v;
    }
    case VType::kChar: {
      InputValue v;
      if (s.size() == 1) {
        v.ok = true;
        v.value.i = s[0];
      } else if (s.empty() && !line.empty()) {
        v.ok = true;
        v.value.i = line[0];
      } else if (s.empty()) {
        v.reason = "aucune valeur n'a été tapée (un CARACTERE est attendu)";
      } else {
        v.reason = Quoted(s) + " : un seul CARACTERE est attendu";
      }
      return v;
    }
    case VType::kStr: {
      InputValue v;
      v.ok = true;
      v.text = Text(line);
      return v;
    }
  }
  return Fail("type inconnu");
}

Text InputLineText(std::string_view raw) {
  if (console::IsValidUtf8(raw)) return FromUtf8(raw);
  Text out;
  out.reserve(raw.size());
  for (char ch : raw) {
    const auto b = static_cast<unsigned char>(ch);
    out.push_back(b < 0x80 ? b : console::kCp437ToUnicode[b]);
  }
  return out;
}

}  // namespace interp
