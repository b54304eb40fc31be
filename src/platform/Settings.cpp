/*
 * Turns the environment's text into a Settings value, or into one message about the first variable
 * that fails. Numbers and the clock go through small parsers that accept the whole text or refuse
 * it, while the credit and contact texts are taken as they stand. An absent variable leaves its
 * default in place. A parser may have written part of its output before it returns false, so
 * ParseSettings drops the half-filled Settings and returns the message instead.
 */
#include "Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "DosClock.h"

namespace tarmelon {
namespace {

template <typename T>
bool ParseWhole(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // pointer counts too: "12x" yields 12 but is refused.
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseClock(std::string_view s, ClockSetting& c) {
  // YYYY-MM-DDTHH:MM:SS
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
      s[16] != ':') {
    return false;
  }
  // The length and separators are settled by now, so these offsets are within the text. Base 10 is
  // implied and leading zeros do no harm: "08" gives 8.
  if (!ParseWhole(s.substr(0, 4), c.year) || !ParseWhole(s.substr(5, 2), c.month) ||
      !ParseWhole(s.substr(8, 2), c.day) || !ParseWhole(s.substr(11, 2), c.hour) ||
      !ParseWhole(s.substr(14, 2), c.minute) || !ParseWhole(s.substr(17, 2), c.second)) {
    return false;
  }
  return IsDosDate(c.year, c.month, c.day) && c.hour <= 23 && c.minute <= 59 && c.second <= 59;
}

// The minor number is an integer of its own, not a fraction: "7.10" gives 7 and 10, "7.1" gives 7
// and 1. A second dot lands in the minor part and makes it fail.
bool ParseVersion(std::string_view s, int& major, int& minor) {
  const auto dot = s.find('.');
  if (dot == std::string_view::npos) return false;
  return ParseWhole(s.substr(0, dot), major) && ParseWhole(s.substr(dot + 1), minor) &&
         major >= 0 && major <= 255 && minor >= 0 && minor <= 255;
}

// Decimal, or hexadecimal after 0x, as the BIOS word is usually written.
bool ParseWord(std::string_view s, std::uint16_t& out) {
  unsigned value = 0;
  const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  // from_chars does not take the prefix itself. A bare "0x" is too short to count as hexadecimal,
  // is read as decimal and fails at the x.
  if (hex) s.remove_prefix(2);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, hex ? 16 : 10);
  if (ec != std::errc() || p != s.data() + s.size() || value > 0xFFFF) return false;
  out = static_cast<std::uint16_t>(value);
  return true;
}

bool ParseScale(const char* s, double& out) {
  char* end = nullptr;
  out = std::strtod(s, &end);
  // strtod also accepts "inf" and "nan", which isfinite turns away.
  return *s != '\0' && *end == '\0' && std::isfinite(out) && out >= 0.0 && out <= 1000.0;
}

}  // namespace

std::variant<Settings, std::string> ParseSettings(const Getenv& getenv) {
  Settings s;
  auto bad = [](const char* name, const char* form) {
    return std::string("tarmelon: ") + name + " mal formada; se espera " + form;
  };
  if (const char* v = getenv("TARMELON_CLOCK")) {
    ClockSetting c{};
    if (!ParseClock(v, c)) return bad("TARMELON_CLOCK", "AAAA-MM-DDTHH:MM:SS (1980..2099)");
    s.clockStart = c;
  }
  if (const char* v = getenv("TARMELON_HEAP")) {
    // The 64-bit field lets 2147483648 parse, so it is the range test that refuses it.
    if (!ParseWhole(std::string_view(v), s.heapBytes) || s.heapBytes < 0 ||
        s.heapBytes > 0x7FFFFFFF) {
      return bad("TARMELON_HEAP", "un número de bytes entre 0 y 2147483647");
    }
  }
  if (const char* v = getenv("TARMELON_DOS_VERSION")) {
    if (!ParseVersion(v, s.dosMajor, s.dosMinor)) {
      return bad("TARMELON_DOS_VERSION", "<mayor>.<menor>, por ejemplo 7.10");
    }
  }
  if (const char* v = getenv("TARMELON_DELAY_SCALE")) {
    if (!ParseScale(v, s.delayScale)) {
      return bad("TARMELON_DELAY_SCALE", "un factor entre 0 y 1000, por ejemplo 0.5");
    }
  }
  if (const char* v = getenv("TARMELON_EQUIPMENT")) {
    std::uint16_t word = 0;
    if (!ParseWord(v, word)) {
      return bad("TARMELON_EQUIPMENT", "una palabra de 0 a 65535, decimal o 0x hexadecimal");
    }
    s.equipmentWord = word;
  }
  // A variable that is set but empty replaces the default with an empty text.
  if (const char* v = getenv("TARMELON_CREDIT")) s.credit = v;
  if (const char* v = getenv("TARMELON_CREDIT2")) s.credit2 = v;
  if (const char* v = getenv("TARMELON_CONTACT")) s.contact = v;
  return s;
}

}  // namespace tarmelon
