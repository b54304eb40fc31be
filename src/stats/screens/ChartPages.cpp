/*
 * Draws the histogram and box plot pages of the results in text characters. Each page first asks
 * for its scale or classes; when none can be made, PageFailure explains it and nothing more is
 * drawn. After that, values are mapped to columns, and later writes deliberately cover earlier
 * ones. The class helpers are kept apart from the drawing: one makes the classes and writes their
 * heading, another makes their labels.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Charts.h"
#include "Host.h"
#include "NumberText.h"
#include "ResultPages.h"

namespace tarmelon::statistics {
namespace {

// The graphics library's "general error" code, for a chart whose scale cannot be drawn.
constexpr std::int16_t kGraphicsError = -11;

// Keeps the text within columns 2 to 79: ten characters centred on column 78 would start at 73 and
// are moved to 70. The text may be at most 78 characters, or the clamp's bounds would cross.
void Centred(int column, int row, Colours colours, std::string_view text) {
  const int at =
      std::clamp(column - static_cast<int>(text.size()) / 2, 2, 80 - static_cast<int>(text.size()));
  Write(at, row, colours, text);
}

// Histogram: class labels from column 3, ending a blank before the frequency axis; the axis
// in column 32, or further right where the labels need it; bars in half cells from the axis
// to column 70; counts from column 72. A bound of 15 digits takes at most 22 characters
// ("-1,23456789012345E-100"), so a label at most 48 and the axis at most at column 52, which
// leaves the bars 18 cells.
constexpr int kLeastAxisColumn = 32, kLastBarColumn = 70, kFirstLabelColumn = 3;

// A value on a shared bound belongs to the class above it; the last class has none above, so its
// label is closed.
std::string ClassLabel(std::string_view from, std::string_view to, bool last) {
  return Join({"[", from, "; ", to, last ? "]" : ")"});
}

}  // namespace

// Used both for charts and for the classes alone: `chart` adds the graphics error box and picks
// the heading.
void PageFailure(std::string_view why, bool chart) {
  if (chart) Kit().graphErrorBox(kGraphicsError, 3);
  Write(4, 8, FigureColours(),
        chart ? "No se puede dibujar la gráfica:"_cp : "No se pueden formar las clases:");
  Write(4, 10, WindowColours(), why);
  Write(4, 12, WindowColours(), "Las cifras de la página 1 siguen siendo válidas."_cp);
}

// An empty result means the failure is already on the screen, so the caller just returns. A class
// count of 0 or less in the state stands for Sturges' rule.
std::optional<Histogram> ClassesOnPage(const ResultsState& state, bool chart) {
  const TableSummary& s = state.summary;
  const int classes = state.classes > 0 ? state.classes : SturgesClasses(s.count);
  std::optional<Histogram> h = MakeHistogram(s.sorted, classes);
  if (!h) {
    PageFailure("los valores están demasiado juntos para separar sus clases."_cp, chart);
    return h;
  }
  // The heading gives the number of classes actually made, not the number asked for.
  const std::size_t made = h->counts.size();
  Write(3, 3, WindowColours(),
        Join({"Clases (", state.classes > 0 ? "elegidas" : "regla de Sturges",
              "): ", std::to_string(made), ", de ancho ", NumberText(h->width)}));
  return h;
}

std::vector<std::string> ClassLabels(const Histogram& h) {
  std::vector<std::string> labels;
  // Bounds are one more than classes: 5 texts give 4 labels, and i = 3 is the last, closed one.
  for (std::size_t i = 0; i + 1 < h.texts.size(); ++i) {
    labels.push_back(ClassLabel(h.texts[i], h.texts[i + 1], i + 2 == h.texts.size()));
  }
  return labels;
}

void HistogramPage(const ResultsState& state) {
  const std::optional<Histogram> classes = ClassesOnPage(state, true);
  if (!classes) return;
  const Histogram& h = *classes;
  const std::vector<std::string> labels = ClassLabels(h);
  const int count = static_cast<int>(h.counts.size());
  std::size_t widest = 0;
  for (const std::string& label : labels) widest = std::max(widest, label.size());
  const int axisColumn =
      std::max(kLeastAxisColumn, kFirstLabelColumn + static_cast<int>(widest) + 1);
  const int barCells = kLastBarColumn - axisColumn;
  const Colours c = WindowColours(), figure = FigureColours();
  const int most = *std::max_element(h.counts.begin(), h.counts.end());
  // Frequencies are whole numbers, so ticks closer than 1 would mean nothing.
  const double step = std::max(1.0, NiceStep(most / 4.0));
  // Rounds up to a whole number of steps, so the longest bar fits: a most of 7 with a step of 2
  // gives 8.
  const double top = std::ceil(most / step) * step;
  for (int i = 0; i < count; ++i) {
    const int row = 5 + i;
    const std::string& label = labels[static_cast<std::size_t>(i)];
    Write(axisColumn - 1 - static_cast<int>(label.size()), row, c, label);
    Write(axisColumn, row, c, "\xB3");
    const int held = h.counts[static_cast<std::size_t>(i)];
    // A class that holds any value shows it, however small its share.
    const int halves =
        held == 0 ? 0 : std::max(1, static_cast<int>(std::lround(held / top * barCells * 2)));
    // Two halves make a full block and an odd one a half block. With the axis in column 32 there
    // are 38 cells, so 3 out of a top of 8 gives 28.5, rounded to 29 halves: 14 blocks and a half.
    std::string bar(static_cast<std::size_t>(halves / 2), '\xDB');
    if (halves % 2 != 0) bar.push_back('\xDD');
    if (!bar.empty()) Write(axisColumn + 1, row, figure, bar);
    Write(axisColumn + 2 + barCells, row, c, std::to_string(held));
  }
  const int axisRow = 5 + count;
  std::string axis(static_cast<std::size_t>(barCells + 1), '\xC4');
  axis[0] = '\xC0';
  // Starts at step and not 0, so that the corner character stays. Ticks use the bars' scale: 4 of
  // 8 falls on cell 19, where a bar of 4 ends.
  for (double t = step; t <= top; t += step) {
    axis[static_cast<std::size_t>(std::lround(t / top * barCells))] = '\xC2';
  }
  Write(axisColumn, axisRow, c, axis);
  for (double t = 0; t <= top; t += step) {
    Centred(axisColumn + static_cast<int>(std::lround(t / top * barCells)), axisRow + 1, c,
            std::to_string(static_cast<long long>(t)));
  }
  Centred(axisColumn + barCells / 2, axisRow + 2, c, "Frecuencia (valores en cada clase)");
}

namespace {

// Box plot: the scale over columns 6 to 75; the box on rows 8 to 10, the axis on row 13; the
// figures below in two columns, at 4 and 42, each label 17 wide.
constexpr int kFirst = 6, kLast = 75, kBoxRow = 9, kScaleRow = 13;
// A label of 17 and a figure of 20 from column 4 end in column 40, clear of the second column at
// 42.
constexpr std::size_t kFigureWidth = 20;

// The labels match the axis ticks one to one, by index.
struct Scale {
  Axis axis;
  std::vector<std::string> labels;
};

// The most ticks whose labels stand apart.
std::optional<Scale> BoxScale(double low, double high) {
  // Fewer ticks are tried until the labels fit. A range that gives no axis ends the search at
  // once, while a tick count with too few ticks or with labels that read the same just moves on to
  // the next.
  for (int ticks : {7, 6, 5, 4, 3, 2}) {
    const std::optional<Axis> axis = ValueAxis(low, high, ticks);
    if (!axis) return std::nullopt;
    if (axis->ticks.size() < 2) continue;
    const auto labels = DistinctTexts(axis->ticks);
    if (!labels) continue;
    bool apart = true;
    for (std::size_t i = 1; i < labels->size(); ++i) {
      const int gap = ColumnOf(axis->ticks[i], axis->low, axis->high, kFirst, kLast) -
                      ColumnOf(axis->ticks[i - 1], axis->low, axis->high, kFirst, kLast);
      // Labels are centred on their ticks, so two neighbours take up half of their joint length:
      // two of 9 characters need a gap of 10 or more, which leaves a blank between them.
      apart = apart && gap > static_cast<int>((*labels)[i].size() + (*labels)[i - 1].size()) / 2;
    }
    if (apart) return Scale{*axis, *labels};
  }
  return std::nullopt;
}

}  // namespace

void BoxPlotPage(const ResultsState& state) {
  const TableSummary& s = state.summary;
  const Colours c = WindowColours(), figure = FigureColours();
  Write(3, 3, c, "La caja va de Q1 a Q3, con la mediana; los bigotes llegan al valor más"_cp);
  Write(3, 4, c, "lejano a menos de 1,5·(Q3 - Q1) de la caja; más allá, los atípicos (*)."_cp);
  // The scale spans the minimum to the maximum, so outliers have a place on it as well as the
  // whiskers.
  const std::optional<Scale> scale = BoxScale(s.minimum, s.maximum);
  if (!scale) {
    PageFailure("los valores están demasiado juntos para la escala."_cp, true);
    return;
  }
  const BoxFigures b = MakeBox(s);
  auto column = [&](double v) {
    return ColumnOf(v, scale->axis.low, scale->axis.high, kFirst, kLast);
  };
  const int low = column(b.lowWhisker), high = column(b.highWhisker);
  const int q1 = column(s.firstQuartile), q3 = column(s.thirdQuartile), median = column(s.median);
  // The order matters: the whisker line first, the box over it, the median over the box, and the
  // outliers last.
  Write(low, kBoxRow, figure, std::string(static_cast<std::size_t>(high - low + 1), '\xC4'));
  for (int row = kBoxRow - 1; row <= kBoxRow + 1; ++row) {
    Write(low, row, figure, row == kBoxRow ? "\xC3" : "\xB3");
    Write(high, row, figure, row == kBoxRow ? "\xB4" : "\xB3");
    // Both end columns count, so the box is still one cell wide when the quartiles share a column.
    Write(q1, row, figure, std::string(static_cast<std::size_t>(q3 - q1 + 1), '\xB2'));
    // The box has the figure colour, so where that is 15 the median takes 14 to stand out from it.
    Write(median, row, {figure.foreground == 15 ? 14 : figure.foreground, figure.background},
          "\xDB");
  }
  // Outliers in the same column share one star; the count at the foot of the page gives their
  // number.
  for (double v : b.outliers) Write(column(v), kBoxRow, figure, "*");
  std::string axis(kLast - kFirst + 1, '\xC4');
  // The string begins at column kFirst, so screen columns are shifted back by that much.
  for (double t : scale->axis.ticks) axis[static_cast<std::size_t>(column(t) - kFirst)] = '\xC2';
  Write(kFirst, kScaleRow, c, axis);
  for (std::size_t i = 0; i < scale->labels.size(); ++i) {
    Centred(column(scale->axis.ticks[i]), kScaleRow + 1, c, scale->labels[i]);
  }
  // The figures of page 1, with fewer digits only where two of them would not fit a row.
  const auto figureText = [](const auto& v) {
    std::string text = NumberText(v);
    // Drops a digit at a time until the text fits: the 22 characters of -1,23456789012345E-100
    // come down to 20 at 13 digits.
    for (int digits = 14; text.size() > kFigureWidth; --digits) text = NumberText(v, digits);
    return text;
  };
  Write(4, 16, c, Join({"Bigote inferior: ", figureText(b.lowWhisker)}));
  Write(42, 16, c, Join({"Bigote superior: ", figureText(b.highWhisker)}));
  Write(4, 17, c, Join({"Primer cuartil:  ", figureText(s.firstQuartile)}));
  Write(42, 17, c, Join({"Tercer cuartil:  ", figureText(s.thirdQuartile)}));
  Write(4, 18, c, Join({"Mediana:         ", figureText(s.median)}));
  Write(42, 18, c, Join({"Valores atípicos: "_cp, std::to_string(b.outliers.size())}));
}

}  // namespace tarmelon::statistics
