/*
 * Turns a command tail into text or an argument list, and runs a course program with it. RunTool
 * searches for the program, starts it with the arguments from TailArguments, and maps a failed
 * start to a number the error line can show.
 */
#include "tools/run_tool.h"

#include "console/child.h"
#include "screen/bands.h"

namespace tools {

namespace {

// The start failures that the error line names; any other says "Erreur
// d'exécution".
screen::ErrorNumber ErrorLineNumber(int code) {
  using screen::ErrorNumber;
  // A code is matched by the enumerator's own numeric value.
  for (ErrorNumber n : {ErrorNumber::FileNotFound, ErrorNumber::PathNotFound,
                        ErrorNumber::AccessDenied, ErrorNumber::InvalidHandle,
                        ErrorNumber::OutOfMemory})
    if (code == static_cast<int>(n)) return n;
  return ErrorNumber::Unlisted;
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
  // An empty search result becomes kNotFound here, so RunChild is not called without a path and
  // both failures share one report.
  const int code = full.empty() ? console::kNotFound : console::RunChild(full, TailArguments(tail));
  if (code != console::kStarted) screen::ShowError(ErrorLineNumber(code));
}

}  // namespace tools
