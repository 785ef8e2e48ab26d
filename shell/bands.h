// The three bands of the screen (title line, work band, hint line), the hint
// line of every mode and the numbered error line.
#pragma once

#include <cstdint>

namespace shell {

constexpr uint8_t TitleBand = 1;  // screen row 1
constexpr uint8_t WorkBand = 2;   // screen rows 2-24
constexpr uint8_t HintBand = 3;   // screen row 25

// Makes band b the current text window; any other value changes nothing.
void SelectBand(uint8_t b);

// Rewrites the hint line for a context (1-11) and leaves the work band
// selected; an unknown context leaves an empty blue line.
void ShowHints(uint8_t context);

// Shows message n on the error line and returns when Enter is pressed; every
// other key is dropped. Leaves the hint band selected.
void ShowError(uint16_t n);

// The text of message n as written in the sources (UTF-8); "Erreur
// d'exécution" for numbers that are not in the table.
const char* ErrorMessage(uint16_t n);

}  // namespace shell
