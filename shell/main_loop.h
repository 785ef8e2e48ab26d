// Start-up, the main key loop with its key table, the quit box and shut-down.
#pragma once

namespace shell {

extern bool QuitRequested;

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
