// The frequency table: per class its limits, how many values it holds, their share, and both
// accumulated; and the number of classes, which this page and the histogram share.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FieldRules.h"
#include "Host.h"
#include "NumberText.h"
#include "ResultPages.h"

namespace tarmelon::statistics {
namespace {

// The figures start where the histogram's bars do, or further right where the labels need
// it. Labels up to kRoomyLabel wide leave room for shares with six decimals and gaps of
// three; the longest there is, 48 wide, for four decimals and gaps of one.
constexpr int kHeadingRow = 5, kLeastStart = 32;
constexpr std::size_t kRoomyLabel = 40;

// A share rounded to `decimals` places.
std::string ShareText(double share, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return NumberText(std::round(share * scale) / scale);
}

}  // namespace

void FrequencyTablePage(const ResultsState& state) {
  const std::optional<Histogram> classes = ClassesOnPage(state, false);
  if (!classes) return;
  const std::vector<std::string> labels = ClassLabels(*classes);
  std::size_t widest = 5;
  for (const std::string& label : labels) widest = std::max(widest, label.size());
  // The 22-character bounds of 15 digits and an exponent leave no room for more.
  const bool roomy = widest <= kRoomyLabel;
  const int decimals = roomy ? 6 : 4, gap = roomy ? 3 : 1;
  const int shareWidth = decimals + 2, countWidth = 3;
  const int widths[] = {countWidth, shareWidth, countWidth, shareWidth};
  int ends[4];
  int end = std::max(kLeastStart, 3 + static_cast<int>(widest) + gap) - 1;
  for (int i = 0; i < 4; ++i) ends[i] = end += (i == 0 ? 0 : gap) + widths[i];
  const Colours c = WindowColours(), figure = FigureColours();
  auto row = [&](int at, std::string_view label, const std::string(&cells)[4], Colours colours) {
    Write(3, at, c, label);
    for (int i = 0; i < 4; ++i) {
      Write(ends[i] - static_cast<int>(cells[i].size()) + 1, at, colours, cells[i]);
    }
  };
  row(kHeadingRow, "Clase", {"f", "f/n", "F", "F/n"}, c);
  const auto n = static_cast<double>(state.summary.count);
  int accumulated = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int held = classes->counts[i];
    accumulated += held;
    row(kHeadingRow + 1 + static_cast<int>(i), labels[i],
        {std::to_string(held), ShareText(held / n, decimals), std::to_string(accumulated),
         ShareText(accumulated / n, decimals)},
        figure);
  }
  row(kHeadingRow + 1 + static_cast<int>(labels.size()), "Total",
      {std::to_string(state.summary.count), "1", "", ""}, c);
  Write(4, 20, c, "f absoluta, f/n relativa, F y F/n acumuladas. Pulse C para otras clases.");
}

void AskClasses(ResultsState& state) {
  static constexpr FieldRule kRule{FieldRule::Kind::kWhole, "El Número De Clases"_cp, 0,
                                   kMostClasses};
  Blank(2, 3, 78, WindowColours());
  const std::string label =
      Join({"Número de clases (1 a "_cp, std::to_string(kMostClasses), "; 0, regla de Sturges):"});
  Write(3, 3, WindowColours(), label);
  if (const auto classes = AskOnPage(4 + static_cast<int>(label.size()), 3, 4, kRule)) {
    state.classes = static_cast<int>(*classes);
  }
}

}  // namespace tarmelon::statistics
