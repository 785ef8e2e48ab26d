#include "tools/file_prompt.h"

#include "console/key_codes.h"
#include "console/child.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "dialogs/file_list.h"
#include "shell/bands.h"
#include "tools/name_field.h"
#include "tools/tool_state.h"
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
    default: return nullptr;
  }
}

void DrawBox() { DrawFieldBox("║Nom du fichier : ?                          ║"); }

// Enter: the name is remembered as typed, completed and looked up.
void Accept() {
  LastFileName = CurrentFile;
  NoCurrentFile = false;
  if (CurrentFile.find('.') == std::string::npos) CurrentFile += ".ALG";
  // Only the outcome counts: CurrentFile keeps the form it was given.
  if (console::SearchProgram(CurrentFile).empty()) {
    NoCurrentFile = true;
    shell::ShowError(4);
  }
}

// The name under window 5's bar, after the directory of the list.
void ShowChoice() {
  const windows::WindowRecord& w = windows::WindowTable[kList];
  std::string line;
  const int32_t slot = w.topLine + w.barRow - 1;
  if (w.buffer && slot >= 1 && slot <= w.lineCount) line = w.buffer->lines[slot];
  CurrentFile = dialogs::FileListDir + line;
  // The scrolling leaves the list's colours behind; the field is the box's.
  console::TextColor(15);
  console::TextBackground(1);
  RewriteField(CurrentFile, 26);
}

// F3: window 5 lent as a list under the box. Returns the key that left it.
uint8_t PickFromList() {
  windows::WindowRecord& list = windows::WindowTable[kList];
  const uint8_t x1 = list.x1, y1 = list.y1, x2 = list.x2, y2 = list.y2;
  const uint8_t formerActive = windows::ActiveWindow;
  windows::WindowTable[formerActive].active = 0;
  windows::ActiveWindow = kList;
  list.x1 = 20;
  list.y1 = 13;
  list.x2 = 65;
  list.y2 = 22;
  list.active = 1;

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

  list.active = 0;
  list.x1 = x1;
  list.y1 = y1;
  list.x2 = x2;
  list.y2 = y2;
  windows::ActiveWindow = formerActive;
  windows::WindowTable[formerActive].active = 1;
  return k;
}

}  // namespace

void AskFileName(char mode) {
  NoCurrentFile = true;
  shell::ShowHints(5);
  if (const char* header = HeaderOf(mode)) DrawFieldHeader(header);
  DrawBox();
  CurrentFile.clear();

  NameFieldRules rules;
  rules.recall = true;
  rules.pick = true;
  rules.recalled = &LastFileName;
  const FieldEnd end = EditNameField(CurrentFile, 0, rules);
  if (end == FieldEnd::Enter || (end == FieldEnd::Pick && PickFromList() == console::kKeyEnter)) Accept();
}

}  // namespace tools
