// The scatter plot's cells and scales.
#include <gtest/gtest.h>

#include <vector>

#include "ScatterPlot.h"

namespace tarmelon::statistics {
namespace {

TEST(ScatterPlot, PairsAtTheirCellsAndTheLineInEveryColumn) {
  const std::vector<Pair> pairs = {{0, 0}, {10, 10}, {5, 5}, {5, 5}};
  const auto plot = MakeScatterPlot(pairs, SummarisePairs(pairs), 21, 11);
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->x.low, 0);
  EXPECT_EQ(plot->x.high, 10);
  EXPECT_EQ(plot->x.ticks, (std::vector<double>{0, 10}));  // 21 columns: two ticks
  ASSERT_EQ(plot->cells.size(), 11u);
  EXPECT_EQ(plot->cells[10][0], kOnePair);  // (0, 0): bottom left
  EXPECT_EQ(plot->cells[0][20], kOnePair);  // (10, 10): top right
  EXPECT_EQ(plot->cells[5][10], '2');       // two pairs at (5, 5)
  // y = x: the line on the diagonal, one cell a column; column k stands for x = k/2, whose
  // row rounds half up.
  for (int column = 1; column < 20; ++column) {
    if (column == 10) continue;
    const auto row = static_cast<std::size_t>(10 - (column + 1) / 2);
    EXPECT_EQ(plot->cells[row][static_cast<std::size_t>(column)], kLineCell) << column;
    int marked = 0;
    for (const std::string& r : plot->cells) marked += r[static_cast<std::size_t>(column)] != ' ';
    EXPECT_EQ(marked, 1) << column;
  }
}

TEST(ScatterPlot, ManyPairsInACellAndNoLineWhenXIsConstant) {
  std::vector<Pair> pairs(12, Pair{3, 1});
  pairs.push_back({3, 2});
  const auto plot = MakeScatterPlot(pairs, SummarisePairs(pairs), 20, 10);
  ASSERT_TRUE(plot);
  int many = 0, line = 0, one = 0;
  for (const std::string& row : plot->cells) {
    for (char c : row) {
      many += c == kManyPairs;
      line += c == kLineCell;
      one += c == kOnePair;
    }
  }
  EXPECT_EQ(many, 1);
  EXPECT_EQ(one, 1);
  EXPECT_EQ(line, 0);
  // A range too narrow for its size to be drawn.
  const std::vector<Pair> narrow = {{1e15, 0}, {1e15 + 0.125, 1}};
  EXPECT_FALSE(MakeScatterPlot(narrow, SummarisePairs(narrow), 20, 10));
}

}  // namespace
}  // namespace tarmelon::statistics
