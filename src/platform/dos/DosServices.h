// The DOS services (int 21h) the desktop calls, on the host's files: one object that the
// machine owns. Every result is a DOS code (0 = success); names are code page 437. Each call
// on the files is work of the program's (WorkCount).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Backend.h"
#include "DosClock.h"
#include "DriveState.h"
#include "FileFind.h"
#include "FileHandles.h"
#include "Settings.h"
#include "WorkCount.h"

namespace tarmelon::dos {

class DosServices {
 public:
  DosServices(DriveTable drives, DosClock& clock, Backend& backend, WorkCount& work, int major,
              int minor);

  // Version (30h).
  int Major() const { return major_; }
  int Minor() const { return minor_; }

  // Date and time (2Ah..2Dh): the machine's clock; setting it moves only its offset.
  DosDate GetDate() const { return clock_.Date(); }
  DosTime GetTime() const { return clock_.Time(); }
  bool SetDate(int year, int month, int day) { return clock_.SetDate(year, month, day); }
  bool SetTime(int hour, int minute, int second, int hundredths) {
    return clock_.SetTime(hour, minute, second, hundredths);
  }

  // Drives and directories (0Eh, 19h, 47h, 3Bh, 39h, 3Ah); drive numbers: 0 = A: for the
  // current drive, 0 = current and 1 = A: where a drive is asked about.
  int CurrentDrive() const { return drives_.CurrentDrive(); }
  int SetCurrentDrive(int drive) { return drives_.SetCurrentDrive(drive); }
  int GetDir(int drive, std::string& out) const;
  int ChangeDir(std::string_view path);
  int MakeDir(std::string_view path);
  int RemoveDir(std::string_view path);
  int ExpandPath(std::string_view path, std::string& out) const;

  // Files (3Ch..42h, 41h, 44h, 56h, 68h).
  int Open(std::string_view path, int accessMode, int& handle);
  int Create(std::string_view path, int& handle);
  int Read(int handle, void* buffer, std::size_t count, std::size_t& done);
  int Write(int handle, const void* buffer, std::size_t count, std::size_t& done);
  int Seek(int handle, std::int64_t offset, int origin, std::int64_t& position);
  // Not a DOS call: a copy between two open files that the host does without our buffer.
  int CopyRange(int from, int to, std::size_t count, std::size_t& done) {
    return files_.CopyRange(from, to, count, done);
  }
  int FileSize(int handle, std::int64_t& size);
  // Device information (44h/00h) and commit (68h): see FileHandles.h.
  int DeviceInformation(int handle, std::uint16_t& info) {
    return files_.DeviceInformation(handle, info);
  }
  int Commit(int handle) { return files_.Commit(handle); }
  // Not a DOS call: a head start on the disk for the next commit; see FileHandles.h.
  void StartStoring(int handle, std::size_t count) { files_.StartStoring(handle, count); }
  int Close(int handle);
  int Erase(std::string_view path);
  int Rename(std::string_view from, std::string_view to);
  // Not a DOS call: a rename over the file that has the name; see FileNames.h.
  int Replace(std::string_view from, std::string_view to);
  FileHandles& Files() { return files_; }

  // Search (4Eh, 4Fh) and attributes (43h).
  int FindFirst(std::string_view spec, std::uint8_t mask, FindState& state, FoundEntry& entry);
  int FindNext(FindState& state, FoundEntry& entry);
  int GetAttributes(std::string_view path, std::uint8_t& attributes);
  // Whether two names reach one file (the same file, a link, another spelling of its path);
  // a name that reaches nothing is no other file's name.
  int SameFile(std::string_view a, std::string_view b, bool& same) const;
  // Whether `path` is the one name of the file open on `handle`: its own entry, not a
  // symbolic link to it, and no hard link beside it. Erasing such a name erases the file.
  int OnlyName(std::string_view path, int handle, bool& only);
  int SetAttributes(std::string_view path, std::uint8_t attributes);

  // Free space and capacity (36h); -1 for a drive without medium or an unmapped one.
  std::int64_t DiskFree(int drive) const;
  std::int64_t DiskSize(int drive) const;

  // The command interpreter (4Bh); see ProgramRunner.h.
  int RunInterpreter(const Getenv& getenv, std::string_view leftText = {});

 private:
  DriveState drives_;
  FileHandles files_;
  DosClock& clock_;
  Backend& backend_;
  WorkCount& work_;
  int major_;
  int minor_;
};

}  // namespace tarmelon::dos
