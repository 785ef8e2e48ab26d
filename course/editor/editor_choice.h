// Which editor to start: VISUAL, else EDITOR, else the first editor made for
// beginners found on PATH (nano first), else vi as the last resort.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The words of a setting such as "emacs -nw", split on blanks and tabs. No
// quoting is interpreted: the setting is a command name and its options,
// never shell text.
std::vector<std::string> SplitWords(std::string_view setting);

// The full path of an executable regular file named name in one of the
// directories of path (":" between them; an empty entry is the current
// directory, as the exec functions take it); empty when there is none.
std::string FindOnPath(std::string_view name, std::string_view path);

// The editors looked for on PATH when neither setting names one, in order:
// those that show their keys on the screen, then vi.
inline constexpr const char* kSimpleEditors[] = {"nano", "micro", "mcedit", "ne", "joe"};
inline constexpr const char* kLastResortEditor = "vi";

struct EditorChoice {
  std::vector<std::string> words;  // the command, the file not yet appended; empty: none found
  bool lastResort = false;         // vi, for want of a simpler editor: the student is told how to quit it
};

// visual and editor are the settings (nullptr when unset), path the search
// path.
EditorChoice ChooseEditor(const char* visual, const char* editor, std::string_view path);

}  // namespace editor
