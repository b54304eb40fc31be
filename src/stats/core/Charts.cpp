/*
 * Works out a histogram's classes and counts, a box plot's whiskers and outliers, and the ticks,
 * columns and label texts that place them on a scale. Class limits and fences are compared as
 * rationals, so a value typed exactly on a limit lands on the right side of it; ticks and columns
 * are plain doubles. MakeHistogram and MakeBox need at least one value, in ascending order.
 * Results are empty when 15 digits cannot print or separate the numbers.
 */
#include "Charts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ExactData.h"
#include "NumberText.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

// Below this share of their size, a range's ends share their first 13 digits.
constexpr double kNarrowestRange = 1e-12;

// The smallest short decimal of kMantissas times a power of ten at least `least` (> 0); above
// it, with `beyond`. Denser than 1, 2, 5, so that the classes reach the maximum with little
// room left.
constexpr std::pair<long, long> kMantissas[] = {{1, 1}, {6, 5}, {3, 2}, {2, 1}, {5, 2},
                                                {3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}};

Rational NiceWidth(const Rational& least, bool beyond = false) {
  long exponent = static_cast<long>(std::floor(std::log10(least.get_d()))) - 1;
  for (;; ++exponent) {
    const Rational power = PowerOfTen(exponent);
    for (const auto& [numerator, denominator] : kMantissas) {
      const Rational width = Rational(numerator, denominator) * power;
      if (beyond ? width > least : width >= least) return width;
    }
  }
}

bool Resolvable(double low, double high) {
  return high - low >= kNarrowestRange * std::max(std::fabs(low), std::fabs(high));
}

std::vector<std::string> TextsOf(std::span<const double> numbers, int digits) {
  std::vector<std::string> texts;
  for (double v : numbers) texts.push_back(NumberText(v, digits));
  return texts;
}

// Compares neighbours only, so equal texts must stand side by side: the numbers have to come in
// order.
bool Apart(const std::vector<std::string>& texts) {
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (texts[i] == texts[i - 1]) return false;
  }
  return true;
}

}  // namespace

// The slack of 1e-12 keeps a `rough` that rounding left a hair above 2 at 2, instead of jumping to
// 5.
double NiceStep(double rough) {
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough * (1 - 1e-12)) return factor * power;
  }
  return 10 * power;
}

int SturgesClasses(int n) {
  return static_cast<int>(std::ceil(std::log2(static_cast<double>(n)))) + 1;
}

std::optional<Histogram> MakeHistogram(std::span<const double> sorted, int classes) {
  const double low = sorted.front(), high = sorted.back();
  if (low == high) {
    const std::string text = NumberText(low);
    return Histogram{{low, high}, {text, text}, {static_cast<int>(sorted.size())}, {}};
  }
  const std::vector<Rational> values = ExactValues(sorted);
  const Rational& least = values.front();
  const Rational& most = values.back();
  const long count = classes;
  Histogram h;
  Rational start;
  // Moving the start down to a multiple of the width can leave the maximum outside. From 3 to 13
  // in 4 classes, width 2.5 starts at 2.5 and ends at 12.5, so the next width, 3, is tried: it
  // runs from 3 to 15.
  for (Rational width = NiceWidth((most - least) / count);; width = NiceWidth(width, true)) {
    start = Floor(least / width) * width;
    if (start + count * width >= most) {
      h.width = width;
      break;
    }
  }
  const Rational width = h.width.RationalPart();
  for (long i = 0; i <= count; ++i) {
    const Exact bound = Rational(start + i * width);
    if (!bound.Rounded(15).exact) return std::nullopt;
    h.bounds.push_back(bound.Nearest());
    h.texts.push_back(NumberText(bound));
  }
  h.counts.assign(static_cast<std::size_t>(count), 0);
  for (const Rational& v : values) {
    // A maximum on the last bound would get the index `count`, one past the end; it belongs to the
    // last class, which is closed. With 4 classes of 2.5 from 0, the value 10 gives 4 and is
    // counted in class 3.
    const long index = std::min(Floor((v - start) / width).get_si(), count - 1);
    ++h.counts[static_cast<std::size_t>(index)];
  }
  return h;
}

BoxFigures MakeBox(const TableSummary& summary) {
  const std::vector<double>& sorted = summary.sorted;
  BoxFigures b{sorted.front(), sorted.back(), {}};
  // Exact fences from the exact quartiles: a value typed on a fence is no outlier.
  const Rational reach = Rational(3, 2) * summary.interquartileRange.RationalPart();
  const Rational lowFence = summary.firstQuartile.RationalPart() - reach;
  const Rational highFence = summary.thirdQuartile.RationalPart() + reach;
  bool inside = false;
  for (double v : sorted) {
    const Rational value = ValueRational(v);
    if (value < lowFence || value > highFence) {
      b.outliers.push_back(v);
      continue;
    }
    // The values ascend, so the first one within the fences is the low whisker and the last one to
    // overwrite highWhisker is the high.
    if (!inside) b.lowWhisker = v;
    inside = true;
    b.highWhisker = v;
  }
  return b;
}

std::optional<Axis> ValueAxis(double low, double high, int maxTicks) {
  if (low == high) {
    const double half = low == 0 ? 1 : std::fabs(low) / 10;
    low -= half;
    high += half;
  }
  if (!Resolvable(low, high)) return std::nullopt;
  Axis axis{low, high, {}};
  double step = NiceStep((high - low) / maxTicks);
  // A range can hold one multiple more than its length suggests: 0 to 10 with 5 ticks gives step 2
  // and six multiples, so the step grows to 5. The factor 1.5 is enough to push NiceStep to its
  // next value.
  while (std::floor(high / step) - std::ceil(low / step) + 1 > maxTicks)
    step = NiceStep(step * 1.5);
  // Each tick is a product, not a running sum, so rounding errors do not pile up along the axis.
  for (double k = std::ceil(low / step);
       k * step <= high && axis.ticks.size() < static_cast<std::size_t>(maxTicks); ++k) {
    axis.ticks.push_back(k * step);
  }
  return axis;
}

int ColumnOf(double value, double low, double high, int first, int last) {
  // The ends must differ, or this divides by zero. Halfway along columns 1 to 21 is column 11;
  // values off the scale go to the nearest end.
  const double share = (value - low) / (high - low);
  return std::clamp(first + static_cast<int>(std::lround(share * (last - first))), first, last);
}

std::optional<std::vector<std::string>> DistinctTexts(std::span<const double> numbers) {
  for (int digits = 3; digits <= 15; ++digits) {
    std::vector<std::string> texts = TextsOf(numbers, digits);
    if (Apart(texts)) return texts;
  }
  return std::nullopt;
}

}  // namespace tarmelon::statistics
