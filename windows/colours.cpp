#include "windows/colours.h"

#include <cstdint>

#include "console/key_codes.h"
#include "console/crt.h"
#include "shell/bands.h"
#include "shell/clock.h"
#include "windows/switching.h"
#include "windows/window_table.h"

namespace windows {

namespace {

constexpr uint8_t kColourHints = 3;

// The member that a letter chooses, or nullptr.
uint8_t* Member(ColourSet& c, uint8_t letter) {
  switch (letter) {
    case 'C': case 'c': return &c.contour;
    case 'F': case 'f': return &c.fond;
    case 'T': case 't': return &c.texte;
    case 'B': case 'b': return &c.barre;
    default: return nullptr;
  }
}

void Redraw() {
  const WindowRecord& w = WindowTable[ActiveWindow];
  DrawWindow(ActiveWindow, w.x1, w.y1, w.x2, w.y2, w.active, w.colours);
}

}  // namespace

void CustomiseColours() {
  shell::ShowHints(kColourHints);
  // The selected member, by its letter (0: none). It is looked up in the
  // window that is active when the arrow arrives, so after F3 or Alt-F3 the
  // same member of the new active window steps.
  uint8_t selected = 0;
  for (;;) {
    const uint8_t key = console::ReadKey();
    if (key == console::kKeyEsc) return;
    if (key != 0) {
      ColourSet probe;
      if (Member(probe, key)) selected = key;
      continue;
    }
    const uint8_t scan = console::ReadKey();
    switch (scan) {
      case 72:    // Up
      case 80:    // Down
        if (selected) {
          uint8_t* m = Member(WindowTable[ActiveWindow].colours, selected);
          *m = static_cast<uint8_t>(scan == 72 ? *m + 1 : *m - 1);  // wraps at 255 and 0
          Redraw();
        }
        break;
      case 61:  // F3
        OpenPresentation();
        break;
      case 106:  // Alt-F3
        ClosePresentation();
        break;
      case 65:  // F7
        shell::ShowClock();
        break;
      case 64:  // F6
        selected = 0;
        NextWindow();
        break;
      case 89:  // Shift-F6
        selected = 0;
        PreviousWindow();
        break;
      case 59:  // F1: the help pages come later; the selection ends all the same
      case 68:  // F10: likewise the menu
        selected = 0;
        break;
      default: break;
    }
  }
}

}  // namespace windows
