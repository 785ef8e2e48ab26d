#include "modes/clock.h"

#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "screen/bands.h"
#include "windows/window_table.h"

namespace modes {

namespace {

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

void ShowClock() {
  screen::SelectBand(screen::WorkBand);
  console::TextBackground(1);
  console::TextColor(15);
  // The box ends in column 80 of rows 1 to 3 of the work band: never the last
  // cell of the band, so nothing scrolls.
  console::GotoXY(58, 1);
  console::Write(console::ToCp437("╔═════════════════════╗"));
  console::GotoXY(58, 2);
  console::Write(console::ToCp437("║ Heure :             ║"));
  console::GotoXY(58, 3);
  console::Write(console::ToCp437("╚═════════════════════╝"));
  const console::ClockTime t = console::GetTime();
  console::GotoXY(68, 2);
  console::Write(TwoDigits(t.hours) + ":" + TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds));
  // One key code, as the box was always left: the second code of an extended
  // key is read too, so that it does not reach the caller as a key of its own.
  console::ReadWholeKey();
  windows::RedrawWorkArea();
}

}  // namespace modes
