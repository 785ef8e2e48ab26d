#include "tools/run_tool.h"

#include "console/child.h"
#include "shell/bands.h"

namespace tools {

namespace {

// A number the error line does not know, so that it says "Erreur
// d'exécution".
constexpr uint16_t kUnlistedError = 255;

uint16_t ErrorLineNumber(int code) {
  switch (code) {
    case 2: case 3: case 5: case 6: case 8: return static_cast<uint16_t>(code);
    default: return kUnlistedError;
  }
}

}  // namespace

std::string TailText(const CommandTail& tail) {
  std::string text = tail.file;
  for (const std::string& w : tail.words) {
    if (!text.empty()) text.push_back(' ');
    text += w;
  }
  return text;
}

std::vector<std::string> TailArguments(const CommandTail& tail) {
  std::vector<std::string> args;
  if (!tail.file.empty()) {
    std::string file = console::DiskName(tail.file);
    if (file.front() == '-') file.insert(0, "./");
    args.push_back(std::move(file));
  }
  args.insert(args.end(), tail.words.begin(), tail.words.end());
  return args;
}

void RunTool(std::string_view program, const CommandTail& tail) {
  const std::string full = console::SearchProgram(program);
  const int code = full.empty() ? console::kNotFound : console::RunChild(full, TailArguments(tail));
  if (code != console::kStarted) shell::ShowError(ErrorLineNumber(code));
}

}  // namespace tools
