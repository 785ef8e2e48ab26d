// The changes of a simulation's "Valeurs.Vtn", column by column: what the
// table of values shows at any line of the trace, held as the changes
// themselves (a few bytes each beside their text) rather than as rows of
// every column, so that a long trace or a wide array costs what its file
// does, and a row is made only when it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trace {

// Widest a column grows; a longer value is cut, its last cell kCutMark.
constexpr size_t kWidestValue = 20;
constexpr char kCutMark = '>';

struct ValueStore {
  struct Change {
    int32_t line;        // the trace line that made it
    uint32_t offset;     // its value in texts
    uint32_t length;
    uint32_t widest;     // the column's width up to it: its name, or its widest value cut to kWidestValue
  };
  struct Column {
    std::string name;    // CP437, as the program names it
    std::vector<Change> changes;  // in the order of the trace
  };
  std::vector<Column> columns;    // in the order they first changed
  std::unordered_map<std::string, uint32_t> byName;
  std::string texts;              // every value, one after another
  std::vector<int32_t> lines;     // the trace lines that changed something: the rows
};

void ResetStore(ValueStore& s);

// One line of "Valeurs.Vtn" ("N<TAB>column<TAB>value"); false for a line
// that is none (left out). Lines come in the order of the file.
bool AddValuesLine(ValueStore& s, std::string_view line);

// The value column c shows after trace line `line` ("" when none), and
// whether that line changed it.
std::string_view ValueAt(const ValueStore& s, size_t c, int32_t line);
bool ChangedAt(const ValueStore& s, size_t c, int32_t line);
// The columns that exist after trace line `line`, and the width of each:
// its name's, or its widest value's up to then, cut to kWidestValue.
size_t ColumnsAt(const ValueStore& s, int32_t line);
size_t WidthAt(const ValueStore& s, size_t c, int32_t line);
// Rows up to trace line `line` (the steps that changed something).
size_t RowsAt(const ValueStore& s, int32_t line);

// A value as a cell of `width` characters shows it: whole, or its first
// width - 1 characters and kCutMark.
std::string CellText(std::string_view value, size_t width);

}  // namespace trace
