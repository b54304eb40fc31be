// The headless machine with DOS services over real temporary folders: C: and D: are
// folders, A: a floppy drive without a disk, C:\ current.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "MachineFixture.h"
#include "StartupChecks.h"
#include "platform/dos/DosTestSupport.h"

namespace tarmelon {

// The disk to free while the retry question waits: a timer handler, so a plain function.
inline std::string* fillerToRemove = nullptr;
inline void RemoveFiller() {
  std::error_code ignored;
  if (fillerToRemove) std::filesystem::remove(*fillerToRemove, ignored);
}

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

  // Where the terminal last showed the cursor, 1-based as the screen's columns and rows.
  std::pair<int, int> ShownCursor() const {
    const CursorState cursor = backend->LastFrame().cursor;
    return {cursor.column + 1, cursor.row + 1};
  }

  dos::testing::TempFolder c;
  dos::testing::TempFolder d;
  std::unique_ptr<dos::testing::TempFolder> extra;  // E:, where a test needs one
  dos::DosServices* dos = nullptr;
};

}  // namespace tarmelon
