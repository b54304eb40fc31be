// Open files by DOS handle: open, create, read and write blocks with their counts, seek,
// size, close. Sizes and offsets are 64-bit.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DriveState.h"
#include "WorkCount.h"

namespace tarmelon::dos {

inline constexpr int kAccessRead = 0;
inline constexpr int kAccessWrite = 1;
inline constexpr int kAccessReadWrite = 2;

// Each call is work of the program's (WorkCount).
class FileHandles {
 public:
  FileHandles(DriveState& drives, WorkCount& work) : drives_(drives), work_(work) {}
  ~FileHandles();
  FileHandles(const FileHandles&) = delete;
  FileHandles& operator=(const FileHandles&) = delete;

  // Access mode 0, 1 or 2 (else 12). A read-only file refuses 1 and 2 with 5; so do a
  // directory, a DOS device other than NUL and any host entry that is not a regular file.
  int Open(std::string_view path, int accessMode, int& handle);
  // Creates, or truncates an existing file of that name (any case); sets its archive bit.
  int Create(std::string_view path, int& handle);

  // Reads up to `count` bytes; `done` < `count` only at the end of the file.
  int Read(int handle, void* buffer, std::size_t count, std::size_t& done);
  // Writes all `count` bytes or reports why not: a short write (a full disk) gives 101
  // with `done` telling how much was stored.
  int Write(int handle, const void* buffer, std::size_t count, std::size_t& done);
  // Copies up to `count` bytes from where `from` stands to where `to` stands, inside the
  // kernel where it can; `done` < `count` only at the end of the source. On a failure,
  // `done` bytes were stored and both files stand just after them.
  int CopyRange(int from, int to, std::size_t count, std::size_t& done);
  // Origin 0 start, 1 current, 2 end (else 1); a position before the start gives 1.
  int Seek(int handle, std::int64_t offset, int origin, std::int64_t& position);
  int Size(int handle, std::int64_t& size);
  // The host's record of the open file (5 for the null device, which has none).
  int Status(int handle, struct stat& st);
  // Device information (44h/00h): bit 7 set for a device (the null device: 84h), else the
  // file's drive (0 = A:) in bits 0 to 5.
  int DeviceInformation(int handle, std::uint16_t& info);
  // Commit (68h): what was written is on the disk, and so is the file's entry in its folder.
  // A failure reported here may be the only report of lost data: the host tells it once, so
  // a second commit that succeeds proves nothing.
  int Commit(int handle);
  // Not a DOS call: the disk starts storing the `count` bytes just written before where the
  // file stands, while the program goes on. Only a head start for the commit, which still
  // waits for them and reports what went wrong: it gives no result of its own.
  void StartStoring(int handle, std::size_t count);
  // The handle is released even when the close fails (a delayed write error shows up here):
  // closing it again gives 6.
  int Close(int handle);

 private:
  struct OpenFile {
    int fd = -1;  // -1: the null device
    int access = kAccessRead;
    bool archived = false;
    std::string name;  // host name, for the dot-file rule
    int drive = 0;
    std::string folder;  // host path of the folder that holds it
  };
  OpenFile* Find(int handle);
  int Add(OpenFile file);
  int OpenHost(const Resolved& target, int flags, int& fd);

  DriveState& drives_;
  WorkCount& work_;
  std::vector<std::optional<OpenFile>> files_;
};

}  // namespace tarmelon::dos
