// The notice every entry shows while the statistics module itself is not written.
#pragma once

#include "OverlayAbi.h"

namespace tarmelon::statistics {

// Null until a section's initialisation hands over a toolkit of this version.
const StatisticsToolkit*& Toolkit();

// A window that says the module is not in this version; returns after Enter or Esc.
void NotInThisVersion();

}  // namespace tarmelon::statistics
