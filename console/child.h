// Programs run as children of the shell: the search along PATH and the start,
// with the terminal handed over for the length of the run.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Looks a file up as the tool runner does: the name itself, relative to the
// current directory, then each directory of PATH from left to right (a name
// holding a "/" is not looked for along PATH). In each place the exact name
// first, then one that differs only in case; a directory never counts.
// Returns the path to use (as on disk), or "" when nothing was found. The
// name is in shell form (CP437).
std::string SearchProgram(std::string_view name);
// The same search along PATH alone, without the current directory: for a
// system program, which a file of the course folder must not stand in for.
std::string SearchPath(std::string_view name);

// The name as the file system spells it: an ASCII name unchanged, a name with
// CP437 letters as the existing file it names, else in UTF-8.
std::string DiskName(std::string_view name);

// The codes of a failed start, as the error line knows them.
enum StartError : int {
  kStarted = 0,
  kNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kNoMemory = 8,
  kNotAProgram = 11,
  kOtherFailure = 255,  // outside the error line's table: "Erreur d'exécution"
};

// The code for the errno of a failed start.
int StartErrorOf(int err);

// Starts argv[0] with argv (program names it: a path, or with searchPath a
// name looked for along PATH), never through a shell, and waits for it to
// end. Ctrl-C and Ctrl-\ are ignored meanwhile and at their defaults in the
// child, whatever the caller was started with: they are the child's keys.
// Returns 0, or the errno of a failed start; *status gets the wait status.
int SpawnAndWait(const std::string& program, const std::vector<std::string>& argv,
                 bool searchPath, int* status);

// Starts path with the arguments (argv[0] is added), never through a shell,
// and waits for it to end. The terminal is handed over in its ordinary state
// for the run and taken back afterwards, to be repainted whole. The child
// runs in a process group of its own, the terminal's foreground one, so that
// Ctrl-C and Ctrl-\ reach it and not the shell, and a signal that ends the
// shell meanwhile ends it too (see console/terminal.h). Returns kStarted
// or the reason why the program could not be started; how the child ended is
// not looked at.
int RunChild(const std::string& path, const std::vector<std::string>& args);

// Ends a child that may not end by itself: sig, then SIGCONT (a child that
// stopped itself hears it too), to the child or, when it leads one, its whole
// group; graceMs for all of it to go, then SIGKILL. The child is reaped. True
// when SIGKILL was needed. Only async-signal-safe calls: the handlers that
// end the shell use it.
bool EndChild(pid_t pid, bool group, int sig, int graceMs);

// Milliseconds of a clock that only goes forward, for the waits that time out.
int64_t MonotonicMs();

}  // namespace console
