// Starting the editor with an argument vector, searched along PATH.
#include "course/editor/launch.h"

#include <cerrno>

#include "console/child.h"

namespace editor {

LaunchResult RunEditor(const std::vector<std::string>& words, const std::string& file) {
  LaunchResult result;
  if (words.empty()) {
    result.error = ENOENT;
    return result;
  }
  std::vector<std::string> argv = words;
  argv.push_back(file);
  result.error = console::SpawnAndWait(argv[0], argv, true, &result.status);
  result.started = result.error == 0;
  return result;
}

}  // namespace editor
