// The table of values of a replay, as teachers draw it on the board: one
// column for each variable (and each array cell, each parameter of a module,
// each function's result), one row for each step that changed one, the
// value of every column after that step. Built from the trace lines as the
// replay copies them; the rows are text lines that window 4 shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trace {

struct ValueTable {
  struct Column {
    std::string name;   // CP437, as the trace names it: "s", "t[2, 3]", "Fact.n"
    std::string value;  // the last value seen
    size_t width = 0;   // cells of the column, its marker included
  };
  std::vector<Column> columns;
  std::vector<size_t> changed;  // columns changed by the step being read
  int step = -1;                // its step number; -1 before any
  // The modules entered and not yet left, each with its parameters' names.
  struct Frame {
    std::string module;
    std::vector<std::string> parameters;
    // The parameters' columns as the call found them: a recursive call's
    // values give way to its caller's again when it ends.
    std::vector<std::pair<size_t, std::string>> saved;
  };
  std::vector<Frame> frames;
};

// Forgets everything: no column, no row.
void ResetTable(ValueTable& t);

// One trace line (its step number and its text, without the number). A line
// of another step than the one being read ends that step first: its row, if
// it changed anything, is appended to rows.
void FeedTable(ValueTable& t, int step, std::string_view text, std::vector<std::string>& rows);

// Ends the step being read: its row, if it changed anything, to rows.
void EndTableStep(ValueTable& t, std::vector<std::string>& rows);

// The names of the first `columns` columns, laid out above the rows (CP437),
// starting under the rows' separator.
std::string TableHeader(const ValueTable& t, size_t columns);

}  // namespace trace
