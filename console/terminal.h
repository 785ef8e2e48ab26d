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
// Between the two, once the child has ended and before the shell takes the
// terminal's foreground back: raw mode at once, so that no key typed from
// then on (a Ctrl-C just as the program ends) is a signal to the shell.
void RawAfterChild();

// What to do before the program ends when Esc then O (or o) is typed while
// the terminal is too small to show the screen, and so the quit box; the
// terminal is then given back and the program exits with 0.
void SetTooSmallQuit(void (*quit)());

// The terminal's descriptor while the terminal is taken, else -1: a child
// program is made its foreground process group through it.
int TerminalFd();
// The child that runs while the terminal is handed over. A SIGTERM, SIGHUP,
// SIGINT or SIGQUIT that ends the shell meanwhile is passed on to it (to its
// whole process group when it leads one of its own), with two seconds to
// end before SIGKILL, and the terminal is set back before the shell ends.
void SetRunningChild(int pid, bool ownGroup);
void ClearRunningChild();
// The printing command of the job under way (0: none), leader of its own
// group: a signal that ends the shell ends that group too.
void SetPrintingCommand(int pid);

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
