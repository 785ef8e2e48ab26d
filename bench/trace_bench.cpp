// Dérouler on a long trace, shaped as M-T-P.Exe writes one: a first loop of
// 60 000 iterations (120 000 lines and its exit marker), then a second loop of
// 300 steps. One replay is 200 F9 from its start, one Ctrl-F9 over the first
// loop, 200 F9 in the second, then Esc twice, through the real key loop of
// the stepper with window 1's bar and window 4 drawn at every key.
//
// Window 4 is kept in step from memory, so the late F9 should cost what the
// early ones do although Sim.Vtn has grown by 120 000 lines in between: the
// goal is a ratio of at most 1.5. The Ctrl-F9 reads those lines once and
// writes them to Sim.Vtn; it is set against `wc -l` on the trace file, which
// only reads.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/peer_timing.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "shell/main_loop.h"
#include "state/work_state.h"
#include "tests/support/temp_dir.h"
#include "trace/trace_command.h"
#include "windows/window_table.h"

namespace {

using bench::Best;
using bench::Clock;
using bench::Median;
using bench::Millis;

constexpr int kRuns = 7;
constexpr int kFirstLoop = 60000;  // iterations, two trace lines each
constexpr int kSecondLoop = 150;   // iterations, two trace lines each
constexpr int kSteps = 200;        // F9 in each of the two phases
const char* const kAlgorithm = "BANC.ALG";

// The algorithm that window 1 shows; the trace's step numbers are its lines.
const char* const kAlgorithmText =
    "ALGORITHME Banc\r\n"
    "VAR i, j, s : ENTIER\r\n"
    "DEBUT\r\n"
    "   TANTQUE i < 60000 FAIRE\r\n"
    "      i <- i + 1\r\n"
    "   FINTANTQUE\r\n"
    "   POUR j <- 1 A 150 FAIRE\r\n"
    "      s <- s + j\r\n"
    "   FINPOUR\r\n"
    "FIN\r\n";

// Lines of Sim.Vtn after each phase: the first F9 copies the start line, each
// other one line of a loop; the Ctrl-F9 the rest of the first loop and its
// marker.
constexpr int kAfterEarly = kSteps;
constexpr int kAfterLoop = 1 + 2 * kFirstLoop + 1;
constexpr int kAfterLate = kAfterLoop + kSteps;

bool WriteBytes(const char* name, const std::string& bytes) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string TraceText() {
  std::string t = "001D\x82" "but de l'algorithme Banc\r\n";
  for (int i = 1; i <= kFirstLoop; ++i)
    t += "004TANTQUE : condition vraie\r\n005i <- " + std::to_string(i) + "\r\n";
  t += "004+++ Sortie boucle \"TANTQUE\"\r\n";
  for (int j = 1; j <= kSecondLoop; ++j)
    t += "007j <- " + std::to_string(j) + "\r\n008s <- " + std::to_string(j * (j + 1) / 2) + "\r\n";
  t += "007+++ Sortie boucle \"POUR\"\r\n001Fin de l'algorithme Banc\r\n";
  return t;
}

// What M-T-P.Exe writes beside that trace for the table of values: each
// assignment's line and value.
std::string ValuesText() {
  std::string t;
  for (int i = 1; i <= kFirstLoop; ++i) t += std::to_string(2 * i + 1) + "\ti\t" + std::to_string(i) + "\r\n";
  const int afterLoop = 2 * kFirstLoop + 2;
  for (int j = 1; j <= kSecondLoop; ++j) {
    t += std::to_string(afterLoop + 2 * j - 1) + "\tj\t" + std::to_string(j) + "\r\n";
    t += std::to_string(afterLoop + 2 * j) + "\ts\t" + std::to_string(j * (j + 1) / 2) + "\r\n";
  }
  return t;
}

long LinesOf(const char* name) {
  std::FILE* f = std::fopen(name, "rb");
  if (!f) return -1;
  long n = 0;
  for (int c; (c = std::fgetc(f)) != EOF;) n += c == '\n';
  std::fclose(f);
  return n;
}

// The keys of one replay, given to the stepper one at a time. The scripted
// console takes its keys up front and cannot tell when each is read, so the
// replay reads them from here, which notes when each one is asked for and
// how many lines window 4 counts then: from one request to the next is the
// handling of the key in between.
std::vector<uint8_t> Keys;
std::vector<Clock::time_point> Asked;
std::vector<int32_t> ShownLines;

uint8_t BenchReadKey() {
  Asked.push_back(Clock::now());
  ShownLines.push_back(windows::WindowTable[4].lineNumber);
  // Past the script, Esc closes whatever is open, and the count of requests
  // tells that the replay went astray.
  return Asked.size() <= Keys.size() ? Keys[Asked.size() - 1] : console::kKeyEsc;
}
bool BenchKeyPressed() { return Asked.size() < Keys.size(); }
void BenchDelay(int) {}
const console::InputBackend kBenchInput{BenchReadKey, BenchKeyPressed, BenchDelay, nullptr};

void PushF9s(int n) {
  for (int i = 0; i < n; ++i) Keys.insert(Keys.end(), {0, console::kScanF9});
}

}  // namespace

