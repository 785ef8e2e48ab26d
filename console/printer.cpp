#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/child.h"
#include "console/cp437.h"
#include "console/terminal.h"

extern char** environ;

namespace console {

namespace {

constexpr const char* kSetting = "VORTELIAN_PRINTER";
constexpr const char* kStallSetting = "VORTELIAN_PRINTER_TIMEOUT";
constexpr int kSliceMs = 100;      // a wait's slice, between two looks at the keyboard
constexpr int kGraceMs = 1000;     // for a command given up to end before SIGKILL

int64_t StallMs() {
  const char* value = std::getenv(kStallSetting);
  if (value && *value) {
    char* end = nullptr;
    const long seconds = std::strtol(value, &end, 10);
    if (*end == '\0' && seconds > 0 && seconds <= 24 * 3600) return int64_t{seconds} * 1000;
  }
  return int64_t{kPrinterStallSeconds} * 1000;
}

bool OpenDevice(Printer& p, const std::string& path) {
  // Non-blocking: a FIFO that nobody reads fails at once instead of holding
  // the open for ever, and a device that takes nothing makes the writes wait
  // in slices, where the student can give up.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        0666);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  p.fd = fd;
  p.pid = -1;
  p.utf8 = false;
  return true;
}

// Starts program with argv, its standard input our pipe, its output and
// errors in /dev/null, so that the full-screen display stays as it is. It
// leads a process group of its own, which is ended whole when the job is
// given up or the shell ends.
bool StartCommand(Printer& p, const std::string& program, std::vector<std::string> argv) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  std::vector<char*> args;
  for (std::string& w : argv) args.push_back(w.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  // The command's own pipes behave as usual, whatever we were started with.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  // Known to the signal handlers before it runs, so that a signal that ends
  // the shell ends the job too.
  sigset_t ending, oldMask;
  sigemptyset(&ending);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&ending, sig);
  sigprocmask(SIG_BLOCK, &ending, &oldMask);
  pid_t pid = -1;
  const int err = posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(), environ);
  if (err == 0) SetPrintingCommand(pid);
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  const int flags = ::fcntl(pipeFds[1], F_GETFL);
  if (err != 0 || flags < 0 || ::fcntl(pipeFds[1], F_SETFL, flags | O_NONBLOCK) != 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    if (err == 0) {
      ::kill(-pid, SIGKILL);
      int status;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      SetPrintingCommand(0);
    }
    return false;
  }
  p.fd = pipeFds[1];
  p.readEnd = pipeFds[0];
  p.pid = pid;
  p.utf8 = true;
  return true;
}

// The command has ended: true with its status once it has.
bool Reaped(Printer& p, int& status) {
  pid_t r;
  while ((r = ::waitpid(p.pid, &status, WNOHANG)) < 0 && errno == EINTR) {
  }
  return r == p.pid || (r < 0 && errno == ECHILD);
}

// Ends a command given up, its whole group: asked first, then killed.
void EndCommand(Printer& p) {
  if (p.pid <= 0) return;
  EndChild(p.pid, true, SIGTERM, kGraceMs);
  p.pid = -1;
  SetPrintingCommand(0);
}

// One slice of a wait: false when the job is to be given up, the student
// having asked or nothing having moved for the stall limit.
bool GoOnWaiting(Printer& p) {
  if (!p.givenUp && p.cancelled && p.cancelled()) p.givenUp = true;
  if (!p.givenUp && MonotonicMs() - p.lastProgressMs >= p.stallMs) p.givenUp = true;
  return !p.givenUp;
}

// Writes everything or fails. SIGPIPE is ignored meanwhile: a reader that
// went away is a failed job (EPIPE), not the end of the shell.
bool WriteAll(Printer& p, std::string_view bytes) {
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old);
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(p.fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      p.lastProgressMs = MonotonicMs();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int status;
      // A command that ended with text still to take has not printed it.
      if (p.pid > 0 && Reaped(p, status)) {
        p.pid = -1;
        SetPrintingCommand(0);
        ok = false;
        break;
      }
      if (!GoOnWaiting(p)) {
        ok = false;
        break;
      }
      pollfd out{p.fd, POLLOUT, 0};
      ::poll(&out, 1, kSliceMs);
      continue;
    }
    ok = false;
    break;
  }
  sigaction(SIGPIPE, &old, nullptr);
  return ok;
}

}  // namespace

std::string PrintedUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + 8);
  for (char ch : cp437) {
    const unsigned char b = static_cast<unsigned char>(ch);
    // A tab stays a tab; no other control byte (an ESC among them) reaches
    // the command, which gets the glyph the screen shows.
    if (b == '\t' || (b >= 0x20 && b < 0x7F))
      out.push_back(ch);
    else if (b == 0)
      out.push_back(' ');
    else
      AppendUtf8(out, kCp437ToUnicode[b]);
  }
  return out;
}

bool OpenPrinter(Printer& p) {
  p = Printer{};
  p.stallMs = StallMs();
  p.lastProgressMs = MonotonicMs();
  const char* setting = std::getenv(kSetting);
  if (!setting) {
    const std::string lp = SearchPath("lp");
    return !lp.empty() && StartCommand(p, lp, {"lp"});
  }
  const std::string_view value(setting);
  if (!value.empty() && value.front() == '|') {
    const std::string command(value.substr(1));
    // "|" alone names no command; the shell would take the text for nothing.
    if (command.find_first_not_of(" \t") == std::string::npos) return false;
    return StartCommand(p, "/bin/sh", {"sh", "-c", command});
  }
  // An empty value names no file: printing is off.
  return !value.empty() && OpenDevice(p, std::string(value));
}

bool PrintLine(Printer& p, std::string_view cp437) {
  if (p.fd < 0 || p.givenUp) return false;
  std::string bytes = p.utf8 ? PrintedUtf8(cp437) : std::string(cp437);
  bytes += "\r\n";
  return WriteAll(p, bytes);
}

bool ClosePrinter(Printer& p) {
  if (p.fd < 0) return false;
  // Closing the pipe is the command's end of input; a file's close can still
  // report a write that failed.
  bool ok = ::close(p.fd) == 0 || errno == EINTR;
  p.fd = -1;
  if (p.pid > 0) {
    // A job given up while writing is not waited for again.
    if (!p.givenUp) p.lastProgressMs = MonotonicMs();
    int status = 0;
    bool ended = false;
    while (!(ended = Reaped(p, status)) && GoOnWaiting(p)) ::usleep(kSliceMs * 1000 / 5);
    if (ended) {
      ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      p.pid = -1;
      SetPrintingCommand(0);
    } else {
      EndCommand(p);
      ok = false;
    }
  } else if (p.pid == -1 && p.readEnd >= 0) {
    ok = false;  // the command ended before it had the whole text
  }
  if (p.readEnd >= 0) {
    // What the command never read was never printed.
    int unread = 0;
    if (::ioctl(p.readEnd, FIONREAD, &unread) == 0 && unread > 0) ok = false;
    ::close(p.readEnd);
    p.readEnd = -1;
  }
  return ok;
}

bool PrintsInto(const Printer& p, const TextReader& r) {
  if (p.fd < 0 || p.readEnd >= 0 || !r.file) return false;
  struct stat printer, read;
  return ::fstat(p.fd, &printer) == 0 && ::fstat(::fileno(r.file), &read) == 0 &&
         printer.st_dev == read.st_dev && printer.st_ino == read.st_ino;
}

}  // namespace console
