/*
 * Keeps the current drive and a current directory per drive, and turns DOS paths into host paths.
 * Resolve parses the text, checks the drive, settles device names and leaves the rest to Walk,
 * which matches one name at a time against the host folder reached so far. Directories are stored
 * as DOS names and walked again when needed, so a folder that has vanished is noticed at that
 * moment.
 */
#include "DriveState.h"

#include <sys/stat.h>

#include "Cp437.h"
#include "DosErrors.h"
#include "HostFolderDrive.h"

namespace tarmelon::dos {

namespace {

// The DOS names of the host folders below `root`; false when one has no DOS form.
bool DosNamesBelow(const std::string& root, const std::vector<std::string>& hostNames,
                   std::vector<std::string>& parts) {
  parts.clear();
  std::string host = root;
  for (const std::string& name : hostNames) {
    std::string dosName = DosNameOf(host, name);
    // An alias depends on the folder that holds the name, so `host` moves down together with the
    // loop. On false, `parts` holds just the names found so far and must not be used.
    if (dosName.empty()) return false;
    parts.push_back(std::move(dosName));
    host = JoinHost(host, name);
  }
  return true;
}

}  // namespace

// current_ reads table_, not the moved-from parameter, so table_ has to stay declared first.
DriveState::DriveState(DriveTable table) : table_(std::move(table)), current_(table_.startDrive) {
  const Drive& start = DriveAt(current_);
  if (start.kind != Drive::Kind::Folder) return;
  std::vector<std::string> parts;
  // Unreachable from DOS: start at the root.
  if (!DosNamesBelow(start.hostRoot, table_.startDirHost, parts)) return;
  dirs_[static_cast<std::size_t>(current_)] = std::move(parts);
}

bool DriveState::EnterHostFolder(const std::string& hostPath) {
  int drive = 0;
  std::vector<std::string> below, parts;
  struct stat st {};
  if (!DriveOfHostFolder(table_, hostPath, drive, below) ||
      !DosNamesBelow(DriveAt(drive).hostRoot, below, parts) || stat(hostPath.c_str(), &st) != 0 ||
      !S_ISDIR(st.st_mode)) {
    return false;
  }
  // State changes from here on, after all the checks have passed, so a false result leaves drive
  // and directory as they were.
  dirs_[static_cast<std::size_t>(drive)] = std::move(parts);
  current_ = drive;
  return true;
}

int DriveState::SetCurrentDrive(int drive) {
  // A drive without medium passes, as DOS lets it be current; CheckDrive reports 152 once its
  // files are wanted.
  if (drive < 0 || drive >= 26 || DriveAt(drive).kind == Drive::Kind::Unmapped) {
    return kInvalidDrive;
  }
  current_ = drive;
  return kOk;
}

void DriveState::SetDir(int drive, std::vector<std::string> parts) {
  dirs_[static_cast<std::size_t>(drive)] = std::move(parts);
}

int DriveState::CheckDrive(int drive) const {
  if (drive < 0 || drive >= 26) return kInvalidDrive;
  const Drive& d = DriveAt(drive);
  if (d.kind == Drive::Kind::Unmapped) return kInvalidDrive;
  if (d.kind == Drive::Kind::NoMedium) return kDriveNotReady;
  struct stat st {};
  if (stat(d.hostRoot.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kDriveNotReady;
  return kOk;
}

int DriveState::Resolve(std::string_view path, Want want, Resolved& out) const {
  out = Resolved{};
  DosPath dos;
  if (const int code = ParseDosPath(path, current_, dirs_, dos)) return code;
  out.drive = dos.drive;
  if (const int code = CheckDrive(dos.drive)) return code;
  if (!dos.parts.empty()) {
    // A device name counts in whatever directory it is given, so it is settled before the walk:
    // C:\NODIR\NUL succeeds even when NODIR does not exist. For Nul, hostPath stays empty, so
    // callers must look at `device` first.
    out.device = DeviceOf(dos.parts.back());
    if (out.device == Device::Refused) return kAccessDenied;
    if (out.device == Device::Nul) {
      out.exists = true;
      return kOk;
    }
  }
  return Walk(dos.drive, dos.parts, want, out);
}

int DriveState::Walk(int drive, const std::vector<std::string>& parts, Want want,
                     Resolved& out) const {
  out.hostPath = DriveAt(drive).hostRoot;
  out.exists = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::string hostName = MatchHostName(out.hostPath, parts[i]);
    if (hostName.empty()) {
      if (!last) return kPathNotFound;
      if (want == Want::Existing) return kFileNotFound;
      out.exists = false;
      out.parts.push_back(parts[i]);
      out.hostPath = JoinHost(out.hostPath, Cp437ToUtf8(parts[i]));
      return kOk;
    }
    std::string dosName = DosNameOf(out.hostPath, hostName);
    out.parts.push_back(dosName.empty() ? parts[i] : std::move(dosName));
    out.hostPath = JoinHost(out.hostPath, hostName);
    // The last name may be a file, so it is not tested for being a directory; callers that need
    // one must check.
    if (!last) {
      struct stat st {};
      if (stat(out.hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kPathNotFound;
    }
  }
  return kOk;
}

int DriveState::CurrentHostDir(int drive, std::string& out) const {
  if (const int code = CheckDrive(drive)) return code;
  Resolved r;
  // Walk gives 2 when the last name is missing, but here that name is a directory too, so each
  // failure becomes 3. Walking into `r` leaves `out` untouched on failure.
  if (Walk(drive, dirs_[static_cast<std::size_t>(drive)], Want::Existing, r) != kOk) {
    return kPathNotFound;
  }
  out = r.hostPath;
  return kOk;
}

}  // namespace tarmelon::dos
