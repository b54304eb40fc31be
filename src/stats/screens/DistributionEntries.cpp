// The probability distributions: normal, binomial, binomial beside its Poisson
// approximation, hypergeometric and Poisson.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Distributions.h"
#include "Entries.h"
#include "FormulaScreen.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

constexpr double kCountLimit = static_cast<double>(kDistributionCountLimit);
const FieldRule kProbability{FieldRule::Kind::kProbability, "p"};

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The fields n, p, x of the two binomial entries; false after Esc.
bool AskTrials(FormulaScreen& screen) {
  return screen.Ask(0, {FieldRule::Kind::kWhole, "n", 0, kCountLimit}) &&
         screen.Ask(1, kProbability) &&
         screen.Ask(
             2, {FieldRule::Kind::kWhole, "x", 0, kCountLimit},
             NotAbove{0, "x No Puede Ser Mayor Que n", "En n Ensayos Hay A Lo Sumo n Éxitos."_cp});
}

// n p (1-p) with the digits 1-p keeps of the p typed: p = 0,999 is a double 1E-16 away,
// which is 1E-13 of 1-p, so its variance shows 12 digits.
std::string VarianceText(double n, double p) {
  const int digits = p <= 0.5 || p >= 1 ? 15 : 15 - static_cast<int>(std::ceil(-std::log10(1 - p)));
  return NumberText(n * p * (1 - p), std::max(digits, 1));
}

constexpr std::string_view kTrialLabels[] = {"Ensayos, n:", "Probabilidad de éxito, p:"_cp,
                                             "Éxitos, x:"_cp};

}  // namespace

void NormalEntry() {
  FormulaScreen screen(" Distribución Normal "_cp,
                       "Φ(z) = P(Z ≤ z) = área bajo (1/√(2π))·e^(-x²/2) de -∞ a z"_cp,
                       {"Valor de z:", "Probabilidad para la inversa, p:"});
  for (;;) {
    screen.Clear();
    const auto z = screen.Ask(0, {FieldRule::Kind::kReal, "z", -kNormalZLimit, kNormalZLimit});
    if (!z) return;
    screen.Result(0, Join({"P(Z ≤ z) = Φ(z)     = "_cp, LogProbabilityText(LogNormalCdf(*z))}));
    screen.Result(1, Join({"P(Z > z) = 1 - Φ(z) = "_cp, LogProbabilityText(LogNormalCdf(-*z))}));
    const auto p = screen.Ask(1, {FieldRule::Kind::kOpenProbability, "p"});
    if (!p) return;
    screen.Result(3, Join({"Inversa: el z con Φ(z) = p es  "_cp, NumberText(NormalQuantile(*p))}));
    if (!screen.WaitAfterResult()) return;
  }
}

void BinomialEntry() {
  FormulaScreen screen(" Distribución Binomial "_cp, "P(x) = C(n,x) · p^x · (1-p)^(n-x)"_cp,
                       {kTrialLabels[0], kTrialLabels[1], kTrialLabels[2]});
  for (;;) {
    screen.Clear();
    if (!AskTrials(screen)) return;
    const std::vector<double>& v = screen.Values();
    const double n = v[0], p = v[1];
    const LogProbabilities b = Binomial(Whole64(n), p, Whole64(v[2]));
    screen.Result(0, "P(X = x) = " + LogProbabilityText(b.point));
    screen.Result(1, Join({"P(X ≤ x) = "_cp, LogProbabilityText(b.cumulative)}));
    screen.Result(3, Join({"Media n·p = "_cp, NumberText(n * p), "    Varianza n·p·(1-p) = "_cp,
                           VarianceText(n, p)}));
    if (!screen.WaitAfterResult()) return;
  }
}

