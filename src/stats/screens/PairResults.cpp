#include "PairResults.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FieldRules.h"
#include "Host.h"
#include "Input.h"
#include "IntervalText.h"
#include "NumberInput.h"
#include "NumberText.h"
#include "Pager.h"
#include "PairInference.h"
#include "PairStatistics.h"
#include "PairTable.h"
#include "ResultPages.h"
#include "ScatterPlot.h"
#include "SlopeInference.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

constexpr Button kButtons[] = {{25, 22, " E N T E R ", kEnter}, {46, 22, "  E  S  C  ", kEscape}};
constexpr Button kFirstPageButtons[] = {kButtons[0], kButtons[1], {64, 22, "INFERENCIA ", 'I'}};

std::string Or(const std::optional<Exact>& value, std::string_view why) {
  return value ? NumberText(*value) : Join({"no definido: ", why});
}

// Why a figure that needs more than the table gives is missing.
struct Missing {
  std::string_view deviation, line, correlation, errors;
};

// Starts from the usual reasons and overrides them case by case. A reason is set even for a figure
// that exists, because Or prints it only when the value is absent. Two pairs with distinct x lack
// just the errors ("solo dos pares"); three pairs with equal x lack the line, the correlation and
// the errors, all for the same reason.
Missing WhyMissing(const PairSummary& s) {
  Missing m{"un solo par", "todos los x son iguales", "todos los x son iguales", "solo dos pares"};
  if (s.count == 1) m.line = m.correlation = m.errors = "un solo par";
  // A slope exists only if x varies, so a correlation missing beside it must be due to y.
  if (s.count > 1 && s.slope && !s.correlation) m.correlation = "todos los y son iguales";
  if (s.count > 2 && !s.slope) m.errors = "todos los x son iguales";
  return m;
}

void NumbersPage(const PairSummary& s) {
  const Missing why = WhyMissing(s);
  const FigureLine lines[] = {
      {"Número de pares (n)"_cp, std::to_string(s.count)},
      {"Media de x", NumberText(s.meanX)},
      {"Media de y", NumberText(s.meanY)},
      {"Desviación típica muestral de x (sx)"_cp, Or(s.deviationX, why.deviation)},
      {"Desviación típica muestral de y (sy)"_cp, Or(s.deviationY, why.deviation)},
      {"Covarianza muestral (sxy)", Or(s.covariance, why.deviation)},
      {"Correlación de Pearson (r)"_cp, Or(s.correlation, why.correlation)},
      {"Determinación (r²)"_cp, Or(s.determination, why.correlation)},
      {"Recta de mínimos cuadrados"_cp, std::string("y = a + b·x"_cp)},
      {"  Ordenada en el origen (a)", Or(s.intercept, why.line)},
      {"  Pendiente (b)", Or(s.slope, why.line)},
      {"  Error típico de a"_cp, Or(s.interceptError, why.errors)},
      {"  Error típico de b"_cp, Or(s.slopeError, why.errors)},
      {"  Error típico de la estimación (se)"_cp, Or(s.residualDeviation, why.errors)},
  };
  // The fourteen figures fill rows 3 to 16. There is room for one more before the notes that start
  // on row 18.
  WriteFigureLines(3, lines);
  Write(4, 18, WindowColours(), "sx, sy y sxy sobre n - 1;  Sxx = Σ(x - media de x)²;"_cp);
  Write(4, 19, WindowColours(), "se = √(Σ(y - a - b·x)² / (n - 2));  error de b = se / √Sxx;"_cp);
  Write(4, 20, WindowColours(), "error de a = se·√(1/n + (media de x)² / Sxx)."_cp);
}

// The plot on rows 3 to 17, from a blank after the y scale's labels to column 77, its x on
// column 78; the x scale's labels under its axis on row 19.
constexpr int kPlotRow = 3, kPlotRows = 15, kLastPlotColumn = 77;

struct Laid {
  ScatterPlot plot;
  std::vector<std::string> xLabels, yLabels;
  int column;  // the plot's first
};

// The y scale's labels decide where the plot starts, and so how wide it is.
std::optional<Laid> Lay(const std::vector<Pair>& pairs, const PairSummary& s) {
  // The width of 60 is provisional, as this plot serves only to get the y labels. They are kept
  // for the plot made below and matched to its ticks by index, so the y ticks must not depend on
  // the width.
  std::optional<ScatterPlot> plot = MakeScatterPlot(pairs, s, 60, kPlotRows);
  const auto yLabels = plot ? DistinctTexts(plot->y.ticks) : std::nullopt;
  if (!yLabels) return std::nullopt;
  std::size_t widest = 1;
  for (const std::string& label : *yLabels) widest = std::max(widest, label.size());
  // With a widest label of 4 characters the plot starts on column 8: labels on 2 to 5, a blank on
  // 6, the axis on 7. That leaves 77 - 8 + 1 = 70 columns for the second plot.
  const int column = 2 + static_cast<int>(widest) + 2;
  plot = MakeScatterPlot(pairs, s, kLastPlotColumn - column + 1, kPlotRows);
  const auto xLabels = plot ? DistinctTexts(plot->x.ticks) : std::nullopt;
  if (!xLabels) return std::nullopt;
  return Laid{*plot, *xLabels, *yLabels, column};
}

