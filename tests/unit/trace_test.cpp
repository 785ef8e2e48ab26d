// Dérouler: the replay of a simulation's trace, driven key by key on the
// scripted console after a real start-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "screen/bands.h"
#include "shell/main_loop.h"
#include "state/work_state.h"
#include "test_support.h"
#include "trace/stepper.h"
#include "trace/trace_command.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/switching.h"
#include "windows/window_table.h"

using console::RowText;
using testing_support::Bg;
using testing_support::Blinks;
using testing_support::Fg;
using testing_support::Trimmed;
using testing_support::PushKeys;
using testing_support::ReadFile;
using testing_support::ScreenRow;
using testing_support::WriteFile;
using windows::WindowTable;

namespace {

constexpr int kAlgorithmLines = 12;

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class Trace : public ::testing::Test {
 protected:
  void SetUp() override {
    console::StartScripted();
    windows::ResetWindowTable();
    std::vector<std::string> algorithm;
    for (int i = 1; i <= kAlgorithmLines; ++i) algorithm.push_back("ligne " + std::to_string(i));
    WriteFile("ALGO.ALG", Lines(algorithm));
    WriteFile("Fcompil.Vtn", "0001  listing\r\n");
    console::PushKey(' ');
    shell::StartUp();
    // As Simuler leaves it.
    state::CurrentFile = "ALGO.ALG";
    state::NoCurrentFile = false;
    state::LastAction = 'S';
  }
  // The replay over the keys, which must end it.
  void Replay(std::string_view keys) {
    PushKeys(keys);
    EXPECT_TRUE(trace::TraceCommand(false));
    EXPECT_EQ(console::PendingKeys(), 0u) << keys;
  }
  // The keys and no more: the replay is left in the middle, as it stands.
  void ReplayUntilKeysRunOut(std::string_view keys) {
    PushKeys(keys);
    EXPECT_THROW(trace::TraceCommand(false), console::ScriptExhausted);
  }
  testing_support::ScratchDir dir_;
};

// The algorithm line under window 1's bar, and the number in its counter.
std::string BarLineOfWindowOne() {
  const windows::WindowRecord& w = WindowTable[1];
  const int row = ScreenRow(w.y1 + w.barRow);
  return Bg(2, row) == (w.colours.barre & 7) ? RowText(row, 2, 9) : "(no bar)";
}

// Work-band rows 10 to 13: the box that ends a replay.
void ExpectBox(const char* middle, const char* prompt) {
  EXPECT_EQ(RowText(ScreenRow(10), 20, 65), "╔" + std::string() + [] {
    std::string r;
    for (int i = 0; i < 44; ++i) r += "═";
    return r;
  }() + "╗");
  EXPECT_EQ(RowText(ScreenRow(11), 20, 65), middle);
  EXPECT_EQ(RowText(ScreenRow(12), 32, 52), prompt);
  EXPECT_EQ(RowText(ScreenRow(12), 20, 20), "║");
  EXPECT_EQ(Bg(20, ScreenRow(11)), 7);
  EXPECT_EQ(Fg(36, ScreenRow(11)), 4);
  EXPECT_TRUE(Blinks(36, ScreenRow(11)));
  EXPECT_EQ(Fg(32, ScreenRow(12)), 4);
  EXPECT_FALSE(Blinks(32, ScreenRow(12)));
  EXPECT_EQ(Bg(32, ScreenRow(12)), 7);
}

const char* const kEndBox = "║               Fin simulation               ║";
const char* const kStopBox = "║               Arrêt simulation             ║";

}  // namespace

