#include "shell/main_loop.h"

#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/terminal.h"
#include "console/textfile.h"
#include "dialogs/file_list.h"
#include "dialogs/options.h"
#include "dialogs/printing.h"
#include "dialogs/search.h"
#include "dialogs/usage.h"
#include "menu/menu.h"
#include "modes/window_keys.h"
#include "screen/bands.h"
#include "screen/title.h"
#include "shell/splash.h"
#include "state/work_state.h"
#include "trace/trace_command.h"
#include "tools/tool_commands.h"
#include "tools/work_files.h"
#include "windows/loading.h"
#include "windows/window_table.h"

namespace shell {

bool QuitRequested = false;

namespace {

using console::kScanAltA, console::kScanAltE, console::kScanAltI, console::kScanAltM,
    console::kScanAltO, console::kScanAltR, console::kScanAltS, console::kScanAltT,
    console::kScanAltP, console::kScanAltU, console::kScanAltV, console::kScanAltX;
using modes::Follow;
using modes::WindowKey;
using screen::HintContext;

// What the loop does after one of its own commands returns.
enum class Closing : uint8_t {
  Hints,             // ShowHints 1
  RedrawHints,       // RedrawWorkArea, then ShowHints 1
  HintsRedraw,       // ShowHints 1, then RedrawWorkArea
  TitleRedrawHints,  // ShowTitleLine, RedrawWorkArea, ShowHints 1
};

struct KeyBinding {
  uint8_t code;  // scan code of an extended key
  // False when the command refused to run: then only the hint line is
  // written again.
  bool (*command)();
  Closing closing;
};

template <void (*Command)(tools::CommandForm)>
bool FromMainLoop() {
  Command(tools::CommandForm::MainLoop);
  return true;
}

void PerformClosing(Closing c) {
  switch (c) {
    case Closing::Hints: screen::ShowHints(HintContext::Main); break;
    case Closing::RedrawHints:
      windows::RedrawWorkArea();
      screen::ShowHints(HintContext::Main);
      break;
    case Closing::HintsRedraw:
      screen::ShowHints(HintContext::Main);
      windows::RedrawWorkArea();
      break;
    case Closing::TitleRedrawHints:
      screen::ShowTitleLine();
      windows::RedrawWorkArea();
      screen::ShowHints(HintContext::Main);
      break;
  }
}

// The main loop's own commands, with their closing steps.
constexpr KeyBinding kCommands[] = {
    {kScanAltE, FromMainLoop<tools::EditCommand>, Closing::TitleRedrawHints},
    {kScanAltR, [] { return dialogs::StartSearch(), true; }, Closing::RedrawHints},
    {kScanAltT, [] { return trace::TraceCommand(false); }, Closing::RedrawHints},
    {kScanAltO, [] { return dialogs::EditOptions(), true; }, Closing::RedrawHints},
    {kScanAltA, FromMainLoop<tools::ArrangeCommand>, Closing::RedrawHints},
    {kScanAltS, FromMainLoop<tools::SimulateCommand>, Closing::RedrawHints},
    {kScanAltX, FromMainLoop<tools::ExecuteCommand>, Closing::RedrawHints},
    {kScanAltV, FromMainLoop<tools::VerifyCommand>, Closing::RedrawHints},
    {kScanAltP, FromMainLoop<tools::TranslateCommand>, Closing::RedrawHints},
    {kScanAltM, [] { return dialogs::MaskCommand(false), true; }, Closing::HintsRedraw},
    {kScanAltU, [] { return dialogs::UsageCommand(), true; }, Closing::RedrawHints},
    {kScanAltI, [] { return dialogs::PrintCommand(false), true; }, Closing::RedrawHints},
    {console::kScanF10, [] { return menu::RunMenu(), true; }, Closing::Hints},
};

// The window keys of the main loop, with their closing steps.
constexpr modes::KeyUse kWindowKeys[] = {
    {WindowKey::Presentation, Follow::None},
    {WindowKey::Zoom, Follow::Redraw},
    {WindowKey::Next, Follow::None},
    {WindowKey::Clock, Follow::None},
    {WindowKey::Colours, Follow::Hints},
    {WindowKey::Home, Follow::None},
    {WindowKey::LineUp, Follow::None},
    {WindowKey::PageUp, Follow::None},
    {WindowKey::Left, Follow::None},
    {WindowKey::Right, Follow::None},
    {WindowKey::End, Follow::None},
    {WindowKey::LineDown, Follow::None},
    {WindowKey::PageDown, Follow::None},
    {WindowKey::Previous, Follow::None},
    {WindowKey::WindowMode, Follow::Hints},
    {WindowKey::ClosePresentation, Follow::None},
    {WindowKey::ColumnOne, Follow::None},
    {WindowKey::Help, Follow::RedrawHints},
};

void RunExtendedKey(uint8_t scan) {
  for (const KeyBinding& b : kCommands) {
    if (b.code != scan) continue;
    if (b.command())
      PerformClosing(b.closing);
    else
      screen::ShowHints(HintContext::Main);
    return;
  }
  // F10 inside the colour or window mode: the menu, then back into the mode.
  while (modes::HandleWindowKey(scan, kWindowKeys, HintContext::Main) ==
         modes::KeyResult::MenuWanted)
    menu::RunMenu();
}

}  // namespace

void StartUp() {
  console::Window(1, 1, 80, 25);
  state::SetDefaultToolOptions();
  dialogs::ResetSearch();
  windows::SwitchDirection = 1;
  state::LastAction = ' ';
  state::CurrentFile.clear();

  dialogs::BuildFileList("*.alg", state::NoCurrentFile, state::FileListDir);
  ShowSplash();
  // A folder where the notes cannot be written still starts: the windows
  // then show what the files hold, or nothing.
  tools::WritePlaceholders();

  screen::ShowTitleLine();
  screen::ShowHints(HintContext::Main);
  console::TextBackground(0);
  console::ClrScr();

  for (int n = 1; n <= 6; ++n) {
    const windows::InitialLayout& l = windows::InitialLayoutOf(n);
    windows::LoadWindowFile(static_cast<uint8_t>(n), console::ToCp437(l.fileName),
                            console::ToCp437(l.title), true);
  }
  windows::DrawInitialLayout();
  QuitRequested = false;
}

void QuitBox() {
  screen::SelectBand(screen::WorkBand);
  console::TextBackground(1);
  console::TextColor(15);
  const std::string rule(54, '\xCD');
  const std::string blank(54, ' ');
  console::GotoXY(15, 10);
  console::Write("\xC9" + rule + "\xBB");
  console::GotoXY(15, 11);
  console::Write("\xBA" + blank + "\xBA");
  console::GotoXY(15, 12);
  console::Write(console::ToCp437("║  Voulez-vous réellement quitter VORTELIAN ? ( O/N )  ║"));
  console::GotoXY(15, 13);
  console::Write("\xBA" + blank + "\xBA");
  console::GotoXY(15, 14);
  console::Write("\xC8" + rule + "\xBC");
  for (;;) {
    // End's scan code is the letter O: no answer.
    const uint8_t k = console::ReadPlainKey();
    if (k == 'O' || k == 'o') {
      QuitRequested = true;
      return;
    }
    if (k == 'N' || k == 'n') {
      windows::RedrawWorkArea();
      screen::ShowHints(HintContext::Main);
      return;
    }
  }
}

void MainLoop() {
  while (!QuitRequested) {
    const uint8_t key = console::ReadKey();
    if (key == 0) {
      RunExtendedKey(console::ReadKey());
    } else if (key == console::kKeyCtrlL) {
      dialogs::RepeatSearch();
      screen::ShowHints(HintContext::Main);
    } else if (key == console::kKeyEsc) {
      QuitBox();
    }
    // Every other plain key is ignored.
  }
}

namespace {

// An algorithm placeholder that cannot be deleted is left behind; there is
// nothing more useful to do on the way out.
void DeleteAlgorithmNote() { console::DeleteTextFile("Algorithme.Vtn"); }

}  // namespace

void ShutDown() {
  DeleteAlgorithmNote();
  console::Window(1, 1, 80, 25);
  ShowFarewell();
  console::TextBackground(0);
  console::TextColor(15);
  console::ClrScr();
}

int RunShell() {
  // Esc O in a terminal too small for the screen ends here, without the
  // farewell nobody could see.
  console::SetTooSmallQuit(DeleteAlgorithmNote);
  StartUp();
  MainLoop();
  ShutDown();
  return 0;
}

}  // namespace shell
