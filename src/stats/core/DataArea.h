// The table as it lives in the shell's data area (1640 bytes):
//   bytes 0-1     the count of values, 0 to 200, little-endian
//   bytes 2-39    reserved, zero
//   bytes 40-1639 200 slots of 8 bytes, IEEE 754 doubles, little-endian; the first `count`
//                 hold the values in the order they were entered
// The area is all zero when the program starts: an empty table.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "OverlayAbi.h"

namespace tarmelon::statistics {

inline constexpr std::size_t kTableCapacity = 200;

// An area that holds what this module could not have written there (a count above 200, a
// value that is not finite or beyond the table's limit) reads as an empty table.
std::vector<double> ReadTable(const StatisticsArea& area);
// At most kTableCapacity values; the unused slots and the reserved bytes become zero.
void WriteTable(StatisticsArea& area, std::span<const double> values);

}  // namespace tarmelon::statistics
