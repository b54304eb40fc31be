/*
 * Keeps the program's open files in a table of slots and turns a DOS handle into a host descriptor
 * for each operation. Opening resolves the DOS path, checks the host entry, opens it and stores
 * the result in a slot; later calls find that slot by handle and act on its descriptor. The null
 * device has a slot too, with descriptor -1, so each operation settles that case before it reaches
 * a system call. Results are DOS codes, with data handed back through reference parameters.
 */
#include "FileHandles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DosErrors.h"
#include "FileAttributes.h"

namespace tarmelon::dos {
namespace {

constexpr int kFirstHandle = 5;  // 0..4 belong to the standard devices

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
std::string LastName(const std::string& hostPath) {
  return hostPath.substr(hostPath.rfind('/') + 1);
}

// The slash at position 0 is kept: "/a.txt" gives "/", while "/home/x/a.txt" gives "/home/x".
std::string Folder(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

constexpr std::uint16_t kDeviceBit = 0x80;
constexpr std::uint16_t kNullDevice = 0x04;

}  // namespace

// Closes what the program left open. Close errors go unreported here, so a caller that needs them
// must call Close itself.
FileHandles::~FileHandles() {
  for (auto& f : files_) {
    if (f && f->fd >= 0) ::close(f->fd);
  }
}

// Handle 5 is slot 0. Returns null for a handle below 5, past the table or already closed. The
// pointer leads into the vector, so it must not be kept across Add, which may move the slots.
FileHandles::OpenFile* FileHandles::Find(int handle) {
  const long i = static_cast<long>(handle) - kFirstHandle;
  if (i < 0 || i >= static_cast<long>(files_.size())) return nullptr;
  auto& slot = files_[static_cast<std::size_t>(i)];
  return slot ? &*slot : nullptr;
}

// The lowest free slot is reused first: with 5, 6 and 7 open, closing 6 makes the next open return
// 6. Slots are emptied but not erased, since erasing one would renumber the handles after it.
int FileHandles::Add(OpenFile file) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (!files_[i]) {
      files_[i] = std::move(file);
      return static_cast<int>(i) + kFirstHandle;
    }
  }
  files_.emplace_back(std::move(file));
  return static_cast<int>(files_.size()) - 1 + kFirstHandle;
}

