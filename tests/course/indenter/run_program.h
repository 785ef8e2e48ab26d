// Running Indent.Exe as the shell does: in a folder of its own, stdin from a
// pipe or a pseudo-terminal, output collected, killed after a timeout; as
// the user "nobody" when asked, so that permission cases hold under root too.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace indenter_test {

constexpr uid_t kNobody = 65534;

struct Outcome {
  int status = -1;  // wait status
  std::string output;
  bool timedOut = false;
  int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

struct Child {
  pid_t pid = -1;
  int out = -1;
  int master = -1;  // the terminal's master end, when stdin is a terminal
};

inline Child Start(const std::string& program, const std::vector<std::string>& args,
                   const std::string& dir, bool asNobody = false, bool onTerminal = false) {
  Child c;
  int in[2], out[2];
  int slave = -1;
  if (onTerminal) {
    if (openpty(&c.master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
  } else if (pipe(in) != 0) {
    std::abort();
  }
  if (pipe(out) != 0) std::abort();
  c.pid = fork();
  if (c.pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    dup2(onTerminal ? slave : in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    for (int fd : {onTerminal ? slave : in[0], onTerminal ? c.master : in[1], out[0], out[1]})
      close(fd);
    if (asNobody && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(122);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(121);
  }
  close(out[1]);
  c.out = out[0];
  if (onTerminal) {
    close(slave);
  } else {
    close(in[0]);
    close(in[1]);
  }
  return c;
}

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

inline Outcome Run(const std::string& program, const std::vector<std::string>& args,
                   const std::string& dir, bool asNobody = false) {
  Child c = Start(program, args, dir, asNobody);
  return Finish(c);
}

}  // namespace indenter_test
