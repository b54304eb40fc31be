// The program's settings: TARMELON_* environment variables, each with a default.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace tarmelon {

struct ClockSetting {
  int year, month, day, hour, minute, second;
};

struct Settings {
  std::optional<ClockSetting> clockStart;                // TARMELON_CLOCK=YYYY-MM-DDTHH:MM:SS
  std::int64_t heapBytes = 327680;                       // TARMELON_HEAP=<bytes>
  int dosMajor = 7, dosMinor = 10;                       // TARMELON_DOS_VERSION=<major>.<minor>
  double delayScale = 1.0;                               // TARMELON_DELAY_SCALE=<factor>
  std::string credit = "OSTRELIA";                       // TARMELON_CREDIT (UTF-8)
  std::string credit2 = "Escritorio en modo texto";      // TARMELON_CREDIT2 (UTF-8)
  std::string contact = "   tarmelon@ostrelia.example";  // TARMELON_CONTACT (UTF-8)
  std::optional<std::uint16_t> equipmentWord;            // TARMELON_EQUIPMENT=<word>
};

using Getenv = std::function<const char*(const char*)>;

// The settings, or the message that names a malformed variable and its expected form.
std::variant<Settings, std::string> ParseSettings(const Getenv& getenv);

}  // namespace tarmelon
