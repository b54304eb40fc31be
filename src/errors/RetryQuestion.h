// The engines' answer to a failed DOS call: the error box for its code, then the question
// "¿Intentar De Nuevo? ", the call made again for as long as the user asks.
#pragma once

#include <string_view>

#include "Cp437.h"
#include "RetryLoop.h"

namespace tarmelon {

// The program's common end, given the message it leaves on the screen.
using ProgramStop = void (*)(std::string_view message);

// Shows the error box for `code` and asks; true when the user chose to try again.
bool ReportAndAskRetry(int code);

// Makes a DOS call until it succeeds or the user gives up; false when given up.
template <class Call>
bool WithRetry(Call call) {
  return WithRetry(call, ReportAndAskRetry);
}

// A call the program cannot go on without (a close, the erase of a half-written file): given
// up, the program ends through `stop`, and false is returned to a `stop` that came back.
template <class Call>
bool WithRetryOrStop(Call call, ProgramStop stop) {
  if (WithRetry(call)) return true;
  stop("Error: (I/O)->DOS ó WINDOWS 95..98..2000..Millenium"_cp);
  return false;
}

}  // namespace tarmelon
