/*
 * Runs the window operation behind a scan code for whichever mode read the key. The mode passes
 * its own list of keys, with a follow-up for each; the scan code is matched to that list through
 * one shared table, the operation runs, then the follow-up repaints what the mode asked for. Two
 * of the operations are modes with key loops of their own, and the window mode calls back into
 * HandleWindowKey, so calls can nest.
 */
#include "modes/window_keys.h"

#include "console/key_codes.h"
#include "modes/clock.h"
#include "modes/colour_mode.h"
#include "modes/window_mode.h"
#include "screen/help.h"
#include "windows/scrolling.h"
#include "windows/switching.h"
#include "windows/window_table.h"

namespace modes {

namespace {

struct Binding {
  WindowKey key;
  uint8_t scan;
};

// ScanOf takes the first match, so one row per key is enough. A new WindowKey also needs a case in
// Perform, which otherwise does nothing and still reports success.
constexpr Binding kScans[] = {
    {WindowKey::Presentation, console::kScanF3},
    {WindowKey::ClosePresentation, console::kScanAltF3},
    {WindowKey::Zoom, console::kScanF5},
    {WindowKey::Next, console::kScanF6},
    {WindowKey::Previous, console::kScanShiftF6},
    {WindowKey::Clock, console::kScanF7},
    {WindowKey::Help, console::kScanF1},
    {WindowKey::Colours, console::kScanF8},
    {WindowKey::WindowMode, console::kScanCtrlF5},
    {WindowKey::Home, console::kScanHome},
    {WindowKey::LineUp, console::kScanUp},
    {WindowKey::PageUp, console::kScanPgUp},
    {WindowKey::Left, console::kScanLeft},
    {WindowKey::Right, console::kScanRight},
    {WindowKey::End, console::kScanEnd},
    {WindowKey::LineDown, console::kScanDown},
    {WindowKey::PageDown, console::kScanPgDn},
    {WindowKey::ColumnOne, console::kScanCtrlHome},
};

// The operation; false when a mode it entered was left by F10.
bool Perform(WindowKey key) {
  const uint8_t n = windows::ActiveWindow;
  switch (key) {
    case WindowKey::Presentation: windows::OpenPresentation(); break;
    case WindowKey::ClosePresentation: windows::ClosePresentation(); break;
    case WindowKey::Zoom: windows::ZoomWindow(); break;
    case WindowKey::Next: windows::NextWindow(); break;
    case WindowKey::Previous: windows::PreviousWindow(); break;
    case WindowKey::Clock: ShowClock(); break;
    case WindowKey::Help: screen::ShowHelp(); break;
    case WindowKey::Colours: return CustomiseColours() == ModeEnd::Esc;
    case WindowKey::WindowMode: return ManageWindow() == ModeEnd::Esc;
    case WindowKey::Home: windows::ScrollHome(n); break;
    case WindowKey::LineUp: windows::ScrollLineUp(n); break;
    case WindowKey::PageUp: windows::ScrollPageUp(n); break;
    case WindowKey::Left: windows::ScrollLeft(n); break;
    case WindowKey::Right: windows::ScrollRight(n); break;
    case WindowKey::End: windows::ScrollEnd(n); break;
    case WindowKey::LineDown: windows::ScrollLineDown(n); break;
    case WindowKey::PageDown: windows::ScrollPageDown(n, false); break;
    case WindowKey::ColumnOne: windows::ScrollColumnOne(n); break;
  }
  return true;
}

// The order decides which text window is current afterwards: ShowHints ends on the work band, so
// RedrawHints leaves that band selected, while HintsRedraw leaves whatever RedrawWorkArea selects.
void PerformFollow(Follow follow, screen::HintContext hints) {
  switch (follow) {
    case Follow::None: break;
    case Follow::Redraw: windows::RedrawWorkArea(); break;
    case Follow::Hints: screen::ShowHints(hints); break;
    case Follow::RedrawHints:
      windows::RedrawWorkArea();
      screen::ShowHints(hints);
      break;
    case Follow::HintsRedraw:
      screen::ShowHints(hints);
      windows::RedrawWorkArea();
      break;
  }
}

}  // namespace

uint8_t ScanOf(WindowKey key) {
  for (const Binding& b : kScans)
    if (b.key == key) return b.scan;
  return 0;
}

KeyResult HandleWindowKey(uint8_t scan, std::span<const KeyUse> keys, screen::HintContext hints) {
  for (const KeyUse& use : keys) {
    // A key missing from the caller's list is passed over even though kScans knows it: the window
    // mode omits Ctrl-F5, so that key cannot enter the mode again from inside.
    if (ScanOf(use.key) != scan) continue;
    // The follow-up is skipped, since the caller is to give the same key again after the menu.
    if (!Perform(use.key)) return KeyResult::MenuWanted;
    PerformFollow(use.follow, hints);
    return KeyResult::Done;
  }
  return KeyResult::NotTaken;
}

}  // namespace modes
