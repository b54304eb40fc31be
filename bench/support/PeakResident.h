// The peak resident memory of a running process, as /proc tells it.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace tarmelon::bench {

// In kilobytes; -1 when /proc does not say.
inline long PeakResidentKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace tarmelon::bench
