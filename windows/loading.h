// Filling a window's buffer from its file.
#pragma once

#include <cstdint>
#include <string_view>

namespace windows {

// Fills window n from the named file (names and titles are CP437; the title
// is cut to 30 characters, the name to 255) and puts its reading position
// back at the top of the file. A file that cannot be opened leaves the window
// empty. Does not draw.
void LoadWindowFile(uint8_t n, std::string_view fileName, std::string_view title,
                    bool firstLoad);

// Every tab of buffer line i of window n becomes one blank.
void UntabLine(uint8_t n, int i);

// The window's treatment of a line just read: tabs to blanks, and in
// "Simulation.Vtn" the three-character prefix dropped.
void TreatReadLine(uint8_t n, int i);

}  // namespace windows
