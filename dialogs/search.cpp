#include "dialogs/search.h"

#include <algorithm>

#include "console/textfile.h"
#include "screen/bands.h"
#include "screen/field.h"
#include "windows/scrolling.h"
#include "windows/window_table.h"

namespace dialogs {

std::string SearchString;
uint8_t SearchWindow = 0;
int32_t FoundLine = 0;

namespace {

constexpr size_t kSearchedChars = 255;
constexpr int kSearchColumn = 42;

// The searched file stays open from Alt-R on, so that Ctrl-L reads on where
// the last search stopped, whatever the window shows since.
console::TextReader SearchFile;
std::string SearchFileName;

}  // namespace

void AskSearchText(std::string& text, bool& cancelled) {
  cancelled = true;
  screen::ShowHints(screen::HintContext::Search);
  screen::DrawFieldHeader("[             R e c h e r c h e r            ]");
  screen::DrawFieldBox("║Chaine à rechercher ?                           ║");
  text.clear();
  screen::FieldRules rules;
  rules.column = kSearchColumn;
  rules.anyKey = true;
  cancelled = screen::EditField(text, 0, rules) != screen::FieldEnd::Enter;
  // What was typed before Esc is no search: Ctrl-L must not go on with it.
  if (cancelled) text.clear();
}

void SearchText(bool restart, const std::string& pattern, int32_t& line, bool& found) {
  // A file that cannot be opened is searched as an empty one.
  if (restart) console::OpenText(SearchFile, SearchFileName);
  found = false;
  // Lines whose bytes do not even hold the pattern are counted in bulk; the
  // others are read and tested by the reading rules.
  const bool skip = console::CanSkipWithout(pattern);
  while (!found && console::MoreLines(SearchFile)) {
    if (skip) {
      const long skipped = console::SkipLinesWithout(SearchFile, pattern);
      line = static_cast<int32_t>(std::min<long>(INT32_MAX, line + skipped));
      if (!console::MoreLines(SearchFile)) break;
    }
    if (line < INT32_MAX) ++line;
    const std::string text = console::ReadTextLine(SearchFile, kSearchedChars);
    found = !pattern.empty() && text.find(pattern) != std::string::npos;
  }
}

void StartSearch() {
  bool cancelled = true;
  AskSearchText(SearchString, cancelled);
  if (cancelled) return;
  const uint8_t n = windows::ActiveWindow;
  SearchFileName = windows::WindowTable[n].fileName;
  SearchWindow = n;
  FoundLine = 0;
  bool found = false;
  SearchText(true, SearchString, FoundLine, found);
  if (!found) screen::ShowError(screen::ErrorNumber::EndOfFile);
  windows::ShowLine(FoundLine, n);
}

void RepeatSearch() {
  const uint8_t n = windows::ActiveWindow;
  if (SearchWindow != n || SearchString.empty()) {
    screen::ShowError(screen::ErrorNumber::SearchFirst);
    return;
  }
  const int32_t before = FoundLine;
  bool found = false;
  SearchText(false, SearchString, FoundLine, found);
  if (found) {
    windows::ShowLine(FoundLine, n);
    return;
  }
  screen::ShowError(screen::ErrorNumber::EndOfFile);
  windows::ShowLine(before, n);
  FoundLine = before;
}

void ResetSearch() {
  console::CloseText(SearchFile);
  SearchFileName.clear();
  SearchString.clear();
  SearchWindow = 0;
  FoundLine = 0;
}

}  // namespace dialogs
