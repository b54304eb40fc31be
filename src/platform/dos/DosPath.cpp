/*
 * Turns path text into a drive and a list of names, and such a list back into text. Parsing starts
 * from the drive's current directory unless the path is absolute, then adds or removes one name
 * per component.
 */
#include "DosPath.h"

#include "DosErrors.h"
#include "DosName.h"

namespace tarmelon::dos {

int ParseDosPath(std::string_view path, int currentDrive, const DosDirs& currentDirs,
                 DosPath& out) {
  out = DosPath{};
  if (path.empty() || path.size() > kMaxPathLength) return kPathNotFound;
  out.drive = currentDrive;
  if (path.size() >= 2 && path[1] == ':') {
    const char letter = UpperCp437(path[0]);
    if (letter < 'A' || letter > 'Z') return kPathNotFound;
    out.drive = letter - 'A';
    path.remove_prefix(2);
  }
  if (path.find(':') != std::string_view::npos) return kPathNotFound;
  const bool absolute = !path.empty() && (path.front() == '\\' || path.front() == '/');
  // With DIR current on C:, "C:X" gives DIR, X but "C:\X" gives X alone. The drive is an unchecked
  // index, so currentDrive must be 0 to 25.
  if (!absolute) out.parts = currentDirs[static_cast<std::size_t>(out.drive)];
  out.trailingSeparator = !path.empty() && (path.back() == '\\' || path.back() == '/');

  std::size_t start = 0;
  // With "C:" nothing is left to split; the single pass sees an empty name and the current
  // directory stands.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view name = path.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == ".") continue;
    // Must come before the trailing dots are dropped, or ".." would shrink to nothing and be
    // refused.
    if (name == "..") {
      if (out.parts.empty()) return kPathNotFound;
      out.parts.pop_back();
      continue;
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
    if (name.empty() || name.size() > kMaxNameLength) return kPathNotFound;
    for (char c : name) {
      if (static_cast<unsigned char>(c) < 32)
        return kPathNotFound;  // a NUL would cut the host path
    }
    out.parts.emplace_back(name);
  }
  return kOk;
}

std::string FormatDosPath(int drive, const std::vector<std::string>& parts) {
  std::string s(1, static_cast<char>('A' + drive));
  s += ":\\";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) s += '\\';
    s += parts[i];
  }
  return s;
}

}  // namespace tarmelon::dos
