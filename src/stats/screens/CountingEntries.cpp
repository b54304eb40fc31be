// The counting techniques: n!, n!/(n-r)!, C(n,k), K^n and the sum of combinations.
#include <cstdint>
#include <string>
#include <string_view>

#include "Counting.h"
#include "DigitPages.h"
#include "Entries.h"
#include "FormulaScreen.h"
#include "Host.h"

namespace tarmelon::statistics {
namespace {

// Computes exact counting results of any length and shows them with their number of digits. Each
// entry builds a FormulaScreen, then loops: ask for whole numbers, compute a BigNatural, show it,
// and stop when a field is abandoned or the final wait returns false. PartOfASetEntry holds the
// loop shared by permutations and combinations of a subset, and ShowOne shows a single result. The
// sum of combinations lays out its own screen, since it has two numbers to compare.
const FieldRule kCount{FieldRule::Kind::kWhole, "n", 0, kCountingLimit};

// One exact result over the results' lines; V pages all its digits when it is long.
bool ShowOne(FormulaScreen& screen, const std::string& title, const BigNatural& value) {
  // Returns what WaitAfterResult returns: true asks the caller for another round, false ends its
  // entry.
  const std::string digits = value.Decimal();
  screen.Result(0, title + " (" + DigitCountText(digits) + "):");
  // LongNumber gives true when the digits are shown whole, and then there is nothing to page.
  // Otherwise the V hint is added and the wait gets a callback that pages the full number.
  if (screen.LongNumber(1, 5, digits)) return screen.WaitAfterResult();
  screen.Result(2, "Pulse V para ver todas las cifras, página por página."_cp);
  return screen.WaitAfterResult([&] { PageDigits({{title, digits}}); });
}

// n, then a part of it no larger than n, and the count of `symbol`(n,part) that `count` makes.
void PartOfASetEntry(FormulaScreen& screen, std::string_view letter, const NotAbove& limit,
                     std::string_view symbol, BigNatural (*count)(std::uint32_t, std::uint32_t)) {
  // `count` relies on part ≤ n, which `limit` enforces while the second field is being asked. With
  // symbol "C", n = 5 and part = 2, the title is "C(5,2)" and the value 10.
  for (;;) {
    screen.Clear();
    if (!screen.Ask(0, kCount)) return;
    const auto part = screen.Ask(1, {FieldRule::Kind::kWhole, letter, 0, kCountingLimit}, limit);
    if (!part) return;
    const std::uint32_t n = Whole32(screen.Values()[0]);
    const std::string title =
        Join({symbol, "(", std::to_string(n), ",", std::to_string(Whole32(*part)), ")"});
    if (!ShowOne(screen, title, count(n, Whole32(*part)))) return;
  }
}

}  // namespace

void SetPermutationsEntry() {
  FormulaScreen screen(" Permutaciones De Conjunto ", "P(n) = n!", {"Elementos del conjunto, n:"});
  for (;;) {
    screen.Clear();
    const std::optional<double> n = screen.Ask(0, kCount);
    if (!n) return;
    const std::string shown = std::to_string(Whole32(*n));
    // For n = 5 the title reads "P(5) = 5!" and the value is 120.
    if (!ShowOne(screen, "P(" + shown + ") = " + shown + "!", Factorial(Whole32(*n)))) return;
  }
}

void SubsetPermutationsEntry() {
  FormulaScreen screen(" Permutaciones De Subconjunto ", "P(n,r) = n! / (n-r)!",
                       {"Elementos del conjunto, n:", "Elementos del subconjunto, r:"});
  PartOfASetEntry(
      screen, "r",
      NotAbove{0, "r No Puede Ser Mayor Que n", "Se Toman r Elementos De Los n Del Conjunto."},
      "P", Arrangements);
}

void CombinationsEntry() {
  FormulaScreen screen(" Combinaciones De Un Conjunto ", "C(n,k) = n! / ((n-k)! k!)",
                       {"Elementos del conjunto, n:", "Elementos elegidos, k:"});
  PartOfASetEntry(
      screen, "k",
      NotAbove{0, "k No Puede Ser Mayor Que n", "Se Eligen k Elementos De Los n Del Conjunto."},
      "C", Combinations);
}

void PowerCombinationsEntry() {
  FormulaScreen screen(" Combinaciones A La K^n ", "K^n   (K, n positivos)",
                       {"Opciones en cada paso, K:", "Pasos, n:"});
  for (;;) {
    screen.Clear();
    // Both fields start at 1, so 0^0 never has to be given a value. K = 2 and n = 10 show "2^10"
    // and 1024.
    const auto base = screen.Ask(0, {FieldRule::Kind::kWhole, "K", 1, kPowerBaseLimit});
    if (!base) return;
    const auto exponent = screen.Ask(1, {FieldRule::Kind::kWhole, "n", 1, kCountingLimit});
    if (!exponent) return;
    const std::string title =
        std::to_string(Whole32(*base)) + "^" + std::to_string(Whole32(*exponent));
    if (!ShowOne(screen, title, Power(Whole32(*base), Whole32(*exponent)))) return;
  }
}

void CountingTheoryEntry() {
  FormulaScreen screen(" Teoría Del Conteo "_cp,
                       "Σ C(i,K), i=K..N  =  C(N+1,K+1)  =  (N+1)! / ((N-K)! (K+1)!)"_cp,
                       {"Límite superior de la suma, N:"_cp, "Elementos elegidos, K:"});
  for (;;) {
    screen.Clear();
    if (!screen.Ask(0, {FieldRule::Kind::kWhole, "N", 0, kCountingLimit})) return;
    const auto k =
        screen.Ask(1, {FieldRule::Kind::kWhole, "K", 0, kCountingLimit},
                   NotAbove{0, "K No Puede Ser Mayor Que N", "La Suma Va De i = K Hasta i = N."});
    if (!k) return;
    const std::uint32_t n = Whole32(screen.Values()[0]);
    // The result carries both sides as separate numbers. For N = 4 and K = 2 the sum is C(2,2) +
    // C(3,2) + C(4,2) = 1 + 3 + 6 = 10, and the closed form is C(5,3) = 10.
    const CountingIdentity sides = SumOfCombinations(n, Whole32(*k));
    const std::string left = sides.sum.Decimal(), right = sides.closed.Decimal();
    const std::string leftTitle = "Suma de C(i," + std::to_string(Whole32(*k)) +
                                  "), i=" + std::to_string(Whole32(*k)) + ".." + std::to_string(n);
    const std::string rightTitle =
        "C(" + std::to_string(n + 1) + "," + std::to_string(Whole32(*k) + 1) + ")";
    screen.Result(0, leftTitle + " (" + DigitCountText(left) + "):");
    bool whole = screen.LongNumber(1, 2, left);
    screen.Result(3, rightTitle + " (" + DigitCountText(right) + "):");
    // The call stands before `whole` on purpose: the other way round, a shortened left side would
    // short-circuit && and the right side would not be drawn.
    whole = screen.LongNumber(4, 2, right) && whole;
    // Compares the numbers themselves, so the verdict holds even when the lines above show only
    // part of the digits.
    screen.Result(6, sides.sum == sides.closed ? "Los dos lados son iguales."
                                               : "Los dos lados NO son iguales.");
    // Paging is offered if either side was shortened, and then covers both, so they can be
    // compared digit by digit.
    const bool again = whole ? screen.WaitAfterResult() : screen.WaitAfterResult([&] {
      PageDigits({{leftTitle, left}, {rightTitle, right}});
    });
    if (!again) return;
  }
}

}  // namespace tarmelon::statistics
