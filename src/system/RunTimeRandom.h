// The run-time's pseudo-random generator: seeded from the time of day, uniform draws.
#pragma once

namespace tarmelon {

// Seeds the generator from the DOS time of day.
void Randomize();
// A number from 0 to n - 1; 0 when n is not positive.
int Random(int n);

}  // namespace tarmelon
