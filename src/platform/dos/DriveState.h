// The drives as the program sees them at a moment: the current drive, each drive's current
// directory, and how a DOS path lands on a host path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DosName.h"
#include "DosPath.h"
#include "DriveTable.h"

namespace tarmelon::dos {

struct Resolved {
  int drive = 0;
  std::string hostPath;            // always inside the drive's folder
  std::vector<std::string> parts;  // the DOS names as found (aliases where cp437 falls short)
  bool exists = false;             // the last name stands for an existing entry
  Device device = Device::None;    // Nul: the null device, no host path
};

class DriveState {
 public:
  explicit DriveState(DriveTable table);

  int CurrentDrive() const { return current_; }
  int SetCurrentDrive(int drive);  // 0 or 15
  const Drive& DriveAt(int drive) const { return table_.drives[static_cast<std::size_t>(drive)]; }
  const DosDirs& Dirs() const { return dirs_; }
  void SetDir(int drive, std::vector<std::string> parts);

  // 0, 15 (no such drive) or 152 (no medium, or its folder is gone).
  int CheckDrive(int drive) const;

  // Existing: every name must exist (2 for the last, 3 for a directory on the way).
  // Parent: the directories on the way must exist; the last name may be new, and then
  // its host name is the DOS name in UTF-8. Refused devices give 5.
  enum class Want { Existing, Parent };
  int Resolve(std::string_view path, Want want, Resolved& out) const;

  // The host folder of a drive's current directory; 3 when it has gone away.
  int CurrentHostDir(int drive, std::string& out) const;

  // Makes an existing host folder the current drive and directory, on the drive whose folder
  // holds it; false, with nothing changed, when none does or a name on the way has no DOS form.
  bool EnterHostFolder(const std::string& hostPath);

 private:
  int Walk(int drive, const std::vector<std::string>& parts, Want want, Resolved& out) const;

  DriveTable table_;
  int current_;
  DosDirs dirs_;
};

// The host entry of `hostDir` that a DOS name stands for: the exact name, else one that
// differs only in case (the lowest in byte order when several do), else the one whose alias
// it is. Empty when none.
std::string MatchHostName(const std::string& hostDir, std::string_view dosName);

// The DOS form of a host name: itself in code page 437, or its alias when that falls short.
std::string DosNameOf(const std::string& hostDir, const std::string& hostName);

std::string JoinHost(const std::string& dir, const std::string& name);

}  // namespace tarmelon::dos
