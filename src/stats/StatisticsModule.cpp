// The module's sections and entries, as the overlay file offers them to the program.
#include "Entries.h"
#include "Host.h"
#include "OverlayAbi.h"

namespace tarmelon::statistics {
namespace {

void Initialise(const StatisticsToolkit* toolkit) {
  Toolkit() = toolkit != nullptr && toolkit->version == kStatisticsAbiVersion ? toolkit : nullptr;
}

// Without a toolkit of this version the module cannot draw: its entries return at once.
template <void (*Entry)()>
void Guarded() {
  if (Toolkit() != nullptr) Entry();
}

template <void (*Entry)(StatisticsArea*)>
void GuardedWithData(StatisticsArea* data) {
  if (Toolkit() != nullptr) Entry(data);
}

template <void (*Entry)(StatisticsArea*, std::int32_t)>
void GuardedWithDataAndValue(StatisticsArea* data, std::int32_t value) {
  if (Toolkit() != nullptr) Entry(data, value);
}

constexpr StatisticsModule kModule = {
    kStatisticsAbiVersion,
    {Initialise, Guarded<HowToUse>},
    {Initialise, Guarded<Theory>},
    {Initialise, GuardedWithDataAndValue<ShowData>, GuardedWithData<EnterData>,
     GuardedWithDataAndValue<SaveData>, Guarded<LoadData>, Guarded<ShowResults>,
     Guarded<SetPermutationsEntry>, Guarded<SubsetPermutationsEntry>, Guarded<CombinationsEntry>,
     Guarded<CountingTheoryEntry>, Guarded<PowerCombinationsEntry>, Guarded<BinomialEntry>,
     Guarded<BinomialPoissonEntry>, Guarded<HypergeometricEntry>, Guarded<PoissonEntry>,
     Guarded<NormalEntry>},
};

}  // namespace
}  // namespace tarmelon::statistics

extern "C" __attribute__((visibility("default"))) const StatisticsModule* TarmelonStatistics() {
  return &tarmelon::statistics::kModule;
}
