/*
 * Both queries turn the caller's drive number into a zero-based index, check that drive and ask
 * statvfs about its host folder; a failure at either step comes back as -1.
 */
#include "DiskSpace.h"

#include <sys/statvfs.h>

namespace tarmelon::dos {
namespace {

bool Query(const DriveState& drives, int drive, struct statvfs& vfs) {
  // Drive 3 becomes index 2, which is C:.
  const int d = drive == 0 ? drives.CurrentDrive() : drive - 1;
  if (drives.CheckDrive(d) != 0) return false;
  return statvfs(drives.DriveAt(d).hostRoot.c_str(), &vfs) == 0;
}

}  // namespace

std::int64_t DiskFree(const DriveState& drives, int drive) {
  struct statvfs vfs {};
  if (!Query(drives, drive, vfs)) return -1;
  // f_bavail leaves out blocks reserved for privileged users.
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

std::int64_t DiskSize(const DriveState& drives, int drive) {
  struct statvfs vfs {};
  if (!Query(drives, drive, vfs)) return -1;
  return static_cast<std::int64_t>(vfs.f_blocks) * static_cast<std::int64_t>(vfs.f_frsize);
}

}  // namespace tarmelon::dos
