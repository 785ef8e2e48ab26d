#include "dialogs/usage.h"

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "dialogs/printing.h"
#include "screen/bands.h"
#include "windows/loading.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

namespace dialogs {

namespace {

constexpr uint8_t kUsageWindow = 7;
constexpr const char* kUsageFile = "usage1.txt";

// The scrolling keys, each on the active window. The window keys of modes/
// lie above this folder; the usage window takes these nine and no other.
struct ScrollKey {
  uint8_t scan;
  void (*scroll)(uint8_t n);
};

constexpr ScrollKey kScrollKeys[] = {
    {console::kScanPgDn, [](uint8_t n) { windows::ScrollPageDown(n, false); }},
    {console::kScanPgUp, windows::ScrollPageUp},
    {console::kScanDown, windows::ScrollLineDown},
    {console::kScanUp, windows::ScrollLineUp},
    {console::kScanHome, windows::ScrollHome},
    {console::kScanEnd, windows::ScrollEnd},
    {console::kScanRight, windows::ScrollRight},
    {console::kScanLeft, windows::ScrollLeft},
    {console::kScanCtrlHome, windows::ScrollColumnOne},
};

}  // namespace

void ShowUsage() {
  windows::LoadWindowFile(kUsageWindow, kUsageFile, console::ToCp437("Utilisation"), true);
  windows::WindowTable[kUsageWindow].lineNumber = 1;
  windows::DrawWindow(kUsageWindow, 1, 1, 79, 23, 1, windows::ColourSet{4, 15, 1, 15});
  screen::ShowHints(screen::HintContext::Usage);
  for (;;) {
    const uint8_t k = console::ReadKey();
    if (k == console::kKeyEsc) break;
    if (k != 0) continue;
    const uint8_t scan = console::ReadKey();
    // After a printer error the error line stays until the window closes.
    if (scan == console::kScanAltI) {
      PrintFile(kUsageFile);
      continue;
    }
    for (const ScrollKey& s : kScrollKeys)
      if (s.scan == scan) s.scroll(windows::ActiveWindow);
  }
  windows::ReleaseBuffer(kUsageWindow);
}

void UsageCommand() {
  // Apart from the window of the last search, which Ctrl-L still needs.
  const uint8_t back = windows::ActiveWindow;
  windows::MakeActive(kUsageWindow);
  ShowUsage();
  windows::MakeActive(back);
}

}  // namespace dialogs
