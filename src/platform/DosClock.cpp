/*
 * Keeps a date and time of its own as an offset in milliseconds from the host's clock. Reads add
 * the offset to the wall clock and break the sum into local time; the setters check their values,
 * keep the half they do not change and pass both halves to SetLocal, which stores a new offset.
 * The clock therefore runs on after being set, and the host's own clock is never changed.
 */
#include "DosClock.h"

#include <ctime>

namespace tarmelon {
namespace {

struct Local {
  std::tm tm;
  int hundredths;
};

Local Broken(std::int64_t ms) {
  Local l{};
  std::int64_t secs = ms / 1000;
  std::int64_t rem = ms % 1000;
  // Division rounds towards zero, so times before the epoch need a borrow: -1 ms becomes second -1
  // and 999 ms, which is 99 hundredths.
  if (rem < 0) {
    rem += 1000;
    --secs;
  }
  const auto t = static_cast<std::time_t>(secs);
  // Fills a caller's struct, unlike localtime with its shared buffer, so reads from timer handlers
  // do not disturb each other.
  localtime_r(&t, &l.tm);
  l.hundredths = static_cast<int>(rem / 10);
  return l;
}

}  // namespace

// `month` must be 1 to 12, as it indexes the table. 2000 is a leap year, 2100 is not.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsDosDate(int year, int month, int day) {
  // The month is checked before DaysInMonth uses it as an index.
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
  return day <= DaysInMonth(year, month);
}

DosClock::DosClock(Backend& backend, const std::optional<ClockSetting>& start) : backend_(backend) {
  if (start) {
    SetLocal(start->year, start->month, start->day, start->hour, start->minute, start->second, 0);
  }
}

std::int64_t DosClock::DosMs() const {
  // Atomic because timer handlers read it too; relaxed order is enough, as no other data depends
  // on it.
  return backend_.WallMs() + offsetMs_.load(std::memory_order_relaxed);
}

DosDate DosClock::Date() const {
  const Local l = Broken(DosMs());
  // The C library counts years from 1900 and months from 0.
  return {l.tm.tm_year + 1900, l.tm.tm_mon + 1, l.tm.tm_mday, l.tm.tm_wday};
}

DosTime DosClock::Time() const {
  const Local l = Broken(DosMs());
  return {l.tm.tm_hour, l.tm.tm_min, l.tm.tm_sec, l.hundredths};
}

bool DosClock::SetDate(int year, int month, int day) {
  if (!IsDosDate(year, month, day)) return false;
  const DosTime t = Time();
  return SetLocal(year, month, day, t.hour, t.minute, t.second, t.hundredths);
}

bool DosClock::SetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return false;
  }
  const DosDate d = Date();
  return SetLocal(d.year, d.month, d.day, hour, minute, second, hundredths);
}

bool DosClock::SetLocal(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Lets mktime work out whether summer time applies on that day.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // Returns before the store, so a time that mktime cannot represent leaves the clock as it was.
  if (t == static_cast<std::time_t>(-1)) return false;
  // Hundredths become milliseconds: 25 adds 250.
  const std::int64_t target = static_cast<std::int64_t>(t) * 1000 + hundredths * 10;
  offsetMs_.store(target - backend_.WallMs(), std::memory_order_relaxed);
  return true;
}

}  // namespace tarmelon