void ScatterPage(const std::vector<Pair>& pairs, const PairSummary& s) {
  const Colours c = WindowColours();
  const std::optional<Laid> laid = Lay(pairs, s);
  if (!laid) {
    Kit().graphErrorBox(-11, 3);
    Write(4, 8, FigureColours(), "No se puede dibujar el diagrama:"_cp);
    Write(4, 10, c, "los valores de x o de y están demasiado juntos para su tamaño."_cp);
    Write(4, 12, c, "Las cifras de la página 1 siguen siendo válidas."_cp);
    return;
  }
  const ScatterPlot& plot = laid->plot;
  const int first = laid->column, columns = kLastPlotColumn - first + 1;
  const int axisRow = kPlotRow + kPlotRows, lastRow = axisRow - 1;
  // The axes are drawn before the ticks, because the tick characters below replace single cells of
  // them; the other way round the axis would wipe the ticks out.
  for (int row = 0; row < kPlotRows; ++row) {
    Write(first - 1, kPlotRow + row, c, "\xB3");
    Write(first, kPlotRow + row, FigureColours(), plot.cells[static_cast<std::size_t>(row)]);
  }
  Write(first - 1, axisRow, c, "\xC0" + std::string(static_cast<std::size_t>(columns), '\xC4'));
  Write(first - 1, 2, c, "y");
  Write(kLastPlotColumn + 1, axisRow, c, "x");
  for (std::size_t i = 0; i < plot.y.ticks.size(); ++i) {
    // Rows grow downwards, so the step is subtracted: the low end of the scale falls on row 17 and
    // the high end, 14 steps up, on row 3.
    const int row = lastRow - ColumnOf(plot.y.ticks[i], plot.y.low, plot.y.high, 0, kPlotRows - 1);
    const std::string& label = laid->yLabels[i];
    Write(first - 2 - static_cast<int>(label.size()), row, c, label);
    Write(first - 1, row, c, "\xB4");
  }
  int free = 2;  // the first column a label may take
  for (std::size_t i = 0; i < plot.x.ticks.size(); ++i) {
    const int column = ColumnOf(plot.x.ticks[i], plot.x.low, plot.x.high, first, kLastPlotColumn);
    // A label of 6 characters for a tick on column 77 would start on 74; the clamp moves it to 79
    // - 6 = 73, clear of the frame.
    const std::string& label = laid->xLabels[i];
    // Centred under its tick, inside the window.
    const int at = std::clamp(column - static_cast<int>(label.size()) / 2, 2,
                              79 - static_cast<int>(label.size()));
    // The tick is marked even where its label is left out. A label of 4 characters on column 20
    // sets free to 25, so one that would start on 24 is skipped and one on 25 stands after a
    // blank.
    Write(column, axisRow, c, "\xC2");
    if (at < free) continue;  // it would touch the label before it
    Write(at, axisRow + 1, c, label);
    free = at + static_cast<int>(label.size()) + 1;
  }
  Write(4, 20, c,
        s.slope ? "■ un par   2-9 pares en una celda   * 10 o más   · recta y = a + b·x"_cp
                : "■ un par   2-9 pares en una celda   * 10 o más   (sin recta: x iguales)"_cp);
}

// The prediction's fields: the editor keeps nothing past their end.
constexpr int kXWidth = 24, kLevelWidth = 12;

// The level typed on row 12, the last one kept for the next x (Enter takes it again);
// nullopt after Esc.
std::optional<DecimalProbability> AskLevel(std::string& typed) {
  const FieldRule rule{FieldRule::Kind::kOpenProbability, "El Nivel", 0, 0, 0.95};
  for (;;) {
    Blank(38, 12, kLevelWidth, kFieldColours);
    const std::optional<std::string> text = EditField(38, 12, kLevelWidth, typed);
    if (!text) return std::nullopt;
    std::variant<double, Refusal> read = ReadField(*text, rule);
    // A refusal from FilledField replaces whatever ReadField made of the text: a full field may
    // hold only the beginning of what was typed, and would still read as a number.
    if (std::optional<Refusal> filled = FilledField(*text, kLevelWidth)) read = *filled;
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
      Message(refusal->heading, {refusal->line1, refusal->line2});
      continue;
    }
    // Stored only once accepted, so after a refusal the field opens again with the last good level
    // and not with the refused text.
    typed = TrimBlanks(*text);
    return ReadProbability(typed.empty() ? "0,95" : typed);
  }
}

void ShowIntervals(std::span<const Pair> pairs, double x, const DecimalProbability& level) {
  const ResponseIntervals at = ResponseAt(pairs, x, level);
  Write(29, 14, FigureColours(), IntervalText(at.mean, level));
  Write(29, 15, FigureColours(), IntervalText(at.observation, level));
}

