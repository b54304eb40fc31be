// The engines' answer to a failed DOS call: the error box for its code, then the question
// "¿Intentar De Nuevo? ", the call made again for as long as the user asks.
#pragma once

namespace tarmelon {

// Shows the error box for `code` and asks; true when the user chose to try again.
bool ReportAndAskRetry(int code);

// Makes a DOS call until it succeeds or the user gives up; false when given up.
template <class Call>
bool WithRetry(Call call) {
  for (;;) {
    const int code = call();
    if (code == 0) return true;
    if (!ReportAndAskRetry(code)) return false;
  }
}

}  // namespace tarmelon
