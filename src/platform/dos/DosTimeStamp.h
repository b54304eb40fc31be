// The packed DOS date and time of files: date in the high word, time in the low one.
#pragma once

#include <cstdint>

namespace tarmelon::dos {

struct DateTime {
  int year, month, day, hour, minute, second;
};

// Clamped to 1980-01-01 00:00:00 .. 2107-12-31 23:59:58, seconds in steps of two.
std::uint32_t PackDosTime(const DateTime& local);
// Host time (seconds since the epoch), in local time.
std::uint32_t PackDosTime(std::int64_t unixSeconds);
DateTime UnpackDosTime(std::uint32_t packed);

}  // namespace tarmelon::dos
