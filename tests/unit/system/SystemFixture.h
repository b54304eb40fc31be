// The headless machine for the system tools: C: a temporary folder (current), A: a floppy
// drive without a disk, D: and E: where a test maps them; every page the timer saw change.
// A tool run until its script runs dry undoes only the resident clock as it unwinds: the
// rest of the page stays as it waited.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "Windows.h"
#include "platform/dos/DosTestSupport.h"

namespace tarmelon {

inline std::vector<PageBytes>& PagesSeen() {
  static std::vector<PageBytes> pages;
  return pages;
}

inline void RecordPage() {
  PageBytes page;
  TheMachine().video.CopyOut(page);
  auto& pages = PagesSeen();
  if (pages.empty() || pages.back() != page) pages.push_back(page);
}

struct Drives {
  bool c = true, d = false, e = false;
};

class SystemTest : public MachineTest {
 protected:
  void SetUp() override { BootSystem(); }
  void TearDown() override {
    ClockStop();
    SetClockFailureStop(nullptr);
  }

  void BootSystem(Settings settings = {}, Drives drives = {}) {
    if (!settings.clockStart) settings.clockStart = ClockSetting{2001, 3, 2, 10, 0, 0};
    dos::DriveTable t;
    t.drives[0].kind = dos::Drive::Kind::NoMedium;
    if (drives.c) t.drives[2] = {dos::Drive::Kind::Folder, folderC.Path(), "TARMELON"};
    if (drives.d) t.drives[3] = {dos::Drive::Kind::Folder, folderD.Path(), "DATOS"};
    if (drives.e) t.drives[4] = {dos::Drive::Kind::Folder, folderE.Path(), "OTRA"};
    t.startDrive = drives.c ? 2 : 0;
    BootOn(t, settings);
    StartupChecks();  // Dos710 follows the machine's DOS version
    PagesSeen().clear();
    machine->timer.SetVector(Timer::kTimerVector, &RecordPage);
  }

  // A desktop to draw over; every tool must give it back exactly.
  void Desktop() {
    FillBackground(1, 7, '\xB0');
    WriteAt(1, 1, 7, 15, std::string(80, '\xDB'));
  }

  static bool AnyPage(const std::function<bool(const PageBytes&)>& pred) {
    return std::any_of(PagesSeen().begin(), PagesSeen().end(), pred);
  }
  // The page at the timer's last tick, with the clock as it then stood.
  static PageBytes LastTickPage() {
    EXPECT_FALSE(PagesSeen().empty());
    return PagesSeen().empty() ? PageBytes{} : PagesSeen().back();
  }

  dos::testing::TempFolder folderC, folderD, folderE;
};

}  // namespace tarmelon
