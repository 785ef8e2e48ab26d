// The standard input and output of a run: lines typed (or piped) for LIRE,
// lines written by ECRIRE, and Ctrl-C. Reads and writes go straight to the
// file descriptors so that a Ctrl-C during a read is seen at once.
#pragma once

#include <csignal>
#include <string>
#include <string_view>

namespace interp {

// Set by SIGINT (and SIGQUIT, SIGTERM, SIGHUP: whatever stops the run, the
// work files are finished); the machine looks at it at every backward jump,
// call, read and written line.
extern volatile std::sig_atomic_t g_interrupt;
// The signal that set it (SIGINT for Ctrl-C).
extern volatile std::sig_atomic_t g_interruptSignal;

// Handlers without SA_RESTART, so that a read waiting for a line returns.
void InstallInterruptHandlers();

struct LineInput {
  int fd = 0;
  std::string buf;
  size_t pos = 0;
  bool ended = false;
};

enum class InputStatus { kLine, kEnd, kInterrupted };

// The next line without its LF and a CR before it; at most maxBytes are
// kept, the rest of a longer line is dropped. A last line without a line end
// counts as a line.
InputStatus ReadInputLine(LineInput& in, std::string& line, size_t maxBytes);

struct ScreenOutput {
  int fd = 1;
  bool terminal = false;  // flushed at every line, so that the student sees it
  bool failed = false;    // the output went away (closed terminal): later writes are dropped
  std::string buf;
};

void ScreenWrite(ScreenOutput& out, std::string_view utf8);
void ScreenFlush(ScreenOutput& out);

bool IsTerminal(int fd);
// Clears the terminal and puts the cursor top left.
void ClearScreen(ScreenOutput& out);
// Waits for a line end (or the end of the input, or Ctrl-C).
void WaitForEnter(LineInput& in);

}  // namespace interp
