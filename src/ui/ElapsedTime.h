// How long the program ran, printed when it ends.
#pragma once

#include <string>

namespace tarmelon {

void RecordStartTime();
// Writes "Tiempo Transcurrido: hh:mm:ss.cc" at the cursor, without a line end.
void PrintElapsedTime();
// The hh:mm:ss.cc text for a number of seconds, rounded to the hundredth.
std::string ElapsedText(double seconds);

}  // namespace tarmelon
