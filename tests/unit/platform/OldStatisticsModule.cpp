// A statistics module of the interface's previous version, which the program must refuse.
#include "OverlayAbi.h"

namespace {

const StatisticsModule kOld = {kStatisticsAbiVersion - 1, {}, {}, {}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const StatisticsModule* TarmelonStatistics() {
  return &kOld;
}
