/*
 * Lets the user edit one line of text in place inside a prompt box. EditField keeps two positions
 * in step: the cursor's index in the text and the index of the first character shown, which leaves
 * 0 only when the text is longer than the field. Each key changes the text or the cursor, then the
 * view is recomputed and the cursor placed at the difference of the two. Rows and columns are
 * relative to the current text window, so the caller selects the work band and draws header, box
 * and text beforehand.
 */
#include "screen/field.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/key_codes.h"
#include "console/crt.h"

namespace screen {

namespace {

// The character a key puts in the field, or 0 when the field refuses it.
uint8_t Accepted(uint8_t k, const FieldRules& rules) {
  // Enter, Esc, Backspace and the 0 that introduces an extended key never get here; EditField
  // handles them first.
  if (rules.anyKey) return k;
  if ((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return k;
  switch (k) {
    case '_': case '.': case ':': case '-': case '/': return k;
    case '\\': return '/';
    case '*': return rules.star ? k : 0;
    default: return 0;
  }
}

// Here pos is the offset within the visible part, not the index in the text.
void PlaceCursor(const FieldRules& rules, size_t pos) {
  console::GotoXY(rules.column + static_cast<int>(pos), kFieldRow);
}

// A text longer than the field (a long name recalled) is shown through a
// window of kFieldChars characters that keeps the cursor in it; a text that
// fits is shown from its start, cell for cell.
size_t FirstShown(const std::string& text, size_t pos, size_t first) {
  if (text.size() <= kFieldChars) return 0;
  if (pos < first) first = pos;
  // The cursor may stand one cell past the last character shown: with 40 characters and pos 40,
  // first becomes 15 and the cursor offset is 25.
  if (pos > first + kFieldChars) first = pos - kFieldChars;
  // Keeps the view full after a deletion: at 30 characters, a first of 10 is pulled back to 5.
  return std::min(first, text.size() - kFieldChars);
}

}  // namespace

void DrawFieldHeader(const char* header) {
  console::TextColor(0);
  console::TextBackground(15);
  console::GotoXY(20, 9);
  console::Write(console::ToCp437(header));
}

void DrawFieldBox(const char* middle) {
  console::TextColor(15);
  console::TextBackground(1);
  // Converted before measuring, so that an accented or box character counts as one cell and the
  // rules match the row's width.
  const std::string row = console::ToCp437(middle);
  const std::string rule(row.size() > 2 ? row.size() - 2 : 0, '\xCD');
  console::GotoXY(20, 10);
  console::Write("\xC9" + rule + "\xBB");
  console::GotoXY(20, 11);
  console::Write(row);
  console::GotoXY(20, 12);
  console::Write("\xC8" + rule + "\xBC");
}

void RewriteField(const std::string& text, int width, int column) {
  console::GotoXY(column, kFieldRow);
  console::Write(std::string(width, ' '));
  console::GotoXY(column, kFieldRow);
  console::Write(text);
}

FieldEnd EditField(std::string& text, size_t pos, const FieldRules& rules) {
  if (pos > text.size()) pos = text.size();
  size_t first = FirstShown(text, pos, 0);
  // Shows the text again when its window has moved or it no longer fits.
  const auto follow = [&](bool changed) {
    // Returns true when it has redrawn the field. On false after a change the text fits and first
    // is 0, so the caller can draw it directly from the first cell.
    const size_t now = FirstShown(text, pos, first);
    if (now != first || (changed && (now > 0 || text.size() > kFieldChars))) {
      first = now;
      RewriteField(text.substr(first, kFieldChars), 26, rules.column);
      return true;
    }
    return false;
  };
  PlaceCursor(rules, pos - first);
  for (;;) {
    const uint8_t k = console::ReadKey();
    if (k == console::kKeyEnter) return FieldEnd::Enter;
    if (k == console::kKeyEsc) return FieldEnd::Esc;
    if (k == 0) {
      // The second byte is read for every extended key; left unread, it would come back as a typed
      // character, Del's as "S".
      switch (console::ReadKey()) {
        case console::kScanF3:
          if (rules.pick) return FieldEnd::Pick;
          break;
        case console::kScanUp:
        case console::kScanDown:
          if (rules.recall && rules.recalled) {
            text = *rules.recalled;
            pos = text.size();
            first = FirstShown(text, pos, 0);
            // With the cursor at the end, first is size - 25 for a long text, so the rest from
            // there fits the field.
            RewriteField(text.substr(first), 26, rules.column);
          }
          break;
        case console::kScanHome: pos = 0; break;
        case console::kScanEnd: pos = text.size(); break;
        case console::kScanRight:
          if (pos < text.size()) ++pos;
          break;
        case console::kScanLeft:
          if (pos > 0) --pos;
          break;
        case console::kScanDel:
          if (pos < text.size()) text.erase(pos, 1);
          if (!follow(true)) RewriteField(text, 25, rules.column);
          break;
        default: break;
      }
      follow(false);
      PlaceCursor(rules, pos - first);
      continue;
    }
    if (k == console::kKeyBackspace) {
      if (pos > 0) {
        text.erase(pos - 1, 1);
        --pos;
        if (!follow(true)) RewriteField(text, 25, rules.column);
        PlaceCursor(rules, pos - first);
      }
      continue;
    }
    const uint8_t ch = Accepted(k, rules);
    // The limit is on the index in the text: in a longer recalled text, characters from index 25
    // on can be deleted but not overtyped.
    if (ch == 0 || pos >= kFieldChars) continue;
    if (pos < text.size())
      text[pos] = static_cast<char>(ch);
    else
      text.push_back(static_cast<char>(ch));
    ++pos;
    if (follow(true)) {
      PlaceCursor(rules, pos - first);
      continue;
    }
    // pos has already moved on, hence the - 1: the first character typed at column 39 makes pos 1
    // and lands in cell 39.
    console::GotoXY(rules.column - 1 + static_cast<int>(pos), kFieldRow);
    console::WriteChar(ch);
  }
}

}  // namespace screen
