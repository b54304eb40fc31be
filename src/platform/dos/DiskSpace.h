// Free space and capacity of a drive (DOS 36h), from the host filesystem, 64-bit.
#pragma once

#include <cstdint>

#include "DriveState.h"

namespace tarmelon::dos {

// Drive 0 = current, 1 = A:, ...; -1 for an unmapped drive or one without medium.
std::int64_t DiskFree(const DriveState& drives, int drive);
std::int64_t DiskSize(const DriveState& drives, int drive);

}  // namespace tarmelon::dos
