#include <gtest/gtest.h>

#include <filesystem>

#include "MachineProfile.h"
#include "VideoPage.h"
#include "dos/DosTestSupport.h"

namespace tarmelon {
namespace {

using dos::testing::TempFolder;
using dos::testing::WriteHost;

TEST(MachineProfile, TheWordOfOurPc) {
  // One floppy drive (bit 0, bits 6-7 zero), coprocessor, pointing device, 80x25 colour.
  EXPECT_EQ(ProfileEquipmentWord(kModeColour, {0, 0}), 0x0027);
  EXPECT_EQ(ProfileEquipmentWord(kModeMono, {0, 0}), 0x0037);
  EXPECT_EQ(ProfileEquipmentWord(kModeColour, {1, 2}), 0x4427);
  // Counts beyond what the word holds stop at its limits, never spill into other fields.
  EXPECT_EQ(ProfileEquipmentWord(kModeColour, {9, 12}), 0xCE27);
}

TEST(MachineProfile, PortsAsTheHostHasThem) {
  TempFolder dev, sys;
  std::filesystem::create_directories(dev / "usb");
  // Printers are character devices (here: links to one); a file of the same name is not.
  std::filesystem::create_symlink("/dev/null", dev / "lp0");
  std::filesystem::create_symlink("/dev/null", dev / "usb/lp1");
  WriteHost(dev / "lp1", "");
  WriteHost(dev / "lpx", "");
  // Serial ports: a UART the kernel found, a port where none answered, USB and modem ports.
  for (const char* tty : {"ttyS0", "ttyS1", "ttyUSB0", "ttyACM3", "tty1", "ttyS"}) {
    std::filesystem::create_directories(sys / tty);
  }
  WriteHost(sys / "ttyS0/type", "4\n");
  WriteHost(sys / "ttyS1/type", "0\n");
  const HostPorts p = CountHostPorts(dev.Path(), sys.Path());
  EXPECT_EQ(p.printers, 2);
  EXPECT_EQ(p.serialPorts, 3);
  const HostPorts none = CountHostPorts(dev / "nada", sys / "nada");
  EXPECT_EQ(none.printers, 0);
  EXPECT_EQ(none.serialPorts, 0);
}

}  // namespace
}  // namespace tarmelon
