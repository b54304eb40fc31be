// The run-time's pseudo-random numbers, for the engines' tones.
#pragma once

namespace tarmelon {

// A uniform integer from 0 to n - 1 (n > 0).
int RandomBelow(int n);

}  // namespace tarmelon
