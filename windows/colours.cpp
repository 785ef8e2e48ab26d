#include "windows/colours.h"

namespace windows {

uint8_t* ColourMember(ColourSet& c, uint8_t letter) {
  switch (letter) {
    case 'C': case 'c': return &c.contour;
    case 'F': case 'f': return &c.fond;
    case 'T': case 't': return &c.texte;
    case 'B': case 'b': return &c.barre;
    default: return nullptr;
  }
}

void StepColour(uint8_t letter, bool up) {
  WindowRecord& w = WindowTable[ActiveWindow];
  uint8_t* member = ColourMember(w.colours, letter);
  if (!member) return;
  *member = static_cast<uint8_t>(up ? *member + 1 : *member - 1);
  // The whole window in its new colours; it lies on top of the others.
  DrawWindow(ActiveWindow, w.x1, w.y1, w.x2, w.y2, w.active, w.colours);
}

}  // namespace windows
