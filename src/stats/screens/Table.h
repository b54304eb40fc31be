// The values table of the module (the pairs live in PairTable.h). It lives in the shell's
// data area, which the shell hands to the entries that enter, show and save data; the
// entries handed nothing (load, results) use the area they were last handed. Until the
// shell has handed one, the table lives in the module's own area, and moves into the
// shell's on the first handing-over if the shell's is empty.
#pragma once

#include <span>
#include <vector>

#include "OverlayAbi.h"

namespace tarmelon::statistics {

void UseArea(StatisticsArea* area);

std::vector<double> TableValues();
void StoreTable(std::span<const double> values);

}  // namespace tarmelon::statistics
