/*
 * Builds today's sentence from the DOS date and writes it in one piece; a position out of range
 * leaves screen and colours as they were.
 */
#include "DateSentence.h"

#include <array>
#include <string>

#include "Machine.h"
#include "Screen.h"

namespace tarmelon {
namespace {

// By the day of the week that DOS reports, 0 = Sunday.
constexpr std::array<const char*, 7> kDayNames = {"DOMINGO", "LUNES",   "MARTES", "MIERCOLES",
                                                  "JUEVES",  "VIERNES", "SABADO"};
// Indexed by month - 1, since DOS counts months from 1: month 3 gives MARZO.
constexpr std::array<const char*, 12> kMonthNames = {
    "ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
    "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

}  // namespace

void DateSentence(int column, int row, int foreground, int background) {
  BreakOff();
  // A 34-character sentence such as MIERCOLES 30 DE SEPTIEMBRE DE 2001 started at column 44 ends
  // at 77.
  if (column < 1 || column > 44 || row < 1 || row > kRows) return;
  const DosDate d = TheMachine().clock.Date();
  SetTextColours(foreground, background);
  const std::string sentence =
      std::string(kDayNames[static_cast<std::size_t>(d.dayOfWeek)]) + " " + std::to_string(d.day) +
      " DE " + kMonthNames[static_cast<std::size_t>(d.month - 1)] + " DE " + std::to_string(d.year);
  WriteAt(column, row, foreground, background, sentence);
}

}  // namespace tarmelon
