// The key test of a box that also polls the mouse.
#pragma once

namespace tarmelon {

// A waiting key, upper-cased, or -1. An extended key is read whole and reported as 0, so
// that its scan code is never taken for a letter (75, the left arrow, is "K").
int WaitingKey();

}  // namespace tarmelon
