// The changes of a simulation's values, column by column: what the table
// shows at each trace line, its widths, and a file M-T-P.Exe wrote.
#include "trace/value_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

trace::ValueStore StoreOf(const std::vector<std::string>& lines) {
  trace::ValueStore s;
  for (const std::string& l : lines) EXPECT_TRUE(trace::AddValuesLine(s, l)) << l;
  return s;
}

}  // namespace

TEST(ValueStore, EachColumnShowsItsLastChangeUpToALine) {
  const trace::ValueStore s = StoreOf({"2\tn\t3", "4\ts\t0", "4\tn\t4", "7\ts\t10731", "9\tFact.n\t2", "12\tFact.n\t"});
  ASSERT_EQ(s.columns.size(), 3u);
  const struct {
    int32_t line;
    const char* n;
    const char* sum;
    bool nChanged;
  } cases[] = {{1, "", "", false}, {2, "3", "", true}, {3, "3", "", false}, {4, "4", "0", true},
               {8, "4", "10731", false}, {100, "4", "10731", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(trace::ValueAt(s, 0, c.line), c.n) << c.line;
    EXPECT_EQ(trace::ValueAt(s, 1, c.line), c.sum) << c.line;
    EXPECT_EQ(trace::ChangedAt(s, 0, c.line), c.nChanged) << c.line;
  }
  // Emptied when its call ended.
  EXPECT_EQ(trace::ValueAt(s, 2, 10), "2");
  EXPECT_EQ(trace::ValueAt(s, 2, 12), "");
  EXPECT_EQ(trace::ColumnsAt(s, 3), 1u);
  EXPECT_EQ(trace::ColumnsAt(s, 9), 3u);
  EXPECT_EQ(trace::RowsAt(s, 1), 0u);
  EXPECT_EQ(trace::RowsAt(s, 4), 2u);
  EXPECT_EQ(trace::RowsAt(s, 12), 5u);
}

TEST(ValueStore, AColumnWidensToItsWidestValueAndCutsPastTheLimit) {
  const std::string longText = "\"" + std::string(30, 'a') + "\"";
  const trace::ValueStore s = StoreOf({"1\ts\t5", "2\ts\t-100000", "3\ts\t7", "4\tmot\t" + longText});
  EXPECT_EQ(trace::WidthAt(s, 0, 1), 1u);
  EXPECT_EQ(trace::WidthAt(s, 0, 2), 7u);
  EXPECT_EQ(trace::WidthAt(s, 0, 3), 7u);  // never narrower again
  EXPECT_EQ(trace::WidthAt(s, 1, 4), trace::kWidestValue);
  EXPECT_EQ(trace::CellText(trace::ValueAt(s, 0, 2), 7), "-100000");
  const std::string cut = trace::CellText(trace::ValueAt(s, 1, 4), trace::kWidestValue);
  EXPECT_EQ(cut.size(), trace::kWidestValue);
  EXPECT_EQ(cut.back(), trace::kCutMark);
  // A column is never narrower than its name.
  const trace::ValueStore named = StoreOf({"1\tpromo[3].note\t5"});
  EXPECT_EQ(trace::WidthAt(named, 0, 1), 13u);
}

TEST(ValueStore, LinesThatAreNoChangeAreLeftOut) {
  trace::ValueStore s;
  for (const char* bad : {"", "abc", "3\tn", "\tn\t1", "x\tn\t1", "3\t\t1", "99999999999\tn\t1"})
    EXPECT_FALSE(trace::AddValuesLine(s, bad)) << bad;
  EXPECT_TRUE(trace::AddValuesLine(s, "5\tn\t1"));
  EXPECT_FALSE(trace::AddValuesLine(s, "4\tn\t2"));  // out of order
  EXPECT_TRUE(trace::AddValuesLine(s, "5\tt[1, 2]\t\"a\tb\""));  // a tab inside a value is the value's
  EXPECT_EQ(trace::ValueAt(s, 1, 5), "\"a\tb\"");
}

// The swap through E/S parameters, the fill of an array through S v: the
// caller's variables change, as M-T-P.Exe wrote it for the golden program.
TEST(ValueStore, ReadsTheFileOfAGoldenProgram) {
  std::ifstream in(std::string(SOURCE_DIR) + "/tests/course/interpreter/corpus/valeurs_references.Valeurs.Vtn");
  ASSERT_TRUE(in.good());
  trace::ValueStore s;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ASSERT_TRUE(trace::AddValuesLine(s, line)) << line;
  }
  const auto column = [&](const std::string& name) { return static_cast<size_t>(s.byName.at(name)); };
  // Line 8 ends the swap: a and b exchanged, the local z gone.
  EXPECT_EQ(trace::ValueAt(s, column("a"), 8), "9");
  EXPECT_EQ(trace::ValueAt(s, column("b"), 8), "5");
  EXPECT_EQ(trace::ValueAt(s, column("Echanger.z"), 8), "");
  EXPECT_EQ(trace::ValueAt(s, column("t[1]"), 22), "30");
  EXPECT_EQ(trace::ValueAt(s, column("t[3]"), 22), "10");
  EXPECT_EQ(s.byName.count("x"), 0u);
  EXPECT_EQ(s.byName.count("Remplir.v[1]"), 0u);
}
