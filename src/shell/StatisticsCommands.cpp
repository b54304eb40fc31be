/*
 * Links the menu's command codes to the entries of the statistics module. A code is looked up in a
 * table whose rows hold small functions; the matching one calls the entry through the module's
 * section pointers and hands over the shell's data area or value where that entry takes them.
 * RunProgram initialises the three sections before the menu loop can send a code here.
 */
#include "StatisticsCommands.h"

#include "Overlay.h"
#include "StatisticsToolkit.h"

namespace tarmelon {
namespace {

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

// The scan goes by code alone, so rows may stand in any order (155 comes before 153). A null
// result tells the callers that the code is not a statistics one.
const StatisticsCommand* FindCommand(int code) {
  for (const StatisticsCommand& command : kCommands) {
    if (command.code == code) return &command;
  }
  return nullptr;
}

}  // namespace

StatisticsArea& StatisticsData() {
  // Static and zeroed at first use, so the address handed to the module stays valid for the whole
  // run.
  static StatisticsArea area{};
  return area;
}

std::int32_t& StatisticsValue() {
  static std::int32_t value = 0;
  return value;
}

void InitialiseStatistics(const StatisticsModule& module) {
  module.c.initialise(&HostToolkit());
  module.b.initialise(&HostToolkit());
  module.a.initialise(&HostToolkit());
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
  // A known code still counts as handled: 130 returns true though nothing runs, while 131 returns
  // false.
  return FindCommand(code) != nullptr;  // no module open: nothing to run
}

}  // namespace tarmelon
