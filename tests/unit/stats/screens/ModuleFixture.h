// The statistics module of the build, loaded from its overlay file and driven by key and
// mouse scripts on the headless machine, with a temporary folder as drive C:.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Cp437.h"
#include "DataArea.h"
#include "MachineFixture.h"
#include "Overlay.h"
#include "StatisticsCommands.h"
#include "platform/dos/DosTestSupport.h"

namespace tarmelon {

class ModuleTest : public MachineTest {
 protected:
  void SetUp() override {
    dos::DriveTable t;
    t.drives[2] = {dos::Drive::Kind::Folder, folder.Path(), "TARMELON"};
    BootOn(t);
    const std::array<std::filesystem::path, 1> build = {
        std::filesystem::path(TARMELON_STATISTICS_MODULE).parent_path()};
    ASSERT_EQ(OverlayInitFrom("MIRVELAN.OVR", build), kOverlayOk);
    InitialiseStatistics();
    StatisticsData() = {};
    // The entries handed nothing use the area the shell handed last: hand it over once,
    // through the entry that shows the (empty) table.
    user().Key(13);
    Run(130);
  }
  void TearDown() override { OverlayInitFrom("MIRVELAN.OVR", {}); }

  // Runs the entry of `code` to its end.
  void Run(int code) { ASSERT_TRUE(RunStatisticsCommand(code)); }
  // Runs it until the script runs dry: the entry is then waiting where the test looks.
  void RunUntilDry(int code) {
    MachineTest::RunUntilDry([&] { RunStatisticsCommand(code); });
  }

  void Esc() { user().Key(27); }

  std::vector<double> Table() const { return statistics::ReadTable(StatisticsData()); }
  void SetTable(const std::vector<double>& values) {
    statistics::WriteTable(StatisticsData(), values);
  }

  // The answer to the question of the entries that work on either table: which one.
  void ValuesTable() { user().Keys("1"); }
  void PairsTable() { user().Keys("2"); }

  // A line of a formula window's results, 0 to 6, without its trailing blanks.
  std::string Result(int line) const { return Trimmed(Shown(8, 11 + line, 66)); }
  // A figure of a results page: its value column, without trailing blanks.
  std::string Figure(int row) const { return Trimmed(Shown(42, row, 37)); }

  dos::testing::TempFolder folder;  // drive C:

 private:
  static std::string Trimmed(const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

}  // namespace tarmelon
