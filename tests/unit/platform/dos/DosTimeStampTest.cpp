/*
 * Checks that host times in seconds survive packing into a DOS stamp and unpacking again, within
 * the range and precision that format has. Host times are built from local calendar fields,
 * because the packed fields are local time too.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "dos/DosTimeStamp.h"

namespace tarmelon::dos {
namespace {

std::int64_t Local(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value makes mktime work out for itself whether daylight saving time applies on that
  // date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST(DosTimeStamp, PacksLocalTimeAndClampsToTheDosRange) {
  struct Case {
    std::int64_t host;
    DateTime want;
  };
  const Case cases[] = {
      {Local(2001, 3, 7, 13, 2, 9), {2001, 3, 7, 13, 2, 8}},  // seconds in steps of two
      {Local(1980, 1, 1, 0, 0, 0), {1980, 1, 1, 0, 0, 0}},
      {0, {1980, 1, 1, 0, 0, 0}},  // 1970
      {-5000000000LL, {1980, 1, 1, 0, 0, 0}},
      {Local(2107, 12, 31, 23, 59, 59), {2107, 12, 31, 23, 59, 58}},
      {Local(2200, 6, 1, 0, 0, 0), {2107, 12, 31, 23, 59, 58}},
  };
  for (const Case& c : cases) {
    const DateTime got = UnpackDosTime(PackDosTime(c.host));
    EXPECT_EQ(got.year, c.want.year) << c.host;
    EXPECT_EQ(got.month, c.want.month);
    EXPECT_EQ(got.day, c.want.day);
    EXPECT_EQ(got.hour, c.want.hour);
    EXPECT_EQ(got.minute, c.want.minute);
    EXPECT_EQ(got.second, c.want.second);
  }
  // Year 0 (1980), month 1 and day 1 give 1 << 5 | 1 = 0x21 in the upper half; midnight leaves the
  // lower half zero.
  EXPECT_EQ(PackDosTime(Local(1980, 1, 1, 0, 0, 0)), 0x00210000u);
}

}  // namespace
}  // namespace tarmelon::dos
