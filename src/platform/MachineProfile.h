// What the BIOS says about the machine (equipment word, int 11h; memory size, int 12h). Ours
// is a PC with one floppy drive, the video mode of its screen, a coprocessor and a pointing
// device, 640 KB of conventional memory, and the printers and serial ports of the host.
#pragma once

#include <cstdint>
#include <string>

namespace tarmelon {

struct HostPorts {
  int printers = 0;     // the word holds 0..3
  int serialPorts = 0;  // the word holds 0..7
};

// Printers: /dev/lp* and /dev/usb/lp* character devices. Serial ports: the UARTs the kernel
// found (ttyS* with a known type) and the USB and modem ones (ttyUSB*, ttyACM*). `devRoot` and
// `sysRoot` stand for / in the tests.
HostPorts CountHostPorts(const std::string& devRoot = "/dev",
                         const std::string& sysTtyRoot = "/sys/class/tty");

// The equipment word of our profile; counts beyond what the word holds are cut to its limit.
std::uint16_t ProfileEquipmentWord(std::uint8_t videoMode, HostPorts ports);

inline constexpr std::uint16_t kConventionalMemoryKb = 640;

}  // namespace tarmelon
