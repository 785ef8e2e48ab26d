// The compilation listing "Fcompil.Vtn": every source line behind its number,
// under a faulty line the message of each error found there, and a last line
// with the number of errors. CP437, CR LF.
//
//   0007  s <- s + i
//         *** ligne 7, colonne 6 : la variable « i » n'est pas déclarée
//   ...
//   2 erreurs
//
// The number takes four digits and two blanks (the window shows 120
// characters); errors about the whole file come before the first line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "course/lang/front_end.h"

namespace lang {

// The lines of the listing, as CP437 bytes, without line ends.
std::vector<std::string> ListingLines(const Compilation& c);
// "Aucune erreur", "1 erreur", "3 erreurs" (UTF-8).
std::string ErrorCountText(size_t errors);
// Writes the listing to the file (name matched without regard to case);
// false when it cannot be created or written.
bool WriteListing(const Compilation& c, std::string_view path = "Fcompil.Vtn");

}  // namespace lang
