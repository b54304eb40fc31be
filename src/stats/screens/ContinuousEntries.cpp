// The normal distribution, and on its screen Student's t, chi-square and F: both tails, the
// density, P(a <= X <= b) for the normal, and the inverse.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Densities.h"
#include "Distributions.h"
#include "Entries.h"
#include "Exact.h"
#include "FormulaScreen.h"
#include "Input.h"
#include "NumberText.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

// Asks for parameters, a value x and a probability p, and shows tails, density and inverse for
// four continuous distributions. NormalEntry draws a menu and hands control to Normal, Fisher, or
// Run, which serves both t and chi-square from a OneFreedom table of texts and functions. Each of
// those loops over one FormulaScreen: clear, ask the fields in order, compute, write the result
// lines, wait. Tails travel as logarithms until TailText formats them. NaN in a field's value
// means it was left empty, and is what the later steps test before using it.
constexpr double kSkipped = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = 1e100;
// The last member is the value the field takes when left empty; NaN cannot be confused with a
// probability that was typed.
const FieldRule kInverse{FieldRule::Kind::kOpenProbability, "p", 0, 0, kSkipped};
const FieldRule kFreedom{FieldRule::Kind::kWhole, "gl", 1, kFreedomLimit};
constexpr std::string_view kInverseLabel = "Inversa, p (vacío: sin inversa):"_cp;

// The inverse from the probability as typed, unless its field was left empty.
template <class Quantile>
void ShowInverse(FormulaScreen& screen, std::size_t field, std::string_view text,
                 Quantile quantile) {
  // Reads the field's text again instead of its double, so p reaches the quantile with the digits
  // typed. The dereference below relies on Ask having already accepted that text under kInverse,
  // so call this only after the field was asked in the current round.
  if (std::isnan(screen.Values()[field])) return;
  const DecimalProbability p = *ReadProbability(screen.Typed(field));
  const auto [x, spread] = quantile(p);
  // Beyond what the search reaches, which no double would show either.
  const std::string shown = std::isinf(x) ? std::string(x > 0 ? "+∞"_cp : "-∞"_cp)
                                          : QuantileText(x, LogSmaller(p), spread);
  screen.Result(5, Join({text, shown}));
}

// The inverse of a distribution with no location, all of whose x carries the error.
struct Inverse {
  // The members are unpacked by position in ShowInverse, so x must stay first and spread second.
  double x, spread;
};
// A spread of 0 goes with a quantile that has no separate location added to it, unlike the
// normal's mean + deviation * z.
Inverse Whole(double x) {
  return {x, 0};
}

// "P(T ≤ t)": the variable, and its value in small letters.
void Tails(FormulaScreen& screen, std::string_view variable, const LogTails& tails,
           double freedom) {
  // The shift by 'a' - 'A' works only for a capital letter in variable[0]: "T" gives "t" and so
  // "P(T ≤ t)".
  const std::string big(variable), small(1, static_cast<char>(variable[0] - 'A' + 'a'));
  screen.Result(0, Join({"P(", big, " ≤ "_cp, small, ") = ", TailText(tails.lower, freedom)}));
  screen.Result(1, Join({"P(", big, " ≥ "_cp, small, ") = ", TailText(tails.upper, freedom)}));
}

// f at the value asked, to the digits its logarithm and the degrees of freedom leave it, as a
// tail is shown.
void ShowDensity(FormulaScreen& screen, int line, std::string_view variable, const Density& f,
                 double freedom) {
  // A density can be unbounded at a point, as chi-square with 1 degree of freedom is at x = 0, so
  // infinity is caught before the logarithm is formatted.
  const std::string shown = std::isinf(f.value) ? std::string("+∞"_cp) : TailText(f.log, freedom);
  screen.Result(line, Join({"f(", variable, ") = ", shown}));
}

