// The discrete distributions: binomial (with the geometric and one proportion on its screen),
// binomial beside its Poisson approximation, hypergeometric and Poisson.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ChoiceWindow.h"
#include "Distributions.h"
#include "Entries.h"
#include "Exact.h"
#include "FormulaScreen.h"
#include "Geometric.h"
#include "Input.h"
#include "NumberText.h"
#include "ProportionForm.h"

namespace tarmelon::statistics {
namespace {

constexpr double kCountLimit = static_cast<double>(kDistributionCountLimit);
// Stands for a b left empty. No count equals NaN, so it cannot be confused with a typed 0, but it
// must be tested with std::isnan, since comparing with == would fail.
constexpr double kSkipped = std::numeric_limits<double>::quiet_NaN();
const FieldRule kProbability{FieldRule::Kind::kProbability, "p"};
constexpr std::string_view kOtherEndLabel = "Otro extremo b (vacío: ninguno):"_cp;

// Fills with spaces on the right. Text already at or over the width comes back whole and with no
// gap after it, so a column must be wider than its longest text.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

constexpr std::string_view kWithinTrials = "En n Ensayos Hay A Lo Sumo n Éxitos."_cp;

// The fields n, p and x of the two binomial entries; false after Esc.
bool AskTrials(FormulaScreen& screen) {
  // n has to be asked before x, because the check on x compares it with field 0. The && chain
  // stops at the first Esc, so later fields are not asked.
  const FieldRule successes{FieldRule::Kind::kWhole, "x", 0, kCountLimit};
  return screen.Ask(0, {FieldRule::Kind::kWhole, "n", 0, kCountLimit}) &&
         screen.Ask(1, kProbability) &&
         screen.Ask(2, successes, NotAbove{0, "x No Puede Ser Mayor Que n", kWithinTrials});
}

// p and 1 - p as typed.
DecimalProbability TypedProbability(const FormulaScreen& screen, std::size_t field) {
  // The result is dereferenced without a test, so call this only once the field has been accepted
  // under kProbability.
  return *ReadProbability(screen.Typed(field));
}

// Works from the typed text and not from the double in Values(), so a typed 0,1 is exactly 1/10
// and what is computed from it stays exact.
Rational TypedRational(const FormulaScreen& screen, std::size_t field) {
  return DecimalRational(screen.Typed(field));
}

// p and 1 - p of the binomial, to the digits n p needs.
struct Chance {
  DoubleDouble p, q;
};

// The subtraction is done on exact rationals and each result is rounded once. Taking 1 - p after
// rounding would lose digits of q when p is very close to 1.
Chance TypedChance(const FormulaScreen& screen, std::size_t field) {
  const Rational p = TypedRational(screen, field);
  return {NearestDoubleDouble(p), NearestDoubleDouble(1 - p)};
}

// The three lines of P(X = x), P(X <= x), P(X >= x) and, when b was typed, the line of
// P(a <= X <= b) from `between(a, b)`, for a distribution of that variance.
template <class Between>
void ShowProbabilities(FormulaScreen& screen, const LogProbabilities& at, double x, double b,
                       const Rational& variance, Between between) {
  // The variance only guides DiscreteText in writing the figures here; it does not enter the
  // probabilities, which come ready in `at` or from `between`.
  const double spread = variance.get_d();
  screen.Result(0, "P(X = x) = " + DiscreteText(at.point, spread));
  screen.Result(1, Join({"P(X ≤ x) = "_cp, DiscreteText(at.cumulative, spread)}));
  screen.Result(2, Join({"P(X ≥ x) = "_cp, DiscreteText(at.upper, spread)}));
  if (std::isnan(b)) return;
  // The two ends may be typed in either order: x = 7 with b = 3 gives P(3 ≤ X ≤ 7). `between`
  // therefore receives its lower end first.
  const double low = std::min(x, b), high = std::max(x, b);
  screen.Result(3, Join({"P(", ValueText(low), " ≤ X ≤ "_cp, ValueText(high),
                         ") = ", DiscreteText(between(Whole64(low), Whole64(high)), spread)}));
}

// Exact from the numbers as typed, each on a line of its own so that no figure is cut.
void ShowMoments(FormulaScreen& screen, std::string_view mean, const Rational& meanValue,
                 std::string_view variance, const Rational& varianceValue) {
  screen.Result(4, Join({"Media ", mean, " = ", NumberText(Exact(meanValue))}));
  screen.Result(5, Join({"Varianza ", variance, " = ", NumberText(Exact(varianceValue))}));
  screen.Result(6, Join({"Desviación típica = "_cp, NumberText(Exact::Root(varianceValue))}));
}

constexpr std::string_view kTrialLabels[] = {"Ensayos, n:", "Probabilidad de éxito, p:"_cp,
                                             "Éxitos, x:"_cp, kOtherEndLabel};

// Each turn of the loop is one calculation: ask, compute, show, wait. Esc in a field, or a false
// answer from WaitAfterResult, leaves the form.
void BinomialForm() {
  FormulaScreen screen(" Distribución Binomial "_cp, "P(x) = C(n,x) · p^x · (1-p)^(n-x)"_cp,
                       {kTrialLabels[0], kTrialLabels[1], kTrialLabels[2], kTrialLabels[3]});
  for (;;) {
    screen.Clear();
    // b may be left empty, which yields kSkipped; when typed it is held to n just like x, so both
    // ends handed to BinomialBetween lie within 0 to n.
    const bool asked =
        AskTrials(screen) && screen.Ask(3, {FieldRule::Kind::kWhole, "b", 0, kCountLimit, kSkipped},
                                        NotAbove{0, "b No Puede Ser Mayor Que n", kWithinTrials});
    if (!asked) return;
    // The values stand in the order of the fields: n, p, x, b. The last is NaN when b was skipped.
    const std::vector<double>& v = screen.Values();
    const std::int64_t n = Whole64(v[0]);
    const Chance c = TypedChance(screen, 1);
    // Mean and variance stay rational from the typed digits, while the probabilities use the
    // rounded pair in `c`. For n = 10 and p = 0,3 they are exactly 3 and 21/10.
    const Rational mean = n * TypedRational(screen, 1);
    const Rational variance = mean * (1 - TypedRational(screen, 1));
    ShowProbabilities(
        screen, Binomial(n, c.p, c.q, Whole64(v[2])), v[2], v[3], variance,
        [&](std::int64_t a, std::int64_t b) { return BinomialBetween(n, c.p, c.q, a, b); });
    ShowMoments(screen, "n·p"_cp, mean, "n·p·(1-p)"_cp, variance);
    if (!screen.WaitAfterResult()) return;
  }
}

void GeometricForm() {
  FormulaScreen screen(" Distribución Geométrica "_cp,
                       "P(x) = (1-p)^(x-1) · p,  x = 1, 2, 3, ..."_cp,
                       {kTrialLabels[1], "Ensayos hasta el primer éxito, x:"_cp});
  for (;;) {
    screen.Clear();
    std::optional<double> p;
    // p = 0 never succeeds: there is no first success to count up to.
    while ((p = screen.Ask(0, kProbability)) && *p == 0) {
      Message("La Probabilidad Debe Pasar De 0"_cp, {"Con p = 0 No Hay Primer Éxito."_cp});
    }
    // `!p` is tested first, so Esc on the probability leaves at once without asking for x. x
    // starts at 1, since the first success needs at least one trial.
    if (!p || !screen.Ask(1, {FieldRule::Kind::kWhole, "x", 1, kCountLimit})) return;
    const DecimalProbability typed = TypedProbability(screen, 0);
    const std::int64_t x = Whole64(screen.Values()[1]);
    const LogProbabilities at = Geometric(typed, x);
    // From their logarithms, to the digits those carry.
    screen.Result(0, "P(X = x) = " + TailText(at.point));
    screen.Result(1, Join({"P(X ≤ x) = "_cp, TailText(at.cumulative)}));
    screen.Result(2, Join({"P(X ≥ x) = "_cp, TailText(at.upper)}));
    // 1/p and (1-p)/p² exactly from the digits typed.
    const Rational success = DecimalRational(screen.Typed(0));
    // With p = 0,25 the mean is 4 and the variance 0,75 / 0,0625 = 12. With p = 1 `failure` is 0,
    // so the mean is 1 and the variance 0.
    const Rational failure = 1 - success;
    screen.Result(4, Join({"Media 1/p = ", NumberText(Exact(Rational(1 / success)))}));
    screen.Result(5, Join({"Varianza (1-p)/p² = "_cp,
                           NumberText(Exact(Rational(failure / (success * success))))}));
    // The deviation is passed in parts, 0 + (1/p)·√(1-p), so it stays exact. For p = 0,25 that is
    // 4·√0,75, about 3,4641.
    screen.Result(6, Join({"Desviación típica = √(1-p)/p = "_cp,
                           NumberText(Exact::Surd(0, Rational(1 / success), failure))}));
    if (!screen.WaitAfterResult()) return;
  }
}

// The last member of each button is the key that the switch in BinomialEntry tests, so a letter
// changed here must be changed there and in kChoiceLines too.
constexpr Button kChoices[] = {{14, 20, " BINOMIAL ", 'B'},
                               {29, 20, " GEOMETRICA ", 'G'},
                               {46, 20, " PROPORCION ", 'P'},
                               {63, 20, " ESC ", kEscape}};

constexpr ChoiceLine kChoiceLines[] = {
    {10, 6, "B   Binomial: x éxitos en n ensayos de probabilidad p:"_cp},
    {14, 7, "P(X = x), P(X ≤ x), P(X ≥ x), P(a ≤ X ≤ b), media y varianza."_cp},
    {10, 9, "G   Geométrica: ensayos hasta el primer éxito, x = 1, 2, ..."_cp},
    {14, 10, "P(X = x), P(X ≤ x), P(X ≥ x), media y varianza."_cp},
    {10, 12, "P   Una proporción: x éxitos en n ensayos; prueba z de p = p0"_cp},
    {14, 13, "e intervalos de Wilson y normal."_cp},
    {10, 17, "Pulse la letra de su cálculo, o <Esc> para salir."_cp}};

}  // namespace

void BinomialEntry() {
  const SavedScreen saved;
  for (;;) {
    // Leaving a form comes back to this choice, because `break` only ends the switch. Any answer
    // other than the three letters, Esc among them, ends the entry.
    switch (ChooseCalculation(" Distribución Binomial Y Geométrica; Una Proporción "_cp,
                              "P(x) = C(n,x) · p^x · (1-p)^(n-x)"_cp, kChoiceLines, kChoices)) {
      case 'B':
        BinomialForm();
        break;
      case 'G':
        GeometricForm();
        break;
      case 'P':
        ProportionForm();
        break;
      default:
        return;
    }
  }
}

// Computes the same x and interval under both distributions and sets them side by side, Poisson in
// the middle column and binomial on the right. It writes its own lines and not those of
// ShowProbabilities, since each line holds two figures.
void BinomialPoissonEntry() {
  FormulaScreen screen(" Binomial Con Aproximación De Poisson "_cp,
                       "P(x) ≈ e^(-n·p) · (n·p)^x / x!   (buena si n ≥ 20 y p ≤ 0,05)"_cp,
                       {kTrialLabels[0], kTrialLabels[1], kTrialLabels[2], kTrialLabels[3]});
  for (;;) {
    screen.Clear();
    const bool asked =
        AskTrials(screen) && screen.Ask(3, {FieldRule::Kind::kWhole, "b", 0, kCountLimit, kSkipped},
                                        NotAbove{0, "b No Puede Ser Mayor Que n", kWithinTrials});
    if (!asked) return;
    const std::vector<double>& v = screen.Values();
    const std::int64_t n = Whole64(v[0]);
    const Chance c = TypedChance(screen, 1);
    const Rational mean = n * TypedRational(screen, 1);
    // The product n·p is formed exactly and rounded once, so the Poisson mean carries no error
    // from an already rounded p.
    const DoubleDouble lambda = NearestDoubleDouble(mean);
    const LogProbabilities approx = Poisson(lambda, Whole64(v[2]));
    const LogProbabilities exact = Binomial(n, c.p, c.q, Whole64(v[2]));
    const Rational variance = mean * (1 - TypedRational(screen, 1));
    // The rule of thumb for a good approximation heads the columns.
    const bool good = v[0] >= 20 && TypedRational(screen, 1) <= Rational(1, 20);
    // The widths 13 and 27 must match those in `row` below, or the headings no longer stand over
    // their figures.
    screen.Result(0, Padded(good ? "Aprox. buena" : "Aprox. pobre", 13) +
                         Padded("Poisson (aprox.)", 27) + "Binomial (exacta)");
    auto row = [&](int line, std::string_view label, const std::string& poisson,
                   const std::string& binomial) {
      screen.Result(line, Padded(std::string(label), 13) + Padded(poisson, 27) + binomial);
    };
    // Each distribution has its own variance: n·p for Poisson, n·p·(1-p) for the binomial. With n
    // = 100 and p = 0,05 they are 5 and 4,75, and each column is written with its own.
    const double poissonSpread = mean.get_d(), binomialSpread = variance.get_d();
    auto both = [&](int line, std::string_view label, double poisson, double binomial) {
      row(line, label, DiscreteText(poisson, poissonSpread),
          DiscreteText(binomial, binomialSpread));
    };
    both(1, "P(X = x)", approx.point, exact.point);
    both(2, "P(X ≤ x)"_cp, approx.cumulative, exact.cumulative);
    both(3, "P(X ≥ x)"_cp, approx.upper, exact.upper);
    if (!std::isnan(v[3])) {
      // Ordered here because this screen bypasses ShowProbabilities; both distributions get the
      // same lower and upper end.
      const std::int64_t low = Whole64(std::min(v[2], v[3])), high = Whole64(std::max(v[2], v[3]));
      both(4, "P(a ≤ X ≤ b)"_cp, PoissonBetween(lambda, low, high),
           BinomialBetween(n, c.p, c.q, low, high));
    }
    // Both means are n·p = δ; the variances δ and n·p·(1-p).
    row(5, "Media", NumberText(Exact(mean)), NumberText(Exact(mean)));
    row(6, "Varianza", NumberText(Exact(mean)), NumberText(Exact(variance)));
    row(7, "Desv. típ."_cp, NumberText(Exact::Root(mean)), NumberText(Exact::Root(variance)));
    if (!screen.WaitAfterResult()) return;
  }
}

// Draws without replacement: n elements from a population of N that holds A successes. The
// probabilities come from whole counts, the moments from exact rationals.
void HypergeometricEntry() {
  FormulaScreen screen(
      " Distribución Hipergeométrica "_cp, "P(x) = C(A,x) · C(N-A,n-x) / C(N,n)"_cp,
      {"Elementos de la población, N:"_cp, "Éxitos en la población, A:"_cp,
       "Elementos de la muestra, n:", "Éxitos en la muestra, x:"_cp, kOtherEndLabel});
  for (;;) {
    screen.Clear();
    // The order of the questions matters, as each limit refers to a field already filled: A and n
    // are checked against N in field 0, x and b against n in field 2. x is not compared with A, so
    // N = 10, A = 2, n = 5, x = 4 is passed on to Hypergeometric.
    const bool asked =
        screen.Ask(0, {FieldRule::Kind::kWhole, "N", 0, kCountLimit}) &&
        screen.Ask(1, {FieldRule::Kind::kWhole, "A", 0, kCountLimit},
                   NotAbove{0, "A No Puede Ser Mayor Que N",
                            "Los Éxitos Son Elementos De La Población."_cp}) &&
        screen.Ask(
            2, {FieldRule::Kind::kWhole, "n", 0, kCountLimit},
            NotAbove{0, "La Muestra Es Mayor Que La Población"_cp, "n No Puede Pasar De N."}) &&
        screen.Ask(3, {FieldRule::Kind::kWhole, "x", 0, kCountLimit},
                   NotAbove{2, "x No Puede Ser Mayor Que n", "La Muestra Tiene n Elementos."_cp}) &&
        screen.Ask(4, {FieldRule::Kind::kWhole, "b", 0, kCountLimit, kSkipped},
                   NotAbove{2, "b No Puede Ser Mayor Que n", "La Muestra Tiene n Elementos."_cp});
    if (!asked) return;
    const std::vector<double>& v = screen.Values();
    const std::int64_t population = Whole64(v[0]), successes = Whole64(v[1]),
                       sample = Whole64(v[2]);
    // n (A/N) ((N-A)/N) ((N-n)/(N-1)); one element has no spread.
    // Quotients, not Rational(p, q): GMP needs the lowest terms to find a rational root.
    const Rational share = population > 0 ? Rational(successes) / population : Rational(0);
    // With N = 50, A = 20 and n = 10 this is 10 · 2/5 · 3/5 · 40/49 = 96/49, about 1,96. When n =
    // N the last factor is 0: the whole population is drawn and nothing varies. N = 1 is set apart
    // because N - 1 would be 0.
    const Rational variance =
        population > 1
            ? sample * share * (1 - share) * (Rational(population - sample) / (population - 1))
            : Rational(0);
    ShowProbabilities(screen, Hypergeometric(population, successes, sample, Whole64(v[3])), v[3],
                      v[4], variance, [&](std::int64_t a, std::int64_t b) {
                        return HypergeometricBetween(population, successes, sample, a, b);
                      });
    if (population > 0) {
      ShowMoments(screen, "n·A/N"_cp, sample * share, "n·(A/N)·(1-A/N)·(N-n)/(N-1)"_cp, variance);
    }
    if (!screen.WaitAfterResult()) return;
  }
}

void PoissonEntry() {
  FormulaScreen screen(" Distribución De Poisson "_cp, "P(x) = e^(-δ) · δ^x / x!"_cp,
                       {"Media, δ (lambda):"_cp, "Ocurrencias, x:", kOtherEndLabel});
  for (;;) {
    screen.Clear();
    const auto lambda = screen.Ask(0, {FieldRule::Kind::kReal, "δ"_cp, 0, kPoissonMeanLimit});
    if (!lambda) return;
    const auto x = screen.Ask(1, {FieldRule::Kind::kWhole, "x", 0, kCountLimit});
    if (!x) return;
    // A skipped b is an optional that holds NaN, so `!b` is true for Esc alone. ShowProbabilities
    // then sees the NaN and leaves the interval out.
    const auto b = screen.Ask(2, {FieldRule::Kind::kWhole, "b", 0, kCountLimit, kSkipped});
    if (!b) return;
    const DoubleDouble mean = NearestDoubleDouble(TypedRational(screen, 0));
    // Variance and mean of a Poisson distribution are both δ, so the typed value serves as the
    // spread here and as both moments below. Only the probabilities use the rounded `mean`.
    ShowProbabilities(
        screen, Poisson(mean, Whole64(*x)), *x, *b, TypedRational(screen, 0),
        [&](std::int64_t from, std::int64_t to) { return PoissonBetween(mean, from, to); });
    ShowMoments(screen, "δ"_cp, TypedRational(screen, 0), "δ"_cp, TypedRational(screen, 0));
    if (!screen.WaitAfterResult()) return;
  }
}

}  // namespace tarmelon::statistics
