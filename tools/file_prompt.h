// The file-name prompt: which algorithm file eXécuter, Simuler and Arranger
// work on, typed in a one-line box or picked from the list of window 5.
#pragma once

#include <string>

namespace tools {

// The last name accepted with Enter, as typed (before ".ALG" was added).
extern std::string LastFileName;

// Asks for the algorithm file; mode "X", "S", "A", "V" or "P" selects the header.
// Leaves CurrentFile and NoCurrentFile as the answer says: the flag is clear
// only after Enter on a name of a regular file (ignoring case), never one
// looked for along PATH. The box stays
// on the screen; the caller repaints.
void AskFileName(char mode);

}  // namespace tools
