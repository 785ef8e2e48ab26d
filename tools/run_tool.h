// The one place where the shell starts a course program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A command tail: the algorithm file (one argument, whatever it holds; empty
// for none) and the words that follow it.
struct CommandTail {
  std::string file;
  std::vector<std::string> words;
};

// The tail as one line, the file and the words joined by single blanks
// ("ESSAI.ALG N OUI 3").
std::string TailText(const CommandTail& tail);

// The arguments the program receives: the file as the file system spells it
// (a name starting with "-" gets "./" in front, so that it is never taken for
// an option), then the words.
std::vector<std::string> TailArguments(const CommandTail& tail);

// Finds the program here or along PATH and runs it with the tail while the
// shell waits. A program that cannot be found or started is reported on the
// error line. Draws nothing else: the caller reloads and repaints.
void RunTool(std::string_view program, const CommandTail& tail);

}  // namespace tools
