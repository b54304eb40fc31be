// How long the program ran, printed when it ends.
#pragma once

#include <string>

namespace tarmelon {

void RecordStartTime();
// The time of day was set `seconds` ahead (or back): the start moves with it, so that the
// time shown at the end is the time the program really ran.
void ShiftStartTime(double seconds);
// Writes "Tiempo Transcurrido: hh:mm:ss.cc" at the cursor, without a line end.
void PrintElapsedTime();
// The hh:mm:ss.cc text for a number of seconds, rounded to the hundredth.
std::string ElapsedText(double seconds);

}  // namespace tarmelon
