/*
 * Reports the failed call's code, then asks; any answer but 'S' gives up.
 */
#include "RetryQuestion.h"

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "Windows.h"

namespace tarmelon {

bool ReportAndAskRetry(int code) {
  ReportError(code);
  return AskChoice(28, 12, 14, 1, "¿Intentar De Nuevo? "_cp, 'S', 'N', true) == 'S';
}

}  // namespace tarmelon
