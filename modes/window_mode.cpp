#include "modes/window_mode.h"

#include "console/crt.h"
#include "console/key_codes.h"
#include "windows/window_mode.h"
#include "windows/window_table.h"

namespace modes {

namespace {

constexpr screen::HintContext kHints = screen::HintContext::WindowMode;

// Ctrl-F5, F8, Ctrl with the up or down arrow and the scrolling keys mean
// nothing here.
constexpr KeyUse kKeys[] = {
    {WindowKey::Zoom, Follow::Redraw},
    {WindowKey::Next, Follow::None},
    {WindowKey::Previous, Follow::None},
    {WindowKey::Presentation, Follow::None},
    {WindowKey::ClosePresentation, Follow::None},
    {WindowKey::Clock, Follow::None},
    {WindowKey::Help, Follow::HintsRedraw},
};

// The steps of the mode; false for a key that is none of them.
bool Step(uint8_t scan) {
  // The window worked on is the one active when the key arrives: F6,
  // Shift-F6, F3 and Alt-F3 change it in the middle of the mode.
  const int n = windows::ActiveWindow;
  const uint8_t direction = windows::SwitchDirection;
  switch (scan) {
    case console::kScanRight: windows::GrowWidth(n); return true;
    case console::kScanLeft: windows::ShrinkWidth(n, direction); return true;
    case console::kScanDown: windows::GrowHeight(n); return true;
    case console::kScanUp: windows::ShrinkHeight(n, direction); return true;
    case console::kScanCtrlRight: windows::MoveWindowRight(n, direction); return true;
    case console::kScanCtrlLeft: windows::MoveWindowLeft(n, direction); return true;
    case console::kScanCtrlPgUp: windows::MoveWindowUp(n, direction); return true;
    case console::kScanCtrlPgDn: windows::MoveWindowDown(n, direction); return true;
    // Desktop terminals keep Ctrl-PgUp and Ctrl-PgDn for their tabs: Ctrl
    // with the arrows moves up and down as well, as it moves sideways.
    case console::kScanCtrlUp: windows::MoveWindowUp(n, direction); return true;
    case console::kScanCtrlDown: windows::MoveWindowDown(n, direction); return true;
    default: return false;
  }
}

}  // namespace

ModeEnd ManageWindow() {
  screen::ShowHints(kHints);
  for (;;) {
    const uint8_t key = console::ReadKey();
    if (key == console::kKeyEsc) return ModeEnd::Esc;
    if (key != 0) continue;  // plain keys mean nothing here
    const uint8_t scan = console::ReadKey();
    if (scan == console::kScanF10) return ModeEnd::Menu;
    if (!Step(scan)) HandleWindowKey(scan, kKeys, kHints);
  }
}

}  // namespace modes
