// The pages of the results, each drawn into the page window (columns 2 to 79, rows 2 to
// 20). A chart that cannot be drawn is reported with the graphics error box and explained
// on its page.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Charts.h"
#include "FieldRules.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {

// What the pages share: the table's figures and what the user chose on them.
struct ResultsState {
  TableSummary summary;           // of one value or more
  int classes = 0;                // as typed; 0 for Sturges' rule
  std::optional<double> percent;  // the percentile asked for, 0 to 100
};

// A figure of a page: its label from column 4, its value from column 42, at most 37 wide.
struct FigureLine {
  std::string_view label;
  std::string value;
};
// The lines one a row, from `row` on.
void WriteFigureLines(int row, std::span<const FigureLine> lines);

void NumbersPage(const ResultsState& state);
void ShapePage(const ResultsState& state);
void FrequencyTablePage(const ResultsState& state);
void HistogramPage(const ResultsState& state);
void BoxPlotPage(const ResultsState& state);

// The pages' own questions, asked on the page that is shown; the page is drawn again after.
void AskPercentile(ResultsState& state);
void AskClasses(ResultsState& state);

// A number typed in a field of the page shown, asked again after a refusal that says why;
// none after Esc.
std::optional<double> AskOnPage(int column, int row, int width, const FieldRule& rule);

// The classes of the histogram and of the frequency table, and their heading on row 3:
// how many, by which rule, and how wide. None, with the failure explained (and for a chart
// the graphics error box), when their bounds cannot be told apart.
std::optional<Histogram> ClassesOnPage(const ResultsState& state, bool chart);
// "[1; 2,8)", the last class closed: "[8,2; 10]".
std::vector<std::string> ClassLabels(const Histogram& h);
// Most classes the pages have rows for.
inline constexpr int kMostClasses = 13;

// Why a page cannot be drawn, after the graphics error box for a chart.
void PageFailure(std::string_view why, bool chart);

}  // namespace tarmelon::statistics
