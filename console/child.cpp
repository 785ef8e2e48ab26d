#include "console/child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

int SpawnAndWait(const std::string& program, const std::vector<std::string>& argv,
                 bool searchPath, int* status) {
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);

  // Ignored before the start, so that a Ctrl-C typed as the child comes up
  // cannot end the parent and leave the child behind.
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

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
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = -1;
  const int err = searchPath
                      ? posix_spawnp(&pid, program.c_str(), nullptr, &attr, args.data(), environ)
                      : posix_spawn(&pid, program.c_str(), nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  int waited = 0;
  if (err == 0) {
    while (waitpid(pid, &waited, 0) < 0 && errno == EINTR) {
    }
  }
  if (status) *status = waited;

  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return err;
}

int RunChild(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  argv.reserve(args.size() + 1);
  argv.push_back(path);
  argv.insert(argv.end(), args.begin(), args.end());
  SuspendTerminal();
  const int err = SpawnAndWait(path, argv, false, nullptr);
  ResumeTerminal();
  return StartErrorOf(err);
}

}  // namespace console