TEST_F(Trace, StepsThroughAFourLineTraceAndNeverShowsItsLastLine) {
  WriteFile("Simulation.Vtn", "005a\r\n005b\r\n007c\r\n009d\r\n");
  ReplayUntilKeysRunOut("<F9>");
  EXPECT_EQ(WindowTable[1].lineNumber, 5);
  EXPECT_EQ(BarLineOfWindowOne(), "ligne 5 ");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\nb\r\n");
  EXPECT_EQ(trace::StepNumber, 7);
  EXPECT_EQ(trace::PendingLine, "007c");
  EXPECT_FALSE(trace::TraceEnded);
  // Window 4 shows what was copied, active, full width below window 1.
  EXPECT_EQ(RowText(ScreenRow(12), 1, 3), "║a ");
  EXPECT_EQ(RowText(ScreenRow(13), 1, 3), "║b ");
  EXPECT_EQ(windows::ActiveWindow, 4);
  EXPECT_EQ(RowText(ScreenRow(11), 1, 14), "╔4 Simulation═");
  EXPECT_EQ(RowText(ScreenRow(1), 1, 13), "┌1 ALGO.ALG──");
  EXPECT_EQ(RowText(25, 1, 6), "F9:Pas");

  // The second F9 reads the last line ahead: the box comes at once, and
  // keys other than Esc are dropped.
  Replay("<F9><F9>a<F1><Enter><Esc>");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\nb\r\nc\r\n");
  // Window 1 was given back its listing, but the screen still shows the
  // replay's last picture: line 7 under the bar, on the seventh row.
  EXPECT_EQ(RowText(ScreenRow(8), 2, 9), "ligne 7 ");
  EXPECT_EQ(Bg(2, ScreenRow(8)), 2);
  EXPECT_TRUE(trace::TraceEnded);
  ExpectBox(kEndBox, "<< Appuyer Sur Esc >>");
}

TEST_F(Trace, TracesWithNothingToReplayEndAtTheFirstKey) {
  struct Case {
    const char* name;
    const char* trace;  // nullptr: no trace file at all
    const char* keys;
    const char* replayed;
  } cases[] = {
      {"empty", "", "<F9><Esc>", ""},
      {"missing", nullptr, "<F9><Esc>", ""},
      {"the placeholder, all of step 0", "000un\r\n000deux\r\n000trois\r\n000quatre", "<F9><Esc>",
       "un\r\ndeux\r\ntrois\r\n"},
      {"empty, to a loop's exit", "", "<C-F9><Esc>", ""},
      {"one line", "003seule\r\n", "<C-F7><Esc>", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.trace) WriteFile("Simulation.Vtn", c.trace);
    else std::filesystem::remove("Simulation.Vtn");
    Replay(c.keys);
    EXPECT_EQ(ReadFile("Sim.Vtn"), c.replayed) << c.name;
    ExpectBox(kEndBox, "<< Appuyer Sur Esc >>");
  }
}

