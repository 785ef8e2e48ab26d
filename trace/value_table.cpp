#include "trace/value_table.h"

#include <algorithm>

#include "console/cp437.h"

namespace trace {

namespace {

constexpr size_t kNarrowest = 6;   // cells of a column, its marker included
constexpr size_t kWidest = 16;
constexpr char kChangedMark = '\x10';  // ► before a value the step changed
constexpr char kSeparator = '\xB3';    // │ after the line number
constexpr char kHeaderRule = '\xCD';   // ═, the frame the header is written on
constexpr char kHeaderTee = '\xD1';    // ╤ over the separator

size_t ColumnOf(ValueTable& t, const std::string& name, size_t valueLength) {
  for (size_t i = 0; i < t.columns.size(); ++i)
    if (t.columns[i].name == name) return i;
  ValueTable::Column c;
  c.name = name;
  c.width = std::clamp(std::max(name.size(), valueLength) + 2, kNarrowest, kWidest);
  t.columns.push_back(c);
  return t.columns.size() - 1;
}

void Set(ValueTable& t, std::string name, std::string_view value) {
  // A module's parameter is a column of its own, whatever the algorithm
  // calls its own variables.
  if (!t.frames.empty()) {
    const ValueTable::Frame& f = t.frames.back();
    const std::string base = name.substr(0, name.find('['));
    if (std::find(f.parameters.begin(), f.parameters.end(), base) != f.parameters.end())
      name = f.module + "." + name;
  }
  const size_t c = ColumnOf(t, name, value.size());
  t.columns[c].value = std::string(value);
  if (std::find(t.changed.begin(), t.changed.end(), c) == t.changed.end()) t.changed.push_back(c);
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// "n = 5, t = [1, 2], s = "a, b"": the pairs, split at the commas that are
// neither inside brackets nor inside quotes.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view list) {
  std::vector<std::pair<std::string, std::string>> pairs;
  int depth = 0;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    const char c = i < list.size() ? list[i] : ',';
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '[' || c == '(') ++depth;
    if (c == ']' || c == ')') --depth;
    if (c != ',' || depth > 0) continue;
    const std::string_view item = list.substr(start, i - start);
    const size_t eq = item.find(" = ");
    if (eq != std::string_view::npos) pairs.emplace_back(Trimmed(item.substr(0, eq)), Trimmed(item.substr(eq + 3)));
    start = i + 1;
  }
  return pairs;
}

// A name, an array cell "t[2, 3]", a field of a record "e.nom",
// "promo[3].note": what an assignment's trace starts with.
bool IsTarget(std::string_view s) {
  const auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  size_t i = 0;
  for (;;) {
    if (i >= s.size() || !letter(s[i])) return false;
    ++i;
    while (i < s.size() && (letter(s[i]) || (s[i] >= '0' && s[i] <= '9'))) ++i;
    if (i < s.size() && s[i] == '[') {
      const size_t close = s.find(']', i);
      if (close == std::string_view::npos) return false;
      for (size_t k = i + 1; k < close; ++k)
        if (!((s[k] >= '0' && s[k] <= '9') || s[k] == ',' || s[k] == ' ' || s[k] == '-')) return false;
      i = close + 1;
    }
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    ++i;
  }
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

void ResetTable(ValueTable& t) { t = ValueTable{}; }

void EndTableStep(ValueTable& t, std::vector<std::string>& rows) {
  if (t.changed.empty()) return;
  std::string row = std::to_string(std::max(t.step, 0));
  if (row.size() < 3) row.insert(0, 3 - row.size(), ' ');
  row += kSeparator;
  for (size_t c = 0; c < t.columns.size(); ++c) {
    const ValueTable::Column& col = t.columns[c];
    const bool changed = std::find(t.changed.begin(), t.changed.end(), c) != t.changed.end();
    std::string cell(1, changed ? kChangedMark : ' ');
    cell += col.value.substr(0, col.width - 2);
    cell.resize(col.width, ' ');
    row += cell;
  }
  while (!row.empty() && row.back() == ' ') row.pop_back();
  rows.push_back(row);
  t.changed.clear();
}

void FeedTable(ValueTable& t, int step, std::string_view text, std::vector<std::string>& rows) {
  if (step != t.step) {
    EndTableStep(t, rows);
    t.step = step;
  }
  static const std::string kEnter = console::ToCp437(">>> Entrée module ");
  static const std::string kRead = "Lecture : ";
  if (StartsWith(text, kEnter)) {
    const std::string_view call = text.substr(kEnter.size());
    const size_t open = call.find('(');
    if (open == std::string_view::npos) return;
    ValueTable::Frame f;
    f.module = std::string(call.substr(0, open));
    const size_t close = call.rfind(')');
    const auto pairs = Pairs(call.substr(open + 1, close == std::string_view::npos || close < open
                                                        ? std::string_view::npos
                                                        : close - open - 1));
    for (const auto& [name, value] : pairs) f.parameters.push_back(name);
    for (const auto& [name, value] : pairs) {
      const size_t c = ColumnOf(t, f.module + "." + name, value.size());
      f.saved.emplace_back(c, t.columns[c].value);
    }
    t.frames.push_back(f);
    for (const auto& [name, value] : pairs) Set(t, name, value);
    return;
  }
  if (StartsWith(text, "<<< Fin module")) {
    if (t.frames.empty()) return;
    for (const auto& [c, value] : t.frames.back().saved) t.columns[c].value = value;
    t.frames.pop_back();
    return;
  }
  if (StartsWith(text, kRead)) {
    for (const auto& [name, value] : Pairs(text.substr(kRead.size()))) Set(t, name, value);
    return;
  }
  // "s <- 15", "t[2, 3] <- 7", "Fact retourne 120": what an ECRIRE wrote or
  // a message says never starts with a name followed by one of those.
  const size_t arrow = text.find(" <- ");
  if (arrow != std::string_view::npos && IsTarget(text.substr(0, arrow))) {
    const std::string_view value = text.substr(arrow + 4);
    if (value != "copie d'un tableau") Set(t, std::string(text.substr(0, arrow)), value);
    return;
  }
  const size_t returns = text.find(" retourne ");
  if (returns != std::string_view::npos && IsTarget(text.substr(0, returns)))
    Set(t, std::string(text.substr(0, returns)), text.substr(returns + 10));
}

std::string TableHeader(const ValueTable& t, size_t columns) {
  // Written on the frame above the rows, from the frame's third cell: the
  // first two lie over the line numbers, the tee over their separator.
  std::string header(1, kHeaderRule);
  header += kHeaderTee;
  for (size_t c = 0; c < columns && c < t.columns.size(); ++c) {
    std::string cell = kHeaderRule + t.columns[c].name.substr(0, t.columns[c].width - 2);
    cell.resize(t.columns[c].width, kHeaderRule);
    header += cell;
  }
  return header;
}

}  // namespace trace
