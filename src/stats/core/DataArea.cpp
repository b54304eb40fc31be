/*
 * Turns the fixed byte layout of the data area into a vector of doubles and back. Bytes are
 * shifted one by one, so the layout does not depend on the machine's byte order.
 */
#include "DataArea.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

constexpr std::size_t kValuesOffset = 40;
// 40 + 8 · 200 = 1640: changing the capacity without the area stops the build.
static_assert(kValuesOffset + 8 * kTableCapacity == sizeof(StatisticsArea::bytes));

std::uint64_t LoadLittle(const std::uint8_t* at, int bytes) {
  std::uint64_t v = 0;
  // Goes from the last byte, the most significant, down: the bytes C8 00 give 200.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
  return v;
}

void StoreLittle(std::uint8_t* at, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i, v >>= 8) at[i] = static_cast<std::uint8_t>(v & 0xFF);
}

}  // namespace

std::vector<double> ReadTable(const StatisticsArea& area) {
  const auto count = static_cast<std::size_t>(LoadLittle(area.bytes, 2));
  // Checked before the loop, which would otherwise read past the last slot.
  if (count > kTableCapacity) return {};
  std::vector<double> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = std::bit_cast<double>(LoadLittle(area.bytes + kValuesOffset + 8 * i, 8));
    // One bad value empties the whole table; no partial table is returned.
    if (!std::isfinite(values[i]) || std::fabs(values[i]) > kTableValueLimit) return {};
  }
  return values;
}

void WriteTable(StatisticsArea& area, std::span<const double> values) {
  std::memset(area.bytes, 0, sizeof area.bytes);
  const std::size_t count = std::min(values.size(), kTableCapacity);
  StoreLittle(area.bytes, count, 2);
  for (std::size_t i = 0; i < count; ++i) {
    StoreLittle(area.bytes + kValuesOffset + 8 * i, std::bit_cast<std::uint64_t>(values[i]), 8);
  }
}

}  // namespace tarmelon::statistics
