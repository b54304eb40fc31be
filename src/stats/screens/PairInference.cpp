/*
 * Runs the menu of tests on the pairs and shows each result on a form of its own. AskPairInference
 * loops: a letter picks a test, unsuitable pairs are turned away with a message, and leaving a
 * test's form comes back to the menu. The tests that need a confidence level share LevelForm,
 * which asks for it and hands it to a callback that computes and writes the result lines.
 * Chi-square needs no level and shows its figures at once. The pairs and their summary are only
 * read, so no test affects the next.
 */
#include "PairInference.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ChiSquareTests.h"
#include "ChoiceWindow.h"
#include "FormulaScreen.h"
#include "Input.h"
#include "IntervalText.h"
#include "NumberText.h"
#include "Pager.h"
#include "SlopeInference.h"
#include "TwoSampleTests.h"

namespace tarmelon::statistics {
namespace {

constexpr std::string_view kLevelLabel = "Nivel de confianza (vacío: 0,95):"_cp;

// The level typed in field 0, and its text in per cent; nullopt after Esc.
struct Level {
  DecimalProbability level;
  std::string percent;
};
std::optional<Level> AskLevel(FormulaScreen& screen) {
  // The 0.95 in this rule and the "0,95" put in for an empty field below are the same default,
  // also named in the label; change them together.
  if (!screen.Ask(0, {FieldRule::Kind::kOpenProbability, "El Nivel", 0, 0, 0.95})) {
    return std::nullopt;
  }
  const std::string& typed = screen.Typed(0);
  // The dereference relies on Ask having accepted the text as an open probability. PercentText
  // gets the text as typed, so it must cope with an empty one.
  return Level{*ReadProbability(typed.empty() ? "0,95" : typed), PercentText(typed)};
}

// The two lines of a test's p-values from `line` on, the alternatives named without blanks
// so that the widest two p-values fit the line.
void ShowPValues(FormulaScreen& screen, int line, const PValues& p, double freedom,
                 std::string_view below, std::string_view above) {
  screen.Result(line, Join({"p bilateral (dos colas) = ", TailText(p.logTwoSided, freedom)}));
  // Takes a second row, so the caller's next result belongs on line + 2: ShowTwoSampleT passes 1
  // and writes its interval on 3.
  screen.Result(line + 1, Join({"p (", below, ") = ", TailText(p.logBelow, freedom), "   p (",
                                above, ") = ", TailText(p.logAbove, freedom)}));
}

// A form of one field, the level, that shows `show(level)` until Esc.
template <class Show>
void LevelForm(std::string_view title, std::string_view formula, Show show) {
  FormulaScreen screen(title, formula, {kLevelLabel});
  // Each round asks for the level again, so the same test can be read at 95 % and then at 99 %
  // without passing through the menu.
  for (;;) {
    screen.Clear();
    const std::optional<Level> level = AskLevel(screen);
    if (!level) return;
    show(screen, *level);
    if (!screen.WaitAfterResult()) return;
  }
}

void ShowTwoSampleT(FormulaScreen& screen, std::string_view name, const TwoSampleT& t,
                    const Level& level) {
  screen.Result(0, Join({name, ": t = ", NumberText(t.t), "   gl = ", NumberText(t.freedom)}));
  ShowPValues(screen, 1, t.p, t.freedom, "μx<μy"_cp, "μx>μy"_cp);
  screen.Result(
      3, Join({"μx - μy al "_cp, level.percent, " %: ", IntervalText(t.interval, level.level)}));
}

// Has no check of its own: the menu lets W through only with two pairs or more and a column that
// varies, which keeps the error that divides t above zero. With x = 1, 1 and y = 2, 3 the error is
// √(0/2 + 0,5/2) = 0,5 and t = (1 - 2,5) / 0,5 = -3.
void Welch(std::span<const Pair> pairs) {
  LevelForm(
      " Dos Muestras: t De Welch "_cp, "t = (media x - media y) / √(sx²/n + sy²/n)"_cp,
      [&](FormulaScreen& screen, const Level& level) {
        const TwoSampleT t = WelchTest(pairs, level.level);
        ShowTwoSampleT(screen, "Welch", t, level);
        screen.Result(4, Join({"media x - media y = ", NumberText(t.difference)}));
        screen.Result(5, Join({"error típico = √(sx²/n + sy²/n) = "_cp, NumberText(t.error)}));
        screen.Result(6, "gl de Welch y Satterthwaite: no tiene por qué ser entero."_cp);
      });
}

void Pooled(std::span<const Pair> pairs, const PairSummary& s) {
  LevelForm(" Dos Muestras: t Combinada Y F "_cp,
            "sp² = ((n-1)·sx² + (n-1)·sy²) / (2n-2);   F = sx² / sy²"_cp,
            [&](FormulaScreen& screen, const Level& level) {
              ShowTwoSampleT(screen, "Combinada", PooledTest(pairs, level.level), level);
              // F divides by sy², while t needs only one of the columns to vary. With x = 1, 2 and
              // y = 3, 3 the t lines already written stand, and only F is given up.
              if (!s.deviationY || s.deviationY->Sign() == 0) {
                screen.Result(4, "F = sx² / sy²: no definida, todos los y son iguales."_cp);
                return;
              }
              const VarianceRatio f = VarianceRatioTest(pairs);
              screen.Result(4, Join({"F = sx²/sy² = "_cp, NumberText(f.f), "   gl = ",
                                     NumberText(f.freedom1), " y ", NumberText(f.freedom2)}));
              // TailText gets the sum of F's two degrees of freedom: for 10 pairs 9 + 9 = 18, the
              // same as the pooled t's 2n - 2.
              ShowPValues(screen, 5, f.p, f.freedom1 + f.freedom2, "σx<σy"_cp, "σx>σy"_cp);
            });
}

void Paired(std::span<const Pair> pairs) {
  // The menu's check is not enough here, since x and y can both vary while their differences do
  // not: (1, 3), (2, 4) and (5, 7) all give d = -2, so sd = 0 and t would divide by zero. The
  // deviation does not depend on the level, so it is computed once, before the form.
  const Exact deviation = DifferencesDeviation(pairs);
  if (deviation.Sign() == 0) {
    Message("No Hay Prueba Posible"_cp, {"Las Diferencias x - y Son Todas Iguales."_cp});
    return;
  }
  LevelForm(" Muestras Pareadas "_cp, "d = x - y;   t = media de d / (sd/√n)"_cp,
            [&](FormulaScreen& screen, const Level& level) {
              const TwoSampleT t = PairedTest(pairs, level.level);
              screen.Result(0, Join({"media de d = ", NumberText(t.difference),
                                     "   sd = ", NumberText(deviation)}));
              screen.Result(
                  1, Join({"Pareada: t = ", NumberText(t.t), "   gl = ", NumberText(t.freedom)}));
              ShowPValues(screen, 2, t.p, t.freedom, "μd<0"_cp, "μd>0"_cp);
              screen.Result(4, Join({"μd al "_cp, level.percent,
                                     " %: ", IntervalText(t.interval, level.level)}));
            });
}

void Slope(std::span<const Pair> pairs, const PairSummary& s) {
  // The menu lets R through for any table, so the cases without a test end here. The error is
  // absent with fewer than three pairs or with equal x, and zero when all the pairs lie on the
  // line, as (1, 2), (2, 4), (3, 6) do; t = b / error would then have no value.
  if (!s.slopeError || s.slopeError->Sign() == 0) {
    Message("No Hay Prueba Posible"_cp, {"Hacen Falta Tres Pares O Más, Con x Distintos,"_cp,
                                         "Que No Estén Todos Sobre La Recta."_cp});
    return;
  }
  LevelForm(" La Recta: Prueba De b = 0 E Intervalos "_cp,
            "t = b / error de b,   a ± t·error de a,   b ± t·error de b"_cp,
            [&](FormulaScreen& screen, const Level& level) {
              const SlopeTest t = TestSlope(pairs, level.level);
              screen.Result(0, Join({"Prueba de b = 0: t = ", NumberText(t.t),
                                     "   gl = ", NumberText(t.freedom)}));
              ShowPValues(screen, 1, t.p, t.freedom, "b<0", "b>0");
              const std::string at = Join({" al ", level.percent, " %: "});
              screen.Result(3, Join({"a", at, IntervalText(t.intercept, level.level)}));
              screen.Result(4, Join({"b", at, IntervalText(t.slope, level.level)}));
              screen.Result(6, "La media de y y una nueva observación en un x: página 3."_cp);
            });
}

// Rows of observed and expected counts, for the pager.
void PageCounts(std::span<const Pair> pairs, const ChiSquareTest& test, bool twoRows) {
  // A heading ends over its column's last digit (observed) or starts over its first (expected).
  std::vector<std::string> lines = {
      twoRows ? "  Par  x observada   x esperada           y observada   y esperada"
              : "  Par  x observada   x esperada"};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    std::string line = std::to_string(i + 1);
    // Right-aligns the number in five columns. The min keeps 5 - size from going below zero, which
    // in an unsigned type would wrap to a huge count of blanks.
    line.insert(0, 5 - std::min<std::size_t>(line.size(), 5), ' ');
    // The observed count ends on column 18 and the expected one starts on column 22, under the
    // heading; in the second half, which begins after column 40, these are columns 53 and 57.
    auto column = [&](double observed, const Rational& expected) {
      std::string o = ValueText(observed);
      o.insert(0, 13 - std::min<std::size_t>(o.size(), 13), ' ');
      line += o + "   " + NumberText(Exact(expected));
    };
    // For independence the expected counts come two to a pair, x before y: the third pair (i = 2)
    // reads entries 4 and 5. For goodness of fit there is one to a pair.
    if (twoRows) {
      column(pairs[i].x, test.expected[2 * i]);
      // Pads but does not cut: if the first half is longer than 40 characters, the second moves
      // right and no digit is lost.
      line.resize(std::max<std::size_t>(line.size(), 40), ' ');
      column(pairs[i].y, test.expected[2 * i + 1]);
    } else {
      column(pairs[i].x, test.expected[i]);
    }
    lines.push_back(line);
  }
  ShowPaged(lines);
}

void ChiSquare(std::span<const Pair> pairs, bool independence) {
  // The check comes before the computation: an empty heading means that the counts can be tested.
  const CountsFault fault = independence ? IndependenceFault(pairs) : GoodnessOfFitFault(pairs);
  if (!fault.heading.empty()) {
    Message(fault.heading, {fault.line});
    return;
  }
  const ChiSquareTest test = independence ? Independence(pairs) : GoodnessOfFit(pairs);
  FormulaScreen screen(independence ? " Ji-Cuadrado De Independencia (2 x k) "_cp
                                    : " Ji-Cuadrado De Bondad De Ajuste "_cp,
                       "ji-cuadrado = Σ (observada - esperada)² / esperada"_cp, {});
  screen.Result(0, Join({"ji-cuadrado = ", NumberText(test.chiSquare),
                         "   gl = ", NumberText(test.freedom)}));
  screen.Result(1, Join({"p = P(X ≥ ji-cuadrado) = "_cp, TailText(test.logUpper, test.freedom)}));
  screen.Result(2, independence
                       ? "Filas: los x y los y; columnas: los pares. E = fila · columna / N."_cp
                       : "x observadas; y cuentas o proporciones esperadas: E = n·y / Σy."_cp);
  // The dereference needs at least one expected count, and so at least one pair; ShowPairResults
  // turns an empty table away before the menu can open.
  const Rational smallest = *std::min_element(test.expected.begin(), test.expected.end());
  screen.Result(3, Join({"La menor frecuencia esperada es ", NumberText(Exact(smallest)), "."}));
  if (test.belowFive > 0) {
    screen.Result(4, Join({"Aviso: ", std::to_string(test.belowFive),
                           " esperadas menores que 5; la aproximación puede ser pobre."_cp}));
  }
  screen.Result(6, "Pulse V para ver las frecuencias observadas y esperadas.");
  // The answer is not used: with no field to fill in again, the end of the wait leads back to the
  // menu.
  screen.WaitAfterResult([&] { PageCounts(pairs, test, independence); });
}

constexpr ChoiceLine kChoiceLines[] = {
    {8, 4, "x e y como dos muestras (μx = μy):"_cp},
    {10, 5, "W   t de Welch, varianzas distintas."_cp},
    {10, 6, "C   t combinada, varianzas iguales, con la prueba F de sx² = sy²."_cp},
    {10, 7, "P   t pareada, sobre las diferencias d = x - y."_cp},
    {8, 9, "La recta y = a + b·x:"_cp},
    {10, 10, "R   prueba t de b = 0 e intervalos de a y de b."_cp},
    {8, 12, "Los pares como frecuencias (ji-cuadrado):"_cp},
    {10, 13, "A   bondad de ajuste: x observadas, y esperadas o proporciones."_cp},
    {10, 14, "I   independencia: tabla 2 x k, filas x e y, un par por columna."_cp},
    {8, 17, "Pulse la letra de la prueba, o <Esc> para volver."_cp}};

// An absent figure counts as not positive, so one call covers both a single pair, which has no
// deviation, and a column of equal values, whose deviation is 0.
bool Positive(const std::optional<Exact>& figure) {
  return figure && figure->Sign() > 0;
}

// The letters alone: seven buttons with their frames fit the window only so.
constexpr Button kChoices[] = {
    {14, 20, " W ", 'W'}, {22, 20, " C ", 'C'}, {30, 20, " P ", 'P'},      {38, 20, " R ", 'R'},
    {46, 20, " A ", 'A'}, {54, 20, " I ", 'I'}, {62, 20, " ESC ", kEscape}};

}  // namespace

void AskPairInference(std::span<const Pair> pairs, const PairSummary& summary) {
  const SavedScreen saved;
  // One varying column is enough for a difference of means with an error above zero: x = 4, 4 with
  // y = 1, 3 passes. The differences then vary as well; where both columns vary, Paired checks
  // them itself.
  const bool samples =
      summary.count >= 2 && (Positive(summary.deviationX) || Positive(summary.deviationY));
  for (;;) {
    const int key =
        ChooseCalculation(" Inferencia Sobre Los Pares "_cp, {}, kChoiceLines, kChoices);
    if (key == kEscape) return;
    // Only the two-sample tests are stopped here; Slope and ChiSquare have conditions of their own
    // and explain them.
    if (!samples && (key == 'W' || key == 'C' || key == 'P')) {
      Message("No Hay Prueba Posible"_cp, {"Hacen Falta Dos Pares O Más, Y Que x O y Varíen."_cp});
      continue;
    }
    if (key == 'W') Welch(pairs);
    if (key == 'C') Pooled(pairs, summary);
    if (key == 'P') Paired(pairs);
    if (key == 'R') Slope(pairs, summary);
    if (key == 'A' || key == 'I') ChiSquare(pairs, key == 'I');
  }
}

}  // namespace tarmelon::statistics
