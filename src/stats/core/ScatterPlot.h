// The scatter plot of the pairs in text mode: a cell for each place a pair falls, the
// least-squares line over them, and the scales of x and y; laid out before anything is drawn.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Charts.h"
#include "PairStatistics.h"

namespace tarmelon::statistics {

// What the cells hold, in code page 437.
inline constexpr char kOnePair = '\xFE';   // ■
inline constexpr char kManyPairs = '*';    // ten or more pairs in one cell
inline constexpr char kLineCell = '\xFA';  // · the line, where no pair is

struct ScatterPlot {
  // `rows` strings of `columns` cells, the top row first: a pair is ■, 2 to 9 pairs in one
  // cell their count, more a *; the line · in every column it crosses.
  std::vector<std::string> cells;
  Axis x, y;
};

// The scales span the pairs and, where there is a line, the line at their ends, so that it
// is drawn whole. None when a scale's range is too narrow to be told apart in 15 digits.
std::optional<ScatterPlot> MakeScatterPlot(std::span<const Pair> pairs, const PairSummary& summary,
                                           int columns, int rows);

}  // namespace tarmelon::statistics
