#include "screen/field.h"

#include "console/cp437.h"
#include "console/key_codes.h"
#include "console/crt.h"

namespace screen {

namespace {

// The character a key puts in the field, or 0 when the field refuses it.
uint8_t Accepted(uint8_t k, const NameFieldRules& rules) {
  if ((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return k;
  switch (k) {
    case '_': case '.': case ':': case '-': case '/': return k;
    case '\\': return '/';
    case '*': return rules.star ? k : 0;
    default: return 0;
  }
}

void PlaceCursor(size_t pos) { console::GotoXY(kFieldColumn + static_cast<int>(pos), kFieldRow); }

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
  const std::string rule(44, '\xCD');
  console::GotoXY(20, 10);
  console::Write("\xC9" + rule + "\xBB");
  console::GotoXY(20, 11);
  console::Write(console::ToCp437(middle));
  console::GotoXY(20, 12);
  console::Write("\xC8" + rule + "\xBC");
}

void RewriteField(const std::string& text, int width) {
  console::GotoXY(kFieldColumn, kFieldRow);
  console::Write(std::string(width, ' '));
  console::GotoXY(kFieldColumn, kFieldRow);
  console::Write(text);
}

FieldEnd EditNameField(std::string& text, size_t pos, const NameFieldRules& rules) {
  if (pos > text.size()) pos = text.size();
  PlaceCursor(pos);
  for (;;) {
    const uint8_t k = console::ReadKey();
    if (k == console::kKeyEnter) return FieldEnd::Enter;
    if (k == console::kKeyEsc) return FieldEnd::Esc;
    if (k == 0) {
      switch (console::ReadKey()) {
        case console::kScanF3:
          if (rules.pick) return FieldEnd::Pick;
          break;
        case console::kScanUp:
        case console::kScanDown:
          if (rules.recall && rules.recalled) {
            text = *rules.recalled;
            pos = text.size();
            RewriteField(text, 26);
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
          RewriteField(text, 25);
          break;
        default: break;
      }
      PlaceCursor(pos);
      continue;
    }
    if (k == console::kKeyBackspace) {
      if (pos > 0) {
        text.erase(pos - 1, 1);
        RewriteField(text, 25);
        --pos;
        PlaceCursor(pos);
      }
      continue;
    }
    const uint8_t ch = Accepted(k, rules);
    if (ch == 0 || pos >= kFieldChars) continue;
    if (pos < text.size())
      text[pos] = static_cast<char>(ch);
    else
      text.push_back(static_cast<char>(ch));
    ++pos;
    console::GotoXY(kFieldColumn - 1 + static_cast<int>(pos), kFieldRow);
    console::WriteChar(ch);
  }
}

}  // namespace screen
