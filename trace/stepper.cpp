#include "trace/stepper.h"

#include <deque>
#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/textfile.h"
#include "modes/window_keys.h"
#include "screen/bands.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

namespace trace {

std::string PendingLine;
int NextNumber = 0;
int StepNumber = 0;
bool TraceEnded = true;

namespace {

using modes::Follow;
using modes::WindowKey;

constexpr std::string_view kTraceFile = "Simulation.Vtn";
constexpr std::string_view kReplayFile = "Sim.Vtn";
constexpr std::string_view kReplayTitle = "Simulation";
constexpr size_t kTraceLineChars = 255;
constexpr size_t kStepChars = 3;  // the step number in front of every line
constexpr uint8_t kAlgorithm = 1;
constexpr uint8_t kReplay = 4;
constexpr screen::HintContext kHints = screen::HintContext::Trace;

// Every window key of the replay but those of the help, the presentation
// window and the menu.
constexpr modes::KeyUse kKeys[] = {
    {WindowKey::Zoom, Follow::Redraw},      {WindowKey::Next, Follow::None},
    {WindowKey::Previous, Follow::None},    {WindowKey::Clock, Follow::None},
    {WindowKey::Colours, Follow::Hints},    {WindowKey::WindowMode, Follow::Hints},
    {WindowKey::Home, Follow::None},        {WindowKey::LineUp, Follow::None},
    {WindowKey::PageUp, Follow::None},      {WindowKey::Left, Follow::None},
    {WindowKey::Right, Follow::None},       {WindowKey::End, Follow::None},
    {WindowKey::LineDown, Follow::None},    {WindowKey::PageDown, Follow::None},
    {WindowKey::ColumnOne, Follow::None},
};

console::TextReader Trace;

// What window 4 would read back from "Sim.Vtn": its line count and its last
// lines, kept as they are appended, so that a step never reads the file
// again however long the replay has grown.
int32_t ReplayedLines = 0;
std::deque<std::string> LastReplayed;

void ReadPending() {
  PendingLine = console::ReadTextLine(Trace, kTraceLineChars);
  NextNumber = StepNumberOf(PendingLine);
}

bool TraceAtEnd() { return !console::MoreLines(Trace); }

// A trace line to "Sim.Vtn", without its step number.
void Append(console::TextWriter& out, std::string_view line) {
  const std::string_view text = line.size() > kStepChars ? line.substr(kStepChars) : "";
  console::WriteTextLine(out, text);
  ++ReplayedLines;
  LastReplayed.push_back(console::TextLineAsRead(text, windows::kLineChars));
  if (LastReplayed.size() > static_cast<size_t>(windows::kBufferLines)) LastReplayed.pop_front();
}

// Window 4 as a reload of "Sim.Vtn" and End leave it: the lines just
// appended in view at the bottom.
void ShowReplayed() {
  windows::ShowFileEnd(kReplay, kReplayFile, kReplayTitle, ReplayedLines, LastReplayed);
}

void OneStep() {
  windows::ShowLine(StepNumber, kAlgorithm);
  CopyStep();
  ShowReplayed();
  StepNumber = NextNumber;
}

void ToMarker(Marker marker) {
  CopyToMarker(marker);
  windows::ShowLine(StepNumber, kAlgorithm);
  ShowReplayed();
  if (!TraceEnded) {
    ReadPending();
    TraceEnded = TraceAtEnd();
  }
  StepNumber = NextNumber;
}

// One of the two boxes that end a replay, until Esc; any other key, an
// extended one read whole, is dropped.
void EndBox(const char* middle, const char* prompt) {
  screen::SelectBand(screen::WorkBand);
  console::TextBackground(15);
  console::TextColor(132);
  std::string rule;
  for (int i = 0; i < 44; ++i) rule += '\xCD';
  console::GotoXY(20, 10);
  console::Write("\xC9" + rule + "\xBB");
  console::GotoXY(20, 11);
  console::Write(console::ToCp437(middle));
  console::GotoXY(20, 12);
  console::Write("\xBA" + std::string(44, ' ') + "\xBA");
  console::GotoXY(20, 13);
  console::Write("\xC8" + rule + "\xBC");
  console::TextColor(4);
  console::GotoXY(32, 12);
  console::Write(console::ToCp437(prompt));
  while (console::ReadPlainKey() != console::kKeyEsc) {
  }
}

void EndOfTraceBox() {
  EndBox("║               Fin simulation               ║", "<< Appuyer Sur Esc >>");
}

void StoppedBox() {
  EndBox("║               Arrêt simulation             ║", "<< Appuyer sur Esc >>");
}

}  // namespace

int StepNumberOf(std::string_view line) {
  const std::string_view field = line.substr(0, kStepChars);
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  if (i == field.size()) return 0;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

bool IsMarker(std::string_view line, Marker marker) {
  if (marker == Marker::ModuleEnd) return line.find("<<< Fin module") != std::string_view::npos;
  return line.find("+++ Sortie boucle \"POUR\"") != std::string_view::npos ||
         line.find("+++ Sortie boucle \"TANTQUE\"") != std::string_view::npos;
}

void CopyStep() {
  console::TextWriter out;
  console::AppendText(out, kReplayFile);
  while (NextNumber == StepNumber && !TraceAtEnd()) {
    Append(out, PendingLine);
    ReadPending();
  }
  console::CloseWriter(out);
  TraceEnded = TraceAtEnd();
}

void CopyToMarker(Marker marker) {
  console::TextWriter out;
  console::AppendText(out, kReplayFile);
  bool found = false;
  while (!found && !TraceAtEnd()) {
    Append(out, PendingLine);
    ReadPending();
    found = IsMarker(PendingLine, marker);
  }
  if (found) {
    Append(out, PendingLine);
    StepNumber = NextNumber;
  }
  console::CloseWriter(out);
  TraceEnded = TraceAtEnd();
}

void StepTrace() {
  // A trace that cannot be opened replays as an empty one.
  console::OpenText(Trace, kTraceFile);
  ReadPending();
  StepNumber = NextNumber;
  TraceEnded = false;

  ReplayedLines = 0;
  LastReplayed.clear();
  console::TextWriter created;
  // The replay goes on from what it keeps in memory when "Sim.Vtn" cannot
  // be written; the student is told once.
  if (!console::CreateText(created, kReplayFile) || !console::CloseWriter(created))
    screen::ShowError(screen::ErrorNumber::AccessDenied);

  screen::ShowHints(kHints);
  console::TextBackground(0);
  console::TextColor(15);
  console::ClrScr();
  windows::LoadWindowFile(kReplay, kReplayFile, kReplayTitle, false);
  windows::DrawWindow(kAlgorithm, 1, 1, 79, 10, 0, windows::WindowTable[kAlgorithm].colours);
  windows::DrawWindow(kReplay, 1, 11, 79, 23, 1, windows::WindowTable[kReplay].colours);
  windows::MakeActive(kReplay);

  while (!TraceEnded) {
    const uint8_t key = console::ReadKey();
    if (key == console::kKeyEsc) {
      StoppedBox();
      TraceEnded = true;
      break;
    }
    if (key != 0) continue;
    const uint8_t scan = console::ReadKey();
    switch (scan) {
      case console::kScanF9: OneStep(); break;
      case console::kScanCtrlF9: ToMarker(Marker::LoopExit); break;
      case console::kScanCtrlF7: ToMarker(Marker::ModuleEnd); break;
      default:
        // F10 inside the colour or window mode does nothing during a replay:
        // the menu could start another simulation under this one.
        while (modes::HandleWindowKey(scan, kKeys, kHints) == modes::KeyResult::MenuWanted) {
        }
        continue;
    }
    if (TraceEnded) EndOfTraceBox();
  }
  console::CloseText(Trace);
  windows::Deactivate(kReplay);
}

}  // namespace trace
