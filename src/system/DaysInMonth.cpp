/*
 * Gives a month's length by its number; a month outside 1 to 12 counts 31.
 */
#include "DaysInMonth.h"

namespace tarmelon {

int DaysInMonth(int year, int month) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return year % 4 == 0 ? 29 : 28;
    default:
      return 31;
  }
}

}  // namespace tarmelon
