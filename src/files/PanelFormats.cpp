/*
 * Turns numbers, times and dates into fixed-width text, so that a new value covers the old one on
 * the panel.
 */
#include "PanelFormats.h"

#include "FileTexts.h"
#include "TwoDigits.h"

namespace tarmelon {
namespace {

std::string PadTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// With width 10, 12345678901 has 11 digits, so one division gives " 12056327K"; the remainder is
// dropped and the suffix takes the last column.
std::string PanelNumber(std::int64_t value, int width) {
  std::string text = IntToText(value, width);
  static constexpr char kUnits[] = "KMGT";
  for (const char* unit = kUnits; text.size() > static_cast<std::size_t>(width) && *unit; ++unit) {
    value /= 1024;
    text = IntToText(value, width - 1) + *unit;
  }
  return text;
}

std::string PanelTime(const DosTime& time) {
  return PadTo(
      std::to_string(time.hour) + ":" + TwoDigits(time.minute) + "." + TwoDigits(time.second), 8);
}

std::string PanelDate(const DosDate& date) {
  return PadTo(
      std::to_string(date.day) + "/" + std::to_string(date.month) + "/" + std::to_string(date.year),
      10);
}

}  // namespace tarmelon
