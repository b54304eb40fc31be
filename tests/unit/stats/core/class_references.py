#!/usr/bin/env python3
# The classes of ChartsTest.cpp: k classes of the smallest width in
# {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8} x 10^e at
# least (max - min)/k whose k classes from floor(min/width)*width reach the max; [a, b), the
# last closed. Run: python3 tests/unit/stats/core/class_references.py
from fractions import Fraction as F
import math, os, re

MANTISSAS = [F(1), F(6, 5), F(3, 2), F(2), F(5, 2), F(3), F(4), F(5), F(6), F(8)]

def classes(values, k):
    x = sorted(F(repr(float(v))) for v in values)
    least, most = x[0], x[-1]
    e = math.floor(math.log10(float((most - least) / k))) - 1
    widths = sorted(m * F(10) ** p for p in range(e, e + 40) for m in MANTISSAS)
    for w in widths:
        if w < (most - least) / k:
            continue
        start = math.floor(least / w) * w
        if start + k * w >= most:
            break
    counts = [0] * k
    for v in x:
        counts[min(math.floor((v - start) / w), k - 1)] += 1
    return w, [start + i * w for i in range(k + 1)], counts

here = os.path.dirname(os.path.abspath(__file__))
source = open(os.path.join(here, "StrdData.h")).read()
def listing(name):
    body = re.search(name + r" = \{(.*?)\n\};", source, re.S).group(1)
    return [float(v) for v in re.findall(r"-?[0-9.]+", body)]
for name, values, k in [("1..10", range(1, 11), 5), ("0 1 2 3", [0, 1, 2, 3], 3),
                        ("0,1..0,5", [0.1, 0.2, 0.3, 0.4, 0.5], 4),
                        ("0,1..1,9", [0.1, 0.7, 1.3, 1.9], 3), ("0..1,5", [0, 0.3, 0.6, 0.9, 1.2, 1.5], 5),
                        ("1E15", [1, 2, 1e15, 1e15], 3), ("1,2355", [1.2355, 2, 3], 2),
                        ("Lew", listing("kLew"), 9), ("Mavro", listing("kMavro"), 7)]:
    w, bounds, counts = classes(values, k)
    print(name, "width", w, "bounds", [str(b) for b in bounds], "counts", counts)
