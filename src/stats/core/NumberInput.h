// Numbers as the user types them: a decimal comma or point, an optional sign and exponent.
#pragma once

#include <string_view>

namespace tarmelon::statistics {

enum class InputError {
  kNone,
  kEmpty,       // nothing but blanks
  kNotNumber,   // anything else that is not a number
  kOutOfRange,  // a number too large or too small for a double
};

struct ParsedNumber {
  InputError error = InputError::kNone;
  double value = 0;
};

// The text without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

// Accepts "3,5", "3.5", "-0,25", ",5", "7.", "1,5E-3" and "+2", with blanks around; no
// thousands separators.
ParsedNumber ParseNumber(std::string_view text);

}  // namespace tarmelon::statistics
