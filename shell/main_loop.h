// Start-up, the main key loop with its key table, the quit box and shut-down.
#pragma once

#include <cstdint>

namespace shell {

extern bool QuitRequested;

// What the loop does after a command returns.
enum class Closing : uint8_t {
  None,
  Hints,             // ShowHints 1
  Redraw,            // RedrawWorkArea
  RedrawHints,       // RedrawWorkArea, then ShowHints 1
  HintsRedraw,       // ShowHints 1, then RedrawWorkArea
  TitleRedrawHints,  // ShowTitleLine, RedrawWorkArea, ShowHints 1
};

struct KeyBinding {
  uint8_t code;  // scan code of an extended key
  void (*command)();
  Closing closing;
};

// The extended keys of the main loop; a key whose command is not there yet
// is ignored.
extern KeyBinding MainKeys[];

// The whole start-up, up to the first key wait. Expects a started console.
void StartUp();
// Reads and runs keys until the quit box is answered with O.
void MainLoop();
// The quit box: sets QuitRequested on O, repaints on N.
void QuitBox();
// Deletes the algorithm placeholder and shows the farewell screen.
void ShutDown();
// StartUp, MainLoop, ShutDown; the exit code.
int RunShell();

}  // namespace shell
