#include "menu/menu.h"

#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "dialogs/file_list.h"
#include "dialogs/options.h"
#include "dialogs/printing.h"
#include "dialogs/usage.h"
#include "screen/bands.h"
#include "screen/title.h"
#include "state/work_state.h"
#include "tools/tool_commands.h"
#include "trace/trace_command.h"
#include "windows/window_table.h"

namespace menu {

namespace {

constexpr uint8_t kRight = 16, kLeft = 17, kUp = 30, kDown = 31;  // the frame's triangles
constexpr int kBoxColour = 3;     // cyan
constexpr int kLabelColour = 9;   // light blue
constexpr int kLetterColour = 1;  // blue

struct Item {
  char letter;
  const char* label;  // 17 characters
};

const Item kItems[] = {
    {'E', "   : Editer      "}, {'A', "   : Arranger    "}, {'X', "   : eXécuter    "},
    {'S', "   : Simuler     "}, {'T', "   : Trace       "}, {'I', "   : Imprimer    "},
    {'M', "   : Masque      "}, {'O', "   : Options     "}, {'U', "   : Utilisation "},
};

// The Trace item only after a simulation.
bool TraceOffered() { return state::LastAction == 'S'; }

void DrawBox() {
  const int rows = TraceOffered() ? 12 : 11;
  console::Window(1, 2, 23, rows);
  console::TextBackground(kBoxColour);
  console::TextColor(kLabelColour);
  console::ClrScr();
  console::WriteChar(kRight);
  for (int i = 0; i < 20; ++i) console::WriteChar(kDown);
  console::WriteChar(kLeft);
  console::WriteLn();
  for (const Item& item : kItems) {
    if (item.letter == 'T' && !TraceOffered()) continue;
    console::WriteChar(kRight);
    console::Write("  ");
    console::TextColor(kLetterColour);
    console::WriteChar(static_cast<uint8_t>(item.letter));
    console::TextColor(kLabelColour);
    console::Write(console::ToCp437(item.label));
    console::WriteChar(kLeft);
    console::WriteLn();
  }
  // No line end after the last row, which would scroll the box.
  console::WriteChar(kRight);
  for (int i = 0; i < 20; ++i) console::WriteChar(kUp);
  console::WriteChar(kLeft);
}

uint8_t Upper(uint8_t k) { return k >= 'a' && k <= 'z' ? static_cast<uint8_t>(k - 'a' + 'A') : k; }

// Carries out the letter's command; false when the menu waits on.
bool Choose(uint8_t key) {
  using tools::CommandForm;
  switch (key) {
    case 'E': tools::EditCommand(CommandForm::Menu); return true;
    case 'A': tools::ArrangeCommand(CommandForm::Menu); return true;
    case 'X': tools::ExecuteCommand(CommandForm::Menu); return true;
    case 'S': tools::SimulateCommand(CommandForm::Menu); return true;
    case 'T':
      if (!TraceOffered()) return false;
      trace::TraceCommand(true);
      return true;
    case 'I': dialogs::PrintCommand(true); return true;
    case 'M': dialogs::MaskCommand(true); return true;
    case 'O': dialogs::EditOptions(); return true;
    case 'U':
      // The usage window's last picture stays; the next letter is a choice.
      dialogs::UsageCommand();
      return false;
    case console::kKeyEsc: return true;
    default: return false;
  }
}

}  // namespace

uint8_t ChooseFromMenu() {
  DrawBox();
  for (;;) {
    // F7's scan code is the letter A: no choice.
    const uint8_t key = Upper(console::ReadPlainKey());
    if (Choose(key)) return key;
  }
}

void RunMenu() {
  for (;;) {
    screen::ShowHints(screen::HintContext::Menu);
    const uint8_t key = ChooseFromMenu();
    screen::ShowTitleLine();
    windows::RedrawWorkArea();
    if (key != 'O') return;
  }
}

}  // namespace menu
