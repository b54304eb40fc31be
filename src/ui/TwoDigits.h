// The two digits of a clock or calendar field.
#pragma once

#include <string>

namespace tarmelon {

// "07": the tens and the units of a value from 0 to 99, always two characters, so that a
// field never grows past its cells.
inline std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace tarmelon
