/*
 * Computes a z statistic and two intervals from the exact share of successes; the critical value
 * is a double, which the Wilson formula then carries on as an exact rational.
 */
#include "ProportionTests.h"

#include "Distributions.h"

namespace tarmelon::statistics {
Rational Share(std::int64_t successes, std::int64_t trials) {
  Rational share(mpz_class(static_cast<long>(successes)), mpz_class(static_cast<long>(trials)));
  // GMP needs lowest terms for its rational arithmetic and comparisons: 6/8 becomes 3/4.
  share.canonicalize();
  return share;
}

ZTest ProportionZTest(std::int64_t successes, std::int64_t trials, const Rational& p0) {
  const Rational n(static_cast<long>(trials));
  // The variance comes from p0, not the observed share, so it stays above zero even at x = 0 or x
  // = n.
  return ZTestOf(Exact::OverRoot(Share(successes, trials) - p0, p0 * (1 - p0) / n));
}

Interval WilsonInterval(std::int64_t successes, std::int64_t trials,
                        const DecimalProbability& level) {
  const double critical = NormalQuantile(UpperOfLevel(level));
  const Rational z(critical), n(static_cast<long>(trials));
  const Rational p = Share(successes, trials);
  // With z = 2, n = 4 and x = 0: k = 2, centre = 1/4, scale = 1 and radicand = 1/16, so the ends
  // are 0 and 1/2.
  const Rational k = 1 + z * z / n;
  const Rational centre = (p + z * z / (2 * n)) / k, scale = z / k;
  const Rational radicand = p * (1 - p) / n + z * z / (4 * n * n);
  // At x = 0 and x = n the radicand is a square and the end exactly 0 or 1.
  return {critical, Exact::Surd(centre, Rational(-scale), radicand),
          Exact::Surd(centre, scale, radicand)};
}

Interval NormalProportionInterval(std::int64_t successes, std::int64_t trials,
                                  const DecimalProbability& level) {
  const Rational p = Share(successes, trials), n(static_cast<long>(trials));
  return IntervalAround(p, NormalQuantile(UpperOfLevel(level)), Rational(p * (1 - p) / n));
}

}  // namespace tarmelon::statistics
