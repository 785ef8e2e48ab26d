// The printer. The setting VORTELIAN_PRINTER (environment) says where a print
// job goes: a value that starts with "|" is a command, run by /bin/sh, that
// reads the text in UTF-8 on its standard input; any other value is a file or
// a device, appended to, that gets the CP437 bytes as they are. Without the
// setting the text goes to lp when PATH has it; with neither there is no
// printer. Each job opens the printer and closes it at its end, so that a
// spooler prints it at once.
#pragma once

#include <string_view>

#include "console/textfile.h"

namespace console {

struct Printer {
  int fd = -1;        // the file or device, or our end of the command's pipe
  int pid = -1;       // the command; -1 for a file or device
  bool utf8 = false;  // a command reads UTF-8
};

// Starts a job. False when there is no printer, the file or device cannot be
// opened (a directory, a FIFO that nobody reads) or the command cannot be
// started. A command writes nowhere on the screen and reads nothing from the
// keyboard: its output goes to /dev/null, its input is the job.
bool OpenPrinter(Printer& p);
// Sends one line (CP437) and CR LF. False when the write fails, also when a
// command has stopped reading.
bool PrintLine(Printer& p, std::string_view cp437);
// Ends the job, waiting for a command to finish. False when the printer was
// not open, the close failed or the command did not exit with 0.
bool ClosePrinter(Printer& p);

// The printer is the very file the reader reads: a job would append to it as
// fast as it reads and never reach its end.
bool PrintsInto(const Printer& p, const TextReader& r);

}  // namespace console
