/*
 * Measures the run as the difference between two times of day in seconds. Until RecordStartTime
 * has run, PrintElapsedTime writes nothing.
 */
#include "ElapsedTime.h"

#include <cmath>
#include <cstdio>

#include "Machine.h"
#include "TwoDigits.h"

namespace tarmelon {
namespace {

double startSeconds = 0;
bool startRecorded = false;

double SecondsOf(const DosTime& t) {
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredths / 100.0;
}

double TimeOfDay() {
  return SecondsOf(TheMachine().clock.Time());
}

}  // namespace

void RecordStartTime() {
  startSeconds = TimeOfDay();
  startRecorded = true;
}

void ClockWasSet(const DosTime& before) {
  // A start of 36000 with the clock set from 37000 to 40000 becomes 39000, so 1000 seconds stay
  // elapsed. The remainder can be negative, hence the added day.
  startSeconds = std::fmod(startSeconds + TimeOfDay() - SecondsOf(before), 86400.0);
  if (startSeconds < 0) startSeconds += 86400.0;
}

std::string ElapsedText(double seconds) {
  char text[64];
  // Rounding comes before the split, so 59.999 carries over to 00:01:00.00.
  std::snprintf(text, sizeof text, "%.2f", seconds);
  long long s = 0, c = 0;
  std::sscanf(text, "%lld.%lld", &s, &c);
  const long long hours = s / 3600;
  const auto digits = [](long long n) { return TwoDigits(static_cast<int>(n)); };
  // 86399.999 rounds to 24 hours and shows as 00.
  return digits(hours >= 24 ? 0 : hours) + ":" + digits((s / 60) % 60) + ":" + digits(s % 60) +
         "." + digits(c);
}

void PrintElapsedTime() {
  if (!startRecorded) return;
  double elapsed = TimeOfDay() - startSeconds;
  if (elapsed < 0) elapsed += 86400.0;  // the run went past midnight
  TheMachine().crt.Write("Tiempo Transcurrido: " + ElapsedText(elapsed));
}

}  // namespace tarmelon
