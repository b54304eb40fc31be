// The module's sections and entries. Every entry but the initialisations shows the notice
// until the module's own screens are written.
#include "NotInThisVersion.h"
#include "OverlayAbi.h"

namespace tarmelon::statistics {
namespace {

void Initialise(const StatisticsToolkit* toolkit) {
  Toolkit() = toolkit != nullptr && toolkit->version == kStatisticsAbiVersion ? toolkit : nullptr;
}

void WithData(StatisticsArea*) {
  NotInThisVersion();
}
void WithDataAndValue(StatisticsArea*, std::int32_t) {
  NotInThisVersion();
}

constexpr StatisticsModule kModule = {
    kStatisticsAbiVersion,
    {Initialise, NotInThisVersion},
    {Initialise, NotInThisVersion},
    {Initialise, WithDataAndValue, WithData, WithDataAndValue, NotInThisVersion, NotInThisVersion,
     NotInThisVersion, NotInThisVersion, NotInThisVersion, NotInThisVersion, NotInThisVersion,
     NotInThisVersion, NotInThisVersion, NotInThisVersion, NotInThisVersion, NotInThisVersion},
};

}  // namespace
}  // namespace tarmelon::statistics

extern "C" __attribute__((visibility("default"))) const StatisticsModule* TarmelonStatistics() {
  return &tarmelon::statistics::kModule;
}
