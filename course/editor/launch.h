// Starting the editor and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace editor {

struct LaunchResult {
  bool started = false;
  int error = 0;   // errno of a failed start
  int status = 0;  // wait status of the editor once it ended
};

// Starts words[0] (searched on PATH when it holds no "/") with the other
// words and then file as its arguments, without a shell, and waits for it to
// end. The launcher ignores Ctrl-C and Ctrl-\ meanwhile, since they are the
// editor's; the editor gets them back at their defaults.
LaunchResult RunEditor(const std::vector<std::string>& words, const std::string& file);

}  // namespace editor
