#include "dialogs/options.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/key_codes.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "screen/bands.h"
#include "state/work_state.h"

namespace dialogs {

namespace {

constexpr int kBoxColour = 3;     // cyan
constexpr int kTextColour = 1;    // blue
constexpr int kValueColour = 15;  // light grey as a background
constexpr int kValueColumn = 42;

// One option of the box, in screen order from top to bottom.
struct OptionField {
  int row;
  const char* label;  // UTF-8
  std::array<const char*, 4> values;
  int valueCount;
  std::string state::ToolOptionSet::*member;
};

constexpr int kTrace = 0;  // its value decides whether the loop limit shows
constexpr int kLimit = 1;

const OptionField kFields[] = {
    {3, "Trace complète", {"OUI", "NON"}, 2, &state::ToolOptionSet::traceComplete},
    {5, "Limite des boucles", {"3", "5", "10"}, 3, &state::ToolOptionSet::limiteBoucles},
    {9, "Mots-clés en majuscule", {"OUI", "NON"}, 2, &state::ToolOptionSet::majuscules},
    {11, "Retrait", {"0", "2", "4", "6"}, 4, &state::ToolOptionSet::retrait},
};
constexpr int kFieldCount = sizeof(kFields) / sizeof(kFields[0]);

// CP437 text cut or padded with blanks to a width.
std::string Padded(std::string cp437, size_t width) {
  cp437.resize(width, ' ');
  return cp437;
}

// The inner 50 columns of a box row.
std::string Inner(std::string_view utf8) { return Padded(console::ToCp437(utf8), 50); }

// Label at column 7, colon at column 40, the value's three columns at 42.
std::string OptionRow(const char* label) {
  return Padded("     " + Padded(console::ToCp437(label), 33) + ":", 50);
}

// The frame, the two headings and the option labels, 13 rows of 52 columns.
void DrawBox() {
  std::string rule;
  for (int i = 0; i < 50; ++i) rule += console::ToCp437("═");
  const std::string vertical = console::ToCp437("║");
  console::Write(console::ToCp437("╔") + rule + console::ToCp437("╗"));
  for (int row = 2; row <= 12; ++row) {
    std::string inner = Inner(row == 2 ? " Simulation" : row == 8 ? " Indentation" : "");
    for (const OptionField& f : kFields)
      if (f.row == row) inner = OptionRow(f.label);
    console::WriteLn();
    console::Write(vertical + inner + vertical);
  }
  console::WriteLn();
  // No line end after the last row, which would scroll the box.
  console::Write(console::ToCp437("╚") + rule + console::ToCp437("╝"));
}

// Right-aligned in the three value columns; the cursor stays behind it.
void WriteValue(int row, std::string_view value) {
  std::string s(value.size() < 3 ? 3 - value.size() : 0, ' ');
  s += value;
  console::GotoXY(kValueColumn, row);
  console::Write(s);
}

}  // namespace

void EditOptions() {
  screen::ShowHints(screen::HintContext::Options);
  console::Window(18, 10, 70, 22);
  console::TextBackground(kBoxColour);
  console::TextColor(kTextColour);
  console::ClrScr();
  DrawBox();

  console::TextBackground(kValueColour);
  console::TextColor(kTextColour);
  int index[kFieldCount];  // 0-based position in each field's values
  for (int f = 0; f < kFieldCount; ++f) {
    index[f] = 0;
    // The loop limit is hidden while the full trace is on.
    WriteValue(kFields[f].row, f == kLimit ? "" : kFields[f].values[0]);
  }
  auto value = [&](int f) { return std::string_view(kFields[f].values[index[f]]); };
  auto fullTrace = [&] { return value(kTrace) == "OUI"; };

  int current = kTrace;
  console::GotoXY(kValueColumn, kFields[current].row);
  for (;;) {
    const uint8_t key = console::ReadKey();
    if (key == 0) {
      // The scan code is read before anything is decided, so none is left
      // for the caller.
      const uint8_t scan = console::ReadKey();
      if (scan == console::kScanDown || scan == console::kScanUp) {
        const int step = scan == console::kScanDown ? 1 : -1;
        int next = current + step;
        if (next == kLimit && fullTrace()) next += step;
        if (next >= 0 && next < kFieldCount) current = next;
        console::GotoXY(kValueColumn, kFields[current].row);
      }
      continue;
    }
    if (key == console::kKeyEnter) {
      for (int f = 0; f < kFieldCount; ++f) state::ToolOptions.*kFields[f].member = std::string(value(f));
      return;
    }
    if (key == console::kKeyEsc) return;
    if (key != console::kKeySpace) continue;

    const OptionField& field = kFields[current];
    index[current] = (index[current] + 1) % field.valueCount;
    WriteValue(field.row, value(current));
    if (current == kTrace) {
      if (fullTrace()) {
        WriteValue(kFields[kLimit].row, "");
      } else {
        index[kLimit] = 0;
        WriteValue(kFields[kLimit].row, value(kLimit));
      }
      console::GotoXY(kValueColumn, field.row);
    }
  }
}

}  // namespace dialogs
