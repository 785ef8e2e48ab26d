// Which editor to start: VISUAL, else EDITOR, else the first of nano and vi
// found on PATH.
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

// The words of the editor command, the file not yet appended; empty when no
// editor is to be found. visual and editor are the settings (nullptr when
// unset), path the search path.
std::vector<std::string> ChooseEditor(const char* visual, const char* editor, std::string_view path);

}  // namespace editor
