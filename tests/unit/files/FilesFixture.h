// The headless machine with DOS services over real temporary folders: C: and D: are
// folders, A: a floppy drive without a disk, C:\ current.
#pragma once

#include <memory>
#include <string>

#include "MachineFixture.h"
#include "StartupChecks.h"
#include "platform/dos/DosTestSupport.h"

namespace tarmelon {

class FilesTest : public MachineTest {
 protected:
  void SetUp() override { BootFiles(); }

  // Without the start-up checks a machine may have a DOS the program refuses to start on.
  void BootFiles(Settings settings = {}, bool startupChecks = true) {
    dos::DriveTable t;
    t.drives[0].kind = dos::Drive::Kind::NoMedium;
    t.drives[2] = {dos::Drive::Kind::Folder, c.Path(), "TARMELON"};
    t.drives[3] = {dos::Drive::Kind::Folder, d.Path(), "DATOS"};
    if (extra) t.drives[4] = {dos::Drive::Kind::Folder, extra->Path(), "OTRA"};
    BootOn(t, settings);
    if (startupChecks) StartupChecks();  // Dos710 follows the machine's DOS version
    dos = &machine->dos;
  }

  // What the terminal was last shown: where the program waited when the script ran dry.
  std::string Shown(int column, int row, int length) const {
    const PageBytes& page = *backend->LastFrame().page;
    std::string s;
    for (int i = 0; i < length; ++i) {
      s.push_back(static_cast<char>(page[static_cast<std::size_t>(CellOffset(column + i, row))]));
    }
    return s;
  }

  std::uint8_t ShownAttr(int column, int row) const {
    return (*backend->LastFrame().page)[static_cast<std::size_t>(CellOffset(column, row)) + 1];
  }

  // Runs `body` until the script runs dry: the program is then waiting where the test
  // looks.
  template <class Body>
  void RunUntilDry(Body body) {
    EXPECT_THROW(body(), ScriptExhausted);
  }

  dos::testing::TempFolder c;
  dos::testing::TempFolder d;
  std::unique_ptr<dos::testing::TempFolder> extra;  // E:, where a test needs one
  dos::DosServices* dos = nullptr;
};

}  // namespace tarmelon
