// Host folders against the drive table: which drive's folder holds a host folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DriveTable.h"

namespace tarmelon::dos {

// Host path components; false for a relative path or one that climbs with "..".
bool SplitHostPath(std::string_view path, std::vector<std::string>& parts);

// The drive whose folder holds `hostPath` (the deepest folder when several do) and the host
// names below that folder; false when it lies outside every drive's folder.
bool DriveOfHostFolder(const DriveTable& table, std::string_view hostPath, int& drive,
                       std::vector<std::string>& below);

}  // namespace tarmelon::dos
