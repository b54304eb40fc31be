// The results of the table: its statistics, its histogram and its box plot, a page each.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Charts.h"
#include "Entries.h"
#include "Host.h"
#include "Inference.h"
#include "Input.h"
#include "NumberText.h"
#include "ResultPages.h"
#include "Table.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

constexpr int kPages = 3;
constexpr Button kButtons[] = {{25, 22, " E N T E R ", kEnter}, {46, 22, "  E  S  C  ", kEscape}};

// Every mode that fits in the 37 columns of its value, then how many more.
std::string ModesText(const TableSummary& s) {
  if (s.modes.empty()) return std::string("ninguna: ningún valor se repite"_cp);
  const std::string times = " (" + std::to_string(s.modeCount) + " veces)";
  auto andMore = [](std::size_t left) {
    return left == 0 ? std::string() : Join({"; ... y ", std::to_string(left), " más"_cp});
  };
  std::string text;
  for (std::size_t i = 0; i < s.modes.size(); ++i) {
    const std::string next = text + (i == 0 ? "" : "; ") + ValueText(s.modes[i]);
    const std::size_t left = s.modes.size() - i - 1;
    if (next.size() + andMore(left).size() + times.size() > 37) {
      return text + andMore(left + 1) + times;
    }
    text = next;
  }
  return text + times;
}

// A variance below the smallest double shows from its deviation's logarithm, not as 0.
std::string VarianceText(double variance, double deviation) {
  if (variance >= std::numeric_limits<double>::min() || deviation == 0) return NumberText(variance);
  return LogProbabilityText(2 * std::log(deviation));
}

void NumbersPage(const TableSummary& s) {
  struct Line {
    std::string_view label;
    std::string value;
  };
  const std::string undefined = "no definida: un solo valor";
  std::string variation =
      "no definido: " + std::string(s.count == 1 ? "un solo valor" : "media 0 o casi 0");
  if (s.variation) {
    variation = NumberText(*s.variation) + "  (" + NumberText(*s.variation * 100, 4) + " %)";
  }
  const Line lines[] = {
      {"Número de valores (n)"_cp, std::to_string(s.count)},
      {"Suma", NumberText(s.sum)},
      {"Mínimo"_cp, ValueText(s.minimum)},
      {"Máximo"_cp, ValueText(s.maximum)},
      {"Rango (máximo - mínimo)"_cp, NumberText(s.range)},
      {"Media", NumberText(s.mean)},
      {"Mediana", NumberText(s.median)},
      {"Moda"_cp, ModesText(s)},
      {"Varianza poblacional (σ²)"_cp, VarianceText(s.populationVariance, s.populationDeviation)},
      {"Varianza muestral (s²)"_cp,
       s.sampleVariance ? VarianceText(*s.sampleVariance, *s.sampleDeviation) : undefined},
      {"Desviación típica poblacional (σ)"_cp, NumberText(s.populationDeviation)},
      {"Desviación típica muestral (s)"_cp,
       s.sampleDeviation ? NumberText(*s.sampleDeviation) : undefined},
      {"Primer cuartil (Q1)", NumberText(s.firstQuartile)},
      {"Tercer cuartil (Q3)", NumberText(s.thirdQuartile)},
      {"Rango intercuartílico (Q3 - Q1)"_cp, NumberText(s.thirdQuartile - s.firstQuartile)},
      {"Coeficiente de variación (s/|media|)"_cp, variation},
  };
  int row = 3;
  for (const Line& line : lines) {
    Write(4, row, WindowColours(), line.label);
    Write(42, row++, FigureColours(), line.value.substr(0, 37));
  }
  Write(4, 20, WindowColours(),
        "Cuartiles por interpolación lineal, en la posición 1 + (n-1)·p."_cp);
  Write(4, 19, WindowColours(), kInferenceLine);
}

}  // namespace

void ShowResults() {
  const std::vector<double> values = TableValues();
  if (values.empty()) {
    Message("La Tabla Está Vacía"_cp, {"No Hay Resultados Que Mostrar: Introduzca Los"_cp,
                                       "Datos O Cárguelos De Un Archivo."_cp});
    return;
  }
  const TableSummary summary = Summarise(values);
  const SavedScreen saved;
  for (int page = 1; page <= kPages; ++page) {
    static constexpr std::string_view kTitles[] = {" Resultados (1 de 3) ",
                                                   " Resultados (2 de 3): Histograma ",
                                                   " Resultados (3 de 3): Diagrama De Caja "};
    Window(1, 1, 80, 25, WindowColours(), kTitles[page - 1]);
    DrawButtons(kButtons);
    if (page == 1) NumbersPage(summary);
    if (page == 2) HistogramPage(summary.sorted);
    if (page == 3) BoxPlotPage(summary);
    if (WaitForButtonOrInference(kButtons, values) == kEscape) return;
  }
}

}  // namespace tarmelon::statistics
