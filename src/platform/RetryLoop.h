// A DOS call made again for as long as the user asks, the loop behind every "¿Intentar De
// Nuevo? " of the program and of the statistics module, each of which asks with its own box.
#pragma once

namespace tarmelon {

// Makes `call` until it returns 0 or `askAgain(code)` (the failure shown, the question
// answered) says no; false when given up.
template <class Call, class Ask>
bool WithRetry(Call call, Ask askAgain) {
  for (;;) {
    const int code = call();
    if (code == 0) return true;
    if (!askAgain(code)) return false;
  }
}

}  // namespace tarmelon
