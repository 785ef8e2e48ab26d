// What LIRE makes of a typed line: the value for the variable's type, or the
// French reason why the line does not fit it (the machine then asks again).
#pragma once

#include <string>
#include <string_view>

#include "course/interpreter/values.h"

namespace interp {

struct InputValue {
  bool ok = false;
  Slot value{};              // scalar kinds
  Text text;       // CHAINE
  std::string reason;        // UTF-8, when !ok: "ce n'est pas un nombre entier"
};

// ENTIER: blanks around, an optional sign, digits. REEL: the same with an
// optional fraction after "." or "," and an optional exponent. BOOLEEN: VRAI
// or FAUX in any case. CARACTERE: one character (blanks around it ignored,
// a lone blank accepted). CHAINE: the line as typed.
InputValue ParseInput(VType type, std::u32string_view line);

// The code points of a line typed or piped in: a valid UTF-8 line is
// decoded, any other line is taken as CP437 bytes.
Text InputLineText(std::string_view raw);

}  // namespace interp
