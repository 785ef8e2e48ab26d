#include "shell/main_loop.h"

#include <string>

#include "console/key_codes.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/textfile.h"
#include "dialogs/file_list.h"
#include "dialogs/options.h"
#include "dialogs/search.h"
#include "shell/bands.h"
#include "shell/clock.h"
#include "shell/splash.h"
#include "tools/tool_commands.h"
#include "tools/tool_state.h"
#include "tools/work_files.h"
#include "windows/colours.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/switching.h"
#include "windows/window_mode.h"
#include "windows/window_table.h"

namespace shell {

bool QuitRequested = false;

namespace {

// Ctrl-L continues the last search; bound when the search lands.
void (*RepeatSearchCommand)() = nullptr;

void PerformClosing(Closing c) {
  switch (c) {
    case Closing::None: break;
    case Closing::Hints: ShowHints(1); break;
    case Closing::Redraw: windows::RedrawWorkArea(); break;
    case Closing::RedrawHints:
      windows::RedrawWorkArea();
      ShowHints(1);
      break;
    case Closing::HintsRedraw:
      ShowHints(1);
      windows::RedrawWorkArea();
      break;
    case Closing::TitleRedrawHints:
      ShowTitleLine();
      windows::RedrawWorkArea();
      ShowHints(1);
      break;
  }
}

}  // namespace

// Every key of the main loop with its closing steps; the commands are filled
// in as they are built.
KeyBinding MainKeys[] = {
    {18, [] { tools::EditCommand(tools::CommandForm::MainLoop); }, Closing::TitleRedrawHints},
    {19, nullptr, Closing::RedrawHints},       // Alt-R  search
    {20, nullptr, Closing::RedrawHints},       // Alt-T  Dérouler
    {22, nullptr, Closing::RedrawHints},       // Alt-U  usage window
    {23, nullptr, Closing::RedrawHints},       // Alt-I  Imprimer
    {24, dialogs::EditOptions, Closing::RedrawHints},
    {30, [] { tools::ArrangeCommand(tools::CommandForm::MainLoop); }, Closing::RedrawHints},
    {31, [] { tools::SimulateCommand(tools::CommandForm::MainLoop); }, Closing::RedrawHints},
    {45, [] { tools::ExecuteCommand(tools::CommandForm::MainLoop); }, Closing::RedrawHints},
    {50, [] { dialogs::MaskCommand(false); }, Closing::HintsRedraw},
    {59, nullptr, Closing::RedrawHints},       // F1     help
    {61, windows::OpenPresentation, Closing::None},
    {63, windows::ZoomWindow, Closing::Redraw},
    {64, windows::NextWindow, Closing::None},
    {65, ShowClock, Closing::None},
    {66, windows::CustomiseColours, Closing::Hints},
    {68, nullptr, Closing::Hints},             // F10    menu
    {71, [] { windows::ScrollHome(windows::ActiveWindow); }, Closing::None},  // Home
    {72, [] { windows::ScrollLineUp(windows::ActiveWindow); }, Closing::None},  // Up
    {73, [] { windows::ScrollPageUp(windows::ActiveWindow); }, Closing::None},  // PgUp
    {75, [] { windows::ScrollLeft(windows::ActiveWindow); }, Closing::None},  // Left
    {77, [] { windows::ScrollRight(windows::ActiveWindow); }, Closing::None},  // Right
    {79, [] { windows::ScrollEnd(windows::ActiveWindow); }, Closing::None},  // End
    {80, [] { windows::ScrollLineDown(windows::ActiveWindow); }, Closing::None},  // Down
    {81, [] { windows::ScrollPageDown(windows::ActiveWindow, false); }, Closing::None},  // PgDn
    {89, windows::PreviousWindow, Closing::None},
    {98, windows::ManageWindow, Closing::Hints},
    {106, windows::ClosePresentation, Closing::None},
    {119, [] { windows::ScrollColumnOne(windows::ActiveWindow); }, Closing::None},  // Ctrl-Home
};

void StartUp() {
  console::Window(1, 1, 80, 25);
  dialogs::SetDefaultToolOptions();
  dialogs::SearchString.clear();
  dialogs::SearchWindow = 0;
  windows::SwitchDirection = 1;
  tools::LastAction = ' ';
  tools::CurrentFile.clear();

  dialogs::BuildFileList("*.alg", tools::NoCurrentFile, dialogs::FileListDir);
  ShowSplash();
  // A folder where the notes cannot be written still starts: the windows
  // then show what the files hold, or nothing.
  tools::WritePlaceholders();

  ShowTitleLine();
  ShowHints(1);
  console::TextBackground(0);
  console::ClrScr();

  for (int n = 1; n <= 6; ++n) {
    const windows::InitialLayout& l = windows::InitialLayoutOf(n);
    windows::LoadWindowFile(static_cast<uint8_t>(n), console::ToCp437(l.fileName),
                            console::ToCp437(l.title), true);
  }
  for (int n = 1; n <= 6; ++n) windows::WindowTable[n].visible = 1;
  for (int n = 1; n <= 6; ++n) {
    const windows::InitialLayout& l = windows::InitialLayoutOf(n);
    windows::WindowTable[n].lineNumber = 1;
    windows::DrawWindow(n, l.x1, l.y1, l.x2, l.y2, l.active, l.colours);
  }
  windows::WindowCount = 6;
  windows::ActiveWindow = 6;
  QuitRequested = false;
}

void QuitBox() {
  SelectBand(WorkBand);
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
    const uint8_t k = console::ReadKey();
    // An extended key is read whole and ignored: its scan code is no answer
    // (End's code is the letter O).
    if (k == 0) {
      console::ReadKey();
      continue;
    }
    if (k == 'O' || k == 'o') {
      QuitRequested = true;
      return;
    }
    if (k == 'N' || k == 'n') {
      windows::RedrawWorkArea();
      ShowHints(1);
      return;
    }
  }
}

void MainLoop() {
  while (!QuitRequested) {
    const uint8_t key = console::ReadKey();
    if (key != 0) {
      if (key == console::kKeyCtrlL && RepeatSearchCommand) {
        RepeatSearchCommand();
        PerformClosing(Closing::Hints);
      } else if (key == console::kKeyEsc) {
        QuitBox();
      }
      continue;
    }
    const uint8_t scan = console::ReadKey();
    for (const KeyBinding& b : MainKeys) {
      if (b.code != scan) continue;
      if (b.command) {
        b.command();
        PerformClosing(b.closing);
      }
      break;
    }
  }
}

void ShutDown() {
  // An algorithm placeholder that cannot be deleted is left behind; there is
  // nothing more useful to do on the way out.
  console::DeleteTextFile("Algorithme.Vtn");
  console::Window(1, 1, 80, 25);
  ShowFarewell();
  console::TextBackground(0);
  console::TextColor(15);
  console::ClrScr();
}

int RunShell() {
  StartUp();
  MainLoop();
  ShutDown();
  return 0;
}

}  // namespace shell
