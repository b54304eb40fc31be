#include "Charts.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

// Below this share of their size, a range's ends share their first 13 digits.
constexpr double kNarrowestRange = 1e-12;

bool Resolvable(double low, double high) {
  return high - low >= kNarrowestRange * std::max(std::fabs(low), std::fabs(high));
}

std::vector<std::string> TextsOf(std::span<const double> numbers, int digits) {
  std::vector<std::string> texts;
  for (double v : numbers) texts.push_back(NumberText(v, digits));
  return texts;
}

bool Apart(const std::vector<std::string>& texts) {
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (texts[i] == texts[i - 1]) return false;
  }
  return true;
}

}  // namespace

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
  Histogram h;
  const double low = sorted.front(), high = sorted.back();
  if (low == high) {
    const std::string text = NumberText(low);
    return Histogram{{low, high}, {text, text}, {static_cast<int>(sorted.size())}};
  }
  const double width = (high - low) / classes;
  std::vector<double> exact;
  for (int i = 0; i < classes; ++i) exact.push_back(std::min(low + width * i, high));
  exact.push_back(high);
  // An end that 15 digits cannot hold (0,1 + 0,2) takes the fewest digits that tell apart.
  std::optional<std::vector<std::string>> apart;
  for (int digits = 3; digits <= 15 && h.texts.empty(); ++digits) {
    std::vector<std::string> texts = TextsOf(exact, digits);
    if (!Apart(texts)) continue;
    if (!apart) apart = texts;
    if (TextValue(texts.front()) <= low && TextValue(texts.back()) >= high) h.texts = texts;
  }
  if (!apart) return std::nullopt;
  if (h.texts.empty()) h.texts = *apart;
  h.bounds.push_back(low);
  for (std::size_t i = 1; i + 1 < h.texts.size(); ++i) h.bounds.push_back(TextValue(h.texts[i]));
  h.bounds.push_back(high);
  h.counts.assign(static_cast<std::size_t>(classes), 0);
  for (double v : sorted) {
    const auto above = std::upper_bound(h.bounds.begin() + 1, h.bounds.end() - 1, v);
    ++h.counts[static_cast<std::size_t>(above - (h.bounds.begin() + 1))];
  }
  return h;
}

BoxFigures MakeBox(const TableSummary& summary) {
  const std::vector<double>& sorted = summary.sorted;
  BoxFigures b{0, 0, {}};
  const double reach = 1.5 * summary.interquartileRange.Nearest();
  const double lowFence = summary.firstQuartile.Nearest() - reach;
  const double highFence = summary.thirdQuartile.Nearest() + reach;
  b.lowWhisker = *std::lower_bound(sorted.begin(), sorted.end(), lowFence);
  b.highWhisker = *(std::upper_bound(sorted.begin(), sorted.end(), highFence) - 1);
  for (double v : sorted) {
    if (v < lowFence || v > highFence) b.outliers.push_back(v);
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
  while (std::floor(high / step) - std::ceil(low / step) + 1 > maxTicks)
    step = NiceStep(step * 1.5);
  for (double k = std::ceil(low / step);
       k * step <= high && axis.ticks.size() < static_cast<std::size_t>(maxTicks); ++k) {
    axis.ticks.push_back(k * step);
  }
  return axis;
}

int ColumnOf(double value, double low, double high, int first, int last) {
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
