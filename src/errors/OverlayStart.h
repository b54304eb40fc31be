// Opening the overlay file at start-up, and the explanation when it cannot be used.
#pragma once

#include <cstdint>

namespace tarmelon {

// Returns when the overlay service has opened "MIRVELAN.OVR"; otherwise explains the failure
// on the plain console and ends the program with status 1.
void OverlayStart();

// Writes the explanation of an overlay result code, sounds the siren and waits for Enter.
void OverlayFailure(std::int16_t code, std::int16_t sirenCount);

}  // namespace tarmelon