// Runs rounds until Esc at a field or at the final wait. With x empty only the inverse can appear;
// with x but no b the interval line is left out.
void Normal() {
  FormulaScreen screen(" Distribución Normal "_cp, "f(x) = e^(-(x-μ)²/(2σ²)) / (σ·√(2π))"_cp,
                       {"Media, μ (vacío: 0):"_cp, "Desviación típica, σ (vacío: 1):"_cp,
                        "Valor de x (vacío: solo la inversa):"_cp,
                        "Otro extremo b (vacío: ninguno):"_cp, kInverseLabel});
  for (;;) {
    screen.Clear();
    // The chain of && keeps the fields in order and stops at the first one abandoned, so no result
    // is computed from a partly filled screen.
    const bool asked =
        screen.Ask(0, {FieldRule::Kind::kReal, "μ"_cp, -kLargest, kLargest, 0.0}) &&
        screen.Ask(1, {FieldRule::Kind::kPositive, "σ"_cp, 0, kLargest, 1.0}) &&
        screen.Ask(2, {FieldRule::Kind::kReal, "x", -kLargest, kLargest, kSkipped}) &&
        // Without x there is nothing for b to bound: on to the inverse.
        (std::isnan(screen.Values()[2]) ||
         screen.Ask(3, {FieldRule::Kind::kReal, "b", -kLargest, kLargest, kSkipped})) &&
        screen.Ask(4, kInverse);
    if (!asked) return;
    const double mean = screen.Values()[0], deviation = screen.Values()[1];
    auto tails = [&](double x) {
      const double z = (x - mean) / deviation;
      // The upper tail is taken as Φ(-z), by symmetry, not as 1 - Φ(z). At z = 10 the subtraction
      // would give 0 in doubles, while the logarithm of Φ(-10) keeps its digits.
      return LogTails{LogNormalCdf(z), LogNormalCdf(-z)};
    };
    const double x = screen.Values()[2];
    // Field 3 is not asked when x is empty, so its value is read only when x is there.
    const double b = std::isnan(x) ? kSkipped : screen.Values()[3];
    if (!std::isnan(x)) {
      Tails(screen, "X", tails(x), 0);
      // Exact from the numbers as typed.
      const Rational typedMean = ValueRational(mean), typedDeviation = ValueRational(deviation);
      // This z is for display and is worked out in rationals; the tails use the double z of the
      // lambda above. With x = 0.3, μ = 0.1 and σ = 0.1 it is exactly 2, where doubles give
      // slightly less.
      screen.Result(
          3, Join({"z = (x - μ) / σ = "_cp,
                   NumberText(Exact(Rational((ValueRational(x) - typedMean) / typedDeviation)))}));
      ShowDensity(screen, 4, "x", NormalDensity(x, mean, deviation), 0);
    }
    if (!std::isnan(b)) {
      // The ends may be typed in either order: x = 3 and b = 1 give P(1 ≤ X ≤ 3).
      const double low = std::min(x, b), high = std::max(x, b);
      const LogTails a = tails(low), z = tails(high);
      screen.Result(2, Join({"P(", ValueText(low), " ≤ X ≤ "_cp, ValueText(high),
                             ") = ", TailText(LogBetween(a, z), 0, BetweenConditioning(a, z))}));
    }
    ShowInverse(screen, 4, "Inversa: el x con P(X ≤ x) = p es  "_cp,
                [&](const DecimalProbability& p) {
                  // Only the part added to the mean carries the quantile's error, so that part is
                  // passed as the spread. With mean 100, deviation 15 and z = 1.96, x is 129.4 and
                  // the spread 29.4.
                  const double z = NormalQuantile(p);
                  return Inverse{mean + deviation * z, std::fabs(deviation * z)};
                });
    if (!screen.WaitAfterResult()) return;
  }
}

// A distribution of one parameter, its degrees of freedom: t or chi-square.
struct OneFreedom {
  // The order of these members matters, since kStudent and kChiSquare fill them by position. The
  // variable is the capital used for the tails; the density takes its small letter from
  // value.name.
  std::string_view title, formula, valueLabel, variable, inverse;
  FieldRule value;
  LogTails (*tails)(double x, double freedom);
  Density (*density)(double x, double freedom);
  double (*quantile)(const DecimalProbability& p, double freedom);
};

// Field 0 is the degrees of freedom, 1 the value and 2 the probability, in the order of the labels
// given to the constructor. Both the value and the freedom are required; only p may be empty.
void Run(const OneFreedom& d) {
  FormulaScreen screen(d.title, d.formula,
                       {"Grados de libertad, gl:", d.valueLabel, kInverseLabel});
  for (;;) {
    screen.Clear();
    if (!(screen.Ask(0, kFreedom) && screen.Ask(1, d.value) && screen.Ask(2, kInverse))) return;
    const double freedom = screen.Values()[0], x = screen.Values()[1];
    Tails(screen, d.variable, d.tails(x, freedom), freedom);
    ShowDensity(screen, 2, d.value.name, d.density(x, freedom), freedom);
    ShowInverse(screen, 2, d.inverse,
                [&](const DecimalProbability& p) { return Whole(d.quantile(p, freedom)); });
    if (!screen.WaitAfterResult()) return;
  }
}

const OneFreedom kStudent{" Distribución t De Student "_cp,
                          "f(t) = Γ((gl+1)/2) / (√(gl·π)·Γ(gl/2)) · (1 + t²/gl)^(-(gl+1)/2)"_cp,
                          "Valor de t:",
                          "T",
                          "Inversa: el t con P(T ≤ t) = p es  "_cp,
                          {FieldRule::Kind::kReal, "t", -kLargest, kLargest},
                          StudentTails,
                          StudentDensity,
                          StudentQuantile};
