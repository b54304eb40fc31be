// The module's sections and entries, as the overlay file offers them to the program.
#include "Entries.h"
#include "Host.h"
#include "OverlayAbi.h"
#include "PairTable.h"
#include "Table.h"

namespace tarmelon::statistics {
namespace {

void Initialise(const StatisticsToolkit* toolkit) {
  Toolkit() = toolkit != nullptr && toolkit->version == kStatisticsAbiVersion ? toolkit : nullptr;
}

// The section of the data entries also starts the pairs table, which lives in the module,
// empty.
void InitialiseData(const StatisticsToolkit* toolkit) {
  Initialise(toolkit);
  StorePairs({});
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
    {InitialiseData, GuardedWithDataAndValue<ShowData>, GuardedWithData<EnterData>,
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
