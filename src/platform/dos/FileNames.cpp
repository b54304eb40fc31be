/*
 * Erases and renames host entries under DOS rules. Both functions resolve their paths through the
 * drive table, then inspect the entry with lstat, so that a symbolic link is handled as the entry
 * itself and not as what it points to. Read-only files, devices and special entries are refused
 * with 5 before the host is asked to change anything. RenameFile leaves the final step to
 * MoveWithoutReplacing.
 */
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

}  // namespace

int EraseFile(const DriveState& drives, std::string_view path) {
  Resolved target;
  if (const int code = drives.Resolve(path, DriveState::Want::Existing, target)) return code;
  if (target.device != Device::None) return kAccessDenied;
  struct stat st {};
  if (lstat(target.hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  if (S_ISLNK(st.st_mode)) {
    // The link is the directory entry; what it points to is not erased.
    struct stat pointed {};
    // A link to a read-only file or to a directory is refused like its target; a dangling one
    // fails this stat and can still be erased.
    if (stat(target.hostPath.c_str(), &pointed) == 0 &&
        (!S_ISREG(pointed.st_mode) || IsReadOnlyFile(pointed))) {
      return kAccessDenied;
    }
  } else if (!S_ISREG(st.st_mode) || IsReadOnlyFile(st)) {
    return kAccessDenied;
  }
  if (::unlink(target.hostPath.c_str()) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

int RenameFile(const DriveState& drives, std::string_view from, std::string_view to) {
  Resolved source;
  if (const int code = drives.Resolve(from, DriveState::Want::Existing, source)) return code;
  Resolved target;
  if (const int code = drives.Resolve(to, DriveState::Want::Parent, target)) {
    return code == kFileNotFound ? kPathNotFound : code;
  }
  if (source.drive != target.drive) return kNotSameDevice;
  if (source.device != Device::None || target.device != Device::None) return kAccessDenied;
  if (source.parts.empty() || target.parts.empty()) return kAccessDenied;  // a root
  struct stat st {};
  if (lstat(source.hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  // Directories pass, because IsReadOnlyFile is true for regular files only.
  if (!S_ISLNK(st.st_mode) && (IsSpecial(st) || IsReadOnlyFile(st))) return kAccessDenied;
  if (target.exists) {
    struct stat existing {};
    // Device and inode number together identify an entry, so equal pairs mean both paths reached
    // the same one.
    const bool same = lstat(target.hostPath.c_str(), &existing) == 0 &&
                      existing.st_dev == st.st_dev && existing.st_ino == st.st_ino;
    if (!same) return kAccessDenied;
    // The name typed for the target matched the source itself: a change of case only.
    DosPath typed;
    ParseDosPath(to, drives.CurrentDrive(), drives.Dirs(), typed);
    const std::string dir = target.hostPath.substr(0, target.hostPath.rfind('/') + 1);
    // Resolving gave the existing spelling, so the typed one is put back: renaming readme.txt to
    // README.TXT finds readme.txt as its own target, and the new path must end in README.TXT.
    target.hostPath = dir + Cp437ToUtf8(typed.parts.back());
    if (target.hostPath == source.hostPath) return kOk;
  } else if (!IsValidLongName(target.parts.back())) {
    return kPathNotFound;
  }
  return MoveWithoutReplacing(source.hostPath, target.hostPath);
}

}  // namespace tarmelon::dos