// The value's range starts at 0 because the distribution has no mass below it; kStudent accepts
// both signs.
const OneFreedom kChiSquare{" Distribución Ji-Cuadrado "_cp,
                            "f(x) = x^(gl/2-1) · e^(-x/2) / (2^(gl/2) · Γ(gl/2)),  x ≥ 0"_cp,
                            "Valor de x:",
                            "X",
                            "Inversa: el x con P(X ≤ x) = p es  "_cp,
                            {FieldRule::Kind::kReal, "x", 0, kLargest},
                            ChiSquareTails,
                            ChiSquareDensity,
                            ChiSquareQuantile};

// Separate from Run because its functions take two degrees of freedom, which the pointers in
// OneFreedom have no room for.
void Fisher() {
  FormulaScreen screen(" Distribución F De Snedecor "_cp,
                       "F = (X1/gl1) / (X2/gl2),  X1 y X2 ji-cuadrado independientes",
                       {"Grados de libertad num., gl1:", "Grados de libertad den., gl2:",
                        "Valor de x:", kInverseLabel});
  for (;;) {
    screen.Clear();
    const bool asked = screen.Ask(0, {FieldRule::Kind::kWhole, "gl1", 1, kFreedomLimit}) &&
                       screen.Ask(1, {FieldRule::Kind::kWhole, "gl2", 1, kFreedomLimit}) &&
                       screen.Ask(2, {FieldRule::Kind::kReal, "x", 0, kLargest}) &&
                       screen.Ask(3, kInverse);
    if (!asked) return;
    const double freedom1 = screen.Values()[0], freedom2 = screen.Values()[1];
    const double x = screen.Values()[2];
    // TailText takes a single figure for the freedom, so the sum of both is passed: gl1 = 3 and
    // gl2 = 10 give 13.
    Tails(screen, "X", FisherTails(x, freedom1, freedom2), freedom1 + freedom2);
    ShowDensity(screen, 2, "x", FisherDensity(x, freedom1, freedom2), freedom1 + freedom2);
    ShowInverse(
        screen, 3, "Inversa: el x con P(X ≤ x) = p es  "_cp,
        [&](const DecimalProbability& p) { return Whole(FisherQuantile(p, freedom1, freedom2)); });
    if (!screen.WaitAfterResult()) return;
  }
}

// The last member of each button is the key WaitForButton gives back, so each letter here must
// have its case in NormalEntry's switch.
constexpr Button kChoices[] = {{9, 20, " NORMAL ", 'N'},
                               {22, 20, " t STUDENT ", 'T'},
                               {38, 20, " JI-CUADRADO ", 'J'},
                               {56, 20, " F ", 'F'},
                               {65, 20, " ESC ", kEscape}};

}  // namespace

void NormalEntry() {
  const SavedScreen saved;
  for (;;) {
    // The window is drawn again on each pass because the distribution just left had its own screen
    // over it.
    Window(5, 2, 76, 23, WindowColours(), " Distribución Normal Y Distribuciones Muestrales "_cp);
    const Colours colours = WindowColours();
    constexpr std::string_view kFormula =
        "Φ(z) = P(Z ≤ z) = área bajo (1/√(2π))·e^(-x²/2) de -∞ a z"_cp;
    // Starting half the length to the left of column 41 centres the formula in the window, whose
    // sides are at 5 and 76.
    Write(41 - static_cast<int>(kFormula.size()) / 2, 4, FigureColours(), kFormula);
    Write(10, 6, colours, "N   Normal de media μ y desviación típica σ:"_cp);
    Write(14, 7, colours, "f(x), P(X ≤ x), P(X ≥ x), P(a ≤ X ≤ b) y la inversa."_cp);
    Write(10, 9, colours, "T   t de Student con gl grados de libertad."_cp);
    Write(10, 11, colours, "J   Ji-cuadrado con gl grados de libertad."_cp);
    Write(10, 13, colours, "F   F de Snedecor con gl1 y gl2 grados de libertad.");
    Write(14, 15, colours, "Cada una con su densidad f, sus dos colas y la inversa.");
    Write(10, 17, colours, "Pulse la letra de la distribución, o <Esc> para salir."_cp);
    DrawButtons(kChoices);
    switch (WaitForButton(kChoices)) {
      case 'N':
        Normal();
        break;
      case 'T':
        Run(kStudent);
        break;
      case 'J':
        Run(kChiSquare);
        break;
      case 'F':
        Fisher();
        break;
      // Esc has no case of its own and ends the menu here.
      default:
        return;
    }
  }
}

}  // namespace tarmelon::statistics
