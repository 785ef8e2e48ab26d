#include "console/printer.h"

#include <fcntl.h>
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

extern char** environ;

namespace console {

namespace {

constexpr const char* kSetting = "VORTELIAN_PRINTER";

// ASCII, control characters included (a tab is printed as a tab), stays as
// it is; every other byte becomes its character.
std::string PrintedUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + 8);
  for (char ch : cp437) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out.push_back(ch);
    else
      AppendUtf8(out, kCp437ToUnicode[b]);
  }
  return out;
}

bool OpenDevice(Printer& p, const std::string& path) {
  // O_NONBLOCK for the open only: a FIFO that nobody reads would hold it for
  // ever, and fails at once instead.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        0666);
  if (fd < 0) return false;
  struct stat st;
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  p.fd = fd;
  p.pid = -1;
  p.utf8 = false;
  return true;
}

// Starts program with argv, its standard input our pipe, its output and
// errors in /dev/null, so that the full-screen display stays as it is.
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
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = -1;
  const int err = posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipeFds[0]);
  if (err != 0) {
    ::close(pipeFds[1]);
    return false;
  }
  p.fd = pipeFds[1];
  p.pid = pid;
  p.utf8 = true;
  return true;
}

// Writes everything or fails. SIGPIPE is ignored meanwhile: a command that
// stopped reading is a failed job (EPIPE), not the end of the shell.
bool WriteAll(int fd, std::string_view bytes) {
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old);
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  sigaction(SIGPIPE, &old, nullptr);
  return ok;
}

}  // namespace

bool OpenPrinter(Printer& p) {
  p = Printer{};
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
  if (p.fd < 0) return false;
  std::string bytes = p.utf8 ? PrintedUtf8(cp437) : std::string(cp437);
  bytes += "\r\n";
  return WriteAll(p.fd, bytes);
}

bool ClosePrinter(Printer& p) {
  if (p.fd < 0) return false;
  // Closing the pipe is the command's end of input; a file's close can still
  // report a write that failed.
  bool ok = ::close(p.fd) == 0 || errno == EINTR;
  p.fd = -1;
  if (p.pid > 0) {
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(p.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    ok = ok && waited == p.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    p.pid = -1;
  }
  return ok;
}

bool PrintsInto(const Printer& p, const TextReader& r) {
  if (p.fd < 0 || p.pid > 0 || !r.file) return false;
  struct stat printer, read;
  return ::fstat(p.fd, &printer) == 0 && ::fstat(::fileno(r.file), &read) == 0 &&
         printer.st_dev == read.st_dev && printer.st_ino == read.st_ino;
}

}  // namespace console
