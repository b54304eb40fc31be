// A DOS path taken apart in the DOS namespace alone, before any host name is looked at.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarmelon::dos {

inline constexpr std::size_t kMaxPathLength = 259;  // as DOS 7 with long names
inline constexpr std::size_t kMaxNameLength = 255;

using DosDirs = std::array<std::vector<std::string>, 26>;  // each drive's current directory

struct DosPath {
  int drive = 0;                   // 0 = A:
  std::vector<std::string> parts;  // from the drive's root, code page 437
  bool trailingSeparator = false;  // the text ended in \ or / (a directory was meant)
};

// `\` and `/` both separate; "." and ".." are applied to the drive's own current directory
// and ".." never climbs above its root; a name's trailing blanks and dots are dropped as
// DOS does. Returns 0 or 3 (path not found: empty, too long, a misplaced colon, ".." at the
// root, a name of dots only, a control character).
int ParseDosPath(std::string_view path, int currentDrive, const DosDirs& currentDirs, DosPath& out);

// The path as DOS writes it: "C:\DIR\NAME".
std::string FormatDosPath(int drive, const std::vector<std::string>& parts);

}  // namespace tarmelon::dos
