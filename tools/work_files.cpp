#include "tools/work_files.h"

#include <string>

#include "console/cp437.h"
#include "console/textfile.h"

namespace tools {

namespace {

struct Placeholder {
  const char* fileName;
  const char* lines[4];  // UTF-8 as in the sources; nullptr after the last
};

// Trailing blanks are part of the texts. Every line of the trace placeholder
// starts with "000", the step number of the trace format.
const Placeholder kPlaceholders[] = {
    {"Algorithme.Vtn",
     {"Cette fenêtre contiendra", "l'algorithme si l'option \"Exécuter\",",
      "\"Simuler\" ou \"Arranger\" du menu (F10) est activée", nullptr}},
    {"Resultats.Vtn",
     {"Cette fenêtre contiendra", "tous les résultats (écritures) ",
      "si l'option \"Exécuter\" ou \"Simuler\" ", "du menu (F10) est activée"}},
    {"Simulation.Vtn",
     {"000Cette fenêtre contiendra", "000tous les changements des objets ",
      "000si l'option \"Trace\" du menu (F10) ", "000est activée aprés une simulation"}},
    {"Donnees.Vtn",
     {"Cette fenêtre contiendra", "toutes les données (lectures) ",
      "si l'option \"Exécuter\" ou \"Simuler\" ", "du menu (F10) est activée"}},
};

bool WriteOne(const Placeholder& p) {
  console::TextWriter out;
  if (!console::CreateText(out, p.fileName)) return false;
  for (int i = 0; i < 4 && p.lines[i]; ++i) {
    const bool last = i == 3 || !p.lines[i + 1];
    const std::string text = console::ToCp437(p.lines[i]);
    // The last line has no line end.
    if (last)
      console::WriteTextRaw(out, text);
    else
      console::WriteTextLine(out, text);
  }
  return console::CloseWriter(out);
}

}  // namespace

bool WritePlaceholders() {
  bool ok = true;
  for (const Placeholder& p : kPlaceholders) ok = WriteOne(p) && ok;
  return ok;
}

}  // namespace tools
