/*
 * Lays out a text-mode scatter plot as rows of characters with an axis for x and one for y. The
 * ranges come from the pairs, widened in y by the ends of the fitted line, and the axes follow
 * from those ranges. The line goes into the cells before the pairs, so a pair covers the line
 * where they meet.
 */
#include "ScatterPlot.h"

#include <algorithm>
#include <cmath>

namespace tarmelon::statistics {

std::optional<ScatterPlot> MakeScatterPlot(std::span<const Pair> pairs, const PairSummary& summary,
                                           int columns, int rows) {
  // The first pair seeds both ranges, so there must be at least one pair.
  double lowX = pairs.front().x, highX = lowX, lowY = pairs.front().y, highY = lowY;
  for (const Pair& p : pairs) {
    lowX = std::min(lowX, p.x);
    highX = std::max(highX, p.x);
    lowY = std::min(lowY, p.y);
    highY = std::max(highY, p.y);
  }
  // A slope beyond the doubles (x apart by less than the smallest normal double) is not drawn.
  const bool line = summary.slope && std::isfinite(*summary.slope);
  if (line) {
    // A straight line is highest and lowest at its ends, so two predictions are enough to widen y.
    for (double end : {PredictY(summary, lowX), PredictY(summary, highX)}) {
      lowY = std::min(lowY, end);
      highY = std::max(highY, end);
    }
  }
  const std::optional<Axis> x = ValueAxis(lowX, highX, std::max(2, columns / 12));
  const std::optional<Axis> y = ValueAxis(lowY, highY, std::max(2, rows / 3));
  if (!x || !y) return std::nullopt;
  ScatterPlot plot{std::vector<std::string>(static_cast<std::size_t>(rows),
                                            std::string(static_cast<std::size_t>(columns), ' ')),
                   *x, *y};
  struct Place {
    std::size_t row, column;
  };
  auto place = [&](double vx, double vy) {
    const int column = ColumnOf(vx, x->low, x->high, 0, columns - 1);
    // Row 0 is the top of the plot while y grows upwards, hence the flip: with 20 rows, a result
    // of 0 lands in row 19.
    const int row = rows - 1 - ColumnOf(vy, y->low, y->high, 0, rows - 1);
    return Place{static_cast<std::size_t>(row), static_cast<std::size_t>(column)};
  };
  if (line) {
    // The line at the middle of each column it crosses, inside the pairs' x range.
    const int first = ColumnOf(lowX, x->low, x->high, 0, columns - 1);
    const int last = ColumnOf(highX, x->low, x->high, 0, columns - 1);
    for (int column = first; column <= last; ++column) {
      // Column 0 gives the low end of the axis and columns - 1 the high end; the division needs
      // two columns or more.
      const double vx = x->low + (x->high - x->low) * column / (columns - 1);
      const Place at = place(vx, PredictY(summary, vx));
      plot.cells[at.row][at.column] = kLineCell;
    }
  }
  std::vector<std::vector<int>> counts(plot.cells.size(),
                                       std::vector<int>(static_cast<std::size_t>(columns), 0));
  for (const Pair& p : pairs) {
    const Place at = place(p.x, p.y);
    // The count decides the character: a second pair turns ■ into 2, a tenth turns 9 into *.
    const int n = ++counts[at.row][at.column];
    plot.cells[at.row][at.column] = n == 1   ? kOnePair
                                    : n <= 9 ? static_cast<char>('0' + n)
                                             : kManyPairs;
  }
  return plot;
}

}  // namespace tarmelon::statistics
