// The one-line field that the prompts edit a name, a mask or a search text
// in: row 11 of the work band from a given column, the cursor on that column
// plus the position, and typing overwrites (there is no insert mode).
#pragma once

#include <cstdint>
#include <string>

namespace screen {

constexpr int kFieldColumn = 39;  // the name and mask prompts
constexpr int kFieldRow = 11;
constexpr size_t kFieldChars = 25;

struct FieldRules {
  int column = kFieldColumn;  // the field's first cell on row 11
  bool anyKey = false;        // every plain key is taken as it is typed
  bool star = false;          // "*" may be typed (masks)
  bool recall = false;        // Up and Down bring back `recalled`
  bool pick = false;          // F3 ends the field to open the pick mode
  const std::string* recalled = nullptr;
};

// What ended the field.
enum class FieldEnd : uint8_t { Enter, Esc, Pick };

// Edits text in place, from position `pos`, until Enter, Esc or (when the
// rules allow it) F3; at most 25 characters are typed. A longer text (a
// long name recalled) shows the 25 around the cursor. Unless the rules take any key,
// letters, digits, "_", ".", ":", "-" and "/" are taken and a "\" is taken as
// "/". Extended keys are read whole.
FieldEnd EditField(std::string& text, size_t pos, const FieldRules& rules);

// The prompt's header on row 9 (0 on 15) and its box on rows 10 to 12 (15
// on 1), both from column 20; the middle row of the box is given (UTF-8) and
// sets its width.
void DrawFieldHeader(const char* header);
void DrawFieldBox(const char* middle);

// Blanks `width` cells from the field's first column, then writes the text
// there (in full, even past the box).
void RewriteField(const std::string& text, int width, int column = kFieldColumn);

}  // namespace screen
