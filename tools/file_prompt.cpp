#include "tools/file_prompt.h"

#include <algorithm>

#include "console/key_codes.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/directory.h"
#include "console/textfile.h"
#include "screen/bands.h"
#include "screen/field.h"
#include "state/work_state.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

namespace tools {

std::string LastFileName;

namespace {

constexpr uint8_t kList = 5;

const char* HeaderOf(char mode) {
  switch (mode) {
    case 'X': return "[          E  X  E  C  U  T  I  O  N         ]";
    case 'S': return "[        S  I  M  U  L  A  T  I  O  N        ]";
    case 'A': return "[       I  N  D  E  N  T  A  T  I  O  N      ]";
    case 'V': return "[     V  E  R  I  F  I  C  A  T  I  O  N     ]";
    case 'P': return "[       T  R  A  D  U  C  T  I  O  N         ]";
    default: return nullptr;
  }
}

void DrawBox() { screen::DrawFieldBox("║Nom du fichier : ?                          ║"); }

// Enter: the name is remembered as typed, completed and looked up.
void Accept() {
  LastFileName = state::CurrentFile;
  state::NoCurrentFile = false;
  if (state::CurrentFile.find('.') == std::string::npos) state::CurrentFile += ".ALG";
  // Only the outcome counts: state::CurrentFile keeps the form it was given.
  // The file system alone, matched without regard to case as every open is:
  // a program found along PATH is no algorithm file of the folder.
  if (!console::FileExists(state::CurrentFile)) {
    state::NoCurrentFile = true;
    screen::ShowError(screen::ErrorNumber::NoSuchFile);
  }
}

// The name under window 5's bar: as it stands when the list is of the
// current folder, which keeps it short, else after the list's directory.
void ShowChoice() {
  const windows::WindowRecord& w = windows::WindowTable[kList];
  std::string line;
  const int32_t slot = w.topLine + w.barRow - 1;
  if (w.buffer && slot >= 1 && slot <= w.lineCount) line = w.buffer->lines[slot];
  const bool here = state::FileListDir == console::CurrentDirectory();
  state::CurrentFile = here ? line : state::FileListDir + line;
  // The scrolling leaves the list's colours behind; the field is the box's.
  console::TextColor(15);
  console::TextBackground(1);
  // A long name shows its end, where the file's own name is, inside the box.
  const std::string& name = state::CurrentFile;
  const size_t shown = std::min(name.size(), screen::kFieldChars);
  screen::RewriteField(name.substr(name.size() - shown), 26);
}

// F3: window 5 lent as a list under the box. Returns the key that left it.
uint8_t PickFromList() {
  windows::WindowRecord& list = windows::WindowTable[kList];
  const uint8_t x1 = list.x1, y1 = list.y1, x2 = list.x2, y2 = list.y2;
  const uint8_t formerActive = windows::ActiveWindow;
  windows::MakeActive(kList);
  windows::PlaceWindow(kList, 20, 13, 65, 22);

  windows::RedrawWorkArea();
  DrawBox();
  windows::ScrollHome(kList);
  ShowChoice();

  uint8_t k;
  for (;;) {
    k = console::ReadKey();
    if (k == console::kKeyEnter || k == console::kKeyEsc) break;
    if (k != 0) continue;
    switch (console::ReadKey()) {
      case console::kScanPgDn: windows::ScrollPageDown(kList, false); break;
      case console::kScanPgUp: windows::ScrollPageUp(kList); break;
      case console::kScanDown: windows::ScrollLineDown(kList); break;
      case console::kScanUp: windows::ScrollLineUp(kList); break;
      case console::kScanHome: windows::ScrollHome(kList); break;
      case console::kScanEnd: windows::ScrollEnd(kList); break;
      default: break;
    }
    ShowChoice();
  }

  windows::PlaceWindow(kList, x1, y1, x2, y2);
  windows::MakeActive(formerActive);
  return k;
}

}  // namespace

void AskFileName(char mode) {
  state::NoCurrentFile = true;
  screen::ShowHints(screen::HintContext::NamePrompt);
  if (const char* header = HeaderOf(mode)) screen::DrawFieldHeader(header);
  DrawBox();
  state::CurrentFile.clear();

  screen::FieldRules rules;
  rules.recall = true;
  rules.pick = true;
  rules.recalled = &LastFileName;
  const screen::FieldEnd end = screen::EditField(state::CurrentFile, 0, rules);
  if (end == screen::FieldEnd::Enter ||
      (end == screen::FieldEnd::Pick && PickFromList() == console::kKeyEnter))
    Accept();
}

}  // namespace tools
