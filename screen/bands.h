// The three bands of the screen (title line, work band, hint line), the hint
// line of every mode and the numbered error line.
#pragma once

#include <cstdint>

namespace screen {

constexpr uint8_t TitleBand = 1;  // screen row 1
constexpr uint8_t WorkBand = 2;   // screen rows 2-24
constexpr uint8_t HintBand = 3;   // screen row 25

// Makes band b the current text window; any other value changes nothing.
void SelectBand(uint8_t b);

// The hint lines, one for each mode that reads keys.
enum class HintContext : uint8_t {
  Main = 1,       // the main loop and the menu's closing
  WindowMode = 2,
  ColourMode = 3,
  Trace = 4,
  NamePrompt = 5,
  Menu = 6,
  Mask = 7,
  Options = 8,
  Search = 9,
  Usage = 10,
  WindowNumber = 11,
};

// Rewrites the hint line for a context and leaves the work band selected; a
// number outside the table leaves an empty blue line.
void ShowHints(HintContext context);

// The messages of the error line.
enum class ErrorNumber : uint16_t {
  Forbidden = 1,        // "Opération interdite"
  FileNotFound = 2,     // "Fichier non trouvé"
  PathNotFound = 3,     // "Chemin d 'accés non trouvé"
  NoSuchFile = 4,       // "Fichier inexistant"
  AccessDenied = 5,     // "Accés refusé"
  InvalidHandle = 6,    // "Identificateur de fichier invalide"
  PrinterNotReady = 7,  // "Imprimante non prête"
  OutOfMemory = 8,      // "Mémoire insuffisante"
  NoMatch = 9,          // "Aucun fichier ( revoir votre masque)"
  EndOfFile = 10,       // "Fin de fichier"
  SearchFirst = 11,     // "Utiliser préalablement Alt-R  "
  Unlisted = 255,       // none of them: "Erreur d'exécution"
};

// Shows message n on the error line and returns when Enter is pressed; every
// other key is dropped. Leaves the hint band selected.
void ShowError(ErrorNumber n);

// The text of message n as written in the sources (UTF-8); "Erreur
// d'exécution" for numbers that are not in the table.
const char* ErrorMessage(ErrorNumber n);

}  // namespace screen
