#!/usr/bin/env python3
# The references of PairStatisticsTest.cpp: each value is the shortest decimal of its double
# (repr, as typed); sums exact with fractions, roots with mpmath at 50 digits, 17 digits out.
# Run: python3 tests/unit/stats/core/pair_references.py
from fractions import Fraction as F
from mpmath import mp, mpf, sqrt
mp.dps = 50
def R(f): return mpf(f.numerator) / f.denominator
cases = {
 "Anscombe I": ([10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5], [8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68], 20),
 "far from 0": ([1e8 + 1, 1e8 + 2, 1e8 + 3, 1e8 + 4, 1e8 + 5, 1e8 + 6], [3e8 + 2.5 + 0.1, 3e8 + 5 - 0.2, 3e8 + 7.5 + 0.05, 3e8 + 10 + 0.3, 3e8 + 12.5 - 0.1, 3e8 + 15], 1e8 + 3.5),
 "tiny": ([1e-200, 2e-200, 3e-200, 4e-200], [6e-200, 3e-200, 12e-200, 9e-200], 5e-200),
 "huge": ([1e99, 2e99, 3e99, 5e99], [-5e99, -1e99, -9e99, -3e99], 0),
}
for name, (xs, ys, at) in cases.items():
    x = [F(repr(float(v))) for v in xs]; y = [F(repr(float(v))) for v in ys]; n = len(x)
    mx = sum(x) / n; my = sum(y) / n
    sxx = sum((a - mx) ** 2 for a in x); syy = sum((b - my) ** 2 for b in y)
    sxy = sum((a - mx) * (b - my) for a, b in zip(x, y))
    b = sxy / sxx; a = my - b * mx; e2 = (syy - sxy * sxy / sxx) / (n - 2)
    vals = [R(mx), R(my), sqrt(R(sxx / (n - 1))), sqrt(R(syy / (n - 1))), R(sxy / (n - 1)),
            R(sxy) / sqrt(R(sxx * syy)), R(sxy * sxy / (sxx * syy)), R(a), R(b), sqrt(R(e2)),
            sqrt(R(e2 * (F(1, n) + mx * mx / sxx))), sqrt(R(e2 / sxx)), R(a + b * F(repr(float(at)))),]
    print(name, [mp.nstr(v, 17) for v in vals])
