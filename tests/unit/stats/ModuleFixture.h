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
  void RunUntilDry(int code) { EXPECT_THROW(RunStatisticsCommand(code), ScriptExhausted); }

  void Type(std::string_view cp437) { user().Keys(cp437).Key(13); }
  void Esc() { user().Key(27); }

  // What the terminal was last shown.
  std::string Shown(int row) const {
    const PageBytes& page = *backend->LastFrame().page;
    std::string s;
    for (int column = 1; column <= kColumns; ++column) {
      s.push_back(static_cast<char>(page[static_cast<std::size_t>(CellOffset(column, row))]));
    }
    return s;
  }
  bool Shows(int row, std::string_view cp437) const {
    return Shown(row).find(cp437) != std::string::npos;
  }
  std::uint8_t ShownAttr(int column, int row) const {
    return (*backend->LastFrame().page)[static_cast<std::size_t>(CellOffset(column, row)) + 1];
  }

  std::vector<double> Table() const { return statistics::ReadTable(StatisticsData()); }
  void SetTable(const std::vector<double>& values) {
    statistics::WriteTable(StatisticsData(), values);
  }

  dos::testing::TempFolder folder;  // drive C:
};

}  // namespace tarmelon
