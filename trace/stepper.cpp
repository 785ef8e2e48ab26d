#include "trace/stepper.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/temp_file.h"
#include "console/textfile.h"
#include "modes/window_keys.h"
#include "screen/bands.h"
#include "trace/value_store.h"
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
// What each trace line changed, as M-T-P.Exe worked it out beside the trace.
constexpr std::string_view kValuesFile = "Valeurs.Vtn";
constexpr size_t kValuesLineChars = 400;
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

// A file the replay appends to and window 4 shows: "Sim.Vtn", or the table of
// values. Its line count and its last lines, as the line reader gives them
// back, are kept as they are appended, so that a step never reads the file
// again however long the replay has grown.
struct AppendedFile {
  std::string name;
  int32_t lines = 0;
  // The last lines appended, in a ring: as written, and as the line reader
  // gives them back once a window has asked for them (a Ctrl-F9 over a long
  // loop converts only the lines it ends on).
  struct Held {
    std::string written;
    std::string read;
    bool converted = false;
  };
  mutable std::vector<Held> ring = std::vector<Held>(static_cast<size_t>(windows::kBufferLines));

  void Start(std::string fileName) {
    name = std::move(fileName);
    lines = 0;
    unwritten.clear();
  }
  // Lines appended and not yet handed to the file: a Ctrl-F9 over a long
  // loop writes them in large pieces.
  std::string unwritten;
  static constexpr size_t kPiece = 64 * 1024;

  void Add(console::TextWriter& out, std::string_view text) {
    unwritten.append(text);
    unwritten += "\r\n";
    if (unwritten.size() >= kPiece) Flush(out);
    Held& h = ring[static_cast<size_t>(lines) % ring.size()];
    h.written.assign(text);
    h.converted = false;
    ++lines;
  }
  void Flush(console::TextWriter& out) {
    console::WriteTextRaw(out, unwritten);
    unwritten.clear();
  }
  // The last lines of its first `count` lines: from memory when they are
  // held, otherwise read again from the file (stepping back).
  std::deque<std::string> LastOf(int32_t count) const {
    const int32_t held = std::min(lines, static_cast<int32_t>(ring.size()));
    std::deque<std::string> tail;
    if (count >= lines - held && count <= lines) {
      for (int32_t k = lines - held; k < count; ++k) {
        Held& h = ring[static_cast<size_t>(k) % ring.size()];
        if (!h.converted) {
          h.read = console::TextLineAsRead(h.written, windows::kLineChars);
          h.converted = true;
        }
        tail.push_back(h.read);
      }
      return tail;
    }
    console::TextReader file;
    if (!console::OpenText(file, name)) return tail;
    const int32_t first = count > windows::kBufferLines ? count - windows::kBufferLines : 0;
    console::SkipLines(file, first);
    for (int32_t k = first; k < count && console::MoreLines(file); ++k)
      tail.push_back(console::ReadTextLine(file, windows::kLineChars));
    console::CloseText(file);
    return tail;
  }
};

AppendedFile Replayed;  // "Sim.Vtn"

// The table of values (F4): rows made from the changes when window 4 shows
// them, never stored as rows. Read from "Valeurs.Vtn" the first time F4 is
// pressed in a replay.
constexpr char kChangedMark = '\x10';  // ► before a value its row changed
constexpr char kSeparator = '\xB3';    // │ after the line number
constexpr char kHeaderRule = '\xCD';   // ═, the frame the header is written on
constexpr char kHeaderTee = '\xD1';    // ╤ over the separator
constexpr std::string_view kLineHeader = "Ligne";
// The line number's field: as wide as its name, which the frame writes from
// the interior's third cell on.
constexpr size_t kLineField = 7;

ValueStore Values;
bool ValuesRead = false;
bool TableShown = false;  // F4: window 4 shows the table
size_t FirstColumn = 0;   // the table's first column shown (Right, Left)
int32_t ShownLine = 0;    // the trace line the table shows the state after
// The algorithm line of each trace line replayed, by trace line (from 1).
std::vector<int32_t> LineOfTrace;

void ReadValues() {
  if (ValuesRead) return;
  ValuesRead = true;
  ResetStore(Values);
  console::TextReader in;
  if (!console::OpenText(in, kValuesFile)) return;
  while (console::MoreLines(in)) AddValuesLine(Values, console::ReadTextLine(in, kValuesLineChars));
  console::CloseText(in);
}

// The cells of column c: its marker, its width (three at least), a blank.
constexpr size_t kNarrowestValue = 3;
size_t CellWidth(size_t c) { return std::max(WidthAt(Values, c, ShownLine), kNarrowestValue) + 2; }

