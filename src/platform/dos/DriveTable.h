// Which host folder each drive letter stands for, and where the program starts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tarmelon::dos {

struct Drive {
  enum class Kind { Unmapped, Folder, NoMedium };
  Kind kind = Kind::Unmapped;
  std::string hostRoot;  // absolute, no trailing '/' except for the host's root itself
  std::string label;     // code page 437, up to 11 characters
};

struct DriveTable {
  std::array<Drive, 26> drives;
  int startDrive = 2;                     // C:
  std::vector<std::string> startDirHost;  // host names (UTF-8) below the start drive's root
};

inline constexpr char kDefaultLabel[] = "TARMELON";

}  // namespace tarmelon::dos