// Predictions one after the other, until Esc or Enter on an empty field; beside each its
// intervals at the level typed, and the x they answer for.
void PredictionPage(std::span<const Pair> pairs, const PairSummary& s) {
  const Colours c = WindowColours();
  // Without a line there is no field to type in, so this branch draws the buttons and waits on
  // them itself; ShowPairResults hands over before drawing any.
  if (!s.slope) {
    DrawButtons(kButtons);
    Write(4, 8, FigureColours(), "No hay recta de la que predecir:"_cp);
    Write(4, 10, c, "la recta necesita dos pares o más con x distintos."_cp);
    WaitForButton(kButtons);
    return;
  }
  Write(4, 4, c, "Recta de mínimos cuadrados:"_cp);
  // Cut to 75 characters, columns 4 to 78, so that two long figures cannot run over the frame.
  Write(
      4, 5, FigureColours(),
      Join({"y = ", NumberText(*s.intercept), " + ", NumberText(*s.slope), "·x"_cp}).substr(0, 75));
  Write(4, 8, c, "x =");
  Write(4, 10, c, "y estimada = a + b·x ="_cp);
  // Once there is a slope, the errors are missing only for two pairs, where n - 2 is 0.
  // Predictions then go on without asking for a level.
  const bool intervals = s.slopeError.has_value();
  if (intervals) {
    Write(4, 12, c, "Nivel de confianza (vacío: 0,95):"_cp);
    Write(4, 14, c, "Media de y en x:");
    Write(4, 15, c, "Nueva observación en x:"_cp);
  } else {
    Write(4, 12, c, "Intervalos: hacen falta tres pares o más."_cp);
  }
  Write(4, 18, c, "Escriba x y pulse <ENTER>; <ENTER> sin valor o <Esc> para salir."_cp);
  const FieldRule rule{FieldRule::Kind::kReal, "x", -kTableValueLimit, kTableValueLimit};
  std::string level;
  for (;;) {
    Blank(8, 8, kXWidth, kFieldColours);
    const std::optional<std::string> typed = EditField(8, 8, kXWidth, {});
    // An empty field is tested before ReadField sees it, so that Enter leaves the page and is not
    // answered with a refusal.
    if (!typed || TrimBlanks(*typed).empty()) return;
    std::variant<double, Refusal> read = ReadField(*typed, rule);
    if (std::optional<Refusal> filled = FilledField(*typed, kXWidth)) read = *filled;
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
      Message(refusal->heading, {refusal->line1, refusal->line2});
      continue;
    }
    const double x = std::get<double>(read);
    // The old answers go before the new ones are written; otherwise the intervals of the previous
    // x would stand beside the new y while the level is being asked for.
    for (int row : {10, 14, 15}) Blank(27, row, 52, c);
    Blank(34, 8, 45, c);
    Write(34, 8, c, Join({"Cifras para x = ", ValueText(x)}));
    Write(27, 10, FigureColours(), NumberText(PredictY(s, x)));
    if (!intervals) continue;
    const std::optional<DecimalProbability> at = AskLevel(level);
    // Esc at the level leaves the page altogether; it does not go back to the x field.
    if (!at) return;
    ShowIntervals(pairs, x, *at);
  }
}

}  // namespace

void ShowPairResults() {
  const std::vector<Pair> pairs = PairValues();
  if (pairs.empty()) {
    Message("La Tabla Está Vacía"_cp, {"No Hay Resultados Que Mostrar: Introduzca Los"_cp,
                                       "Pares O Cárguelos De Un Archivo."_cp});
    return;
  }
  const PairSummary summary = SummarisePairs(pairs);
  const SavedScreen saved;
  static constexpr std::string_view kTitles[] = {
      " Resultados de los pares (1 de 3) "_cp,
      " Resultados de los pares (2 de 3): Diagrama de dispersión "_cp,
      " Resultados de los pares (3 de 3): Predicción "_cp};
  constexpr int kPages = static_cast<int>(std::size(kTitles));
  // The page number indexes kTitles as page - 1, so PageAfterKey must return 0 or a number from 1
  // to kPages.
  for (int page = 1; page != 0;) {
    Window(1, 1, 80, 25, WindowColours(), kTitles[page - 1]);
    Write(4, 22, WindowColours(), PageNumberText(page, kPages));
    if (page == kPages) return PredictionPage(pairs, summary);
    const std::span<const Button> buttons =
        page == 1 ? std::span<const Button>(kFirstPageButtons) : kButtons;
    DrawButtons(buttons);
    if (page == 1) NumbersPage(summary);
    if (page == 2) ScatterPage(pairs, summary);
    const int key = ButtonOrPageKey(buttons);
    if (page == 1 && key == 'I') {
      AskPairInference(pairs, summary);
    } else {
      page = PageAfterKey(key, page, kPages);
    }
  }
}

}  // namespace tarmelon::statistics
