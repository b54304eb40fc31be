// The densities f(x) of the normal, Student's t, chi-square and F distributions.
#pragma once

namespace tarmelon::statistics {

// The density, and its natural logarithm where the density itself is below the smallest
// normal double (the value then 0 or subnormal); +infinity where the density is unbounded
// (chi-square with 1 gl and F with 1 gl in the numerator, at 0).
struct Density {
  double value, log;
};

Density NormalDensity(double x, double mean, double deviation);
Density StudentDensity(double t, double freedom);
Density ChiSquareDensity(double x, double freedom);
Density FisherDensity(double x, double freedom1, double freedom2);

}  // namespace tarmelon::statistics
