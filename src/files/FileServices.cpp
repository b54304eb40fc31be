#include "FileServices.h"

#include "ErrorBoxReport.h"
#include "Machine.h"
#include "RetryQuestion.h"
#include "dos/DosErrors.h"

namespace tarmelon {

dos::DosServices& Dos() {
  return TheMachine().dos;
}

bool CloseReported(int handle) {
  const int code = Dos().Close(handle);
  if (code != 0) ReportError(code);
  return code == 0;
}

bool WriteAllWithRetry(int handle, const std::uint8_t* data, std::size_t count) {
  std::size_t stored = 0;
  return count == 0 || WithRetry([&] {
           std::size_t done = 0;
           int code = Dos().Write(handle, data + stored, count - stored, done);
           stored += done;
           if (code == 0 && stored < count) code = dos::kWriteError;
           return code;
         });
}

}  // namespace tarmelon
