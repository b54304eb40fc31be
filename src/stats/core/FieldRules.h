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
    kPositive,         // above 0, up to `high`
  };
  Kind kind;
  std::string_view name;  // as the formula writes it, code page 437
  double low = 0, high = 0;
  // What a field left empty stands for; without it an empty field is refused. NaN for a
  // field that may be skipped.
  std::optional<double> blank = std::nullopt;
};

// The value typed, or why it is refused. A probability is judged on its decimal digits, so
// that 0,99999999999999999999999 is below 1 although its nearest double is 1.
std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule);

// The line editor keeps no key typed past the end of its field, so a text that fills the
// field may have lost some: refused, with the room the field has.
std::optional<Refusal> FilledField(std::string_view text, std::size_t width);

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
