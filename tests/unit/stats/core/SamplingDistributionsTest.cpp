// Student's t, chi-square and F against mpmath at 40 or 50 digits (mp.betainc and
// mp.gammainc on the doubles given; for F with a million degrees of freedom the binomial sum
// I_x(a, b) = P(Bin(a+b-1, x) >= a) summed in mpmath), and their inverses found with
// mp.findroot on the same functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NumberInput.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

struct TailCase {
  double x, nu1, nu2, lower, upper;
};

// A log error of e is a relative error of e in the probability; a log holds |log| 1E-16 of
// rounding of its own. Near 1 the log is about the small complement, whose relative error
// counts.
void ExpectSide(double got, double expected, const TailCase& c) {
  if (expected > -1e-3) {
    const double error = expected == 0 ? std::fabs(got) : std::fabs(got / expected - 1);
    EXPECT_LT(error, expected == 0 ? 1e-300 : 1e-12) << c.x << " " << c.nu1 << " " << got;
  } else {
    EXPECT_LT(std::fabs(got - expected), 1e-12 + 1e-15 * std::fabs(expected))
        << c.x << " " << c.nu1 << " " << c.nu2 << " " << got;
  }
}

void ExpectTails(const LogTails& got, const TailCase& c) {
  ExpectSide(got.lower, c.lower, c);
  ExpectSide(got.upper, c.upper, c);
}

constexpr double kTolerance = 1e-12;

TEST(SamplingDistributionsTest, StudentTails) {
  // mp.dps=50; x=nu/(nu+t*t); u=betainc(nu/2, 1/2, 0, x, regularized=True)/2; log(1-u), log(u)
  for (const TailCase& c : {TailCase{1.5, 1, 0, -0.2072296540270027533, -1.6757537891407273607},
                            {2.0, 5, 0, -0.052314594068074016878, -2.9765231671618121152},
                            {-3.0, 10, 0, -5.0098614668850578562, -0.0066941836454523511645},
                            {0.1, 1e6, 0, -0.61650502868215077413, -0.77615457094918514786},
                            {3.0, 1e6, 0, -0.0013508432487595724113, -6.6077015984123063738},
                            {40.0, 3, 0, -0.000017190488150174019965, -10.971162936870326005},
                            {1e10, 1, 0, -3.1830988618885673072e-11, -24.170580815789857014},
                            {-1e5, 2, 0, -23.71899811065040215, -4.9999999993750000001e-11},
                            {5.0, 30, 0, -0.000011648410575974951568, -11.360346642706573355},
                            {1e-8, 7, 0, -0.69314717286011632242, -0.69314718825977435571},
                            {10.0, 1e7, 0, -7.6217961451368781646e-24, -53.231030175349967359}}) {
    ExpectTails(StudentTails(c.x, c.nu1), c);
  }
}

TEST(SamplingDistributionsTest, ChiSquareTails) {
  // mp.dps=50; gammainc(nu/2, 0, x/2, regularized=True) and gammainc(nu/2, x/2, inf, ...)
  for (const TailCase& c : {TailCase{3.84, 1, 0, -0.05133910727768717332, -2.9948622271800272845},
                            {0.001, 1, 0, -3.6798356476917042549, -0.025550779355950622363},
                            {18.3, 10, 0, -0.051408102463495428609, -2.9935534207494342103},
                            {1e6, 1e6, 0, -0.69277112488453414511, -0.69352337770643015067},
                            {1002000, 1e6, 0, -0.081989818565861311792, -2.5418750311320909525},
                            {1e-10, 4, 0, -48.131143401594082869, -1.2499999999583334244e-21},
                            {2000, 10, 0, 0, -975.54302871710205119},
                            {120, 100, 0, -0.088182987887198306328, -2.4721087206353381371},
                            {9e6, 1e7, 0, -26808.907134822736696, 0}}) {
    ExpectTails(ChiSquareTails(c.x, c.nu1), c);
  }
}

TEST(SamplingDistributionsTest, FisherTails) {
  // mp.dps=50; betainc(n1/2, n2/2, 0, n1 f/(n1 f+n2)) and betainc(n2/2, n1/2, 0, n2/(n1 f+n2))
  for (const TailCase& c : {TailCase{3.0, 5, 10, -0.067805250659803360094, -2.7248267116758316487},
                            {0.5, 2, 3, -1.0484489330101873112, -0.43152310867767139116},
                            {1.0, 1e6, 1e6, -0.69314718055994530942, -0.69314718055994530942},
                            {1.01, 1e6, 1e6, -3.2597912685817086297e-7, -14.936432648661565788},
                            {100.0, 10, 20, -7.8251817108074625422e-15, -32.481429436925665025},
                            {1e-5, 4, 6, -22.045043899064533471, -2.6666074086518249883e-10},
                            // x = 1/3, y = 2/3 rounded to doubles once cost 1.4E-11 here, x^a
                            // y^b magnifying them by a = b = 5E4. The binomial sum,
                            // P(Bin(99999, 1/3) >= 50000).
                            {0.5, 1e5, 1e5, -5894.7286542786017704, 0}}) {
    ExpectTails(FisherTails(c.x, c.nu1, c.nu2), c);
  }
}

