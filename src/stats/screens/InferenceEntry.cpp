// The confidence interval for the mean and the one-sample test, t or with sigma known z, on a
// formula window.
#include <cmath>
#include <limits>
#include <string>

#include "Exact.h"
#include "FormulaScreen.h"
#include "Inference.h"
#include "IntervalText.h"
#include "MeanInference.h"
#include "NumberText.h"
#include "ZTest.h"

namespace tarmelon::statistics {
namespace {

// Marks an optional field left empty. No real number could do so, since each might be a genuine
// μ0; test it with isnan, because NaN compares unequal even to itself.
constexpr double kSkipped = std::numeric_limits<double>::quiet_NaN();

void MeanInference(const TableSummary& summary) {
  // A single value has no sample deviation, and equal values have a deviation of 0, which would
  // put a zero under the division in t.
  if (!summary.sampleDeviation || *summary.sampleDeviation == 0) {
    Message("No Hay Inferencia Posible"_cp,
            {"Hacen Falta Dos Valores O Más Que No Sean Todos Iguales."_cp});
    return;
  }
  // Takes the variance rather than the deviation, because the variance of rational data is
  // rational while its square root often is not. The check above on the deviation is what vouches
  // for the variance being present.
  const Sample sample{summary.count, summary.mean.RationalPart(),
                      summary.sampleVariance->RationalPart()};
  FormulaScreen screen(
      " Inferencia Sobre La Media "_cp,
      "media ± t·s/√n,  t = (media - μ0)/(s/√n);  con σ: z y σ por t y s"_cp,
      {"Nivel de confianza (vacío: 0,95):"_cp, "σ conocida (vacío: desconocida):"_cp,
       "μ0 de la prueba (vacío: ninguna):"_cp});
  for (;;) {
    screen.Clear();
    // Stops at the first field left with Esc. Each condition tests whether an answer exists, not
    // its value, so a μ0 of 0 or a skipped field goes on.
    const bool asked =
        screen.Ask(0, {FieldRule::Kind::kOpenProbability, "El Nivel", 0, 0, 0.95}) &&
        screen.Ask(1, {FieldRule::Kind::kPositive, "σ"_cp, 0, kTableValueLimit, kSkipped}) &&
        screen.Ask(
            2, {FieldRule::Kind::kReal, "μ0"_cp, -kTableValueLimit, kTableValueLimit, kSkipped});
    if (!asked) return;
    // Reads the level again from its text, so that 0,95 is taken as decimal digits and not as the
    // nearest double. Dereferencing the result relies on Ask having accepted that same text.
    const std::string typed = screen.Typed(0).empty() ? "0,95" : screen.Typed(0);
    const DecimalProbability level = *ReadProbability(typed);
    const double sigma = screen.Values()[1];
    const bool known = !std::isnan(sigma);
    // Without a σ the interval falls back on the sample's own deviation and Student's t.
    const MeanInterval interval = ConfidenceInterval(
        sample, level, known ? std::optional<Rational>(ValueRational(sigma)) : std::nullopt);
    // Exact for the critical value as the double it is, which carries the error of the tail
    // alpha/2 it was solved for into the margin.
    const double logTail = std::log(level.complement / 2);
    // The digits shown depend on the number itself, the tail and the margin, so the two ends may
    // differ in how many they get. For a level of 0,95 the tail is 0.05 / 2 = 0.025, whose
    // logarithm is about -3.69.
    const auto EndText = [&](const Exact& end) {
      return NumberText(end, QuantileDigits(end, logTail, std::fabs(interval.margin)));
    };
    screen.Result(
        0, Join({"n = ", std::to_string(sample.count), "   media = ", NumberText(summary.mean),
                 "   s = ", NumberText(*summary.sampleDeviation)}));
    screen.Result(1, Join({"Intervalo al ", PercentText(typed), " %: [", EndText(interval.low),
                           "; ", EndText(interval.high), "]"}));
    screen.Result(2,
                  Join({known ? "Normal: z = "
                              : "t de Student, gl = " + std::to_string(sample.count - 1) + ": t = ",
                        QuantileText(interval.critical, logTail)}));
    screen.Result(3, Join({"Margen = ", EndText(interval.margin)}));
    const double mu0 = screen.Values()[2];
    if (!std::isnan(mu0)) {
      // With sigma known the test is a z, as the interval is.
      const Rational typedMu0 = ValueRational(mu0);
      // Only one of the two tests is computed; the other object is a default whose figures are not
      // read.
      const TTest t = known ? TTest{} : OneSampleTTest(sample, typedMu0);
      const ZTest z = known ? MeanZTest(sample, ValueRational(sigma), typedMu0) : ZTest{};
      const PValues p = known ? z.p : t.p;
      const double freedom = known ? 0 : t.freedom;
      screen.Result(
          4, known ? Join({"Prueba z: z = ", NumberText(z.z)})
                   : Join({"Prueba t: t = ", NumberText(t.t), "   gl = ", NumberText(t.freedom)}));
      // The p-values are passed as logarithms, which can hold tails far too small for a plain
      // double.
      screen.Result(5, Join({"p bilateral (dos colas) = ", TailText(p.logTwoSided, freedom)}));
      screen.Result(6, Join({"p (μ < μ0) = "_cp, TailText(p.logBelow, freedom),
                             "   p (μ > μ0) = "_cp, TailText(p.logAbove, freedom)}));
    }
    // Enter goes round again with empty fields; Esc returns, and the window's destruction brings
    // the page back.
    if (!screen.WaitAfterResult()) return;
  }
}

}  // namespace

void AskInference(ResultsState& state) {
  MeanInference(state.summary);
}

}  // namespace tarmelon::statistics