std::string TableRow(int32_t row) {
  const int32_t line = Values.lines[static_cast<size_t>(row - 1)];
  const int32_t number = line >= 1 && static_cast<size_t>(line) <= LineOfTrace.size()
                             ? LineOfTrace[static_cast<size_t>(line - 1)]
                             : 0;
  std::string text = std::to_string(std::max(number, 0));
  if (text.size() < kLineField) text.insert(0, kLineField - text.size(), ' ');
  text += kSeparator;
  const size_t columns = ColumnsAt(Values, ShownLine);
  for (size_t c = FirstColumn; c < columns && text.size() < static_cast<size_t>(windows::kLineChars); ++c) {
    const size_t width = CellWidth(c);
    std::string cell(1, ChangedAt(Values, c, line) ? kChangedMark : ' ');
    cell += CellText(ValueAt(Values, c, line), width - 2);
    cell.resize(width, ' ');
    text += cell;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The names above the rows, in the frame: "Ligne", the tee over the
// separator, each name over its column, from the first column shown.
std::string TableHeader() {
  std::string header(kLineHeader);
  header += kHeaderTee;
  const size_t columns = ColumnsAt(Values, ShownLine);
  for (size_t c = FirstColumn; c < columns && header.size() < static_cast<size_t>(windows::kWideTitleChars); ++c) {
    std::string cell(1, kHeaderRule);
    cell += Values.columns[c].name;
    cell.resize(CellWidth(c), kHeaderRule);
    header += cell;
  }
  return header;
}

// The layout the rows are drawn with: the first column shown, and the width
// of each column a row can hold. Rows already made stay right while it is the
// same, which it is from one step to the next unless a value grew.
std::vector<size_t> TableLayout() {
  std::vector<size_t> layout{FirstColumn};
  const size_t columns = ColumnsAt(Values, ShownLine);
  size_t chars = kLineField + 1;
  for (size_t c = FirstColumn; c < columns && chars < static_cast<size_t>(windows::kLineChars); ++c) {
    layout.push_back(CellWidth(c));
    chars += layout.back();
  }
  return layout;
}

// Window 4's lines while the table is shown: a row for each trace line up
// to ShownLine that changed a value, made when the window reads it and kept
// while the layout holds, so that a step makes its new rows only.
struct TableLines : windows::LineSource {
  mutable std::vector<size_t> layout;
  mutable std::unordered_map<int32_t, std::string> made;
  void Follow() const {
    std::vector<size_t> now = TableLayout();
    // A few pages' worth of rows kept at most.
    if (now != layout || made.size() > 4 * static_cast<size_t>(windows::kBufferLines)) made.clear();
    layout = std::move(now);
  }
  void Forget() const {
    layout.clear();
    made.clear();
  }
  int32_t Count() const override { return static_cast<int32_t>(RowsAt(Values, ShownLine)); }
  std::string Line(int32_t row) const override {
    if (row < 1 || row > Count()) return std::string();
    auto it = made.find(row);
    if (it == made.end()) it = made.emplace(row, TableRow(row)).first;
    return it->second;
  }
};
const TableLines Rows;

// What the screen showed after each step replayed so far, so that Shift-F9
// can go back and F9 forward again without replaying anything.
struct Moment {
  int32_t line;      // the algorithm line under window 1's bar
  int32_t replayed;  // lines of "Sim.Vtn"
};
std::vector<Moment> Moments;
size_t Shown = 0;  // moments on the screen: Moments.size() at the front

void ReadPending() {
  PendingLine = console::ReadTextLine(Trace, kTraceLineChars);
  NextNumber = StepNumberOf(PendingLine);
}

bool TraceAtEnd() { return !console::MoreLines(Trace); }

// A trace line to "Sim.Vtn", without its step number.
void Append(console::TextWriter& out, std::string_view line) {
  const std::string_view text = line.size() > kStepChars ? line.substr(kStepChars) : "";
  Replayed.Add(out, text);
  LineOfTrace.push_back(StepNumberOf(line));
}

// Window 4 as a reload of its file and End leave it: the lines of the moment
// in view at the bottom; the table's last rows fill it, under its header in
// the frame.
void ShowWindowFour(const Moment& m) {
  windows::WindowRecord& four = windows::WindowTable[kReplay];
  if (!TableShown) {
    four.source = nullptr;
    windows::ShowFileEnd(kReplay, kReplayFile, kReplayTitle, m.replayed, Replayed.LastOf(m.replayed));
    return;
  }
  ReadValues();
  ShownLine = m.replayed;
  FirstColumn = std::min(FirstColumn, ColumnsAt(Values, ShownLine) > 0 ? ColumnsAt(Values, ShownLine) - 1 : 0);
  four.source = &Rows;
  Rows.Follow();
  windows::ShowSourceEnd(kReplay, TableHeader());
  windows::RedrawWindow(kReplay, four.active);
}

// Right and Left move the table by a column, header included.
void MoveTable(int by) {
  const size_t columns = ColumnsAt(Values, ShownLine);
  if (by > 0 && FirstColumn + 1 < columns) ++FirstColumn;
  else if (by < 0 && FirstColumn > 0) --FirstColumn;
  else if (by == 0) FirstColumn = 0;
  else return;
  Rows.Follow();
  windows::RefreshSlice(kReplay, TableHeader());
  windows::RedrawWindow(kReplay, windows::WindowTable[kReplay].active);
}

// A step replayed for the first time: the screen as after it.
void Record(int32_t line) {
  Moments.push_back(Moment{line, Replayed.lines});
  Shown = Moments.size();
  ShowWindowFour(Moments.back());
}

void ShowMoment(const Moment& m) {
  windows::ShowLine(m.line, kAlgorithm);
  ShowWindowFour(m);
}

void OneStep() {
  if (Shown < Moments.size()) {
    ShowMoment(Moments[Shown++]);
    return;
  }
  const int32_t line = StepNumber;
  windows::ShowLine(line, kAlgorithm);
  CopyStep();
  Record(line);
  StepNumber = NextNumber;
}

// Two windows' frames share a cell.
bool Overlap(const windows::WindowRecord& a, const windows::WindowRecord& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// A step draws windows 1 and 4 where they are, whatever lies over them: when
// either shares cells with another window shown (one zoomed over the other,
// the presentation window brought back by F3), the work band is drawn again
// whole, so that the screen is what a full repaint shows.
void RepaintIfCovered() {
  for (const uint8_t drawn : {kAlgorithm, kReplay}) {
    const windows::WindowRecord& w = windows::WindowTable[drawn];
    if (!w.visible) continue;
    for (int other = 1; other <= windows::WindowCount; ++other) {
      if (other == drawn || !windows::WindowTable[other].visible) continue;
      if (Overlap(w, windows::WindowTable[other])) {
        windows::RedrawWorkArea();
        return;
      }
    }
  }
}

void StepBack() {
  if (Shown < 2) return;  // the first step has no step before it
  --Shown;
  ShowMoment(Moments[Shown - 1]);
}

void ToMarker(Marker marker) {
  // Behind the front, the run starts from the last step replayed.
  if (Shown < Moments.size()) {
    Shown = Moments.size();
    ShowMoment(Moments.back());
  }
  CopyToMarker(marker);
  windows::ShowLine(StepNumber, kAlgorithm);
  Record(StepNumber);
  if (!TraceEnded) {
    ReadPending();
    TraceEnded = TraceAtEnd();
  }
  StepNumber = NextNumber;
}

void ToggleTable() {
  TableShown = !TableShown;
  const Moment m = Shown == 0 ? Moment{1, 0} : Moments[Shown - 1];
  if (Shown == 0 && !TableShown) {
    // Before the first step window 4 is as the replay began.
    windows::WindowTable[kReplay].source = nullptr;
    windows::LoadWindowFile(kReplay, kReplayFile, kReplayTitle, false);
  } else {
    ShowWindowFour(m);
  }
  // The frame's title changes between the two.
  windows::RedrawWindow(kReplay, windows::WindowTable[kReplay].active);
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
  // A marker is the whole text of its line, after the step number: what an
  // ECRIRE wrote ("Écriture : +++ Sortie...") is none.
  const std::string_view text = line.substr(std::min(line.size(), kStepChars));
  if (marker == Marker::ModuleEnd) return text.starts_with("<<< Fin module");
  return text.starts_with("+++ Sortie boucle \"POUR\"") || text.starts_with("+++ Sortie boucle \"TANTQUE\"");
}

void CopyStep() {
  console::TextWriter out;
  console::AppendText(out, kReplayFile);
  while (NextNumber == StepNumber && !TraceAtEnd()) {
    Append(out, PendingLine);
    ReadPending();
  }
  Replayed.Flush(out);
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
  Replayed.Flush(out);
  console::CloseWriter(out);
  TraceEnded = TraceAtEnd();
}

void StepTrace() {
  // A trace that cannot be opened replays as an empty one.
  console::OpenText(Trace, kTraceFile);
  ReadPending();
  StepNumber = NextNumber;
  TraceEnded = false;

  Replayed.Start(std::string(kReplayFile));
  ResetStore(Values);
  Rows.Forget();
  ValuesRead = false;
  LineOfTrace.clear();
  FirstColumn = 0;
  ShownLine = 0;
  TableShown = false;
  windows::WindowTable[kReplay].source = nullptr;
  Moments.clear();
  Shown = 0;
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
    // Shift-F9 and F4 never end the trace, so the box after the switch is
    // only ever for the steps forward.
    switch (scan) {
      case console::kScanF9: OneStep(); break;
      case console::kScanShiftF9: StepBack(); break;
      case console::kScanF4: ToggleTable(); break;
      case console::kScanCtrlF9: ToMarker(Marker::LoopExit); break;
      case console::kScanCtrlF7: ToMarker(Marker::ModuleEnd); break;
      case console::kScanRight:
      case console::kScanLeft:
      case console::kScanCtrlHome:
        // On the table, a column at a time, its header with it.
        if (TableShown && windows::ActiveWindow == kReplay && Shown > 0) {
          MoveTable(scan == console::kScanRight ? 1 : scan == console::kScanLeft ? -1 : 0);
          continue;
        }
        [[fallthrough]];
      default:
        // F10 inside the colour or window mode does nothing during a replay:
        // the menu could start another simulation under this one.
        while (modes::HandleWindowKey(scan, kKeys, kHints) == modes::KeyResult::MenuWanted) {
        }
        continue;
    }
    RepaintIfCovered();
    if (TraceEnded) EndOfTraceBox();
  }
  console::CloseText(Trace);
  windows::Deactivate(kReplay);
}

}  // namespace trace
