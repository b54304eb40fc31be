// The interface between the program and the statistics module of the overlay file: plain C
// so that host and module need share nothing but this header.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Both sides refuse a table of another version.
inline constexpr std::uint32_t kStatisticsAbiVersion = 1;

// The shell's one data area of the module; its layout belongs to the module.
struct StatisticsArea {
  std::uint8_t bytes[1640];
};

// The toolkit the module draws with, handed over by the host: the module has none of its own.
// Texts are code page 437 with their lengths.
struct StatisticsToolkit {
  std::uint32_t version;
  void (*writeAt)(int column, int row, int foreground, int background, const char* text,
                  std::size_t length);
  void (*drawWindow)(int x1, int y1, int x2, int y2, int foreground, int background, int shadow,
                     int delayMs, char fill, int style, const char* title, std::size_t length);
  void (*hideCursor)();
  // A whole-screen snapshot on the program's heap; restoring it releases it.
  void* (*saveScreen)();
  void (*restoreScreen)(void* snapshot);
  std::uint8_t (*readKey)();
  int (*monoScreen)();
};

using StatisticsEntry = void (*)();

// The three sections; entry 0 of each is its initialisation.
struct StatisticsSectionA {
  void (*initialise)(const StatisticsToolkit* toolkit);
  StatisticsEntry howToUse;  // 1
};

struct StatisticsSectionB {
  void (*initialise)(const StatisticsToolkit* toolkit);
  StatisticsEntry theory;  // 1
};

struct StatisticsSectionC {
  void (*initialise)(const StatisticsToolkit* toolkit);
  void (*showData)(StatisticsArea* data, std::int32_t value);  // 1
  void (*enterData)(StatisticsArea* data);                     // 2
  void (*saveData)(StatisticsArea* data, std::int32_t value);  // 3
  StatisticsEntry loadData;                                    // 4
  StatisticsEntry showResults;                                 // 5
  StatisticsEntry setPermutations;                             // 6
  StatisticsEntry subsetPermutations;                          // 7
  StatisticsEntry combinations;                                // 8
  StatisticsEntry countingTheory;                              // 9
  StatisticsEntry powerCombinations;                           // 10
  StatisticsEntry binomial;                                    // 11
  StatisticsEntry binomialPoisson;                             // 12
  StatisticsEntry hypergeometric;                              // 13
  StatisticsEntry poisson;                                     // 14
  StatisticsEntry normal;                                      // 15
};

struct StatisticsModule {
  std::uint32_t version;
  StatisticsSectionA a;
  StatisticsSectionB b;
  StatisticsSectionC c;
};

// The one symbol the module exports: const StatisticsModule* TarmelonStatistics().
inline constexpr char kStatisticsSymbol[] = "TarmelonStatistics";
using StatisticsModuleQuery = const StatisticsModule* (*)();
}
