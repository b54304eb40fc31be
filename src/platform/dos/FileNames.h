// Erasing and renaming files by name (DOS 41h and 56h), and replacing one file by another.
#pragma once

#include <string_view>

#include "DriveState.h"

namespace tarmelon::dos {

// 5 for a read-only file, a directory, a device or anything that is not a regular file.
int EraseFile(const DriveState& drives, std::string_view path);

// Renames or moves a file or directory within one drive: 17 across drives; 5 for an
// existing target, a read-only file, a device or a drive's root. A change of letter case
// alone ("a.txt" to "A.TXT") is a rename of the same entry.
int RenameFile(const DriveState& drives, std::string_view from, std::string_view to);

// Not a DOS call: the rename that gives `from` the name of the file `to` in one step, so that
// the name holds the one file or the other at every moment. Refused as a rename is, except
// that an existing target is replaced when it could be erased (5 for a read-only file or a
// folder); a target that does not exist is a plain rename.
int ReplaceFile(const DriveState& drives, std::string_view from, std::string_view to);

}  // namespace tarmelon::dos
