// Copying between two open files without passing the bytes through the program: the kernel
// moves them where it can (copy_file_range), a buffer of ours where it cannot.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "DosErrors.h"
#include "FileAttributes.h"
#include "FileHandles.h"

namespace tarmelon::dos {
namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

// Moves what the kernel will. It stops, leaving the rest to the buffered copy, at any
// failure (another filesystem, no support, a full disk: the buffered copy tells which side
// failed) and at an answer of 0, which some filesystems give for files they cannot copy
// this way as well as at the end of the file.
void KernelCopy(int from, int to, std::size_t count, std::size_t& done) {
  while (done < count) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, count - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Reads and writes through a buffer. When a write fails, the source is moved back over
// what was read and not stored, so both files stand just after the `done` bytes copied and
// trying again goes on from there. `to` -1 is the null device.
int BufferCopy(int from, int to, std::size_t count, std::size_t& done) {
  std::vector<char> buffer(std::min(count - done, kBufferBytes));
  while (done < count) {
    const ssize_t n = ::read(from, buffer.data(), std::min(buffer.size(), count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosCodeFromErrno(errno, DosOp::Read);
    if (n == 0) return kOk;
    const auto got = static_cast<std::size_t>(n);
    std::size_t stored = to < 0 ? got : 0;
    int code = kOk;
    while (stored < got) {
      const ssize_t w = ::write(to, buffer.data() + stored, got - stored);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        code = w < 0 ? DosCodeFromErrno(errno, DosOp::Write) : kWriteError;
        break;
      }
      stored += static_cast<std::size_t>(w);
    }
    done += stored;
    if (code != kOk) {
      ::lseek(from, -static_cast<off_t>(got - stored), SEEK_CUR);
      return code;
    }
  }
  return kOk;
}

}  // namespace

int FileHandles::CopyRange(int from, int to, std::size_t count, std::size_t& done) {
  work_.Add();
  done = 0;
  OpenFile* source = Find(from);
  OpenFile* destination = Find(to);
  if (!source || !destination) return kInvalidHandle;
  if (source->access == kAccessWrite || destination->access == kAccessRead) return kAccessDenied;
  if (source->fd < 0) return kOk;  // the null device reads as empty
  if (destination->fd >= 0) KernelCopy(source->fd, destination->fd, count, done);
  const int code = done < count ? BufferCopy(source->fd, destination->fd, count, done) : kOk;
  if (!destination->archived && done > 0) {
    MarkArchive(destination->fd, destination->name);
    destination->archived = true;
  }
  return code;
}

}  // namespace tarmelon::dos
