// Every digit of exact results, paged: for each number its title, then its digits in groups
// of ten, sixty to a line with the place of the first, then a blank line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarmelon::statistics {

// Titles and digits, in the order shown. Lines are made only for the page shown, so the
// 90 000 digits of 999999999^10000 page as fast as a short number.
void PageDigits(std::initializer_list<std::pair<std::string_view, std::string_view>> numbers);

// "1 cifra", "2568 cifras".
std::string DigitCountText(std::string_view digits);

}  // namespace tarmelon::statistics