// Opens without ever blocking (a FIFO put there behind our back included) and keeps the
// descriptor only if it is a regular file.
int FileHandles::OpenHost(const Resolved& target, int flags, int& fd) {
  fd = ::open(target.hostPath.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return DosCodeFromErrno(errno);
  struct stat st {};
  // Asks the descriptor, not the path, because the entry may have been replaced since the caller
  // looked at it.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kAccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return kOk;
}

int FileHandles::Open(std::string_view path, int accessMode, int& handle) {
  work_.Add();
  if (accessMode < kAccessRead || accessMode > kAccessReadWrite) return kInvalidAccessCode;
  Resolved target;
  if (const int code = drives_.Resolve(path, DriveState::Want::Existing, target)) return code;
  if (target.device == Device::Nul) {
    handle = Add({-1, accessMode, true, {}, target.drive, {}});
    return kOk;
  }
  struct stat st {};
  if (stat(target.hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return kAccessDenied;
  // Tested here because the host may let a privileged user write to a file whose owner has no
  // write permission.
  if (accessMode != kAccessRead && IsReadOnlyFile(st)) return kAccessDenied;
  // Indexed by the access mode, which the range check at the top keeps within 0 to 2.
  static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
  int fd = -1;
  if (const int code = OpenHost(target, kFlags[accessMode], fd)) return code;
  handle = Add(
      {fd, accessMode, false, LastName(target.hostPath), target.drive, Folder(target.hostPath)});
  return kOk;
}

int FileHandles::Create(std::string_view path, int& handle) {
  work_.Add();
  Resolved target;
  if (const int code = drives_.Resolve(path, DriveState::Want::Parent, target)) return code;
  if (target.device == Device::Nul) {
    handle = Add({-1, kAccessReadWrite, true, {}, target.drive, {}});
    return kOk;
  }
  // These checks must come before OpenHost, whose O_TRUNC empties an existing file as it opens it.
  if (target.exists) {
    struct stat st {};
    // A dangling link counts as refused too: creating would write wherever it points.
    if (stat(target.hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || IsReadOnlyFile(st)) {
      return kAccessDenied;
    }
  } else if (!IsValidLongName(target.parts.back())) {
    return kPathNotFound;
  }
  int fd = -1;
  if (const int code = OpenHost(target, O_RDWR | O_CREAT | O_TRUNC, fd)) return code;
  const std::string name = LastName(target.hostPath);
  MarkArchive(fd, name);
  // Stored as archived already, so the first write does not set the bit again.
  handle = Add({fd, kAccessReadWrite, true, name, target.drive, Folder(target.hostPath)});
  return kOk;
}

int FileHandles::Read(int handle, void* buffer, std::size_t count, std::size_t& done) {
  work_.Add();
  done = 0;
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  if (f->access == kAccessWrite) return kAccessDenied;
  if (f->fd < 0) return kOk;
  auto* out = static_cast<char*>(buffer);
  // A host read may return less than asked before the end of the file, so it is repeated until the
  // count is met or a read gives 0. On an error, `done` still tells how much arrived.
  while (done < count) {
    const ssize_t n = ::read(f->fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosCodeFromErrno(errno, DosOp::Read);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return kOk;
}

int FileHandles::Write(int handle, const void* buffer, std::size_t count, std::size_t& done) {
  work_.Add();
  done = 0;
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  if (f->access == kAccessRead) return kAccessDenied;
  if (f->fd < 0) {
    done = count;
    return kOk;
  }
  const auto* in = static_cast<const char*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(f->fd, in + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosCodeFromErrno(errno, DosOp::Write);
    if (n == 0) return kWriteError;
    done += static_cast<std::size_t>(n);
  }
  // The bit is set once per open handle, at its first successful write that is not empty.
  if (!f->archived && count > 0) {
    MarkArchive(f->fd, f->name);
    f->archived = true;
  }
  return kOk;
}

int FileHandles::Seek(int handle, std::int64_t offset, int origin, std::int64_t& position) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  if (origin < 0 || origin > 2) return kInvalidFunction;
  if (f->fd < 0) {
    position = 0;
    return kOk;
  }
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const off_t at = ::lseek(f->fd, static_cast<off_t>(offset), kWhence[origin]);
  // lseek answers EINVAL for a position before the start, which DOS reports as code 1.
  if (at < 0) return errno == EINVAL ? kInvalidFunction : DosCodeFromErrno(errno);
  position = at;
  return kOk;
}

int FileHandles::Size(int handle, std::int64_t& size) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  size = 0;
  if (f->fd < 0) return kOk;
  struct stat st {};
  if (fstat(f->fd, &st) != 0) return DosCodeFromErrno(errno);
  size = st.st_size;
  return kOk;
}

int FileHandles::Status(int handle, struct stat& st) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  if (f->fd < 0) return kAccessDenied;
  if (fstat(f->fd, &st) != 0) return DosCodeFromErrno(errno);
  return kOk;
}

int FileHandles::DeviceInformation(int handle, std::uint16_t& info) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  // The null device gives 0x80 | 0x04 = 0x84; a file on drive 2 (C:) gives 2.
  info = f->fd < 0 ? kDeviceBit | kNullDevice : static_cast<std::uint16_t>(f->drive & 0x3F);
  return kOk;
}

int FileHandles::Commit(int handle) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  if (f->fd < 0) return kOk;
  if (fsync(f->fd) != 0) return DosCodeFromErrno(errno, DosOp::Write);
  // Syncing a file does not by itself store its directory entry, so the folder is opened just to
  // be synced as well.
  const int folder = ::open(f->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return DosCodeFromErrno(errno);
  // A filesystem that cannot sync a folder (EINVAL) keeps its entries some other way.
  const int code =
      fsync(folder) != 0 && errno != EINVAL ? DosCodeFromErrno(errno, DosOp::Write) : kOk;
  ::close(folder);
  return code;
}

// Whole pages only: a page that the next write fills further would be stored twice. Its
// bytes belong to the next call's range, or to the commit.
void FileHandles::StartStoring(int handle, std::size_t count) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f || f->fd < 0) return;
  const off_t end = ::lseek(f->fd, 0, SEEK_CUR);
  const auto length = static_cast<off_t>(count);
  // Also catches a failed lseek, whose -1 is below any count.
  if (end < length) return;
  const off_t page = sysconf(_SC_PAGESIZE);
  // Both ends round down to a page. With 4096-byte pages, 5000 bytes ending at 10000 give 4096 to
  // 8192; the next 5000, ending at 15000, give 8192 to 12288, so successive ranges meet without
  // overlapping.
  const off_t from = (end - length) / page * page;
  const off_t to = end / page * page;
  if (to > from) sync_file_range(f->fd, from, to - from, SYNC_FILE_RANGE_WRITE);
}

int FileHandles::Close(int handle) {
  work_.Add();
  OpenFile* f = Find(handle);
  if (!f) return kInvalidHandle;
  int code = kOk;
  // On Linux the descriptor is gone even after EINTR, so close is not repeated: the number might
  // by then belong to another file.
  if (f->fd >= 0 && ::close(f->fd) != 0 && errno != EINTR) {
    code = DosCodeFromErrno(errno, DosOp::Write);  // a delayed write error shows up here
  }
  files_[static_cast<std::size_t>(handle - kFirstHandle)].reset();
  return code;
}

}  // namespace tarmelon::dos
