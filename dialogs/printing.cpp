#include "dialogs/printing.h"

#include <string>

#include "console/crt.h"
#include "console/key_codes.h"
#include "console/printer.h"
#include "console/textfile.h"
#include "screen/bands.h"
#include "screen/field.h"
#include "state/work_state.h"
#include "windows/window_table.h"

namespace dialogs {

namespace {

constexpr size_t kPrintedChars = 255;
constexpr int kDigitColumn = 45;  // right after the "?" of the box
constexpr int kDigitRow = 11;

}  // namespace

void AskWindowNumber() {
  state::NoCurrentFile = true;
  screen::SelectBand(screen::WorkBand);
  screen::DrawFieldHeader("[        I  M  P  R  E  S  S  I  O  N        ]");
  screen::ShowHints(screen::HintContext::WindowNumber);
  screen::DrawFieldBox("║Numéro de la fenêtre : ?                    ║");
  console::GotoXY(kDigitColumn, kDigitRow);
  for (;;) {
    // A scan code is no digit.
    const uint8_t k = console::ReadPlainKey();
    if (k >= '1' && k <= '7') {
      console::GotoXY(kDigitColumn, kDigitRow);
      console::WriteChar(k);
      state::CurrentFile = windows::WindowTable[k - '0'].fileName;
    } else if (k == console::kKeyEnter) {
      if (!state::CurrentFile.empty()) state::NoCurrentFile = false;
      return;
    } else if (k == console::kKeyEsc) {
      return;
    }
  }
}

void PrintFile(std::string_view name) {
  console::TextReader file;
  if (!console::OpenText(file, name)) {
    // Printing nothing without a word would pass for a print sent.
    screen::ShowError(console::FileExists(name) ? screen::ErrorNumber::AccessDenied
                                                : screen::ErrorNumber::FileNotFound);
    return;
  }
  // What the file holds now is the job: a printing command that appends to
  // the very file would otherwise feed it for ever.
  console::FreezeTextSize(file);
  // The printer is opened with the first line, so that an empty file starts
  // no job at all (a spooler would refuse an empty one).
  console::Printer printer;
  bool opened = false;
  bool ok = true;
  while (ok && console::MoreLines(file)) {
    const std::string line = console::ReadTextLine(file, kPrintedChars);
    if (!opened) {
      ok = opened = console::OpenPrinter(printer);
      // Esc gives a job that waits up; keys typed ahead for what comes
      // after it stay.
      printer.cancelled = console::TakeEsc;
      if (ok && console::PrintsInto(printer, file)) ok = false;
      if (!ok) break;
    }
    ok = console::PrintLine(printer, line);
  }
  console::CloseText(file);
  if (opened && !console::ClosePrinter(printer)) ok = false;
  // Once, after the job is over: the error line waits for Enter, and a
  // printer command must not be kept waiting meanwhile.
  if (!ok) screen::ShowError(screen::ErrorNumber::PrinterNotReady);
}

void PrintCommand(bool fromMenu) {
  if (fromMenu || state::NameNeeded()) AskWindowNumber();
  if (!state::NoCurrentFile) PrintFile(state::CurrentFile);
}

}  // namespace dialogs
