// Current drive and directory, creating and removing directories (DOS 47h, 3Bh, 39h, 3Ah).
#pragma once

#include <string>
#include <string_view>

#include "DriveState.h"

namespace tarmelon::dos {

// "C:\DIR" for drive 0 = current, 1 = A:, ...; 15 for an unmapped drive. Reads no disk.
int GetDir(const DriveState& drives, int drive, std::string& out);

// A drive letter in the path makes that drive current too. "X:" alone changes the drive;
// a drive without medium can be made current at its root.
int ChangeDir(DriveState& drives, std::string_view path);

// 5 for an existing entry of that name.
int MakeDir(const DriveState& drives, std::string_view path);

// 16 for the current directory of any drive; 5 for a drive's root or a directory that is
// not empty; 3 when it does not exist.
int RemoveDir(const DriveState& drives, std::string_view path);

// The full DOS path of a name (the run-time's FExpand): names that exist take their host
// spelling; where the disk cannot say, the text alone decides. 3 only for a malformed path.
int ExpandPath(const DriveState& drives, std::string_view path, std::string& out);

}  // namespace tarmelon::dos