void BinomialPoissonEntry() {
  FormulaScreen screen(" Binomial Con Aproximación De Poisson "_cp,
                       "P(x) ≈ e^(-n·p) · (n·p)^x / x!"_cp,
                       {kTrialLabels[0], kTrialLabels[1], kTrialLabels[2]});
  for (;;) {
    screen.Clear();
    if (!AskTrials(screen)) return;
    const std::vector<double>& v = screen.Values();
    const double lambda = v[0] * v[1];
    const LogProbabilities approx = Poisson(lambda, Whole64(v[2]));
    const LogProbabilities exact = Binomial(Whole64(v[0]), v[1], Whole64(v[2]));
    screen.Result(0, Join({"δ = n·p = "_cp, NumberText(lambda)}));
    screen.Result(2, Padded("", 12) + Padded("Poisson (aprox.)", 27) + "Binomial (exacta)");
    screen.Result(3, Padded("P(X = x)", 12) + Padded(LogProbabilityText(approx.point), 27) +
                         LogProbabilityText(exact.point));
    screen.Result(4, Padded(std::string("P(X ≤ x)"_cp), 12) +
                         Padded(LogProbabilityText(approx.cumulative), 27) +
                         LogProbabilityText(exact.cumulative));
    screen.Result(6, "Se aproxima bien con n grande y p pequeña (n ≥ 20 y p ≤ 0,05)."_cp);
    if (!screen.WaitAfterResult()) return;
  }
}

void HypergeometricEntry() {
  FormulaScreen screen(" Distribución Hipergeométrica "_cp,
                       "P(x) = C(A,x) · C(N-A,n-x) / C(N,n)"_cp,
                       {"Elementos de la población, N:"_cp, "Éxitos en la población, A:"_cp,
                        "Elementos de la muestra, n:", "Éxitos en la muestra, x:"_cp});
  for (;;) {
    screen.Clear();
    const bool asked =
        screen.Ask(0, {FieldRule::Kind::kWhole, "N", 0, kCountLimit}) &&
        screen.Ask(1, {FieldRule::Kind::kWhole, "A", 0, kCountLimit},
                   NotAbove{0, "A No Puede Ser Mayor Que N",
                            "Los Éxitos Son Elementos De La Población."_cp}) &&
        screen.Ask(
            2, {FieldRule::Kind::kWhole, "n", 0, kCountLimit},
            NotAbove{0, "La Muestra Es Mayor Que La Población"_cp, "n No Puede Pasar De N."}) &&
        screen.Ask(3, {FieldRule::Kind::kWhole, "x", 0, kCountLimit},
                   NotAbove{2, "x No Puede Ser Mayor Que n", "La Muestra Tiene n Elementos."_cp});
    if (!asked) return;
    const std::vector<double>& v = screen.Values();
    const LogProbabilities h =
        Hypergeometric(Whole64(v[0]), Whole64(v[1]), Whole64(v[2]), Whole64(v[3]));
    screen.Result(0, "P(X = x) = " + LogProbabilityText(h.point));
    screen.Result(1, Join({"P(X ≤ x) = "_cp, LogProbabilityText(h.cumulative)}));
    if (v[0] > 0) screen.Result(3, Join({"Media n·A/N = "_cp, NumberText(v[2] * v[1] / v[0])}));
    if (!screen.WaitAfterResult()) return;
  }
}

void PoissonEntry() {
  FormulaScreen screen(" Distribución De Poisson "_cp, "P(x) = e^(-δ) · δ^x / x!"_cp,
                       {"Media, δ (lambda):"_cp, "Ocurrencias, x:"});
  for (;;) {
    screen.Clear();
    const auto lambda = screen.Ask(0, {FieldRule::Kind::kReal, "δ"_cp, 0, kPoissonMeanLimit});
    if (!lambda) return;
    const auto x = screen.Ask(1, {FieldRule::Kind::kWhole, "x", 0, kCountLimit});
    if (!x) return;
    const LogProbabilities p = Poisson(*lambda, Whole64(*x));
    screen.Result(0, "P(X = x) = " + LogProbabilityText(p.point));
    screen.Result(1, Join({"P(X ≤ x) = "_cp, LogProbabilityText(p.cumulative)}));
    if (!screen.WaitAfterResult()) return;
  }
}

}  // namespace tarmelon::statistics
