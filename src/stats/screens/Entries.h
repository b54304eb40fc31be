// The module's entries, as the sections list them.
#pragma once

namespace tarmelon::statistics {

void ShowData();
void EnterData();
void SaveData();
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
