#include "console/child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "console/terminal.h"
#include "console/textfile.h"

extern char** environ;

namespace console {

namespace {

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// PATH as the environment has it, whatever the case of the variable's name.
std::string PathValue() {
  if (const char* p = std::getenv("PATH")) return p;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    const size_t eq = entry.find('=');
    if (eq != 4) continue;
    bool same = true;
    for (size_t i = 0; i < 4 && same; ++i)
      same = (entry[i] & ~0x20) == "PATH"[i];
    if (same) return std::string(entry.substr(5));
  }
  return {};
}

}  // namespace

std::string DiskName(std::string_view name) {
  if (IsAscii(name)) return std::string(name);
  return ResolveName(name);
}

std::string SearchProgram(std::string_view name) {
  if (name.empty()) return {};
  if (FileExists(name)) return ResolveName(name);
  return SearchPath(name);
}

std::string SearchPath(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  const std::string path = PathValue();
  size_t start = 0;
  while (start <= path.size()) {
    size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    std::string dir = path.substr(start, colon - start);
    start = colon + 1;
    // An empty entry is the current directory, which was looked at already.
    if (dir.empty()) continue;
    if (dir.back() != '/') dir.push_back('/');
    const std::string candidate = dir + std::string(name);
    if (FileExists(candidate)) return ResolveName(candidate);
  }
  return {};
}

int StartErrorOf(int err) {
  switch (err) {
    case 0: return kStarted;
    case ENOENT: return kNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM: return kAccessDenied;
    case ENOMEM:
    case E2BIG: return kNoMemory;
    case ENOEXEC: return kNotAProgram;
    default: return kOtherFailure;
  }
}

namespace {

// Takes the terminal's foreground back for the shell's own group. From the
// background tcsetpgrp would stop us with SIGTTOU, so that is held off.
void TakeForeground(int terminal) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(terminal, getpgrp());
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// terminal >= 0: the child gets a process group of its own, made the
// terminal's foreground group before it runs, so that a signal meant for it
// (Ctrl-C at the keyboard, or one the shell passes on as it ends) reaches it
// and every program it starts in turn, and never the shell. Otherwise the
// child shares the shell's group, which then ignores Ctrl-C and Ctrl-\ for
// the length of the run.
// afterRun: called once the child has ended (or failed to start), before
// the terminal's foreground comes back to us.
int Spawn(const std::string& program, const std::vector<std::string>& argv, bool searchPath,
          int terminal, int* status, void (*afterRun)() = nullptr) {
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  const bool ownGroup = terminal >= 0;

  // Ignored before the start, so that a Ctrl-C typed as the child comes up
  // cannot end the parent and leave the child behind.
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  if (!ownGroup) {
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
  }
  // Held until the child is known to the signal handlers, which pass the
  // signals that end the shell on to it.
  sigset_t ending, oldMask;
  sigemptyset(&ending);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&ending, sig);
  sigprocmask(SIG_BLOCK, &ending, &oldMask);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (ownGroup) {
    flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&attr, 0);
    // Done in the child before the exec: it must own the terminal before it
    // reads a key, or it would be stopped for reading from the background.
    posix_spawn_file_actions_addtcsetpgrp_np(&actions, terminal);
  }
  posix_spawnattr_setflags(&attr, flags);

  pid_t pid = -1;
  const int err = searchPath
                      ? posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ)
                      : posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (err == 0) SetRunningChild(pid, ownGroup);
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);

  int waited = 0;
  if (err == 0) {
    for (;;) {
      const pid_t r = waitpid(pid, &waited, ownGroup ? WUNTRACED : 0);
      if (r < 0 && errno == EINTR) continue;
      if (r == pid && WIFSTOPPED(waited)) {
        const int why = WSTOPSIG(waited);
        // Stopped for reading or writing from the background while the
        // terminal is ours to give: it is given, and the child goes on. Not
        // a Ctrl-Z, so the shell does not stop.
        if ((why == SIGTTIN || why == SIGTTOU) && tcgetpgrp(terminal) == getpgrp()) {
          tcsetpgrp(terminal, pid);
          kill(-pid, SIGCONT);
          continue;
        }
        // Ctrl-Z (or a stop from outside) stopped the child: stop with it,
        // as when the two shared a group, and when we are continued,
        // continue it in the foreground.
        TakeForeground(terminal);
        raise(SIGTSTP);
        tcsetpgrp(terminal, pid);
        kill(-pid, SIGCONT);
        continue;
      }
      break;
    }
    ClearRunningChild();
  }
  if (afterRun) afterRun();
  // Also after a failed start: the child made its group the terminal's
  // foreground before its exec failed, and a shell left in the background
  // would stop at its next read.
  if (ownGroup) TakeForeground(terminal);
  if (status) *status = waited;

  if (!ownGroup) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
  }
  return err;
}

}  // namespace

bool EndChild(pid_t pid, bool group, int sig, int graceMs) {
  const pid_t target = group ? -pid : pid;
  kill(target, sig);
  kill(target, SIGCONT);
  bool reaped = false, gone = false;
  constexpr int kTickMs = 20;
  for (int waited = 0; waited < graceMs && !gone; waited += kTickMs) {
    int st;
    if (!reaped) {
      const pid_t r = waitpid(pid, &st, WNOHANG);
      reaped = r == pid || (r < 0 && errno == ECHILD);
    }
    // The group is gone once its last member is: the child's own children
    // get their turn to leave too.
    gone = reaped && (!group || (kill(target, 0) < 0 && errno == ESRCH));
    if (!gone) {
      const timespec tick{0, kTickMs * 1000 * 1000};
      nanosleep(&tick, nullptr);
    }
  }
  if (gone) return false;
  kill(target, SIGKILL);
  int st;
  if (!reaped)
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
  return true;
}

int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int SpawnAndWait(const std::string& program, const std::vector<std::string>& argv,
                 bool searchPath, int* status) {
  return Spawn(program, argv, searchPath, -1, status);
}

int RunChild(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  argv.reserve(args.size() + 1);
  argv.push_back(path);
  argv.insert(argv.end(), args.begin(), args.end());
  SuspendTerminal();
  // A group of its own only when the shell holds the terminal's foreground
  // and so can hand it on.
  const int terminal = TerminalFd();
  const bool canHand = terminal >= 0 && tcgetpgrp(terminal) == getpgrp();
  const int err = Spawn(path, argv, false, canHand ? terminal : -1, nullptr, RawAfterChild);
  ResumeTerminal();
  return StartErrorOf(err);
}

}  // namespace console
