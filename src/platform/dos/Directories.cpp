/*
 * Carries out the DOS directory calls on host directories and answers with DOS codes. Paths are
 * resolved through DriveState, which also keeps the current drive and a current directory for each
 * drive. Only ChangeDir alters that state, while making and removing act on the host.
 */
#include "Directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DosErrors.h"

namespace tarmelon::dos {
namespace {

bool IsDirectory(const std::string& hostPath, struct stat& st) {
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only a drive letter and colon: a change of drive, nothing else.
bool DriveOnly(std::string_view path) {
  return path.size() == 2 && path[1] == ':';
}

}  // namespace

int GetDir(const DriveState& drives, int drive, std::string& out) {
  // Drive 0 means the current one and 1 means A, whereas the indexes start at 0: drive 3 is index
  // 2, C.
  const int d = drive == 0 ? drives.CurrentDrive() : drive - 1;
  if (d < 0 || d >= 26 || drives.DriveAt(d).kind == Drive::Kind::Unmapped) return kInvalidDrive;
  out = FormatDosPath(d, drives.Dirs()[static_cast<std::size_t>(d)]);
  return kOk;
}

int ChangeDir(DriveState& drives, std::string_view path) {
  DosPath dos;
  if (const int code = ParseDosPath(path, drives.CurrentDrive(), drives.Dirs(), dos)) return code;
  if (const int code = drives.CheckDrive(dos.drive)) {
    // The root of a drive that is not ready can still be selected, as there is nothing below it to
    // look up.
    const bool rootOfEmptyDrive = code == kDriveNotReady && dos.parts.empty();
    if (!rootOfEmptyDrive) return code;
    drives.SetDir(dos.drive, {});
    return drives.SetCurrentDrive(dos.drive);
  }
  if (!DriveOnly(path)) {
    Resolved target;
    const int code = drives.Resolve(path, DriveState::Want::Existing, target);
    // For a directory, a missing last part is a path not found, not a file not found.
    if (code == kFileNotFound) return kPathNotFound;
    if (code) return code;
    struct stat st {};
    if (target.device != Device::None || !IsDirectory(target.hostPath, st)) return kPathNotFound;
    // Stores the parts as resolved on the host, not as typed.
    drives.SetDir(dos.drive, target.parts);
  }
  // Reached for a bare "D:" too, which leaves that drive's directory as it was. A longer path that
  // names another drive also makes that drive current.
  return drives.SetCurrentDrive(dos.drive);
}

int MakeDir(const DriveState& drives, std::string_view path) {
  Resolved target;
  if (const int code = drives.Resolve(path, DriveState::Want::Parent, target)) return code;
  if (target.exists || target.device != Device::None) return kAccessDenied;
  if (!IsValidLongName(target.parts.back())) return kPathNotFound;
  // The host's umask still narrows these permissions.
  if (::mkdir(target.hostPath.c_str(), 0777) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

int RemoveDir(const DriveState& drives, std::string_view path) {
  Resolved target;
  const int code = drives.Resolve(path, DriveState::Want::Existing, target);
  if (code == kFileNotFound) return kPathNotFound;
  if (code) return code;
  if (target.device != Device::None) return kAccessDenied;
  struct stat st {};
  // lstat does not follow links, so a link to a directory is refused here, although ChangeDir
  // accepts one.
  if (lstat(target.hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kPathNotFound;
  if (target.parts.empty()) return kAccessDenied;
  for (int d = 0; d < 26; ++d) {
    std::string current;
    struct stat cur {};
    // Device and inode identify a directory whatever path leads to it, so one that is current on
    // another drive, or under another name, is found as well.
    if (drives.CurrentHostDir(d, current) == kOk && stat(current.c_str(), &cur) == 0 &&
        cur.st_dev == st.st_dev && cur.st_ino == st.st_ino) {
      return kCurrentDirectory;
    }
  }
  // rmdir itself refuses a directory that is not empty, and its errno becomes the DOS code.
  if (::rmdir(target.hostPath.c_str()) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

int ExpandPath(const DriveState& drives, std::string_view path, std::string& out) {
  DosPath dos;
  if (const int code = ParseDosPath(path, drives.CurrentDrive(), drives.Dirs(), dos)) return code;
  Resolved target;
  // Asking for the parent lets the last part be a name that does not exist yet. If the lookup
  // fails or finds a device, the parsed parts serve instead, so only a path that cannot be parsed
  // is an error.
  const bool found = drives.Resolve(path, DriveState::Want::Parent, target) == kOk &&
                     target.device == Device::None;
  out = FormatDosPath(dos.drive, found ? target.parts : dos.parts);
  return kOk;
}

}  // namespace tarmelon::dos
