// The tree's small holders: a vector that keeps its elements through
// growth, insertion, copies and moves, and a string its copies share.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "course/lang/ast.h"

namespace {

std::vector<std::string> Contents(const lang::CompactVector<std::string>& v) {
  return std::vector<std::string>(v.begin(), v.end());
}

TEST(CompactVector, KeepsItsElementsThroughGrowthInsertionCopiesAndMoves) {
  lang::CompactVector<std::string> v;
  EXPECT_TRUE(v.empty());
  // A long text: its characters live out of line, so a stale one would show.
  const std::string text(40, 'a');
  for (int i = 0; i < 5; ++i) v.push_back(text + std::to_string(i));
  // Its own last element while full: it is read before the old block goes.
  while (v.size() < 8) v.push_back(std::string(text) + "x");
  v.push_back(v.back());
  v.insert(v.begin(), "first");
  v.insert(v.begin() + 2, "third");
  const std::vector<std::string> expected = {"first", text + "0", "third", text + "1", text + "2",
                                             text + "3", text + "4", text + "x", text + "x", text + "x",
                                             text + "x"};
  EXPECT_EQ(Contents(v), expected);

  lang::CompactVector<std::string> copy = v;
  copy[0] = "changed";
  EXPECT_EQ(Contents(v), expected);
  lang::CompactVector<std::string> moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved vector is empty
  EXPECT_EQ(moved.front(), "changed");
  moved = v;
  EXPECT_EQ(Contents(moved), expected);
  moved.shrink_to_fit();
  EXPECT_EQ(Contents(moved), expected);
  moved.clear();
  EXPECT_TRUE(moved.empty());
}

// Operands inside operands: a tree of expressions copies and moves whole.
TEST(CompactVector, HoldsATreeOfExpressions) {
  lang::Expr leaf;
  leaf.kind = lang::ExprKind::kName;
  leaf.name = "compteur";
  lang::Expr tree;
  tree.kind = lang::ExprKind::kBinary;
  for (int i = 0; i < 3; ++i) {
    lang::Expr inner;
    inner.kind = lang::ExprKind::kUnary;
    inner.operands.push_back(leaf);
    tree.operands.push_back(std::move(inner));
  }
  lang::Expr copy = tree;
  tree.operands[1].operands[0].name = "autre";
  ASSERT_EQ(copy.operands.size(), 3u);
  for (const lang::Expr& e : copy.operands) EXPECT_EQ(e.operands[0].name, "compteur");
  EXPECT_EQ(tree.operands[1].operands[0].name, "autre");
  tree = std::move(tree.operands[2]);
  EXPECT_EQ(tree.kind, lang::ExprKind::kUnary);
  EXPECT_EQ(tree.operands[0].name, "compteur");
}

TEST(SharedString, CopiesReadTheSameTextAndAssignmentReplacesIt) {
  const lang::SharedString<char> empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.str(), "");
  lang::SharedString<char> name = std::string("Moyenne");
  const lang::SharedString<char> copy = name;
  EXPECT_EQ(copy, "Moyenne");
  EXPECT_EQ(copy, name);
  name = "Total";
  EXPECT_EQ(copy, "Moyenne");
  EXPECT_EQ(name.size(), 5u);
  const std::string& read = name;
  EXPECT_EQ(read, "Total");
  const lang::SharedString<char32_t> text = std::u32string(U"été");
  EXPECT_EQ(text.str(), U"été");
}

}  // namespace
