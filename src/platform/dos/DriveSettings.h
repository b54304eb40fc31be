// Drive letters from the environment: TARMELON_DRIVE_<letter>=<absolute folder> and
// TARMELON_LABEL_<letter>=<volume label>. By default A: is a floppy drive without a disk,
// C: the host's root, and the start is the host's working directory.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "DriveTable.h"
#include "Settings.h"

namespace tarmelon::dos {

// The table, or the message (Spanish) that names a malformed variable and its expected form.
std::variant<DriveTable, std::string> ParseDriveSettings(const Getenv& getenv,
                                                         std::string_view hostCwd);

}  // namespace tarmelon::dos
