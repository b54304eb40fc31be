/*
 * Reaches the machine's DOS services for the file commands and reports a close that fails.
 */
#include "FileServices.h"

#include "ErrorBoxReport.h"
#include "Machine.h"

namespace tarmelon {

dos::DosServices& Dos() {
  return TheMachine().dos;
}

bool CloseReported(int handle) {
  const int code = Dos().Close(handle);
  if (code != 0) ReportError(code);
  return code == 0;
}

}  // namespace tarmelon
