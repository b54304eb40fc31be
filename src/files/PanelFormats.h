// How the status panel writes its values.
#pragma once

#include <cstdint>
#include <string>

#include "DosClock.h"

namespace tarmelon {

// The panel's number fields are 10 columns wide.
inline constexpr int kPanelNumberWidth = 10;

// The stack segment means nothing on this machine; the panel shows this fixed value.
inline constexpr std::int64_t kStackSegmentShown = 0;

// Right-aligned in `width`. A number with more digits than that (today's disks have them)
// is shown in units of 1024 with the suffix K, M, G or T, so that it never runs into the
// labels beside it.
std::string PanelNumber(std::int64_t value, int width = kPanelNumberWidth);

// "9:05.07": hours without leading zero, minutes and seconds with two digits; blanks to 8
// columns so that a shorter time covers a longer one.
std::string PanelTime(const DosTime& time);

// "7/3/2001": no leading zeros; blanks to 10 columns, as above.
std::string PanelDate(const DosDate& date);

}  // namespace tarmelon
