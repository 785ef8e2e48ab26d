// The real terminal behind the screen model: raw mode, alternate screen, output
// of the cells that changed, key decoding, resize, and the terminal given back
// as it was found on every way out.
#pragma once

#include <cstdint>
#include <string>

#include "console/crt.h"

namespace console {

// Takes the controlling terminal: saves its settings, raw mode, alternate
// screen, xterm's Esc-for-Alt, signal handlers. On failure returns false with a
// French message in *why and leaves the terminal untouched.
bool StartTerminal(std::string* why);
// Gives the terminal back exactly as StartTerminal found it. Idempotent.
void StopTerminal();
// Around a child program: hand the terminal over (cooked mode, normal screen,
// cursor shown), then take it back and repaint everything.
void SuspendTerminal();
void ResumeTerminal();

// Writes the cells that changed since the last update and places the cursor.
void TerminalFlush();

// The terminal backend's hooks, called by console/crt.cpp.
bool TerminalActive();
uint8_t TerminalReadKey();
bool TerminalKeyPressed();
void TerminalDelay(int ms);

// Output statistics, for the benchmarks: bytes written to the terminal, and
// the UTF-8 bytes of the cells that changed, since StartTerminal.
struct OutputStats {
  uint64_t bytesWritten = 0;
  uint64_t changedCellBytes = 0;
  uint64_t flushes = 0;
};
OutputStats TerminalStats();

}  // namespace console
