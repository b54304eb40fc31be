#include "StatisticsCommands.h"

#include <memory>
#include <string_view>

#include "Machine.h"
#include "Overlay.h"
#include "Screen.h"
#include "Toolkit.h"
#include "Windows.h"

namespace tarmelon {
namespace {

std::string_view View(const char* text, std::size_t length) {
  return {text, length};
}

void* SaveForModule() {
  auto snapshot = std::make_unique<ScreenSnapshot>();
  SaveScreen(*snapshot);
  return snapshot.release();
}

void RestoreForModule(void* handle) {
  const std::unique_ptr<ScreenSnapshot> snapshot(static_cast<ScreenSnapshot*>(handle));
  RestoreScreen(*snapshot);
}

const StatisticsToolkit kToolkit = {
    kStatisticsAbiVersion,
    [](int column, int row, int fg, int bg, const char* text, std::size_t length) {
      WriteAt(column, row, fg, bg, View(text, length));
    },
    [](int x1, int y1, int x2, int y2, int fg, int bg, int shadow, int delayMs, char fill,
       int style, const char* title, std::size_t length) {
      DrawWindow(x1, y1, x2, y2, fg, bg, shadow != 0, delayMs, fill, style, View(title, length));
    },
    [] { HideCursor(); },
    SaveForModule,
    RestoreForModule,
    [] { return TheMachine().keyboard.ReadKey(); },
    [] { return MonoScreen() ? 1 : 0; },
};

using Module = const StatisticsModule&;

struct StatisticsCommand {
  int code;
  void (*run)(Module);
};

// Menu code, section and entry, with the arguments each entry takes.
constexpr StatisticsCommand kCommands[] = {
    {130, [](Module m) { m.c.showData(&StatisticsData(), StatisticsValue()); }},
    {129, [](Module m) { m.c.enterData(&StatisticsData()); }},
    {108, [](Module m) { m.c.saveData(&StatisticsData(), StatisticsValue()); }},
    {110, [](Module m) { m.c.loadData(); }},
    {132, [](Module m) { m.c.showResults(); }},
    {147, [](Module m) { m.c.setPermutations(); }},
    {148, [](Module m) { m.c.subsetPermutations(); }},
    {149, [](Module m) { m.c.combinations(); }},
    {150, [](Module m) { m.c.countingTheory(); }},
    {151, [](Module m) { m.c.powerCombinations(); }},
    {152, [](Module m) { m.c.binomial(); }},
    {155, [](Module m) { m.c.binomialPoisson(); }},
    {153, [](Module m) { m.c.hypergeometric(); }},
    {154, [](Module m) { m.c.poisson(); }},
    {157, [](Module m) { m.c.normal(); }},
    {156, [](Module m) { m.b.theory(); }},
    {159, [](Module m) { m.a.howToUse(); }},
};

const StatisticsCommand* FindCommand(int code) {
  for (const StatisticsCommand& command : kCommands) {
    if (command.code == code) return &command;
  }
  return nullptr;
}

}  // namespace

StatisticsArea& StatisticsData() {
  static StatisticsArea area{};
  return area;
}

std::int32_t& StatisticsValue() {
  static std::int32_t value = 0;
  return value;
}

void InitialiseStatistics(const StatisticsModule& module) {
  module.c.initialise(&kToolkit);
  module.b.initialise(&kToolkit);
  module.a.initialise(&kToolkit);
}

void InitialiseStatistics() {
  if (const StatisticsModule* module = OverlayModule()) InitialiseStatistics(*module);
}

bool RunStatisticsCommand(const StatisticsModule& module, int code) {
  const StatisticsCommand* command = FindCommand(code);
  if (command != nullptr) command->run(module);
  return command != nullptr;
}

bool RunStatisticsCommand(int code) {
  const StatisticsModule* module = OverlayModule();
  if (module != nullptr) return RunStatisticsCommand(*module, code);
  return FindCommand(code) != nullptr;  // no module open: nothing to run
}

}  // namespace tarmelon
