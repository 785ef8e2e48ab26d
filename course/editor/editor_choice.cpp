// Choosing the editor command from the settings and the search path.
#include "course/editor/editor_choice.h"

#include <sys/stat.h>
#include <unistd.h>

namespace editor {

std::vector<std::string> SplitWords(std::string_view setting) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < setting.size()) {
    while (i < setting.size() && (setting[i] == ' ' || setting[i] == '\t')) ++i;
    const size_t start = i;
    while (i < setting.size() && setting[i] != ' ' && setting[i] != '\t') ++i;
    if (i > start) words.emplace_back(setting.substr(start, i - start));
  }
  return words;
}

std::string FindOnPath(std::string_view name, std::string_view path) {
  size_t start = 0;
  for (;;) {
    const size_t colon = path.find(':', start);
    const std::string_view dir =
        path.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
    // Built by appending: GCC 12 sees an overlap that is not there in
    // dir + "/" + name (-Wrestrict in a Release build).
    std::string candidate;
    candidate.reserve(dir.size() + 2 + name.size());
    candidate.append(dir.empty() ? std::string_view(".") : dir).append(1, '/').append(name);
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string_view::npos) return {};
    start = colon + 1;
  }
}

EditorChoice ChooseEditor(const char* visual, const char* editor, std::string_view path) {
  // A setting made only of blanks counts as unset.
  for (const char* setting : {visual, editor}) {
    if (!setting) continue;
    std::vector<std::string> words = SplitWords(setting);
    if (!words.empty()) return {std::move(words), false};
  }
  for (const char* name : kSimpleEditors) {
    std::string found = FindOnPath(name, path);
    if (!found.empty()) return {{std::move(found)}, false};
  }
  std::string found = FindOnPath(kLastResortEditor, path);
  if (found.empty()) return {};
  return {{std::move(found)}, true};
}

}  // namespace editor
