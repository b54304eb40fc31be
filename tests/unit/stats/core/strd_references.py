#!/usr/bin/env python3
# The exact figures of the StRD sets of StrdData.h, as the results pages show them (15 digits,
# rounded half away from zero): sums exact with fractions, roots with mpmath at 60 digits.
# Run: python3 tests/unit/stats/core/strd_references.py
from fractions import Fraction as F
from mpmath import mp, mpf, sqrt
from decimal import Decimal, ROUND_HALF_UP, getcontext
import os, re
here = os.path.dirname(os.path.abspath(__file__))
source = open(os.path.join(here, "StrdData.h")).read()
def listing(name):
    body = re.search(name + r" = \{(.*?)\n\};", source, re.S).group(1)
    return [float(v) for v in re.findall(r"-?[0-9.]+", body)]
MAVRO, MICHELSO, LEW = listing("kMavro"), listing("kMichelso"), listing("kLew")
flat = listing("kNorris")
NORRIS = list(zip(flat[0::2], flat[1::2]))
mp.dps = 60; getcontext().prec = 80
def D(x): return F(repr(x))
def text(v, n=15):
    v = v if isinstance(v, mpf) else mpf(v.numerator)/v.denominator if isinstance(v,F) else v
    s = mp.nstr(v, 50, strip_zeros=False) if not isinstance(v, F) else None
    d = Decimal(mp.nstr(v, 55))
    if d == 0: return "0"
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - n + 1), rounding=ROUND_HALF_UP)
    q = q.normalize(); e = q.adjusted()
    t = format(abs(q), 'f') if -5 <= e < 15 else None
    if t is None:
        digs = str(abs(q.as_tuple().digits and int(''.join(map(str,q.as_tuple().digits)))))
        t = digs[0] + ("," + digs[1:] if len(digs) > 1 else "") + "E" + ("+" if e >= 0 else "-") + str(abs(e))
    else:
        t = t.replace('.', ',')
    return ("-" if q < 0 else "") + t
def exactrat(f): return mpf(f.numerator)/mpf(f.denominator)
def table(vals):
    x = sorted(D(v) for v in vals); n = len(x)
    m = sum(x)/n; m2 = sum((v-m)**2 for v in x); s2 = m2/(n-1)
    m3 = sum((v-m)**3 for v in x); m4 = sum((v-m)**4 for v in x)
    def q(p):
        h = (n-1)*p; j = int(h); f = h - j
        return x[j] + f*(x[j+1]-x[j]) if j+1 < n else x[j]
    out = dict(sum=sum(x), mean=m, pvar=m2/n, svar=s2, pdev=sqrt(exactrat(m2/n)), sdev=sqrt(exactrat(s2)),
      q1=q(F(1,4)), q3=q(F(3,4)), iqr=q(F(3,4))-q(F(1,4)), cv=sqrt(exactrat(s2/(m*m))), se=sqrt(exactrat(s2/n)),
      skew=exactrat(F(n,(n-1)*(n-2))*m3/s2)/sqrt(exactrat(s2)),
      kurt=F(n*(n+1),(n-1)*(n-2)*(n-3))*m4/(s2*s2) - F(3*(n-1)**2,(n-2)*(n-3)),
      p90=q(F(90,100)*1))
    return {k: text(exactrat(v) if isinstance(v,F) else v) for k,v in out.items()}
for name, vals in [("MAVRO", MAVRO), ("LEW", LEW), ("MICHELSO", MICHELSO)]:
    print(name, table(vals))
x = [D(a) for a,b in NORRIS]; y = [D(b) for a,b in NORRIS]; n = len(x)
mx = sum(x)/n; my = sum(y)/n
sxx = sum((a-mx)**2 for a in x); syy = sum((b-my)**2 for b in y); sxy = sum((a-mx)*(b-my) for a,b in zip(x,y))
b = sxy/sxx; a = my - b*mx; sse = syy - sxy*sxy/sxx; se2 = sse/(n-2)
r = dict(meanX=mx, meanY=my, sx=sqrt(exactrat(sxx/(n-1))), sy=sqrt(exactrat(syy/(n-1))), cov=sxy/(n-1),
  r=exactrat(sxy)/sqrt(exactrat(sxx*syy)), r2=sxy*sxy/(sxx*syy), a=a, b=b, se=sqrt(exactrat(se2)),
  seb=sqrt(exactrat(se2/sxx)), sea=sqrt(exactrat(se2*(F(1,n)+mx*mx/sxx))), pred500=my + b*(500-mx))
print("NORRIS", {k: text(exactrat(v) if isinstance(v,F) else v) for k,v in r.items()})
