// What each field takes, and the Spanish refusal of what it does not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarmelon::statistics {

// A message for the error box: its heading and up to two lines.
struct Refusal {
  std::string heading;
  std::string line1, line2;
};

struct FieldRule {
  enum class Kind {
    kReal,             // any number from `low` to `high`
    kWhole,            // a whole number from `low` to `high`
    kProbability,      // from 0 to 1
    kOpenProbability,  // between 0 and 1, neither included
  };
  Kind kind;
  std::string_view name;  // as the formula writes it, code page 437
  double low = 0, high = 0;
};

// The value typed, or why it is refused.
std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule);

// A field that may not be above an earlier one, and what its refusal says.
struct NotAbove {
  std::size_t field;
  std::string_view heading, explanation;
};

// The value typed, or why it is refused, given the fields before it.
std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule,
                                        const std::optional<NotAbove>& limit,
                                        const std::vector<double>& before);

}  // namespace tarmelon::statistics
