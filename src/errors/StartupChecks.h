// The start-up guards: refuses an old DOS and four calendar dates, and notes DOS 7.10.
#pragma once

#include "Toolkit.h"

namespace tarmelon {

// Returns when the DOS version and today's date are accepted; otherwise prints the refusal
// on the plain console and ends the program with status 0.
void StartupChecks();

// True under DOS 7.10 and later minor versions (major above 6, minor at least 1).
bool Dos710();

// The toolkit's colours for the error boxes, set at start-up.
ColourPair& ErrorColours();

}  // namespace tarmelon
