// Shared pieces of the unit tests: a scratch directory to work in, and small
// readers of the scripted screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/crt.h"
#include "console/script.h"

namespace testing_support {

// Makes a fresh directory the current one for the test's life.
class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/vortelian-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    path_ = made;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

// A fresh directory for one test, removed afterwards, without changing the
// current directory: paths built with "/" are absolute.
struct TempDir {
  std::string path;
  TempDir() {
    char pattern[] = "/tmp/vortelian-test-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text colour, background and blink of a cell.
inline int Fg(int x, int y) { return console::CellAt(x, y).attr & 0x0F; }
inline int Bg(int x, int y) { return (console::CellAt(x, y).attr >> 4) & 0x07; }
inline bool Blinks(int x, int y) { return console::CellAt(x, y).attr & 0x80; }

// Work band coordinates (rows 1-23) to screen rows.
inline int ScreenRow(int bandRow) { return bandRow + 1; }

}  // namespace testing_support
