// What frames a run: the splash screen at start and the farewell screen at
// the end.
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

// The shrinking boxes and the banner, 1.8 seconds in all. Expects the whole
// screen as the text window.
void ShowFarewell();

// The texts of the credit lines (UTF-8).
extern const char* const kSplashAuthor;       // 43 characters
extern const char* const kSplashInstitution;  // 43 characters

}  // namespace shell
