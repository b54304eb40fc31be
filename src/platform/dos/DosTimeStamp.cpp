#include "DosTimeStamp.h"

#include <ctime>

namespace tarmelon::dos {

std::uint32_t PackDosTime(std::int64_t unixSeconds) {
  std::tm tm{};
  const auto t = static_cast<std::time_t>(unixSeconds);
  if (localtime_r(&t, &tm) == nullptr) tm.tm_year = unixSeconds < 0 ? 0 : 300;
  const int year = tm.tm_year + 1900;
  if (year < 1980) return (1u << 5 | 1u) << 16;
  if (year > 2107) return (127u << 9 | 12u << 5 | 31u) << 16 | (23u << 11 | 59u << 5 | 29u);
  const auto date =
      static_cast<std::uint32_t>((year - 1980) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  const auto time = static_cast<std::uint32_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return date << 16 | time;
}

DateTime UnpackDosTime(std::uint32_t packed) {
  const std::uint32_t date = packed >> 16;
  const std::uint32_t time = packed & 0xFFFF;
  return {static_cast<int>(1980 + (date >> 9)), static_cast<int>(date >> 5 & 15),
          static_cast<int>(date & 31),          static_cast<int>(time >> 11),
          static_cast<int>(time >> 5 & 63),     static_cast<int>((time & 31) * 2)};
}

}  // namespace tarmelon::dos
