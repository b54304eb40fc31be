/*
 * Asks for n, x, p0 and a confidence level, then writes the z-test of the share x/n and two
 * intervals for it, round after round until the user leaves. Each round computes everything anew
 * from the fields.
 */
#include "ProportionForm.h"

#include <cstdint>
#include <string>

#include "Distributions.h"
#include "Exact.h"
#include "FormulaScreen.h"
#include "IntervalText.h"
#include "NumberText.h"
#include "ProportionTests.h"

namespace tarmelon::statistics {
namespace {

constexpr double kCountLimit = static_cast<double>(kDistributionCountLimit);

// The probability typed, or `blank` for an empty field.
DecimalProbability TypedOr(const FormulaScreen& screen, std::size_t field, std::string_view blank) {
  // The dereference relies on Ask having accepted the field; `blank` must be a readable
  // probability too.
  return *ReadProbability(screen.Typed(field).empty() ? blank : screen.Typed(field));
}

}  // namespace

void ProportionForm() {
  FormulaScreen screen(" Una Proporción "_cp, "z = (x/n - p0) / √(p0·(1-p0)/n)"_cp,
                       {"Ensayos, n:", "Éxitos, x:"_cp, "p0 de la prueba (vacío: 0,5):"_cp,
                        "Nivel de confianza (vacío: 0,95):"_cp});
  for (;;) {
    screen.Clear();
    // The && stops at the first question left with Esc. n has to come before x, because NotAbove
    // compares x with field 0.
    const bool asked = screen.Ask(0, {FieldRule::Kind::kWhole, "n", 1, kCountLimit}) &&
                       screen.Ask(1, {FieldRule::Kind::kWhole, "x", 0, kCountLimit},
                                  NotAbove{0, "x No Puede Ser Mayor Que n",
                                           "En n Ensayos Hay A Lo Sumo n Éxitos."_cp}) &&
                       screen.Ask(2, {FieldRule::Kind::kOpenProbability, "p0", 0, 0, 0.5}) &&
                       screen.Ask(3, {FieldRule::Kind::kOpenProbability, "El Nivel", 0, 0, 0.95});
    if (!asked) return;
    const std::int64_t n = Whole64(screen.Values()[0]), x = Whole64(screen.Values()[1]);
    // Kept as text so that DecimalRational works from the digits typed; by way of a double, 0,1
    // would become the nearest binary fraction.
    const std::string p0 = screen.Typed(2).empty() ? "0,5" : screen.Typed(2);
    const DecimalProbability level = TypedOr(screen, 3, "0,95");
    const ZTest z = ProportionZTest(x, n, DecimalRational(p0));
    screen.Result(0, Join({"p = x/n = ", NumberText(Exact(Share(x, n)))}));
    screen.Result(1, Join({"Prueba z: z = ", NumberText(z.z)}));
    screen.Result(2, Join({"p bilateral (dos colas) = ", TailText(z.p.logTwoSided)}));
    screen.Result(
        3, Join({"p (p<p0) = ", TailText(z.p.logBelow), "   p (p>p0) = ", TailText(z.p.logAbove)}));
    const std::string percent = PercentText(screen.Typed(3));
    screen.Result(
        4, Join({"Wilson al ", percent, " %: ", IntervalText(WilsonInterval(x, n, level), level)}));
    screen.Result(5, Join({"Normal al ", percent,
                           " %: ", IntervalText(NormalProportionInterval(x, n, level), level)}));
    // The normal interval's rule of thumb.
    if (x < 5 || n - x < 5) {
      // Either count can be the short one: n = 20 with x = 17 leaves 3 failures and brings the
      // warning. Both intervals stay on the screen.
      screen.Result(6, "Aviso: el intervalo normal pide 5 éxitos y 5 fracasos o más."_cp);
    }
    if (!screen.WaitAfterResult()) return;
  }
}

}  // namespace tarmelon::statistics
