// The changes of a simulation's values, column by column.
#include "trace/value_store.h"

#include <algorithm>

namespace trace {

namespace {

// The last change of column c made at or before `line`, or nullptr.
const ValueStore::Change* LastChange(const ValueStore& s, size_t c, int32_t line) {
  if (c >= s.columns.size()) return nullptr;
  const auto& changes = s.columns[c].changes;
  auto it = std::upper_bound(changes.begin(), changes.end(), line,
                             [](int32_t l, const ValueStore::Change& ch) { return l < ch.line; });
  if (it == changes.begin()) return nullptr;
  return &*(it - 1);
}

}  // namespace

void ResetStore(ValueStore& s) { s = ValueStore{}; }

// Every check precedes the first write to the store, so a refused line leaves it untouched. The
// value may be empty; the number and the name may not.
bool AddValuesLine(ValueStore& s, std::string_view line) {
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos || tab == 0) return false;
  const size_t second = line.find('\t', tab + 1);
  if (second == std::string_view::npos || second == tab + 1) return false;
  int64_t number = 0;
  for (size_t i = 0; i < tab; ++i) {
    if (line[i] < '0' || line[i] > '9' || number > INT32_MAX / 10) return false;
    number = number * 10 + (line[i] - '0');
  }
  const auto at = static_cast<int32_t>(number);
  // Lines out of order are no file of ours.
  if (!s.lines.empty() && at < s.lines.back()) return false;
  const std::string name(line.substr(tab + 1, second - tab - 1));
  const std::string_view value = line.substr(second + 1);
  // A known name keeps its index; a new one gets the index its column is about to take.
  auto [it, fresh] = s.byName.emplace(name, static_cast<uint32_t>(s.columns.size()));
  if (fresh) s.columns.push_back(ValueStore::Column{name, {}});
  ValueStore::Column& column = s.columns[it->second];
  // A running maximum, so that WidthAt reads a single change: for "total", values of 3 and then 25
  // characters give 5 and then 20.
  const uint32_t before = column.changes.empty() ? static_cast<uint32_t>(name.size()) : column.changes.back().widest;
  const auto width = static_cast<uint32_t>(std::min(value.size(), kWidestValue));
  const auto offset = static_cast<uint32_t>(s.texts.size());
  s.texts.append(value);
  column.changes.push_back({at, offset, static_cast<uint32_t>(value.size()), std::max(before, width)});
  if (s.lines.empty() || s.lines.back() != at) s.lines.push_back(at);
  return true;
}

// The view points into texts, so it must not be kept across a later AddValuesLine or ResetStore.
std::string_view ValueAt(const ValueStore& s, size_t c, int32_t line) {
  const ValueStore::Change* ch = LastChange(s, c, line);
  if (!ch) return {};
  return std::string_view(s.texts).substr(ch->offset, ch->length);
}

bool ChangedAt(const ValueStore& s, size_t c, int32_t line) {
  const ValueStore::Change* ch = LastChange(s, c, line);
  return ch && ch->line == line;
}

size_t ColumnsAt(const ValueStore& s, int32_t line) {
  // A column exists from its first change on; they come in that order.
  auto it = std::partition_point(s.columns.begin(), s.columns.end(), [line](const ValueStore::Column& c) {
    // Columns are appended as lines come in, so their first changes never go backwards and the
    // search can halve.
    return !c.changes.empty() && c.changes.front().line <= line;
  });
  return static_cast<size_t>(it - s.columns.begin());
}

size_t WidthAt(const ValueStore& s, size_t c, int32_t line) {
  const ValueStore::Change* ch = LastChange(s, c, line);
  if (!ch) return c < s.columns.size() ? s.columns[c].name.size() : 0;
  return ch->widest;
}

size_t RowsAt(const ValueStore& s, int32_t line) {
  return static_cast<size_t>(std::upper_bound(s.lines.begin(), s.lines.end(), line) - s.lines.begin());
}

std::string CellText(std::string_view value, size_t width) {
  if (value.size() <= width) return std::string(value);
  if (width == 0) return {};
  // "123456" in 4 cells becomes "123>". Width 0 has returned already, as width - 1 would wrap
  // around.
  std::string cut(value.substr(0, width - 1));
  cut += kCutMark;
  return cut;
}

}  // namespace trace