int main() {
  testing_support::TempDir dir;
  if (chdir(dir.path().c_str()) != 0) {
    std::fprintf(stderr, "bench_trace: no scratch directory\n");
    return 1;
  }
  // The windows as after start-up; its placeholder notes are written first,
  // and the trace over them, as Simuler leaves it.
  console::StartScripted();
  console::PushKey(console::kKeySpace);
  shell::StartUp();
  if (!WriteBytes(kAlgorithm, kAlgorithmText) || !WriteBytes("Simulation.Vtn", TraceText()) ||
      !WriteBytes("Valeurs.Vtn", ValuesText())) {
    std::fprintf(stderr, "bench_trace: cannot write in %s\n", dir.path().c_str());
    return 1;
  }

  int status = 0;
  // The replay with window 4 on the lines, then with window 4 on the table of
  // values (F4 first), which the replay keeps up to date at every step.
  const auto measure = [&status](bool table, std::vector<double>& early, std::vector<double>& loop,
                                 std::vector<double>& late) {
    Keys.clear();
    if (table) Keys.insert(Keys.end(), {0, console::kScanF4});
    const size_t firstKey = Keys.size();
    PushF9s(kSteps);
    const size_t loopKey = Keys.size();
    Keys.insert(Keys.end(), {0, console::kScanCtrlF9});
    const size_t lateKey = Keys.size();
    PushF9s(kSteps);
    const size_t escKey = Keys.size();
    Keys.insert(Keys.end(), {console::kKeyEsc, console::kKeyEsc});  // the replay, the box
    console::UseInputBackend(&kBenchInput);
    for (int r = 0; r < kRuns && status == 0; ++r) {
      state::LastAction = 'S';
      state::CurrentFile = kAlgorithm;
      state::NoCurrentFile = false;
      Asked.clear();
      ShownLines.clear();
      trace::TraceCommand(false);
      // Window 4's counter follows Sim.Vtn's lines, or the table's rows.
      const bool astray = Asked.size() != Keys.size() || LinesOf("Sim.Vtn") != kAfterLate ||
                          (!table && (ShownLines[loopKey] != kAfterEarly ||
                                      ShownLines[lateKey] != kAfterLoop ||
                                      ShownLines[escKey] != kAfterLate));
      if (astray) {
        std::fprintf(stderr,
                     "bench_trace: the replay went astray%s: %zu keys read of %zu, window 4 at %d, %d, %d"
                     " lines, not %d, %d, %d; Sim.Vtn %ld lines\n",
                     table ? " with the table" : "", Asked.size(), Keys.size(), ShownLines[loopKey],
                     ShownLines[lateKey], ShownLines[escKey], kAfterEarly, kAfterLoop, kAfterLate,
                     LinesOf("Sim.Vtn"));
        status = 1;
        break;
      }
      early.push_back(Millis(Asked[loopKey] - Asked[firstKey]));
      loop.push_back(Millis(Asked[lateKey] - Asked[loopKey]));
      late.push_back(Millis(Asked[escKey] - Asked[lateKey]));
    }
  };
  std::vector<double> early, loop, late, tableEarly, tableLoop, tableLate, wcRuns;
  measure(false, early, loop, late);
  measure(true, tableEarly, tableLoop, tableLate);
  for (int r = 0; r < kRuns && status == 0; ++r) {
    const double ms = bench::TimeWc("Simulation.Vtn");
    if (ms < 0) {
      std::fprintf(stderr, "bench_trace: wc -l could not be run\n");
      status = 1;
      break;
    }
    wcRuns.push_back(ms);
  }

  if (status == 0) {
    const auto row = [](const std::string& what, const std::vector<double>& runs) {
      std::printf("%-30s %8.2f ms (median of %zu, best %.2f)\n", what.c_str(), Median(runs), runs.size(),
                  Best(runs));
    };
    std::printf("trace: %ld lines, %.1f MB; Sim.Vtn after a replay: %d lines\n", LinesOf("Simulation.Vtn"),
                static_cast<double>(std::filesystem::file_size("Simulation.Vtn")) / 1e6, kAfterLate);
    row(std::to_string(kSteps) + " F9 at the start:", early);
    row(std::to_string(kSteps) + " F9 after the long loop:", late);
    std::printf("%-30s %8.2f (goal at most 1.5)\n", "late / early F9:", Median(late) / Median(early));
    row("Ctrl-F9 over " + std::to_string(2 * kFirstLoop) + " lines:", loop);
    row("wc -l on the trace:", wcRuns);
    std::printf("%-30s %8.2f (best against best)\n", "Ctrl-F9 / wc -l:", Best(loop) / Best(wcRuns));
    std::printf("with the table of values (F4):\n");
    row(std::to_string(kSteps) + " F9 at the start:", tableEarly);
    row(std::to_string(kSteps) + " F9 after the long loop:", tableLate);
    std::printf("%-30s %8.2f (goal at most 1.5)\n", "late / early F9:",
                Median(tableLate) / Median(tableEarly));
    std::printf("%-30s %8.2f (against the lines)\n", "F9 with the table / without:",
                Median(tableLate) / Median(late));
    row("Ctrl-F9 over " + std::to_string(2 * kFirstLoop) + " lines:", tableLoop);
  }

  std::error_code ec;
  std::filesystem::current_path("/", ec);
  return status;
}
