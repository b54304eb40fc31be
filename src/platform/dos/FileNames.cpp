#include "FileNames.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Cp437.h"
#include "DosErrors.h"
#include "FileAttributes.h"

namespace tarmelon::dos {
namespace {

// A target that appears meanwhile is never overwritten. Filesystems without
// RENAME_NOREPLACE get a check just before the plain rename.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return kOk;
  // Only these two errors mean that the flag or the call is unsupported; any other is a real
  // failure and is reported.
  if (errno != EINVAL && errno != ENOSYS) return DosCodeFromErrno(errno);
  struct stat st {};
  // lstat also finds a dangling link, which the plain rename would replace.
  if (lstat(to.c_str(), &st) == 0) return kAccessDenied;
  if (::rename(from.c_str(), to.c_str()) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

// What DOS lets a program erase: a regular file that is not read-only. A link is the entry
// itself, but one to what could not be erased is refused as that would be.
int Erasable(const std::string& hostPath) {
  struct stat st {};
  if (lstat(hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  if (S_ISLNK(st.st_mode)) {
    struct stat pointed {};
    if (stat(hostPath.c_str(), &pointed) == 0 &&
        (!S_ISREG(pointed.st_mode) || IsReadOnlyFile(pointed))) {
      return kAccessDenied;
    }
  } else if (!S_ISREG(st.st_mode) || IsReadOnlyFile(st)) {
    return kAccessDenied;
  }
  return kOk;
}

// The two ends of a rename, refused by DOS rules: both on one drive, neither a device nor a
// drive's root, and the source no read-only file and nothing special; `st` is the source's.
int RenameEnds(const DriveState& drives, std::string_view from, std::string_view to,
               Resolved& source, Resolved& target, struct stat& st) {
  if (const int code = drives.Resolve(from, DriveState::Want::Existing, source)) return code;
  if (const int code = drives.Resolve(to, DriveState::Want::Parent, target)) {
    return code == kFileNotFound ? kPathNotFound : code;
  }
  if (source.drive != target.drive) return kNotSameDevice;
  if (source.device != Device::None || target.device != Device::None) return kAccessDenied;
  if (source.parts.empty() || target.parts.empty()) return kAccessDenied;  // a root
  if (lstat(source.hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  if (!S_ISLNK(st.st_mode) && (IsSpecial(st) || IsReadOnlyFile(st))) return kAccessDenied;
  return kOk;
}

}  // namespace

int EraseFile(const DriveState& drives, std::string_view path) {
  Resolved target;
  if (const int code = drives.Resolve(path, DriveState::Want::Existing, target)) return code;
  if (target.device != Device::None) return kAccessDenied;
  if (const int code = Erasable(target.hostPath)) return code;
  if (::unlink(target.hostPath.c_str()) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

int RenameFile(const DriveState& drives, std::string_view from, std::string_view to) {
  Resolved source, target;
  struct stat st {};
  if (const int code = RenameEnds(drives, from, to, source, target, st)) return code;
  if (target.exists) {
    struct stat existing {};
    const bool same = lstat(target.hostPath.c_str(), &existing) == 0 &&
                      existing.st_dev == st.st_dev && existing.st_ino == st.st_ino;
    if (!same) return kAccessDenied;
    // The name typed for the target matched the source itself: a change of case only.
    DosPath typed;
    ParseDosPath(to, drives.CurrentDrive(), drives.Dirs(), typed);
    const std::string dir = target.hostPath.substr(0, target.hostPath.rfind('/') + 1);
    target.hostPath = dir + Cp437ToUtf8(typed.parts.back());
    if (target.hostPath == source.hostPath) return kOk;
  } else if (!IsValidLongName(target.parts.back())) {
    return kPathNotFound;
  }
  return MoveWithoutReplacing(source.hostPath, target.hostPath);
}

int ReplaceFile(const DriveState& drives, std::string_view from, std::string_view to) {
  Resolved source, target;
  struct stat st {};
  if (const int code = RenameEnds(drives, from, to, source, target, st)) return code;
  if (target.exists) {
    if (const int code = Erasable(target.hostPath)) return code;
  } else if (!IsValidLongName(target.parts.back())) {
    return kPathNotFound;
  }
  if (::rename(source.hostPath.c_str(), target.hostPath.c_str()) != 0) {
    return DosCodeFromErrno(errno);
  }
  return kOk;
}

}  // namespace tarmelon::dos
