// The title line on row 1 of the screen.
#pragma once

namespace screen {

// Rewrites row 1.
void ShowTitleLine();

// The texts at both ends of the title line (UTF-8).
extern const char* const kTitleAuthor;       // 10 characters
extern const char* const kTitleInstitution;  // 12 characters

}  // namespace screen
