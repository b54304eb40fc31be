// How long the program ran, printed when it ends.
#pragma once

#include <string>

#include "DosClock.h"

namespace tarmelon {

void RecordStartTime();
// The program's clock was just set, from the time of day `before`: the start moves as far
// as the clock did, so that the time shown at the end is the time the program really ran.
void ClockWasSet(const DosTime& before);
// Writes "Tiempo Transcurrido: hh:mm:ss.cc" at the cursor, without a line end.
void PrintElapsedTime();
// The hh:mm:ss.cc text for a number of seconds, rounded to the hundredth.
std::string ElapsedText(double seconds);

}  // namespace tarmelon
