// The printer. The setting VORTELIAN_PRINTER (environment) says where a print
// job goes: a value that starts with "|" is a command, run by /bin/sh, that
// reads the text in UTF-8 on its standard input; any other value is a file or
// a device, appended to, that gets the CP437 bytes as they are. Without the
// setting the text goes to lp when PATH has it; with neither there is no
// printer. Each job opens the printer and closes it at its end, so that a
// spooler prints it at once.
//
// A job never hangs the shell: a printer that takes no bytes, or a command
// that does not end, is waited for in short slices, between which the caller
// may give up (Esc); a job that makes no progress for the stall limit
// (VORTELIAN_PRINTER_TIMEOUT seconds, 30 by default) is given up too. A
// command given up is ended with its whole process group.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/textfile.h"

namespace console {

constexpr int kPrinterStallSeconds = 30;

struct Printer {
  int fd = -1;        // the file or device, or our end of the command's pipe
  int pid = -1;       // the command, leader of its own group; -1 for a file or device
  int readEnd = -1;   // the command's end of the pipe, kept to count what it left unread
  bool utf8 = false;  // a command reads UTF-8
  int64_t stallMs = int64_t{kPrinterStallSeconds} * 1000;
  int64_t lastProgressMs = 0;
  // Asked between the slices of a wait: true when the student gives up.
  bool (*cancelled)() = nullptr;
  bool givenUp = false;  // by the student or for want of progress: the job is over
};

// Starts a job. False when there is no printer, the file or device cannot be
// opened (a directory, a FIFO that nobody reads) or the command cannot be
// started. A command writes nowhere on the screen and reads nothing from the
// keyboard: its output goes to /dev/null, its input is the job.
bool OpenPrinter(Printer& p);
// Sends one line (CP437) and CR LF. False when the write fails, when a
// command has ended or stopped reading, or when the job was given up.
bool PrintLine(Printer& p, std::string_view cp437);
// Ends the job, waiting for a command to finish. False when the printer was
// not open, the close failed, the job was given up, or the command did not
// exit with 0 or left part of the text unread.
bool ClosePrinter(Printer& p);

// The printer is the very file the reader reads: a job would append to it as
// fast as it reads and never reach its end.
bool PrintsInto(const Printer& p, const TextReader& r);

// The text a command receives for one CP437 line: every byte by its glyph in
// UTF-8 (the arrows and triangles of bytes 1 to 31 included), tabs kept.
std::string PrintedUtf8(std::string_view cp437);

}  // namespace console
