// What the indenter leaves for the shell: "Fcompil.Vtn" (the arranged text,
// or the listing with the messages) and "Erreur.Vtn" (the number of errors),
// both CP437 with CR LF in the current directory; and the messages shown on
// the terminal when something went wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "course/lang/front_end.h"

namespace indenter {

// The shell keeps only the low 8 bits of the number, so a count is written
// as at most 255: 256 errors must not read as none.
bool WriteErrorCount(size_t errors);
bool WriteCp437Lines(const std::vector<std::string>& cp437Lines);
// The listing as it is, its lines already in CP437 with CR LF.
bool WriteListing(std::string_view listing);
// The listing of a faulty compilation; its messages alone when the shared
// listing cannot be written.
bool WriteFaultListing(const lang::Compilation& c);

// Shows the UTF-8 lines on the terminal, then waits for Enter when the
// standard input is a terminal, so that the student reads them before the
// shell comes back.
void ShowAndWait(const std::vector<std::string>& utf8Lines);

}  // namespace indenter
