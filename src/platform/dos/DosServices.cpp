/*
 * Carries out DOS calls by handing them to the drive state, the open-file table and the free
 * functions of the namespace, whose codes it returns unchanged. Calls that work through files_ add
 * nothing to the work count here, since files_ was given the same counter; the others add one
 * before they start. The attribute and identity queries do more themselves: they resolve the DOS
 * path to a host path, rule out the null device, which has none, and then ask the host about the
 * entry.
 */
#include "DosServices.h"

#include <sys/stat.h>

#include <cerrno>

#include "Directories.h"
#include "DiskSpace.h"
#include "DosErrors.h"
#include "DosTimeStamp.h"
#include "FileAttributes.h"
#include "FileNames.h"
#include "ProgramRunner.h"

namespace tarmelon::dos {

// files_ is built from the member drives_, because the parameter has been moved from by then; this
// relies on drives_ being declared before files_ in the class. The clock, backend and work count
// are held by reference and must outlive this object.
DosServices::DosServices(DriveTable drives, DosClock& clock, Backend& backend, WorkCount& work,
                         int major, int minor)
    : drives_(std::move(drives)),
      files_(drives_, work),
      clock_(clock),
      backend_(backend),
      work_(work),
      major_(major),
      minor_(minor) {}

int DosServices::GetDir(int drive, std::string& out) const {
  work_.Add();
  // The `dos::` is needed: inside the class the member of the same name hides the free function.
  return dos::GetDir(drives_, drive, out);
}
int DosServices::ChangeDir(std::string_view path) {
  work_.Add();
  return dos::ChangeDir(drives_, path);
}
int DosServices::MakeDir(std::string_view path) {
  work_.Add();
  return dos::MakeDir(drives_, path);
}
int DosServices::RemoveDir(std::string_view path) {
  work_.Add();
  return dos::RemoveDir(drives_, path);
}
int DosServices::ExpandPath(std::string_view path, std::string& out) const {
  work_.Add();
  return dos::ExpandPath(drives_, path, out);
}

int DosServices::Open(std::string_view path, int accessMode, int& handle) {
  return files_.Open(path, accessMode, handle);
}
int DosServices::Create(std::string_view path, int& handle) {
  return files_.Create(path, handle);
}
int DosServices::Read(int handle, void* buffer, std::size_t count, std::size_t& done) {
  return files_.Read(handle, buffer, count, done);
}
int DosServices::Write(int handle, const void* buffer, std::size_t count, std::size_t& done) {
  return files_.Write(handle, buffer, count, done);
}
int DosServices::Seek(int handle, std::int64_t offset, int origin, std::int64_t& position) {
  return files_.Seek(handle, offset, origin, position);
}
int DosServices::FileSize(int handle, std::int64_t& size) {
  return files_.Size(handle, size);
}
int DosServices::Close(int handle) {
  return files_.Close(handle);
}
int DosServices::Erase(std::string_view path) {
  work_.Add();
  return EraseFile(drives_, path);
}
int DosServices::Rename(std::string_view from, std::string_view to) {
  work_.Add();
  return RenameFile(drives_, from, to);
}
int DosServices::Replace(std::string_view from, std::string_view to) {
  work_.Add();
  return ReplaceFile(drives_, from, to);
}

int DosServices::FindFirst(std::string_view spec, std::uint8_t mask, FindState& state,
                           FoundEntry& entry) {
  work_.Add();
  // The search is stamped with the machine's clock, not the host's, so a date the program has set
  // counts here too.
  const DosDate d = clock_.Date();
  const DosTime t = clock_.Time();
  const std::uint32_t now =
      PackDosTime(DateTime{d.year, d.month, d.day, t.hour, t.minute, t.second});
  return dos::FindFirst(drives_, spec, mask, now, state, entry);
}
int DosServices::FindNext(FindState& state, FoundEntry& entry) {
  work_.Add();
  // Neither the drives nor the time is passed again, so `state` must be the one FindFirst filled.
  return dos::FindNext(state, entry);
}

int DosServices::GetAttributes(std::string_view path, std::uint8_t& attributes) {
  work_.Add();
  Resolved target;
  if (const int code = drives_.Resolve(path, DriveState::Want::Existing, target)) return code;
  if (target.device != Device::None) return kAccessDenied;
  struct stat st {};
  if (stat(target.hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  // A drive's root goes by an empty name, so that the name of its host folder has no say: a drive
  // on /home/u/.dos would otherwise look hidden because of the dot.
  const std::string name =
      target.parts.empty() ? "" : target.hostPath.substr(target.hostPath.rfind('/') + 1);
  attributes = AttributesOf(target.hostPath, name, st);
  return kOk;
}

// The two names are not treated alike: a failure on `a` is returned as an error, while a `b` that
// cannot be resolved or examined just leaves `same` false with success.
int DosServices::SameFile(std::string_view a, std::string_view b, bool& same) const {
  work_.Add();
  same = false;
  struct stat first {
  }, second{};
  Resolved target;
  if (const int code = drives_.Resolve(a, DriveState::Want::Existing, target)) return code;
  if (target.device != Device::None) return kOk;
  if (stat(target.hostPath.c_str(), &first) != 0) return DosCodeFromErrno(errno);
  if (drives_.Resolve(b, DriveState::Want::Existing, target) != 0) return kOk;
  if (target.device != Device::None || stat(target.hostPath.c_str(), &second) != 0) return kOk;
  // Inode numbers are unique only within one filesystem, so the device must match as well.
  same = first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return kOk;
}

int DosServices::OnlyName(std::string_view path, int handle, bool& only) {
  only = false;
  struct stat open {
  }, named{};
  if (const int code = files_.Status(handle, open)) return code;
  Resolved target;
  if (const int code = drives_.Resolve(path, DriveState::Want::Existing, target)) return code;
  if (target.device != Device::None) return kOk;
  // lstat does not follow a link in the last name, so a symbolic link to the open file shows as a
  // link and fails the S_ISREG test below.
  if (lstat(target.hostPath.c_str(), &named) != 0) return DosCodeFromErrno(errno);
  // The link count comes from the open file: with a second hard link it is 2, and `only` stays
  // false although the inode matches.
  only = S_ISREG(named.st_mode) && named.st_dev == open.st_dev && named.st_ino == open.st_ino &&
         open.st_nlink == 1;
  return kOk;
}

int DosServices::SetAttributes(std::string_view path, std::uint8_t attributes) {
  work_.Add();
  Resolved target;
  if (const int code = drives_.Resolve(path, DriveState::Want::Existing, target)) return code;
  // A drive's root has no entry of its own in the DOS namespace, so it is refused like the null
  // device.
  if (target.device != Device::None || target.parts.empty()) return kAccessDenied;
  const std::string name = target.hostPath.substr(target.hostPath.rfind('/') + 1);
  return dos::SetAttributes(target.hostPath, name, attributes);
}

std::int64_t DosServices::DiskFree(int drive) const {
  work_.Add();
  return dos::DiskFree(drives_, drive);
}
std::int64_t DosServices::DiskSize(int drive) const {
  work_.Add();
  return dos::DiskSize(drives_, drive);
}

int DosServices::RunInterpreter(const Getenv& getenv, std::string_view leftText) {
  work_.Add();
  return dos::RunInterpreter(drives_, getenv, backend_, leftText);
}

}  // namespace tarmelon::dos
