/*
 * Moves the active role between visible windows, swaps the active window's two sets of corners,
 * and shows or hides window 6. The steps share ActiveWindow and redraw the window left, then the
 * one reached. Showing or hiding window 6 redraws the whole work area instead.
 */
#include "windows/switching.h"

#include <utility>

#include "windows/window_table.h"

namespace windows {

namespace {

constexpr uint8_t kPresentation = 6;

}  // namespace

void NextWindow() {
  SwitchDirection = 1;
  RedrawWindow(ActiveWindow, 0);
  // The window that was active is visible, so the search ends at the latest
  // when it comes back to it.
  for (int k = 0; k < WindowCount; ++k) {
    ActiveWindow = static_cast<uint8_t>(ActiveWindow >= WindowCount ? 1 : ActiveWindow + 1);
    if (WindowTable[ActiveWindow].visible) break;
  }
  RedrawWindow(ActiveWindow, 1);
}

void PreviousWindow() {
  SwitchDirection = 255;
  RedrawWindow(ActiveWindow, 0);
  for (int k = 0; k < WindowCount; ++k) {
    ActiveWindow = static_cast<uint8_t>(ActiveWindow <= 1 ? WindowCount : ActiveWindow - 1);
    if (WindowTable[ActiveWindow].visible) break;
  }
  RedrawWindow(ActiveWindow, 1);
}

void ZoomWindow() {
  WindowRecord& w = WindowTable[ActiveWindow];
  std::swap(w.x1, w.altX1);
  std::swap(w.y1, w.altY1);
  std::swap(w.x2, w.altX2);
  std::swap(w.y2, w.altY2);
  const int32_t height = w.y2 - w.y1 - 1;
  // topLine stays put, so the counter must drop by as many rows as the bar: with barRow 20,
  // lineNumber 50 and a new height of 9, they become 9 and 39.
  if (height < w.barRow) {
    w.lineNumber -= w.barRow - height;
    w.barRow = height;
  }
}

void OpenPresentation() {
  // If window 6 is already shown, it is not made active here.
  if (WindowTable[kPresentation].visible) return;
  SetVisible(kPresentation, true);
  MakeActive(kPresentation);
  RedrawWorkArea();
}

void ClosePresentation() {
  if (!WindowTable[kPresentation].visible) return;
  SetVisible(kPresentation, false);
  MakeActive(1);
  RedrawWorkArea();
}

}  // namespace windows
