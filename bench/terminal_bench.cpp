// Terminal output and start-up, measured in a real pseudo-terminal.
//
//   bench_terminal PATH-TO-VORTELIAN COURSE-FOLDER [KEYS]
//
// 1. A scripted session of KEYS keys (default 400) against the running
//    program: bytes written to the terminal (counted here, on the pty) against
//    the UTF-8 bytes of the cells that changed (reported by the program through
//    VORTELIAN_STATS). The ratio is the overhead of cursor moves and colours.
// 2. Start-up: time from the start of the process to the first drawn frame,
//    against `true` started the same way, medians of repeated runs.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  pid_t pid = -1;
  int fd = -1;
};

Child Spawn(const std::vector<std::string>& argv, const std::string& dir,
            const std::vector<std::string>& env) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  Child c;
  c.pid = forkpty(&c.fd, nullptr, nullptr, &ws);
  if (c.pid < 0) {
    std::perror("forkpty");
    std::exit(1);
  }
  if (c.pid == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return c;
}

// Reads what is there within ms milliseconds; false at the end of the output.
bool Drain(int fd, std::string& out, int ms) {
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, ms) > 0) {
    char buf[65536];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    out.append(buf, static_cast<size_t>(n));
    ms = 0;
  }
  return true;
}

void Send(int fd, const std::string& bytes) {
  if (write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A copy of the course folder for one run, gone with it whatever way the run
// ends (an error, a child that does not quit).
struct Scratch {
  std::string dir;
  explicit Scratch(const std::string& course) {
    char pattern[] = "/tmp/vortelian-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    dir = pattern;
    std::error_code ec;
    std::filesystem::copy(course, dir, std::filesystem::copy_options::recursive, ec);
    if (ec) {
      std::fprintf(stderr, "bench_terminal: cannot copy %s: %s\n", course.c_str(), ec.message().c_str());
      std::filesystem::remove_all(dir, ec);
      std::exit(1);
    }
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s VORTELIAN COURSE [KEYS]\n", argv[0]);
    return 2;
  }
  // The child starts in a scratch folder of its own: a path given relative
  // to here is made whole first, and one that names no program is refused
  // rather than measured as a program that never drew anything.
  std::string program = argv[1];
  if (program.find('/') != std::string::npos) {
    char* whole = realpath(program.c_str(), nullptr);
    if (!whole || access(whole, X_OK) != 0) {
      std::fprintf(stderr, "bench_terminal: %s: no such program\n", argv[1]);
      std::free(whole);
      return 2;
    }
    program = whole;
    std::free(whole);
  }
  const std::string course = argv[2];
  const int keyCount = argc > 3 ? std::atoi(argv[3]) : 400;
  const std::vector<std::string> baseEnv = {"TERM=xterm-256color", "ESCDELAY=10"};

  // 1. Output of a scripted session.
  const Scratch session(course);
  const std::string& dir = session.dir;
  const std::string statsFile = dir + "/stats.txt";
  std::vector<std::string> env = baseEnv;
  env.push_back("VORTELIAN_STATS=" + statsFile);
  Child c = Spawn({program}, dir, env);
  std::string out;
  Drain(c.fd, out, 1500);
  Send(c.fd, " ");  // the splash
  Drain(c.fd, out, 300);
  // The keys of a working session: moving the bar, paging, switching,
  // and the quit box opened and refused, which repaints every window.
  const char* keys[] = {"\x1b[B", "\x1b[B", "\x1b[6~", "\x1b[A", "\x1b[5~", "\x1b[17~",
                           "\x1b[C", "\x1b[D", "\x1b[17;2~", "\x1b[F", "\x1b[H"};
  int sent = 0;
  while (sent < keyCount) {
    for (const char* k : keys) {
      Send(c.fd, k);
      Drain(c.fd, out, 5);
      ++sent;
    }
    Send(c.fd, "\x1b");
    Drain(c.fd, out, 40);
    Send(c.fd, "n");
    Drain(c.fd, out, 5);
    sent += 2;
  }
  Send(c.fd, "\x1b");
  Drain(c.fd, out, 40);
  Send(c.fd, "O");
  // The answer ends the program; one that is still there after seconds is
  // stopped and reported, not waited for.
  const auto quitSent = Clock::now();
  while (Drain(c.fd, out, 3000) && Clock::now() - quitSent < std::chrono::seconds(10)) {
  }
  int status = 0;
  if (waitpid(c.pid, &status, WNOHANG) == 0) {
    kill(c.pid, SIGKILL);
    waitpid(c.pid, &status, 0);
    close(c.fd);
    std::fprintf(stderr, "bench_terminal: the session did not end after its quit keys\n");
    return 1;
  }
  close(c.fd);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    std::fprintf(stderr, "bench_terminal: %s could not be started\n", program.c_str());
    return 2;
  }

  unsigned long long written = 0, changed = 0, flushes = 0;
  std::ifstream stats(statsFile);
  std::string key;
  unsigned long long value;
  while (stats >> key >> value) {
    if (key == "bytesWritten") written = value;
    if (key == "changedCellBytes") changed = value;
    if (key == "flushes") flushes = value;
  }
  std::printf("session: %d keys, %llu flushes\n", sent, flushes);
  std::printf("  bytes read on the pty          %zu\n", out.size());
  std::printf("  bytes written (program's count) %llu\n", written);
  std::printf("  UTF-8 bytes of changed cells    %llu\n", changed);
  if (changed > 0)
    std::printf("  ratio written / changed cells   %.3f\n",
                static_cast<double>(out.size()) / static_cast<double>(changed));

  // 2. Start-up to the first frame, against `true`.
  const int runs = 15;
  std::vector<double> vortelian, peer;
  const std::string firstFrame = "\xe2\x95\x97";  // the corner of the first box
  for (int i = 0; i < runs; ++i) {
    const Scratch run(course);
    const auto t0 = Clock::now();
    Child v = Spawn({program}, run.dir, baseEnv);
    std::string seen;
    while (seen.find(firstFrame) == std::string::npos && Drain(v.fd, seen, 2000)) {
    }
    vortelian.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    kill(v.pid, SIGTERM);
    std::string rest;
    while (Drain(v.fd, rest, 1000)) {
    }
    waitpid(v.pid, nullptr, 0);
    close(v.fd);

    const auto t1 = Clock::now();
    Child t = Spawn({"true"}, "", baseEnv);
    std::string none;
    while (Drain(t.fd, none, 2000)) {
    }
    waitpid(t.pid, nullptr, 0);
    peer.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
    close(t.fd);
  }
  const double mv = Median(vortelian), mt = Median(peer);
  std::printf("start-up to the first frame: %.2f ms (median of %d)\n", mv, runs);
  std::printf("  `true` in the same pty:    %.2f ms\n", mt);
  std::printf("  ratio                      %.2f\n", mv / mt);
  return 0;
}
