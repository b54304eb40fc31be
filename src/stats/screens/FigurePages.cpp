// The pages of figures: the table's statistics, then its shape, other means and a percentile.
#include <span>
#include <string>
#include <variant>

#include "FieldRules.h"
#include "Host.h"
#include "NumberText.h"
#include "ResultPages.h"

namespace tarmelon::statistics {
namespace {

// Every mode that fits in the 37 columns of its value, then how many more.
std::string ModesText(const TableSummary& s) {
  if (s.modes.empty()) return std::string("ninguna: ningún valor se repite"_cp);
  const std::string times = " (" + std::to_string(s.modeCount) + " veces)";
  // Takes the number of modes still unwritten; with none left it adds nothing, so a complete list
  // ends without a tail.
  auto andMore = [](std::size_t left) {
    return left == 0 ? std::string() : Join({"; ... y ", std::to_string(left), " más"_cp});
  };
  std::string text;
  for (std::size_t i = 0; i < s.modes.size(); ++i) {
    const std::string next = text + (i == 0 ? "" : "; ") + ValueText(s.modes[i]);
    const std::size_t left = s.modes.size() - i - 1;
    // A mode is accepted only if the tail and the count of times still fit after it. Twelve
    // one-digit modes seen twice each give "1; 2; 3; 4; 5; ... y 7 más (2 veces)". On refusal the
    // current mode joins those left, hence left + 1, and that shorter text was already measured in
    // the previous turn.
    if (next.size() + andMore(left).size() + times.size() > 37) {
      return text + andMore(left + 1) + times;
    }
    text = next;
  }
  return text + times;
}

// Values start at column 42 and take at most 37 characters, so they end by column 78. The
// percentile row is shared by ShapePage and AskPercentile, which must write to the same place.
constexpr int kValueColumn = 42, kPercentileRow = 9;

template <typename Figure>
std::string Optional(const std::optional<Figure>& value, std::string_view otherwise) {
  return value ? NumberText(*value) : std::string(otherwise);
}

}  // namespace

// Writes one line per row from `row` down. A value over 37 characters is cut without any mark,
// which is why ModesText shortens its own list first.
void WriteFigureLines(int row, std::span<const FigureLine> lines) {
  for (const FigureLine& line : lines) {
    Write(4, row, WindowColours(), line.label);
    Write(kValueColumn, row++, FigureColours(), line.value.substr(0, 37));
  }
}

void NumbersPage(const ResultsState& state) {
  const TableSummary& s = state.summary;
  const std::string undefined = "no definida: un solo valor";
  // Prepared for the case with no coefficient: a single value has no sample deviation to divide,
  // and otherwise the mean is too near 0 to divide by.
  std::string variation =
      "no definido: " + std::string(s.count == 1 ? "un solo valor" : "media 0 o casi 0");
  if (s.variation) {
    // Shows the ratio and then the same as a percentage: 1/4 appears as a quarter and as 25 %. The
    // product is formed before it is turned into text, so it is not taken from rounded digits.
    variation =
        NumberText(*s.variation) + "  (" + NumberText(*s.variation * Rational(100), 4) + " %)";
  }
  const FigureLine lines[] = {
      {"Número de valores (n)"_cp, std::to_string(s.count)},
      {"Suma", NumberText(s.sum)},
      {"Mínimo"_cp, ValueText(s.minimum)},
      {"Máximo"_cp, ValueText(s.maximum)},
      {"Rango (máximo - mínimo)"_cp, NumberText(s.range)},
      {"Media", NumberText(s.mean)},
      {"Mediana", NumberText(s.median)},
      {"Moda"_cp, ModesText(s)},
      {"Varianza poblacional (σ²)"_cp, NumberText(s.populationVariance)},
      {"Varianza muestral (s²)"_cp, s.sampleVariance ? NumberText(*s.sampleVariance) : undefined},
      {"Desviación típica poblacional (σ)"_cp, NumberText(s.populationDeviation)},
      {"Desviación típica muestral (s)"_cp,
       s.sampleDeviation ? NumberText(*s.sampleDeviation) : undefined},
      {"Primer cuartil (Q1)", NumberText(s.firstQuartile)},
      {"Tercer cuartil (Q3)", NumberText(s.thirdQuartile)},
      {"Rango intercuartílico (Q3 - Q1)"_cp, NumberText(s.interquartileRange)},
      {"Coeficiente de variación (s/|media|)"_cp, variation},
  };
  // The sixteen lines fill rows 3 to 18, leaving row 19 free above the note on quartiles. More
  // than one further line would run into that note.
  WriteFigureLines(3, lines);
  Write(4, 20, WindowColours(),
        "Cuartiles por interpolación lineal, en la posición 1 + (n-1)·p."_cp);
}

void ShapePage(const ResultsState& state) {
  const TableSummary& s = state.summary;
  const std::string_view equal = "no definida: valores todos iguales";
  const std::string_view positive = "no definida: valores 0 o negativos";
  const FigureLine lines[] = {
      {"Asimetría (muestral)"_cp,
       Optional(s.skewness, s.count < 3 ? "no definida: menos de 3 valores" : equal)},
      {"Curtosis (exceso, muestral)",
       Optional(s.kurtosis, s.count < 4 ? "no definida: menos de 4 valores" : equal)},
      {"Media geométrica"_cp, Optional(s.geometricMean, positive)},
      {"Media armónica"_cp, Optional(s.harmonicMean, positive)},
      {"Error típico de la media (s/√n)"_cp,
       Optional(s.standardError, "no definido: un solo valor")},
  };
  WriteFigureLines(3, lines);
  // Only the percent asked for is kept in the state; the percentile itself is worked out from the
  // sorted values at each drawing.
  if (state.percent) {
    const std::string label = Join({"Percentil ", ValueText(*state.percent)});
    const FigureLine percentile[] = {{label, NumberText(Percentile(s.sorted, *state.percent))}};
    WriteFigureLines(kPercentileRow, percentile);
  } else {
    Write(4, kPercentileRow, WindowColours(), "Percentil: pulse P y escriba cuál (de 0 a 100)"_cp);
  }
  const std::string_view formulas[] = {
      "Con z = (x - media)/s, como en una hoja de cálculo:"_cp,
      "  Asimetría = n/((n-1)(n-2)) · Σ z^3"_cp,
      "  Curtosis  = n(n+1)/((n-1)(n-2)(n-3)) · Σ z^4 - 3(n-1)²/((n-2)(n-3))"_cp,
      "  Media geométrica = (x1·x2·...·xn)^(1/n); media armónica = n / Σ(1/x)"_cp,
      "  Percentil p: en la posición 1 + (n-1)·p/100, como los cuartiles"_cp,
  };
  int row = 12;
  for (std::string_view formula : formulas) Write(4, row++, WindowColours(), formula);
  // Until one is asked, row 9 says how; "otro" only fits once there is one.
  if (state.percent) Write(4, 20, WindowColours(), "Pulse P para calcular otro percentil."_cp);
}

// Asks again until the text is accepted or Esc is pressed, which gives an empty optional. Each
// turn starts with an empty field, so a refused text is not offered for correction.
std::optional<double> AskOnPage(int column, int row, int width, const FieldRule& rule) {
  for (;;) {
    const std::optional<std::string> typed = EditField(column, row, width, {});
    if (!typed) return std::nullopt;
    std::variant<double, Refusal> read = ReadField(*typed, rule);
    // Checked after the reading and given precedence: when FilledField objects, its refusal
    // replaces even a number that was read correctly.
    if (std::optional<Refusal> filled = FilledField(*typed, static_cast<std::size_t>(width))) {
      read = *filled;
    }
    if (const double* value = std::get_if<double>(&read)) return *value;
    const Refusal& refusal = std::get<Refusal>(read);
    Message(refusal.heading, {refusal.line1, refusal.line2});
  }
}

// Changes only the state; the percentile appears when ShapePage next draws. After Esc the earlier
// percent, if there was one, is kept.
void AskPercentile(ResultsState& state) {
  static constexpr FieldRule kRule{FieldRule::Kind::kReal, "El Percentil", 0, 100};
  // Clears the old percentile or the hint first, since the prompt and the 12-column field would
  // not cover all of it.
  Blank(2, kPercentileRow, 78, WindowColours());
  Write(4, kPercentileRow, WindowColours(), "Percentil (de 0 a 100):");
  if (const auto percent = AskOnPage(kValueColumn, kPercentileRow, 12, kRule)) {
    state.percent = *percent;
  }
}

}  // namespace tarmelon::statistics
