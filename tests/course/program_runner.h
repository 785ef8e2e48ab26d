// Running a course program as the shell runs it, for the tests: in a folder
// of its own, its input from a pipe or on a pseudo-terminal, its output (both
// streams) collected, killed after a timeout. Optionally with exactly the
// environment given, with Ctrl-C and Ctrl-\ ignored, or as the user "nobody"
// so that permission cases hold when the tests run as root.
#pragma once

// Set in a build under AddressSanitizer, which reserves more address space
// than the limits some tests set.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORTELIAN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORTELIAN_ASAN 1
#endif

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace course_test {

constexpr uid_t kNobody = 65534;

struct RunOptions {
  const std::map<std::string, std::string>* env = nullptr;  // null: the tests' own
  std::string input;         // written to the pipe, which is then closed
  bool onTerminal = false;   // stdin a pseudo-terminal instead of the pipe
  bool asNobody = false;
  bool ignoreSignals = false;
  long fileSizeLimit = -1;   // bytes, as `ulimit -f` sets it; -1: none
  long addressSpaceLimit = -1;  // bytes, as `ulimit -v` sets it; -1: none
};

struct Outcome {
  int status = -1;  // wait status
  std::string output;
  bool timedOut = false;
  int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  // The output with its line ends and runs of blanks made single blanks:
  // messages are wrapped to the terminal's width, and where a long path
  // puts the break is no concern of a test.
  std::string Said() const {
    std::string said;
    for (char c : output) {
      const bool blank = c == ' ' || c == '\n' || c == '\r';
      if (!blank) said.push_back(c);
      else if (!said.empty() && said.back() != ' ') said.push_back(' ');
    }
    return said;
  }
};

struct Child {
  pid_t pid = -1;
  int out = -1;     // stdout and stderr together
  int master = -1;  // the terminal's master end, when stdin is a terminal
};

inline Child Start(const std::string& program, const std::vector<std::string>& args,
                   const std::string& dir, const RunOptions& o = {}) {
  Child c;
  int in[2], out[2];
  int slave = -1;
  if (o.onTerminal) {
    if (openpty(&c.master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
  } else if (pipe(in) != 0) {
    std::abort();
  }
  if (pipe(out) != 0) std::abort();
  std::vector<std::string> envText;
  if (o.env)
    for (const auto& [k, v] : *o.env) envText.push_back(k + "=" + v);
  c.pid = fork();
  if (c.pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    dup2(o.onTerminal ? slave : in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    // Only the duplicates stay open, so that stdin ends where the input does.
    for (int fd : {o.onTerminal ? slave : in[0], o.onTerminal ? c.master : in[1], out[0], out[1]})
      close(fd);
    if (o.ignoreSignals) {
      signal(SIGINT, SIG_IGN);
      signal(SIGQUIT, SIG_IGN);
    }
    if (o.asNobody && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(122);
    }
    if (o.fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(o.fileSizeLimit), static_cast<rlim_t>(o.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(123);
    }
    if (o.addressSpaceLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(o.addressSpaceLimit), static_cast<rlim_t>(o.addressSpaceLimit)};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(124);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (o.env) {
      std::vector<char*> envp;
      for (auto& e : envText) envp.push_back(e.data());
      envp.push_back(nullptr);
      execve(program.c_str(), argv.data(), envp.data());
    } else {
      execv(program.c_str(), argv.data());
    }
    _exit(121);
  }
  close(out[1]);
  c.out = out[0];
  if (o.onTerminal) {
    close(slave);
  } else {
    close(in[0]);
    if (!o.input.empty() && write(in[1], o.input.data(), o.input.size()) < 0) std::abort();
    close(in[1]);
  }
  return c;
}

// Collects the output until the program ends; kills it after the timeout.
inline Outcome Finish(Child& c, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  Outcome o;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    pollfd p = {c.out, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      o.timedOut = true;
      kill(c.pid, SIGKILL);
      break;
    }
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(c.out, buf, sizeof buf);
    if (n <= 0) break;
    o.output.append(buf, static_cast<size_t>(n));
  }
  close(c.out);
  if (c.master >= 0) close(c.master);
  waitpid(c.pid, &o.status, 0);
  return o;
}

// The first of these paths (programs to run, folders to enter) that "nobody"
// cannot reach, as found after the same drop that asNobody does; empty when
// it reaches them all, or when the tests do not run as root and so do not
// drop. A checkout or a temporary folder under a folder closed to others
// (a private mktemp -d, /root) is out of its reach.
inline std::string NobodyCannotReach(const std::vector<std::string>& paths) {
  if (geteuid() != 0) return {};
  for (const std::string& path : paths) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
      _exit(access(path.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return path + " (the check did not run)";
    if (WEXITSTATUS(status) == 2) return path + " (the drop to nobody failed)";
    if (WEXITSTATUS(status) != 0) return path;
  }
  return {};
}

inline Outcome Run(const std::string& program, const std::vector<std::string>& args,
                   const std::string& dir, const RunOptions& o = {}) {
  Child c = Start(program, args, dir, o);
  return Finish(c);
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace course_test
