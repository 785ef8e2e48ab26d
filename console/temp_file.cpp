#include "console/temp_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace console {

namespace {

// The files still to delete, in fixed slots that a signal handler can read:
// a slot's path is written before it is marked used, and the mark cleared
// before the path changes. A file that finds no slot is still deleted by its
// owner, only not on a signal.
constexpr int kSlots = 8;
constexpr size_t kPathBytes = 4096;
char gPaths[kSlots][kPathBytes];
volatile sig_atomic_t gUsed[kSlots] = {};

void DeleteAllAtExit() { DeletePrivateFilesFromSignal(); }

void Remember(const std::string& path) {
  static bool atexitDone = false;
  if (!atexitDone) {
    std::atexit(DeleteAllAtExit);
    atexitDone = true;
  }
  if (path.size() >= kPathBytes) return;
  for (int i = 0; i < kSlots; ++i) {
    if (gUsed[i]) continue;
    std::memcpy(gPaths[i], path.c_str(), path.size() + 1);
    gUsed[i] = 1;
    return;
  }
}

}  // namespace

std::string CreatePrivateFile(std::string_view stem) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = (dir && *dir ? std::string(dir) : std::string("/tmp")) + "/" +
                     std::string(stem) + "-XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return {};
  ::close(fd);
  Remember(path);
  return path;
}

void DeletePrivateFile(const std::string& path) {
  if (path.empty()) return;
  for (int i = 0; i < kSlots; ++i)
    if (gUsed[i] && path == gPaths[i]) gUsed[i] = 0;
  ::unlink(path.c_str());
}

void DeletePrivateFilesFromSignal() {
  for (int i = 0; i < kSlots; ++i) {
    if (!gUsed[i]) continue;
    gUsed[i] = 0;
    ::unlink(gPaths[i]);
  }
}

}  // namespace console
