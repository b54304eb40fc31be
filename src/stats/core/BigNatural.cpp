#include "BigNatural.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tarmelon::statistics {
namespace {

using Limbs = std::vector<std::uint32_t>;
using View = std::span<const std::uint32_t>;
// Limbs in base 10^9, least significant first, no leading zero limbs: decimal output is direct.
constexpr std::uint32_t kBase = 1000000000;
// Below this many limbs in the shorter factor the schoolbook product is quicker (stats_bench).
constexpr std::size_t kKaratsubaThreshold = 32;

Limbs Trimmed(Limbs limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  return limbs;
}

// Adds `addend` into `sum` from limb `offset` on; the result fits in `sum`.
void AddAt(Limbs& sum, View addend, std::size_t offset) {
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < addend.size() || carry != 0; ++i) {
    const std::uint32_t limb = sum[offset + i] + carry + (i < addend.size() ? addend[i] : 0);
    carry = limb >= kBase ? 1 : 0;
    sum[offset + i] = limb - carry * kBase;
  }
}

Limbs Sum(View left, View right) {
  Limbs sum(std::max(left.size(), right.size()) + 1, 0);
  AddAt(sum, left, 0);
  AddAt(sum, right, 0);
  return Trimmed(std::move(sum));
}

// `minuend` -= `subtrahend`, which is not larger.
void Subtract(Limbs& minuend, View subtrahend) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < subtrahend.size() || borrow != 0; ++i) {
    const std::uint32_t taken = borrow + (i < subtrahend.size() ? subtrahend[i] : 0);
    borrow = minuend[i] < taken ? 1 : 0;
    minuend[i] = minuend[i] + borrow * kBase - taken;
  }
  minuend = Trimmed(std::move(minuend));
}

Limbs Schoolbook(View left, View right) {
  Limbs product(left.size() + right.size(), 0);
  for (std::size_t i = 0; i < right.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < left.size(); ++j) {
      const std::uint64_t sum = std::uint64_t{left[j]} * right[i] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(sum % kBase);
      carry = sum / kBase;
    }
    product[i + left.size()] = static_cast<std::uint32_t>(carry);
  }
  return Trimmed(std::move(product));
}

Limbs Multiply(View left, View right) {
  if (left.size() < right.size()) std::swap(left, right);
  if (right.size() < kKaratsubaThreshold) return Schoolbook(left, right);
  Limbs product(left.size() + right.size(), 0);
  if (left.size() >= 2 * right.size()) {
    // Lopsided: slices of the longer as long as the shorter, each a balanced product.
    for (std::size_t at = 0; at < left.size(); at += right.size()) {
      AddAt(product, Multiply(left.subspan(at, std::min(right.size(), left.size() - at)), right),
            at);
    }
    return Trimmed(std::move(product));
  }
  // (l1 B^h + l0)(r1 B^h + r0) with the middle (l0 + l1)(r0 + r1) - l0 r0 - l1 r1:
  // three half-size products instead of four. r1 is not empty, as right is over half of left.
  const std::size_t half = left.size() / 2;
  const View l0 = left.first(half), l1 = left.subspan(half);
  const View r0 = right.first(half), r1 = right.subspan(half);
  const Limbs low = Multiply(l0, r0), high = Multiply(l1, r1);
  Limbs middle = Multiply(Sum(l0, l1), Sum(r0, r1));
  Subtract(middle, low);
  Subtract(middle, high);
  AddAt(product, low, 0);
  AddAt(product, middle, half);
  AddAt(product, high, 2 * half);
  return Trimmed(std::move(product));
}

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
  for (; value != 0; value /= kBase) limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
}

BigNatural& BigNatural::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kBase);
    carry = product / kBase;
  }
  for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  if (factor == 0) limbs_.clear();
  return *this;
}

std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
    const std::uint64_t current = remainder * kBase + *limb;
    *limb = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  limbs_ = Trimmed(std::move(limbs_));
  return static_cast<std::uint32_t>(remainder);
}

BigNatural& BigNatural::operator+=(const BigNatural& other) {
  limbs_ = Sum(limbs_, other.limbs_);
  return *this;
}

BigNatural operator*(const BigNatural& left, const BigNatural& right) {
  BigNatural product;
  product.limbs_ = Multiply(left.limbs_, right.limbs_);
  return product;
}

std::string BigNatural::Decimal() const {
  if (limbs_.empty()) return "0";
  std::string out = std::to_string(limbs_.back());
  for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
    std::string part = std::to_string(*limb);
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

}  // namespace tarmelon::statistics
