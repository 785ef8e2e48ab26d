#include "modes/colour_mode.h"

#include "console/crt.h"
#include "console/key_codes.h"
#include "windows/colours.h"
#include "windows/window_table.h"

namespace modes {

namespace {

constexpr screen::HintContext kHints = screen::HintContext::ColourMode;

constexpr KeyUse kKeys[] = {
    {WindowKey::Presentation, Follow::None},
    {WindowKey::ClosePresentation, Follow::None},
    {WindowKey::Clock, Follow::None},
    {WindowKey::Next, Follow::None},
    {WindowKey::Previous, Follow::None},
    {WindowKey::Help, Follow::HintsRedraw},
};

}  // namespace

ModeEnd CustomiseColours() {
  screen::ShowHints(kHints);
  // The selected member, by its letter (0: none). It is looked up in the
  // window that is active when the arrow arrives, so after F3 or Alt-F3 the
  // same member of the new active window steps.
  uint8_t selected = 0;
  for (;;) {
    const uint8_t key = console::ReadKey();
    if (key == console::kKeyEsc) return ModeEnd::Esc;
    if (key != 0) {
      windows::ColourSet probe;
      if (windows::ColourMember(probe, key)) selected = key;
      continue;
    }
    const uint8_t scan = console::ReadKey();
    // The menu is the caller's to open; coming back into the mode ends the
    // selection, as it must.
    if (scan == console::kScanF10) return ModeEnd::Menu;
    if (scan == console::kScanUp || scan == console::kScanDown) {
      if (selected) windows::StepColour(selected, scan == console::kScanUp);
      continue;
    }
    // Another window and the help end the selection.
    if (scan == console::kScanF6 || scan == console::kScanShiftF6 || scan == console::kScanF1)
      selected = 0;
    HandleWindowKey(scan, kKeys, kHints);
  }
}

}  // namespace modes