TEST_F(Trace, StepNumbersAreTheFirstThreeCharactersReadAsANumber) {
  struct Case {
    const char* line;
    int number;
  } cases[] = {
      {"007x = 1", 7}, {"123", 123}, {" 42abc", 42}, {"  9", 9},  {"+05", 5},
      {"-12", -12},    {"12", 12},   {"", 0},        {"abc", 0}, {"1a2", 0},
      {"   ", 0},      {"-", 0},     {"9 9", 0},     {"0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(trace::StepNumberOf(c.line), c.number) << c.line;
}

TEST_F(Trace, ToTheMarkers) {
  const std::string loop = Lines({
      "002debut",
      "004POUR : i = 1",
      "005s <- 1",
      "004POUR : i = 2",
      "005s <- 3",
      "004+++ Sortie boucle \"POUR\"",
      "007TANTQUE : condition vraie",
      "008+++ sortie boucle \"tantque\"",  // lower case: no marker
      "009Ecriture : +++ Sortie boucle \"TANTQUE\"",  // written by the algorithm: no marker
      "008n <- 2",
      "007+++ Sortie boucle \"TANTQUE\"",
      "010>>> Entree module F(n = 2)",
      "011F retourne 4",
      "010<<< Fin module F",
      "012fin",
      "001cloture",
  });
  struct Case {
    const char* name;
    const char* keys;
    int barLine;               // window 1 after the keys
    const char* lastReplayed;  // the last line of Sim.Vtn
    int nextStep;
  } cases[] = {
      {"to the first loop's exit: the marker is copied and shown", "<C-F9>", 4,
       "+++ Sortie boucle \"POUR\"", 7},
      {"a pending marker is copied untested, then on to the next", "<C-F9><C-F9>", 7,
       "+++ Sortie boucle \"TANTQUE\"", 10},
      {"a step, then to the loop's exit from inside it", "<F9><F9><C-F9>", 4,
       "+++ Sortie boucle \"POUR\"", 7},
      {"to the module's end", "<C-F7>", 10, "<<< Fin module F", 12},
  };
  for (const Case& c : cases) {
    SetUp();
    WriteFile("Simulation.Vtn", loop);
    ReplayUntilKeysRunOut(c.keys);
    EXPECT_EQ(WindowTable[1].lineNumber, c.barLine) << c.name;
    const std::string replayed = ReadFile("Sim.Vtn");
    EXPECT_EQ(replayed.substr(replayed.rfind('\n', replayed.size() - 2) + 1),
              std::string(c.lastReplayed) + "\r\n")
        << c.name;
    EXPECT_EQ(trace::StepNumber, c.nextStep) << c.name;
    EXPECT_FALSE(trace::TraceEnded) << c.name;
    // The marker is the last line in view, at the bottom of window 4.
    const windows::WindowRecord& w = WindowTable[4];
    EXPECT_EQ(RowText(ScreenRow(w.y1 + w.barRow), 2, 1 + static_cast<int>(console::ToCp437(c.lastReplayed).size())),
              c.lastReplayed)
        << c.name;
  }

  // No marker left: everything but the last line, and the end.
  SetUp();
  WriteFile("Simulation.Vtn", loop);
  Replay("<C-F7><C-F7><Esc>");
  EXPECT_EQ(ReadFile("Sim.Vtn"), [&] {
    std::string all;
    for (size_t at = 0; at < loop.size();) {
      const size_t end = loop.find("\r\n", at);
      if (end + 2 < loop.size()) all += loop.substr(at + 3, end - at - 3) + "\r\n";
      at = end + 2;
    }
    return all;
  }());
  ExpectBox(kEndBox, "<< Appuyer Sur Esc >>");
}

TEST_F(Trace, EscStopsWithItsOwnBoxUntilAnotherEsc) {
  WriteFile("Simulation.Vtn", "001a\r\n002b\r\n003c\r\n");
  Replay("<F9><Esc><F1>a<Enter><Esc>");
  ExpectBox(kStopBox, "<< Appuyer sur Esc >>");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\n");
}

TEST_F(Trace, TheWindowsComeBackAfterTheReplayAndASecondOneStartsOver) {
  WriteFile("Simulation.Vtn", "001a\r\n002b\r\n003c\r\n004d\r\n");
  windows::ClosePresentation();
  Replay("<F9><F9><Esc><Esc>");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\nb\r\n");
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(WindowTable[n].visible) << n;
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(WindowTable[n].active, n == 1 ? 1 : 0) << n;
  EXPECT_EQ(windows::ActiveWindow, 1);
  EXPECT_EQ(WindowTable[1].fileName, "Fcompil.Vtn");
  EXPECT_EQ(WindowTable[1].title, "ALGO.ALG");
  EXPECT_EQ(WindowTable[1].buffer->lines[1], "0001  listing");
  EXPECT_EQ(WindowTable[3].fileName, "resultats.Vtn");
  EXPECT_EQ(WindowTable[4].fileName, "Simulation.Vtn");
  EXPECT_EQ(WindowTable[4].buffer->lines[1], "a") << "the trace's prefix is not shown";
  const windows::WindowRecord& one = WindowTable[1];
  const windows::WindowRecord& four = WindowTable[4];
  EXPECT_EQ(std::vector<int>({one.x1, one.y1, one.x2, one.y2}), std::vector<int>({1, 1, 79, 10}));
  EXPECT_EQ(std::vector<int>({four.x1, four.y1, four.x2, four.y2}),
            std::vector<int>({1, 11, 79, 23}));
  EXPECT_EQ(state::LastAction, 'S');

  Replay("<F9><Esc><Esc>");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\n") << "a new replay, a new Sim.Vtn";
}

TEST_F(Trace, RefusedWithoutASimulationAndSilentWithoutAFile) {
  for (char action : {' ', 'X', 'A', 'E'}) {
    SetUp();
    state::LastAction = action;
    PushKeys("<Enter>");
    EXPECT_FALSE(trace::TraceCommand(false));
    EXPECT_EQ(RowText(25, 1, 30), " Erreur : Opération interdite ");
    EXPECT_TRUE(WindowTable[2].visible);
  }
  SetUp();
  state::CurrentFile.clear();
  EXPECT_TRUE(trace::TraceCommand(false));
  EXPECT_TRUE(WindowTable[2].visible);
  EXPECT_FALSE(std::filesystem::exists("Sim.Vtn"));
}

TEST_F(Trace, ThroughTheMainLoop) {
  WriteFile("Simulation.Vtn", "001a\r\n002b\r\n");
  // Refused: the hint line only, the windows not redrawn.
  state::LastAction = 'X';
  console::PushExtended(console::kScanAltT);
  PushKeys("<Enter>");
  EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");

  state::LastAction = 'S';
  console::PushExtended(console::kScanAltT);
  PushKeys("<F9><Esc>");
  EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted);
  EXPECT_EQ(RowText(25, 1, 7), "F1:Aide");
  EXPECT_EQ(RowText(ScreenRow(1), 1, 12), "╔1 ALGO.ALG═");
  EXPECT_EQ(RowText(ScreenRow(2), 2, 14), "0001  listing");
}

TEST_F(Trace, TheReplayKeepsTheWindowKeysItShares) {
  WriteFile("Simulation.Vtn", Lines({"001a", "002b", "003c", "004d", "005e"}));
  // F6 goes to window 1 and back, the only other window shown; F3 and F1
  // mean nothing here; F8 and Ctrl-F5 come back to the replay's hint line.
  ReplayUntilKeysRunOut("<F9><F6>");
  EXPECT_EQ(windows::ActiveWindow, 1);
  ReplayUntilKeysRunOut("<F9><F6><F6><F3><F1>");
  EXPECT_EQ(windows::ActiveWindow, 4);
  EXPECT_FALSE(WindowTable[6].visible);
  ReplayUntilKeysRunOut("<F8>c<Up><Esc>");
  EXPECT_EQ(RowText(25, 1, 6), "F9:Pas");
  EXPECT_EQ(WindowTable[4].colours.contour, 11);
  ReplayUntilKeysRunOut("<C-F5><Up><Esc>");
  EXPECT_EQ(RowText(25, 1, 6), "F9:Pas");
  EXPECT_EQ(WindowTable[4].y2, 22);
  // F10 inside those modes opens no menu during a replay: the mode goes on.
  ReplayUntilKeysRunOut("<C-F5><F10><Up><Esc><F9>");
  EXPECT_EQ(WindowTable[4].y2, 22);
  EXPECT_EQ(RowText(25, 1, 6), "F9:Pas");
  EXPECT_EQ(ReadFile("Sim.Vtn"), "a\r\n");
}

// Window 4 is kept in step with "Sim.Vtn" in memory; after every step it
// must look exactly as a reload of the file and End would leave it, across
// the slices of the buffer, in a zoomed window, with long lines, tabs and
// UTF-8 in the trace.
TEST_F(Trace, WindowFourInStepIsWhatAReloadAndEndWouldShow) {
  std::vector<std::string> lines;
  unsigned seed = 7;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  int step = 1;
  while (lines.size() < 330) {
    const int run = 1 + static_cast<int>(next() % 9);
    step = step % kAlgorithmLines + 1;
    for (int k = 0; k < run; ++k) {
      std::string text = "ligne " + std::to_string(lines.size() + 1);
      switch (next() % 6) {
        case 0: text += std::string(200 + next() % 100, 'x'); break;
        case 1: text += "\tavec\ttabulations"; break;
        case 2: text += " \xC3\xA9t\xC3\xA9"; break;  // UTF-8 "été"
        case 3: text += " \x82t\x82"; break;          // the same in CP437
        default: break;
      }
      char number[8];
      std::snprintf(number, sizeof number, "%03d", step);
      lines.push_back(number + text);
    }
  }
  const std::string traceText = Lines(lines);

  struct Seen {
    std::vector<std::string> cells;
    std::vector<std::string> buffer;
    std::vector<int32_t> fields;
    bool operator==(const Seen&) const = default;
  };
  auto look = [] {
    const windows::WindowRecord& w = WindowTable[4];
    Seen s;
    for (int y = w.y1; y <= w.y2; ++y) {
      s.cells.push_back(RowText(ScreenRow(y), w.x1, w.x2));
      std::string attrs;
      for (int x = w.x1; x <= w.x2; ++x) attrs += static_cast<char>(console::CellAt(x, ScreenRow(y)).attr);
      s.cells.push_back(attrs);
    }
    for (int i = 1; i <= windows::kBufferLines; ++i) s.buffer.push_back(w.buffer->lines[i]);
    s.fields = {w.lineNumber, w.topLine, w.barRow, w.lineCount, w.lastLineRead, w.atEnd,
                w.firstColumn};
    s.cells.push_back(w.fileName + "|" + w.title);
    return s;
  };
  for (const char* before : {"", "<F5>"}) {
    for (int steps = 1; steps <= 75; ++steps) {
      SetUp();  // which writes the placeholders
      WriteFile("Simulation.Vtn", traceText);
      std::string keys = before;
      for (int k = 0; k < steps; ++k) keys += "<F9>";
      ReplayUntilKeysRunOut(keys);
      if (trace::TraceEnded) {
        EXPECT_GT(steps, 40) << "the trace is long enough for many steps";
        break;
      }
      const Seen inStep = look();
      windows::LoadWindowFile(4, "Sim.Vtn", "Simulation", false);
      windows::ScrollEnd(4);
      ASSERT_TRUE(look() == inStep) << before << " after " << steps << " steps, "
                                    << WindowTable[4].lastLineRead << " lines";
    }
  }
}

// ---------------------------------------------------------------- the table

// A step under a window on top (window 1 zoomed over window 4, the
// presentation window brought back over both) leaves the screen as a full
// repaint does.
TEST_F(Trace, AStepUnderAWindowOnTopLeavesTheScreenAsAFullRepaint) {
  for (const char* keys : {"<F9><F6><F5><F9><F9>", "<F9><C-F5><F3><Esc><F9><F9>", "<F9><C-F5><F3><Esc><F9><S-F9>",
                           "<F6><F5><F9><F4><F9>"}) {
    SCOPED_TRACE(keys);
    SetUp();
    WriteFile("Simulation.Vtn", Lines({"002a <- 1", "003b <- 2", "004c <- 3", "005d <- 4", "006fin"}));
    ReplayUntilKeysRunOut(keys);
    std::vector<std::string> stepped, repainted;
    for (int y = 1; y <= 23; ++y) stepped.push_back(RowText(ScreenRow(y)));
    windows::RedrawWorkArea();
    for (int y = 1; y <= 23; ++y) repainted.push_back(RowText(ScreenRow(y)));
    EXPECT_EQ(stepped, repainted);
  }
}

// The table of values, hand-computed: what M-T-P.Exe's Valeurs.Vtn says each
// trace line changed, under a header in the frame that names the line
// number's column and every other over its cells.
TEST_F(Trace, F4ShowsTheTableAndFollowsTheReplay) {
  WriteFile("Simulation.Vtn", Lines({"002Lecture : n = 3", "003s <- 0", "004i <- 1", "005s <- 1",
                                     "004i <- 2", "005s <- 3", "006fin"}));
  WriteFile("Valeurs.Vtn", Lines({"1\tn\t3", "2\ts\t0", "3\ti\t1", "4\ts\t1", "5\ti\t2", "6\ts\t3"}));
  ReplayUntilKeysRunOut("<F9><F4><F9><F9>");
  const windows::WindowRecord& w = WindowTable[4];
  EXPECT_EQ(RowText(ScreenRow(11), 1, 26), "╔4 Ligne╤═n════s════i═════");
  EXPECT_EQ(Trimmed(RowText(ScreenRow(12), 2, 40)), "      2│►3");
  EXPECT_EQ(Trimmed(RowText(ScreenRow(13), 2, 40)), "      3│ 3   ►0");
  EXPECT_EQ(Trimmed(RowText(ScreenRow(14), 2, 40)), "      4│ 3    0   ►1");
  EXPECT_EQ(w.lineNumber, 3) << "the last row under the bar";
  EXPECT_EQ(ReadFile("Sim.Vtn"), "Lecture : n = 3\r\ns <- 0\r\ni <- 1\r\n") << "Sim.Vtn as always";
  // And back to the lines: the trace as Sim.Vtn holds it.
  ReplayUntilKeysRunOut("<F9><F4><F4>");
  EXPECT_EQ(RowText(ScreenRow(11), 1, 14), "╔4 Simulation═");
  EXPECT_EQ(RowText(ScreenRow(12), 2, 16), "Lecture : n = 3");
  // Nothing of the table is left in the course folder.
  Replay("<F4><F9><Esc><Esc>");
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find("suivi"), std::string::npos) << e.path();
}

