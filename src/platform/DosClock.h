// The DOS date and time: the host's clock plus an offset that only the program changes.
#pragma once

#include <atomic>
#include <cstdint>

#include "Backend.h"
#include "Settings.h"

namespace tarmelon {

struct DosDate {
  int year, month, day, dayOfWeek;  // dayOfWeek 0 = Sunday
};
struct DosTime {
  int hour, minute, second, hundredths;
};

// The days of a month in the Gregorian calendar.
int DaysInMonth(int year, int month);
// A real calendar day in the years DOS keeps, 1980 to 2099.
bool IsDosDate(int year, int month, int day);

class DosClock {
 public:
  DosClock(Backend& backend, const std::optional<ClockSetting>& start);

  // Safe to call from the timer's handlers.
  DosDate Date() const;
  DosTime Time() const;

  // DOS rules: years 1980..2099, a real calendar day; false changes nothing.
  bool SetDate(int year, int month, int day);
  bool SetTime(int hour, int minute, int second, int hundredths);

 private:
  std::int64_t DosMs() const;
  bool SetLocal(int year, int month, int day, int hour, int minute, int second, int hundredths);

  Backend& backend_;
  std::atomic<std::int64_t> offsetMs_{0};
};

}  // namespace tarmelon
