/*
 * Cuts host paths into components and compares them whole, so a drive at /srv/dos holds
 * /srv/dos/games but not /srv/dos2.
 */
#include "HostFolderDrive.h"

#include <algorithm>

namespace tarmelon::dos {

bool SplitHostPath(std::string_view path, std::vector<std::string>& parts) {
  parts.clear();
  if (path.empty() || path.front() != '/') return false;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    start = end + 1;
    // Doubled and trailing slashes drop out here; "/" itself succeeds with no parts, which makes
    // it a prefix of any folder.
    if (name.empty() || name == ".") continue;
    if (name == "..") return false;
    parts.emplace_back(name);
  }
  return true;
}

bool DriveOfHostFolder(const DriveTable& table, std::string_view hostPath, int& drive,
                       std::vector<std::string>& below) {
  std::vector<std::string> folder;
  if (!SplitHostPath(hostPath, folder)) return false;
  std::size_t best = 0;
  bool found = false;
  for (int d = 0; d < 26; ++d) {
    const Drive& candidate = table.drives[static_cast<std::size_t>(d)];
    std::vector<std::string> root;
    if (candidate.kind != Drive::Kind::Folder || !SplitHostPath(candidate.hostRoot, root)) {
      continue;
    }
    // The size test must come first: std::equal would read past the end of a folder shorter than
    // the root.
    if (root.size() > folder.size() || !std::equal(root.begin(), root.end(), folder.begin())) {
      continue;
    }
    // A drive at "/" matches with depth 0, hence the flag; of equal roots the lowest drive number
    // stays.
    if (!found || root.size() > best) {
      found = true;
      best = root.size();
      drive = d;
    }
  }
  if (found) below.assign(folder.begin() + static_cast<std::ptrdiff_t>(best), folder.end());
  return found;
}

}  // namespace tarmelon::dos
