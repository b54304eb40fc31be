/*
 * Turns the destination's drive letter into the number DiskFree takes, 0 being the current drive,
 * and compares the free bytes with those needed.
 */
#include "DestinationRoom.h"

#include "FileServices.h"
#include "SplitPath.h"

namespace tarmelon {

bool RoomForDestination(std::string_view destination, std::int64_t bytes) {
  PathParts parts;
  SplitPath(destination, parts);
  int drive = 0;
  if (parts.driveLetter >= 'A' && parts.driveLetter <= 'C') {
    // 'A' gives 1 and 'C' gives 3.
    drive = parts.driveLetter - 'A' + 1;
  } else if (parts.driveLetter != ' ') {
    return true;
  }
  const std::int64_t free = Dos().DiskFree(drive);
  return free < 0 || bytes < free;
}

}  // namespace tarmelon
