// The module's entries, as the sections list them.
#pragma once

#include <cstdint>

#include "OverlayAbi.h"

namespace tarmelon::statistics {

// The parameters decide which Guarded wrapper the module's table uses: area and value, area alone,
// or none. Changing a signature here means changing its wrapper there and the interface's entry
// type too.
void ShowData(StatisticsArea* data, std::int32_t value);
void EnterData(StatisticsArea* data);
void SaveData(StatisticsArea* data, std::int32_t value);
void LoadData();
void ShowResults();

void SetPermutationsEntry();
void SubsetPermutationsEntry();
void CombinationsEntry();
void CountingTheoryEntry();
void PowerCombinationsEntry();

void BinomialEntry();
void BinomialPoissonEntry();
void HypergeometricEntry();
void PoissonEntry();
void NormalEntry();

void HowToUse();
void Theory();

}  // namespace tarmelon::statistics
