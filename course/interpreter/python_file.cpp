// Where the Python translation goes, and writing it without ever replacing
// a file of the student's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/textfile.h"
#include "course/interpreter/python_translation.h"

namespace interp {

namespace {

// The first bytes of an existing file, enough to hold the mark's line.
constexpr size_t kMarkLineBytes = 512;

bool StartsWithMark(int fd) {
  char buf[kMarkLineBytes];
  size_t have = 0;
  while (have < sizeof buf) {
    const ssize_t n = ::read(fd, buf + have, sizeof buf - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  const std::string_view head(buf, have);
  const std::string_view first = head.substr(0, head.find('\n'));
  return first.substr(0, kPythonMark.size()) == kPythonMark && first.find(kPythonMarkEnd) != std::string_view::npos;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string PythonPathFor(std::string_view algorithmPath) {
  std::string path(algorithmPath);
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return console::ResolveName(path + ".py");
}

PythonWrite WritePythonFile(const std::string& path, std::string_view text) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return PythonWrite::kNotOurs;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return PythonWrite::kNotOurs;
    const bool ours = StartsWithMark(fd);
    ::close(fd);
    if (!ours) return PythonWrite::kNotOurs;
  } else if (errno != ENOENT) {
    return PythonWrite::kFailed;
  }
  // The temporary file lies beside the final one, so that the rename stays
  // on one file system; its name starts with a point, out of the lists.
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return PythonWrite::kFailed;
  }
  if (fd < 0) return PythonWrite::kFailed;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return PythonWrite::kFailed;
  }
  return PythonWrite::kWritten;
}

}  // namespace interp
