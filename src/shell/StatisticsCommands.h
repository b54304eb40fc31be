// The shell's side of the statistics module: its data area and value, the initialisation
// of its sections, and the menu codes that reach its entries.
#pragma once

#include <cstdint>

#include "OverlayAbi.h"

namespace tarmelon {

// Owned by the shell, which only ever passes them on: the area by reference, the value by
// value.
StatisticsArea& StatisticsData();
std::int32_t& StatisticsValue();

// Hands the module the toolkit and runs entry 0 of each section, in the order C, B, A.
void InitialiseStatistics(const StatisticsModule& module);
// The same for the module of the open overlay file.
void InitialiseStatistics();

// Runs the entry of a statistics menu code (108, 110, 129, 130, 132, 147..157, 159) and
// returns true; false for any other code.
bool RunStatisticsCommand(const StatisticsModule& module, int code);
// The same with the module of the open overlay file.
bool RunStatisticsCommand(int code);

}  // namespace tarmelon
