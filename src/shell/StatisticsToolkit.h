// The toolkit the shell hands the statistics module: the program's own screen, keyboard,
// mouse, error boxes and DOS file services behind the overlay's plain C interface.
#pragma once

#include "OverlayAbi.h"

namespace tarmelon {

const StatisticsToolkit& HostToolkit();

}  // namespace tarmelon
