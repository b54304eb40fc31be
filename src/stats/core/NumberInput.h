// Numbers as the user types them: a decimal comma or point, an optional sign and exponent.
#pragma once

#include <limits>
#include <optional>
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

// A number from 0 to 1 with its distances from 1 and from one half, each the double nearest
// the exact decimal difference: the double nearest 0,9999999999999999 is 1 - 2^-53, but its
// complement here is 1E-16, as typed.
struct DecimalProbability {
  double value;       // x
  double complement;  // 1 - x
  double offset;      // x - 1/2
  // log of the smaller of x and 1 - x from the digits, where read from a text: below the
  // smallest normal double its double has lost digits (1E-320 is 9,99989E-321). NaN if not.
  double logSmaller = std::numeric_limits<double>::quiet_NaN();
};

// log of the smaller of x and 1 - x, from the digits where they are known.
double LogSmaller(const DecimalProbability& p);

// The parts of a number typed from 0 to 1, or nullopt when the text is not one.
std::optional<DecimalProbability> ReadProbability(std::string_view text);

}  // namespace tarmelon::statistics