// With 10^6 gl the beta function's fraction is ill-conditioned: in double steps it lost
// 1E-11; its double-double steps keep the rounding of x (5.6E-13 of the small tail here)
// whatever `long double` is. References as in FisherTails and StudentTails.
TEST(SamplingDistributionsTest, HugeFreedomWhateverLongDoubleIs) {
  const LogTails f = FisherTails(1.01, 1e6, 1e6);
  EXPECT_NEAR(f.lower, -3.2597912685817086297e-7, 3.26e-7 * 1e-12);
  EXPECT_NEAR(f.upper, -14.936432648661565788, 1e-12);
  const LogTails t = StudentTails(3.0, 1e6);
  EXPECT_NEAR(t.upper, -6.6077015984123063738, 1e-13);
}

TEST(SamplingDistributionsTest, Quantiles) {
  // mp.findroot on the log of the tail that is solved for.
  struct Case {
    char kind;  // t, c(hi-square), F
    const char* p;
    double nu1, nu2, x;
  };
  for (const Case& c : {Case{'t', "0,975", 1, 0, 12.706204736174704646},
                        {'t', "0,975", 5, 0, 2.5705818356363155147},
                        {'t', "0,975", 1e6, 0, 1.9599663568141070353},
                        {'t', "1E-300", 3, 0, -1.0331108360446529096e+100},
                        {'t', "0,9999999999", 30, 0, 9.3774897804071431961},
                        {'t', "0,05", 10, 0, -1.8124611228116764136},
                        {'t', "0,5000000001", 10, 0, 2.5699780349304924095e-10},
                        {'c', "0,95", 1, 0, 3.8414588206941259584},
                        {'c', "1E-300", 10, 0, 5.2103421693947037847e-60},
                        {'c', "0,999999", 4, 0, 33.376841581719839342},
                        {'F', "0,95", 5, 10, 3.3258345304130120113},
                        {'F', "0,01", 3, 7, 0.036138008940924789816},
                        {'F', "1E-300", 2, 2, 1e-300},
                        {'F', "0,999", 1, 1, 405284.06790284891258}}) {
    const DecimalProbability p = *ReadProbability(c.p);
    const double got = c.kind == 't'   ? StudentQuantile(p, c.nu1)
                       : c.kind == 'c' ? ChiSquareQuantile(p, c.nu1)
                                       : FisherQuantile(p, c.nu1, c.nu2);
    EXPECT_NEAR(got, c.x, std::fabs(c.x) * kTolerance) << c.kind << " " << c.p << " " << c.nu1;
  }
}

TEST(SamplingDistributionsTest, InversesBeyondTheDoubles) {
  // Chi-square with 1 gl has P(X <= x) of about sqrt(2x/pi): 1E-300 at x near 1,6E-600,
  // shown as 0.
  // Within the range: the t of 1 - 1E-31 with 1 gl is cot(pi 1E-31) (mpmath).
  EXPECT_NEAR(StudentQuantile(*ReadProbability("0,9999999999999999999999999999999"), 1),
              3.183098861837906715377675267450287240689e30, 3.2e30 * kTolerance);
  EXPECT_EQ(ChiSquareQuantile(*ReadProbability("1E-300"), 1), 0);
  EXPECT_EQ(FisherQuantile(*ReadProbability("1E-300"), 1, 10000000), 0);
}

// Where the search in log x used to stop short (4.4E-13 off for 1E-200), and where t^2 is
// no double. Tails this small are known to their logarithm's rounding, relative to its size
// (5E-14 for 1E-200); the others to the last digits of a double. mpmath, mp.dps = 50: -2 log(1 -
// 1E-200) = 2E-200 for 2 gl; 2 y with y^2/2 - y^3/3 = 1E-300 for 4 gl; -cot(pi 1E-300) for t with 1
// gl and (2p - 1)/sqrt(2p(1 - p)) with 2 gl.
TEST(SamplingDistributionsTest, InversesToTheLastDigits) {
  struct Case {
    char kind;
    const char* p;
    double nu, x, tolerance;
  };
  for (const Case& c :
       {Case{'c', "1E-200", 2, 2e-200, 5e-14},
        {'c', "1E-300", 4, 2.8284271247461901e-150, 5e-14},
        {'t', "1E-300", 1, -3.1830988618379067154e+299, 4e-16},
        {'t', "1E-300", 2, -7.071067811865475244e+149, 4e-16},
        {'t', "0,9999999999999999999999999999999", 1, 3.1830988618379067154e30, 4e-16},
        {'t', "0,75", 1, 1, 4e-16},
        {'t', "0,9", 2, 1.8856180831641267317, 4e-16}}) {
    const DecimalProbability p = *ReadProbability(c.p);
    const double got = c.kind == 't' ? StudentQuantile(p, c.nu) : ChiSquareQuantile(p, c.nu);
    EXPECT_NEAR(got, c.x, std::fabs(c.x) * c.tolerance) << c.kind << " " << c.p << " " << c.nu;
  }
}

}  // namespace
}  // namespace tarmelon::statistics
