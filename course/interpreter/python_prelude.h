// The prelude of the Python translations, in pieces: each defines one name
// of the prelude (a function, the class Tableau) or is always there (the
// imports, the writing of values, the end and the run-time messages); a
// translation carries the pieces its code calls and those they call.
#pragma once

#include <cstddef>
#include <string_view>

namespace interp {

size_t PreludePieceCount();
// "" for a piece always there, "@name" for a heading that comes with the
// piece name.
std::string_view PreludePieceName(size_t i);
// The names of the pieces it calls, separated by blanks.
std::string_view PreludePieceNeeds(size_t i);
// Its text, ending with a line end.
std::string_view PreludePieceText(size_t i);

}  // namespace interp
