// Scrolling a file of a million lines (about 50 MB), against `wc -l` on the
// same file: End, Home, and PgDn and PgUp across a slide near the end. End
// reads the file once, as wc does (it counts the lines, noting where its last
// buffers' lines start, and reads the last slice from there: goal 1.2 at
// most); the pages near the end seek to the lines End noted instead of
// reading from the file's start (goal 0.1 at most). The peak memory of the
// process is given before and after, to show that it does not grow with the
// file.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/peer_timing.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "dialogs/search.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::Millis;

constexpr int kLines = 1000000;
constexpr int kRuns = 7;
// A window's file name holds 30 characters, so the bench works in its
// directory and names the file without one.
const char* const kName = "million.txt";

// The word on the file's last line, and nowhere else.
const char* const kWord = "aiguille";

long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/vortelian-bench-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir || chdir(dir) != 0) {
    std::fprintf(stderr, "bench_scroll: no scratch directory\n");
    return 1;
  }
  std::FILE* f = std::fopen(kName, "wb");
  if (!f) {
    std::fprintf(stderr, "bench_scroll: cannot write %s/%s\n", dir, kName);
    return 1;
  }
  for (int i = 1; i < kLines; ++i)
    std::fprintf(f, "ligne %07d : du texte pour que la ligne fasse 50\r\n", i);
  std::fprintf(f, "ligne %07d : la derni\xC3\xA8re, o\xC3\xB9 est l'%s\r\n", kLines, kWord);
  std::fclose(f);

  console::StartScripted();
  windows::ResetWindowTable();
  windows::LoadWindowFile(1, kName, "Banc", true);
  windows::DrawWindow(1, 1, 1, 60, 10, 1, windows::ColourSet{7, 3, 15, 2});
  windows::MakeActive(1);
  const long rssBefore = PeakKilobytes();

  std::vector<double> endRuns, homeRuns, pageRuns, searchRuns, wcRuns, grepRuns;
  int status = 0;
  for (int r = 0; r < kRuns; ++r) {
    const auto start = Clock::now();
    windows::ScrollEnd(1);
    endRuns.push_back(Millis(Clock::now() - start));
    if (windows::WindowTable[1].lineNumber != kLines) {
      std::fprintf(stderr, "bench_scroll: End counted %d lines, not %d\n",
                   static_cast<int>(windows::WindowTable[1].lineNumber), kLines);
      status = 1;
    }
    // From the end, pages up across a slide back and down again across a
    // slide forward: each slide reads the file from its start.
    const auto pages = Clock::now();
    for (int k = 0; k < 12; ++k) windows::ScrollPageUp(1);
    for (int k = 0; k < 12; ++k) windows::ScrollPageDown(1, false);
    pageRuns.push_back(Millis(Clock::now() - pages));
    const auto home = Clock::now();
    windows::ScrollHome(1);
    homeRuns.push_back(Millis(Clock::now() - home));
    // Alt-R for the word, typed before the clock starts: the search reads
    // the whole file, then ShowLine rebuilds the buffer around its last line.
    console::PushText(kWord);
    console::PushKey(console::kKeyEnter);
    const auto search = Clock::now();
    dialogs::StartSearch();
    searchRuns.push_back(Millis(Clock::now() - search));
    if (windows::WindowTable[1].lineNumber != kLines) {
      std::fprintf(stderr, "bench_scroll: the search stopped at line %d, not %d\n",
                   static_cast<int>(windows::WindowTable[1].lineNumber), kLines);
      status = 1;
    }
  }
  const long rssAfter = PeakKilobytes();
  for (int r = 0; r < kRuns; ++r) {
    const double wc = bench::TimeWc(kName);
    const double grep = bench::TimePeer({"grep", "-n", kWord, kName});
    if (wc < 0 || grep < 0) {
      std::fprintf(stderr, "bench_scroll: wc -l or grep -n could not be run\n");
      status = 1;
      break;
    }
    wcRuns.push_back(wc);
    grepRuns.push_back(grep);
  }

  const double end = Median(endRuns), home = Median(homeRuns), pages = Median(pageRuns),
               search = Median(searchRuns);
  std::printf("file: %d lines, %.1f MB\n", kLines,
              static_cast<double>(std::filesystem::file_size(kName)) / 1e6);
  std::printf("End:                         %8.2f ms (median of %d)\n", end, kRuns);
  std::printf("Home:                        %8.2f ms\n", home);
  std::printf("12 PgUp + 12 PgDn at the end: %7.2f ms (two slides)\n", pages);
  std::printf("Alt-R, match on the last line: %6.2f ms (search and ShowLine)\n", search);
  if (!wcRuns.empty()) {
    const double wc = Median(wcRuns);
    std::printf("wc -l on the same file:      %8.2f ms\n", wc);
    std::printf("End / wc -l:                 %8.2f (goal at most 1.2)\n", end / wc);
    std::printf("Home / wc -l:                %8.2f\n", home / wc);
    std::printf("pages / wc -l:               %8.2f (goal at most 0.1)\n", pages / wc);
    const double grep = Median(grepRuns);
    std::printf("grep -n on the same file:    %8.2f ms\n", grep);
    std::printf("Alt-R / grep -n:             %8.2f\n", search / grep);
  }
  std::printf("peak memory: %ld kB after loading, %ld kB after scrolling the whole file\n",
              rssBefore, rssAfter);

  std::error_code ec;
  std::filesystem::current_path("/", ec);
  std::filesystem::remove_all(dir, ec);
  return status;
}
