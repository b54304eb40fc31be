// The interface between the program and the statistics module of the overlay file: plain C
// so that host and module need share nothing but this header.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Both sides refuse a table of another version.
inline constexpr std::uint32_t kStatisticsAbiVersion = 5;

// The shell's one data area of the module; its layout belongs to the module.
struct StatisticsArea {
  std::uint8_t bytes[1640];
};

// One line of a message in the error box: drawn as it stands at its column and row.
struct StatisticsLine {
  int row;
  int column;
  const char* text;
  std::size_t length;
};

// The toolkit the module draws with, handed over by the host: the module has none of its own.
// Texts are code page 437 with their lengths; booleans are ints, 0 for false. Every function
// is the host's own, with its behaviour.
struct StatisticsToolkit {
  std::uint32_t version;

  // Screen.
  void (*writeAt)(int column, int row, int foreground, int background, const char* text,
                  std::size_t length);
  void (*drawWindow)(int x1, int y1, int x2, int y2, int foreground, int background, int shadow,
                     int delayMs, char fill, int style, const char* title, std::size_t length);
  void (*labelBox)(int x, int y, int foreground, int background, const char* text,
                   std::size_t length, int shadow);
  // The letter pressed, upper case, or 0 when the question does not fit where it is asked.
  char (*askChoice)(int x, int y, int foreground, int background, const char* question,
                    std::size_t length, char letter1, char letter2, int shadow);
  void (*hideCursor)();
  // A whole-screen snapshot on the program's heap; restoring it releases it.
  void* (*saveScreen)();
  void (*restoreScreen)(void* snapshot);
  int (*monoScreen)();

  // Keyboard: a key test, and a key read of DOS bytes (an extended key gives 0, then its
  // scan code).
  int (*keyPressed)();
  std::uint8_t (*readKey)();
  // The line editor on `text`, which holds `*length` bytes and room for 255: edits a field
  // of `width`, returns 1 after Enter (the text without its trailing blanks) and 0 after Esc
  // (the text empty). `keep` 0 starts empty; 1 starts with the text, the cursor at its start;
  // 2 with the cursor after it.
  int (*lineInput)(int column, int row, int foreground, int background, char* text,
                   std::size_t* length, int width, int keep);

  // Mouse driver, with the program's rule that a press made before a reset does not count.
  void (*mouseReset)();
  void (*mouseShow)();
  void (*mouseHide)();
  void (*mouseStatus)(std::int32_t* x, std::int32_t* y, std::int32_t* buttons);

  void (*pause)(int milliseconds);

  // The error box for a DOS or run-time code, the graphics error box for a graphics result
  // code, and the error box with the module's own lines.
  void (*errorBox)(std::int16_t code, std::int16_t sirenCount);
  void (*graphErrorBox)(std::int16_t code, std::int16_t sirenCount);
  void (*messageBox)(const StatisticsLine* lines, std::size_t count, std::int16_t sirenCount);

  // DOS file services: each returns the DOS result code, 0 for success. Names are paths of
  // the DOS namespace.
  int (*fileAttributes)(const char* name, std::size_t length, std::uint8_t* attributes);
  int (*fileOpen)(const char* name, std::size_t length, int accessMode, int* handle);
  int (*fileCreate)(const char* name, std::size_t length, int* handle);
  int (*fileRead)(int handle, void* buffer, std::size_t count, std::size_t* done);
  int (*fileWrite)(int handle, const void* buffer, std::size_t count, std::size_t* done);
  // Releases the handle even when it fails.
  int (*fileClose)(int handle);
  int (*fileErase)(const char* name, std::size_t length);
  // Commit (68h): what was written is on the disk, and so is the file's entry in its folder.
  // A failure may be the only report of lost data: committing again proves nothing.
  int (*fileCommit)(int handle);
  // Not a DOS call: the rename over a file that has the name, in one step, so that the name
  // holds the old file or the new one at every moment. Refuses what DOS would not let be
  // erased (a read-only file, a folder) with 5; to a name no file has, a plain rename.
  int (*fileReplace)(const char* from, std::size_t fromLength, const char* to,
                     std::size_t toLength);
  // The current drive and its current folder ("C:\\DATOS"): writes up to `capacity` bytes
  // and returns the whole length.
  std::size_t (*currentFolder)(char* text, std::size_t capacity);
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