// The swap through E/S parameters lands on the caller's columns; a local of
// the procedure is shown while its call runs; a value wider than the limit
// is cut with a mark; Right moves the table and its header by a column; the
// window is filled with the last rows.
TEST_F(Trace, TheTableOfASwapWideValuesAndItsColumns) {
  std::vector<std::string> trace = {"010a <- 5", "011b <- 99999", "003>>> Entrée module Echanger(x = 5, y = 99999)",
                                    "005z <- 5", "006x <- 99999", "007y <- 5", "003<<< Fin module Echanger",
                                    "012s <- \"" + std::string(30, 'a') + "\""};
  std::vector<std::string> values = {"1\ta\t5",        "2\tb\t99999", "4\tEchanger.z\t5", "5\ta\t99999",
                                     "6\tb\t5",        "7\tEchanger.z\t", "8\ts\t\"" + std::string(30, 'a') + "\""};
  for (int k = 0; k < 12; ++k) {
    trace.push_back("013i <- " + std::to_string(k));
    values.push_back(std::to_string(9 + k) + "\ti\t" + std::to_string(k));
  }
  trace.push_back("013+++ Sortie boucle \"POUR\"");
  trace.push_back("014Écriture : 13");
  trace.push_back("015fin");
  WriteFile("Simulation.Vtn", Lines(trace));
  WriteFile("Valeurs.Vtn", Lines(values));
  ReplayUntilKeysRunOut("<F4><C-F9>");
  // Thirteen rows changed something by now: the window's eleven rows show
  // the last eleven, the bar on the last.
  const windows::WindowRecord& w = WindowTable[4];
  EXPECT_EQ(w.lineNumber, 19);
  EXPECT_EQ(RowText(ScreenRow(11), 1, 60), "╔4 Ligne╤═a══════b══════Echanger.z══s═════════════════════i═");
  // The call is over: its local's column is blank; the text is cut, marked.
  EXPECT_EQ(Trimmed(RowText(ScreenRow(12), 2, 66)), "     13│ 99999  5                  \"aaaaaaaaaaaaaaaaaa> ►1");
  EXPECT_NE(RowText(ScreenRow(22), 2, 66).find("►11"), std::string::npos);
  ReplayUntilKeysRunOut("<F4><C-F9><Right>");
  EXPECT_EQ(RowText(ScreenRow(11), 1, 26), "╔4 Ligne╤═b══════Echanger.");
  EXPECT_EQ(RowText(ScreenRow(12), 2, 30).find("     13│ 5  "), 0u);
  ReplayUntilKeysRunOut("<F4><F9><F9><F9><F9><F9>");
  // During the call: its local, and the caller's a changed through x.
  EXPECT_EQ(Trimmed(RowText(ScreenRow(14), 2, 60)), "      5│ 5      99999 ►5");
  EXPECT_EQ(Trimmed(RowText(ScreenRow(15), 2, 60)), "      6│►99999  99999  5");
}

