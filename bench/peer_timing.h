// What the benchmarks that measure against `wc -l` share: the clock, the
// median and the best of runs, and one run of the peer on a file.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// One run of `wc -l` on the file, its output thrown away; negative when it
// could not be run.
inline double TimeWc(const std::string& fileName) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string wc = "wc", flag = "-l", name = fileName;
  char* argv[] = {wc.data(), flag.data(), name.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid;
  const int rc = posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const auto end = Clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Millis(end - start);
}

}  // namespace bench
