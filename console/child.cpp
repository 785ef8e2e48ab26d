#include "console/child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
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
  if (name.find('/') != std::string_view::npos) return {};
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

int RunChild(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // Ctrl-C and Ctrl-\ are meant for the course program while it runs.
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  // A signal the shell itself was started with ignored stays ignored.
  if (oldInt.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
  if (oldQuit.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  SuspendTerminal();
  pid_t pid = -1;
  const int err = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (err == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ResumeTerminal();

  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return StartErrorOf(err);
}

}  // namespace console
