// vortelian: the working environment of the algorithms course.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/directory.h"
#include "console/terminal.h"
#include "console/textfile.h"
#include "shell/main_loop.h"

namespace {

// VORTELIAN_STATS names a file that receives the terminal output figures at
// the end of the run; the benchmarks read it.
void WriteStats() {
  const char* path = std::getenv("VORTELIAN_STATS");
  if (!path || !*path) return;
  const console::OutputStats s = console::TerminalStats();
  console::TextWriter out;
  if (!console::CreateText(out, path)) return;
  console::WriteTextLine(out, "bytesWritten " + std::to_string(s.bytesWritten));
  console::WriteTextLine(out, "changedCellBytes " + std::to_string(s.changedCellBytes));
  console::WriteTextLine(out, "flushes " + std::to_string(s.flushes));
  console::CloseWriter(out);
}

// Where the shipped texts are when the course folder lacks them: beside an
// installed program, else where the build installs them. Looked at only
// when a shipped text is opened and missing here.
void FindShippedTexts() {
  console::SetShippedTextDirs(
      {console::ExecutableDir() + "/../share/vortelian", std::string(VORTELIAN_DATA_DIR)});
}

}  // namespace

int main() {
  FindShippedTexts();
  std::string why;
  if (!console::StartTerminal(&why)) {
    std::fprintf(stderr, "vortelian : %s\n", why.c_str());
    return 1;
  }
  const int code = shell::RunShell();
  console::StopTerminal();
  WriteStats();
  return code;
}
