// What frames a run: the splash screen at start, the title line on row 1, the
// farewell screen at the end.
#pragma once

#include <cstdint>

namespace shell {

// A double-line box in the current text window, its interior filled with
// blanks; textColour and frameBackground stay current afterwards.
void DrawDoubleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t textColour,
                   uint8_t frameBackground, uint8_t interiorBackground);

// The growing boxes, the product and the course, then a wait for one key.
// Expects the whole screen as the text window.
void ShowSplash();

// Rewrites row 1.
void ShowTitleLine();

// The shrinking boxes and the banner, 1.8 seconds in all. Expects the whole
// screen as the text window.
void ShowFarewell();

// The texts of the credit lines and of the title line (UTF-8).
extern const char* const kSplashAuthor;       // 43 characters
extern const char* const kSplashInstitution;  // 43 characters
extern const char* const kTitleAuthor;        // 10 characters
extern const char* const kTitleInstitution;   // 12 characters

}  // namespace shell
