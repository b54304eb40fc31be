// The engines' way with a failed DOS call: the error box for its code and the question
// "¿Intentar De Nuevo? ", the call made again for as long as the user asks.
#pragma once

#include "RetryQuestion.h"

namespace tarmelon {

// False when the user gave up.
template <class Call>
bool WithRetry(Call call) {
  for (;;) {
    const int code = call();
    if (code == 0) return true;
    if (!ReportAndAskRetry(code)) return false;
  }
}

}  // namespace tarmelon
