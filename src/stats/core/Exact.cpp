/*
 * Works with numbers a + b·c^(1/index) kept as exact rationals, and rounds them to a double or to
 * decimal digits. The constructor folds a rational root into a, then settles the sign and the
 * nearest double; Rounded later takes digits from the same numbers. Digits of a rational come from
 * integer division, while irrational values go through MPFR bounds that Decide narrows until both
 * ends round alike. Decide relies on the folding, because a rational may sit on a rounding
 * boundary.
 */
#include "Exact.h"

#include <mpfr.h>

#include <charconv>
#include <optional>
#include <utility>

#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

mpz_class TenTo(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// numerator x 10^exponent.
Rational Scaled(const mpz_class& numerator, long exponent) {
  if (exponent >= 0) return Rational(numerator * TenTo(static_cast<unsigned long>(exponent)));
  // GMP's rational arithmetic needs lowest terms: 125 with exponent -2 is 125/100 and becomes 5/4.
  Rational q(numerator, TenTo(static_cast<unsigned long>(-exponent)));
  q.canonicalize();
  return q;
}

// The k-th root of q when it is rational.
std::optional<Rational> RationalRoot(const Rational& q, unsigned long index) {
  // In lowest terms the root is rational only if numerator and denominator are both perfect
  // powers: for index 2, 9/4 gives 3/2 and 2 gives none. The two roots share no factor either, so
  // the result needs no canonicalize.
  mpz_class num, den;
  if (mpz_root(num.get_mpz_t(), q.get_num_mpz_t(), index) == 0 ||
      mpz_root(den.get_mpz_t(), q.get_den_mpz_t(), index) == 0) {
    return std::nullopt;
  }
  return Rational(num, den);
}

// An MPFR number of a given precision that frees itself.
class Float {
 public:
  explicit Float(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
  ~Float() { mpfr_clear(value_); }
  // A copy would share the number's memory, which would then be cleared twice.
  Float(const Float&) = delete;
  Float& operator=(const Float&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// A number a + b·c^(1/index).
struct Form {
  // These are references: the three rationals must outlive the Form.
  const Rational &a, &b, &c;
  unsigned long index;
};

// Bounds lo <= a + b·c^(1/index) <= hi at the precision of lo and hi.
void Enclose(const Form& f, mpfr_ptr lo, mpfr_ptr hi) {
  const Rational &a = f.a, &b = f.b, &c = f.c;
  Float rootLow(mpfr_get_prec(lo)), rootHigh(mpfr_get_prec(hi));
  // Each step rounds outward, down for the lower bound and up for the upper, so the true value
  // stays between them.
  mpfr_set_q(rootLow.get(), c.get_mpq_t(), MPFR_RNDD);
  mpfr_rootn_ui(rootLow.get(), rootLow.get(), f.index, MPFR_RNDD);
  mpfr_set_q(rootHigh.get(), c.get_mpq_t(), MPFR_RNDU);
  mpfr_rootn_ui(rootHigh.get(), rootHigh.get(), f.index, MPFR_RNDU);
  // A negative b swaps the roots: with b = -1 and a root between 1.41 and 1.42, the lower bound
  // -1.42 comes from the upper root.
  const bool positive = b > 0;
  mpfr_mul_q(lo, positive ? rootLow.get() : rootHigh.get(), b.get_mpq_t(), MPFR_RNDD);
  mpfr_mul_q(hi, positive ? rootHigh.get() : rootLow.get(), b.get_mpq_t(), MPFR_RNDU);
  mpfr_add_q(lo, lo, a.get_mpq_t(), MPFR_RNDD);
  mpfr_add_q(hi, hi, a.get_mpq_t(), MPFR_RNDU);
}

// Ziv's strategy: narrower bounds until both round to the same result. A number that is not
// rational is never exactly on a rounding boundary, so the loop ends; the limit only guards
// against a cancellation no data of the tables can make.
template <typename Round>
auto Decide(const Form& form, Round round) {
  constexpr mpfr_prec_t kMostBits = 1 << 18;
  for (mpfr_prec_t bits = 128;; bits *= 2) {
    Float lo(bits), hi(bits);
    Enclose(form, lo.get(), hi.get());
    auto low = round(lo.get());
    // At the limit the lower bound's rounding is returned even if the upper one differs.
    if (bits >= kMostBits || low == round(hi.get())) return low;
  }
}

// GMP's own conversion to double truncates toward zero, so the rounding to nearest is left to
// MPFR.
double NearestDouble(const Rational& q) {
  // The rational's own bounds, until both round to one double; a rational exactly halfway
  // between two doubles has a power of two below it, and becomes exact.
  for (mpfr_prec_t bits = 64;; bits *= 2) {
    Float lo(bits), hi(bits);
    mpfr_set_q(lo.get(), q.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(hi.get(), q.get_mpq_t(), MPFR_RNDU);
    const double low = mpfr_get_d(lo.get(), MPFR_RNDN);
    if (low == mpfr_get_d(hi.get(), MPFR_RNDN)) return low;
  }
}

Exact::Digits RationalDigits(const Rational& q, int significant) {
  Exact::Digits d;
  // Zero has no first significant digit; the loop below would lower its exponent for ever.
  if (q == 0) {
    d.digits = "0";
    return d;
  }
  d.negative = q < 0;
  const Rational magnitude = abs(q);
  // 10^exponent <= magnitude < 10^(exponent + 1), from the digit counts, then mended.
  long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                  static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
  const mpz_class top = TenTo(static_cast<unsigned long>(significant));
  mpz_class whole, left;
  Rational scaled;
  // Ends when whole has exactly `significant` digits. For 999.6 to 3 digits, 4998/5, the digit
  // counts give exponent 3 and whole 99, too short; exponent 2 gives 999 with 3/5 left.
  for (;;) {
    scaled = magnitude * Scaled(1, significant - 1 - exponent);
    mpz_fdiv_qr(whole.get_mpz_t(), left.get_mpz_t(), scaled.get_num_mpz_t(),
                scaled.get_den_mpz_t());
    if (whole >= top) {
      ++exponent;
    } else if (whole * 10 < top) {
      --exponent;
    } else {
      break;
    }
  }
  d.exact = left == 0;
  // A half goes away from zero, the sign being kept apart.
  if (2 * left >= scaled.get_den()) ++whole;
  // Rounding up can add a digit: 999.6 has become 1000, which is kept as 100 with exponent 3.
  if (whole == top) {
    whole /= 10;
    ++exponent;
  }
  d.digits = whole.get_str();
  d.exponent = exponent;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Exact::Digits FloatDigits(mpfr_ptr x, int significant) {
  Exact::Digits d;
  mpfr_exp_t exponent = 0;
  char* text =
      mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(significant), x, MPFR_RNDN);
  d.digits = text;
  mpfr_free_str(text);
  if (d.digits[0] == '-') {
    d.negative = true;
    d.digits.erase(0, 1);
  }
  // Only irrational values come here, and their digits never end.
  d.exact = false;
  // MPFR sets the point before the first digit, Digits after it: the root of 2 to 3 digits comes
  // as 141 with exponent 1, kept as 0.
  d.exponent = exponent - 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Rational Power(const Rational& q, unsigned long index) {
  Rational power = 1;
  for (unsigned long i = 0; i < index; ++i) power *= q;
  return power;
}

// Finds the sign without rounding; c must not be negative, so the second term has the sign of b.
// For 3 - 2√2 it compares 9 with 4·2 and gives 1; for 1 - √2 it compares 1 with 2 and gives -1.
int SignOf(const Form& f) {
  const int sa = sgn(f.a), sb = sgn(f.b);
  if (sb == 0 || sa == sb) return sa != 0 ? sa : sb;
  if (sa == 0) return sb;
  // Opposite signs: the larger k-th power wins.
  return sa * sgn(Rational(Power(abs(f.a), f.index) - Power(abs(f.b), f.index) * f.c));
}

}  // namespace

Rational PowerOfTen(long exponent) {
  return Scaled(1, exponent);
}

mpz_class Floor(const Rational& q) {
  mpz_class whole;
  // Rounds toward minus infinity: -7/2 gives -4, where mpz_class division would give -3.
  mpz_fdiv_q(whole.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return whole;
}

// Gathers the digits as one whole number and counts the decimals in the exponent: "-1,25e3" gives
// 125 and -2 + 3, so -1250. Text without digits gives 0.
Rational DecimalRational(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::string digits;
  long exponent = 0;
  for (; i < text.size() && Digit(text[i]); ++i) digits.push_back(text[i]);
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    for (++i; i < text.size() && Digit(text[i]); ++i, --exponent) digits.push_back(text[i]);
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    // from_chars accepts a minus sign but no plus.
    if (i < text.size() && text[i] == '+') ++i;
    long power = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), power);
    exponent += power;
  }
  // The base must be given: "0,12" leaves the digits 012, which mpz_class would otherwise read as
  // octal 10.
  const mpz_class numerator(digits.empty() ? "0" : digits, 10);
  return Scaled(negative ? mpz_class(-numerator) : numerator, exponent);
}

// Takes the shortest decimal that reads back as the same double, so 0.1 becomes 1/10 and not its
// binary neighbour. The value must be finite.
Rational ValueRational(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return DecimalRational(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

DoubleDouble NearestDoubleDouble(const Rational& q) {
  const double hi = q.get_d();
  // get_d truncates, so the rest, taken exactly, can be nearly a whole unit in hi's last place;
  // the addition brings the pair back to normal form.
  return DoubleDouble(hi) + DoubleDouble(Rational(q - hi).get_d());
}

Exact::Exact(const Rational& value) : Exact(value, 0, 0, 2) {}

Exact::Exact(Rational a, Rational b, Rational c, unsigned long index)
    : a_(std::move(a)), b_(std::move(b)), c_(std::move(c)), index_(index) {
  // A rational value is stored with b_ and c_ both zero. For 1 + 2·√(9/4) the root 3/2 is folded
  // in, leaving a_ = 4.
  if (b_ == 0 || c_ == 0) {
    b_ = c_ = 0;
  } else if (const std::optional<Rational> root = RationalRoot(c_, index_)) {
    a_ += b_ * *root;
    b_ = c_ = 0;
  }
  const Form form{a_, b_, c_, index_};
  sign_ = SignOf(form);
  nearest_ = IsRational() ? NearestDouble(a_)
                          : Decide(form, [](mpfr_ptr x) { return mpfr_get_d(x, MPFR_RNDN); });
}

Exact Exact::Surd(const Rational& a, const Rational& b, const Rational& c) {
  return Exact(a, b, c, 2);
}

Exact Exact::OverRoot(const Rational& numerator, const Rational& radicand) {
  // n/√r is written as (n/r)·√r, so 6/√3 becomes 2·√3; the radicand must be positive.
  return Exact(0, numerator / radicand, radicand, 2);
}

Exact::Digits Exact::Rounded(int significant) const {
  // A rational can lie exactly between two decimals, as 0.15 does to one digit, and binary bounds
  // around it would never agree.
  if (IsRational()) return RationalDigits(a_, significant);
  return Decide(Form{a_, b_, c_, index_},
                [significant](mpfr_ptr x) { return FloatDigits(x, significant); });
}

std::string NumberText(const Exact& value, int significant) {
  // The exact flag is passed on because 0.5 and 0.50001, both to 3 digits, give the same digit 5
  // and exponent -1.
  const Exact::Digits d = value.Rounded(significant);
  return DigitsText(d.negative, d.digits, d.exponent, significant, d.exact);
}

}  // namespace tarmelon::statistics
