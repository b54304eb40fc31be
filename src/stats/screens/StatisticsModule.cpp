// The module's sections and entries, as the overlay file offers them to the program.
#include "Entries.h"
#include "Host.h"
#include "OverlayAbi.h"
#include "Table.h"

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

// The entries handed the shell's area keep the table there; the value handed beside it is
// not used.
template <void (*Entry)()>
void GuardedWithData(StatisticsArea* data) {
  if (Toolkit() == nullptr) return;
  UseArea(data);
  Entry();
}

template <void (*Entry)()>
void GuardedWithDataAndValue(StatisticsArea* data, std::int32_t) {
  GuardedWithData<Entry>(data);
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
