#include "windows/loading.h"

#include <algorithm>
#include <string>

#include "console/textfile.h"
#include "windows/window_table.h"

namespace windows {

namespace {

// The prefix that the simulator puts before every line of its trace; the
// window that shows that very file never shows it.
constexpr std::string_view kSimulationFile = "Simulation.Vtn";
constexpr size_t kSimulationPrefix = 3;

bool ValidWindow(uint8_t n) { return n >= 1 && n <= kWindowSlots; }

}  // namespace

void UntabLine(uint8_t n, int i) {
  if (!ValidWindow(n) || i < 1 || i > kBufferLines) return;
  WindowRecord& w = WindowTable[n];
  if (!w.buffer) return;
  for (char& ch : w.buffer->lines[i])
    if (ch == '\t') ch = ' ';
}

void TreatReadLine(uint8_t n, int i) {
  UntabLine(n, i);
  WindowRecord& w = WindowTable[n];
  if (w.buffer && w.fileName == kSimulationFile) {
    std::string& line = w.buffer->lines[i];
    line.erase(0, std::min(line.size(), kSimulationPrefix));
  }
}

void LoadWindowFile(uint8_t n, std::string_view fileName, std::string_view title,
                    bool firstLoad) {
  if (!ValidWindow(n)) return;
  WindowRecord& w = WindowTable[n];
  console::TextReader file;
  const bool opened = console::OpenText(file, fileName);

  if (firstLoad) {
    w.altX1 = 1;
    w.altY1 = 1;
    w.altX2 = 79;
    w.altY2 = 23;
  }
  w.fileName = std::string(fileName.substr(0, kFileNameChars));
  w.source = nullptr;  // a file's lines from now on
  w.marks.clear();
  w.lastLineRead = 0;
  w.topLine = w.barRow = w.firstColumn = w.lineNumber = 1;
  w.title = std::string(title.substr(0, kNameChars));
  // A second load without a buffer (which the shell never does) still gets
  // one rather than writing nowhere.
  if (firstLoad || !w.buffer) w.buffer = std::make_unique<TextBuffer>();
  for (auto& line : w.buffer->lines) line.clear();

  if (opened) {
    while (console::MoreLines(file) && w.lastLineRead < kBufferLines) {
      ++w.lastLineRead;
      w.buffer->lines[w.lastLineRead] = console::ReadTextLine(file, kLineChars);
      TreatReadLine(n, w.lastLineRead);
    }
  }
  w.lineCount = Min(w.lastLineRead, kBufferLines);
  w.atEnd = opened ? !console::MoreLines(file) : 1;
  console::CloseText(file);
}

}  // namespace windows
