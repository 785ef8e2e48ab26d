// The work files through which the shell and the course programs meet.
#pragma once

namespace tools {

// (Re)creates "Algorithme.Vtn", "Resultats.Vtn", "Simulation.Vtn" and
// "Donnees.Vtn" with the notes that say what each window will hold. Returns
// false when one of them could not be written.
bool WritePlaceholders();

}  // namespace tools
