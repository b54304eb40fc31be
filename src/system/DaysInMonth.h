// The days of a month as the date screen counts them: February has 29 in every year that
// four divides, which within the years it accepts (1985 to 2050) is the calendar's rule.
#pragma once

namespace tarmelon {

int DaysInMonth(int year, int month);

}  // namespace tarmelon
