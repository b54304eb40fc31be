/*
 * Converts between calendar fields and the packed 32-bit form. Host seconds are first broken down
 * into local time, then go through the same packing and clamping.
 */
#include "DosTimeStamp.h"

#include <ctime>

namespace tarmelon::dos {

std::uint32_t PackDosTime(const DateTime& local) {
  if (local.year < 1980) return (1u << 5 | 1u) << 16;
  if (local.year > 2107) return (127u << 9 | 12u << 5 | 31u) << 16 | (23u << 11 | 59u << 5 | 29u);
  // Seven bits of year, four of month, five of day: 2024-03-15 gives 44 * 512 + 3 * 32 + 15 =
  // 22639.
  const auto date =
      static_cast<std::uint32_t>((local.year - 1980) << 9 | local.month << 5 | local.day);
  const auto time =
      static_cast<std::uint32_t>(local.hour << 11 | local.minute << 5 | local.second / 2);
  return date << 16 | time;
}

std::uint32_t PackDosTime(std::int64_t unixSeconds) {
  std::tm tm{};
  const auto t = static_cast<std::time_t>(unixSeconds);
  // When conversion fails, year 1900 or 2200 is forced so that the clamp picks the nearer end.
  if (localtime_r(&t, &tm) == nullptr) tm.tm_year = unixSeconds < 0 ? 0 : 300;
  return PackDosTime(
      DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

DateTime UnpackDosTime(std::uint32_t packed) {
  const std::uint32_t date = packed >> 16;
  const std::uint32_t time = packed & 0xFFFF;
  // Fields are not checked: a packed zero yields month 0 and day 0.
  return {static_cast<int>(1980 + (date >> 9)), static_cast<int>(date >> 5 & 15),
          static_cast<int>(date & 31),          static_cast<int>(time >> 11),
          static_cast<int>(time >> 5 & 63),     static_cast<int>((time & 31) * 2)};
}

}  // namespace tarmelon::dos
