#include "MachineProfile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string_view>

#include "VideoPage.h"

namespace tarmelon {
namespace {

// Names in `dir` that start with `prefix` and go on with a digit, passing `keep`.
template <class Keep>
int CountEntries(const std::string& dir, std::string_view prefix, Keep keep) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return 0;
  int count = 0;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
        name[prefix.size()] >= '0' && name[prefix.size()] <= '9' &&
        keep(dir + "/" + std::string(name))) {
      ++count;
    }
  }
  closedir(d);
  return count;
}

bool CharacterDevice(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// The 8250 driver lists every port it could have; type 0 means no UART answered there.
bool UartFound(const std::string& ttyDir) {
  std::ifstream type(ttyDir + "/type");
  int value = 0;
  return static_cast<bool>(type >> value) && value != 0;
}

bool Present(const std::string&) {
  return true;
}

}  // namespace

HostPorts CountHostPorts(const std::string& devRoot, const std::string& sysTtyRoot) {
  HostPorts p;
  p.printers = CountEntries(devRoot, "lp", CharacterDevice) +
               CountEntries(devRoot + "/usb", "lp", CharacterDevice);
  p.serialPorts = CountEntries(sysTtyRoot, "ttyS", UartFound) +
                  CountEntries(sysTtyRoot, "ttyUSB", Present) +
                  CountEntries(sysTtyRoot, "ttyACM", Present);
  return p;
}

std::uint16_t ProfileEquipmentWord(std::uint8_t videoMode, HostPorts ports) {
  const unsigned printers = static_cast<unsigned>(std::clamp(ports.printers, 0, 3));
  const unsigned serial = static_cast<unsigned>(std::clamp(ports.serialPorts, 0, 7));
  const unsigned video = videoMode == kModeMono ? 3u : 2u;  // 80x25 mono or colour
  constexpr unsigned kFloppies = 0;                         // one drive: the count less one
  unsigned word = 0x0001;                                   // floppy drives present
  word |= 0x0002;                                           // coprocessor
  word |= 1u << 2;                                          // pointing device
  word |= video << 4;
  word |= kFloppies << 6;
  word |= serial << 9;
  word |= printers << 14;
  return static_cast<std::uint16_t>(word);
}

}  // namespace tarmelon