TEST_F(Trace, ShiftF9GoesBackAndF9ForwardThroughWhatWasReplayed) {
  WriteFile("Simulation.Vtn", Lines({"002a <- 1", "003b <- 2", "004c <- 3", "005d <- 4", "006e <- 5",
                                     "007f <- 6", "008fin"}));
  struct Picture {
    std::vector<std::string> rows;
    int32_t one, four;
    bool operator==(const Picture&) const = default;
  };
  auto look = [] {
    Picture p;
    for (int y = 1; y <= 23; ++y) p.rows.push_back(RowText(ScreenRow(y)));
    p.one = WindowTable[1].lineNumber;
    p.four = WindowTable[4].lineNumber;
    return p;
  };
  // The pictures after 1, 2, 3 and 4 steps, in both views.
  for (const char* view : {"", "<F4>"}) {
    std::vector<Picture> after;
    for (int steps = 1; steps <= 4; ++steps) {
      SetUp();
      WriteFile("Simulation.Vtn", Lines({"002a <- 1", "003b <- 2", "004c <- 3", "005d <- 4",
                                         "006e <- 5", "007f <- 6", "008fin"}));
      std::string keys = view;
      for (int k = 0; k < steps; ++k) keys += "<F9>";
      ReplayUntilKeysRunOut(keys);
      after.push_back(look());
    }
    // Four steps, back twice: the picture after two; back at the first
    // step, Shift-F9 does nothing more.
    SetUp();
    WriteFile("Simulation.Vtn", Lines({"002a <- 1", "003b <- 2", "004c <- 3", "005d <- 4",
                                       "006e <- 5", "007f <- 6", "008fin"}));
    ReplayUntilKeysRunOut(std::string(view) + "<F9><F9><F9><F9><S-F9><S-F9>");
    EXPECT_TRUE(look() == after[1]) << view;
    ReplayUntilKeysRunOut(std::string(view) + "<F9><F9><F9><F9><S-F9><S-F9><S-F9><S-F9><S-F9>");
    EXPECT_TRUE(look() == after[0]) << view;
    // Forward again through what was replayed, then on to new lines: Sim.Vtn
    // gets each line once.
    ReplayUntilKeysRunOut(std::string(view) + "<F9><F9><F9><S-F9><S-F9><F9>");
    EXPECT_TRUE(look() == after[1]) << view;
    EXPECT_EQ(ReadFile("Sim.Vtn"), "a <- 1\r\nb <- 2\r\nc <- 3\r\n") << view;
    ReplayUntilKeysRunOut(std::string(view) + "<F9><F9><F9><S-F9><S-F9><F9><F9><F9>");
    EXPECT_TRUE(look() == after[3]) << view;
    EXPECT_EQ(ReadFile("Sim.Vtn"), "a <- 1\r\nb <- 2\r\nc <- 3\r\nd <- 4\r\n") << view;
  }
}
