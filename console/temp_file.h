// Private scratch files of the program's own, outside the course folder.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Creates an empty file readable by its owner only, in TMPDIR (or /tmp),
// its name starting with `stem`; returns its path, or "" when none could be
// made. The caller deletes it with DeletePrivateFile; whatever is left at
// exit, or when a signal ends the program, is deleted then.
std::string CreatePrivateFile(std::string_view stem);

// Deletes a file made by CreatePrivateFile and forgets it; "" does nothing.
void DeletePrivateFile(const std::string& path);

// The deadly-signal handlers' way to delete what is still there: only
// async-signal-safe calls.
void DeletePrivateFilesFromSignal();

// Deletes its file on every way out of the scope that holds it, an
// exception included.
struct PrivateFileGuard {
  std::string path;
  explicit PrivateFileGuard(std::string p) : path(std::move(p)) {}
  ~PrivateFileGuard() { DeletePrivateFile(path); }
  PrivateFileGuard(const PrivateFileGuard&) = delete;
  PrivateFileGuard& operator=(const PrivateFileGuard&) = delete;
};

}  // namespace console
