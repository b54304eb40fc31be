// The figures behind the histogram and the box plot, and their scales: what is drawn where,
// before anything is drawn.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "TableStatistics.h"

namespace tarmelon::statistics {

// The smallest 1, 2 or 5 times a power of ten that is at least `rough` (> 0).
double NiceStep(double rough);

// Sturges' number of classes for n values, ceil(log2 n) + 1.
int SturgesClasses(int n);

// `classes` classes of one width, a short decimal: the smallest of 1; 1,2; 1,5; 2; 2,5; 3; 4;
// 5; 6 and 8 times a power of ten from (maximum - minimum) / classes up for which the classes
// that start at the multiple of the width at or below the minimum reach the maximum. The bounds are
// exact, and printed as they are; each class is [a, b), the last [a, b], counted exactly from the
// values as typed. All values equal: one class.
struct Histogram {
  std::vector<double> bounds;      // classes + 1
  std::vector<std::string> texts;  // the bounds as printed
  std::vector<int> counts;
  Exact width;
};
// None when a bound needs more than 15 digits.
std::optional<Histogram> MakeHistogram(std::span<const double> sorted, int classes);

// Tukey's box, from the table's quartiles: whiskers reach the furthest values within 1.5
// interquartile ranges of the box; values beyond them are outliers.
struct BoxFigures {
  double lowWhisker, highWhisker;
  std::vector<double> outliers;
};
BoxFigures MakeBox(const TableSummary& summary);

// A scale from `low` to `high` with ticks at the multiples of a nice step inside it, at
// most `maxTicks` of them; equal ends are widened around the value. None when the range is
// too narrow for its size to be told apart in 15 digits.
struct Axis {
  double low, high;
  std::vector<double> ticks;
};
std::optional<Axis> ValueAxis(double low, double high, int maxTicks);

// The column of `value` on a scale drawn over the columns first..last.
int ColumnOf(double value, double low, double high, int first, int last);

// The numbers as texts with the fewest significant digits (3 to 15) that tell them apart;
// none when 15 digits do not.
std::optional<std::vector<std::string>> DistinctTexts(std::span<const double> numbers);

}  // namespace tarmelon::statistics
