/*
 * Buffers byte and block access to an open DOS handle. In both classes the bytes between two
 * indexes are the ones still waiting: unread in the reader, unstored in the writer. Neither has a
 * destructor that stores or closes anything, so a writer needs a last Flush before its handle is
 * closed.
 */
#include "ByteStreams.h"

#include <algorithm>
#include <cstring>

#include "DosServices.h"

namespace tarmelon::dos {

ByteReader::ByteReader(DosServices& dos, int handle, std::size_t capacity)
    : dos_(dos), handle_(handle), buffer_(std::max<std::size_t>(capacity, 1)) {}

int ByteReader::Fill(std::size_t count) {
  if (filled_ - next_ >= count) return kOk;
  // With capacity 8, next_ 5 and filled_ 8, the three unread bytes move to the front and up to
  // five more are read behind them.
  std::memmove(buffer_.data(), buffer_.data() + next_, filled_ - next_);
  filled_ -= next_;
  next_ = 0;
  std::size_t done = 0;
  const int code = dos_.Read(handle_, buffer_.data() + filled_, buffer_.size() - filled_, done);
  filled_ += done;
  return code;
}

int ByteReader::ReadByteAfterRefill(std::uint8_t& byte, bool& got) {
  got = false;
  if (const int code = Fill(1)) return code;
  if (next_ == filled_) return kOk;
  byte = buffer_[next_++];
  got = true;
  return kOk;
}

int ByteReader::Read(void* out, std::size_t count, std::size_t& done) {
  done = 0;
  // More than the capacity could never wait in the buffer together.
  if (count > buffer_.size()) return kInvalidFunction;
  if (const int code = Fill(count)) return code;
  done = std::min(count, filled_ - next_);
  std::memcpy(out, buffer_.data() + next_, done);
  next_ += done;
  return kOk;
}

ByteWriter::ByteWriter(DosServices& dos, int handle, std::size_t capacity)
    : dos_(dos), handle_(handle), buffer_(std::max<std::size_t>(capacity, 1)) {}

int ByteWriter::Flush() {
  while (stored_ < filled_) {
    std::size_t done = 0;
    const int code = dos_.Write(handle_, buffer_.data() + stored_, filled_ - stored_, done);
    // Advanced before the code is looked at: if 60 of 100 bytes were stored before a failure, the
    // next Flush sends only the last 40.
    stored_ += done;
    if (code != kOk) return code;
  }
  stored_ = filled_ = 0;
  return kOk;
}

int ByteWriter::WriteByteAfterFlush(std::uint8_t byte) {
  if (const int code = Flush()) return code;
  buffer_[filled_++] = byte;
  return kOk;
}

int ByteWriter::Write(const void* data, std::size_t count) {
  if (count > buffer_.size()) return kInvalidFunction;
  // A block is not split: with 2 bytes free and 4 to write, the buffer is flushed first, and if
  // that fails none of the 4 is taken.
  if (buffer_.size() - filled_ < count) {
    if (const int code = Flush()) return code;
  }
  std::memcpy(buffer_.data() + filled_, data, count);
  filled_ += count;
  return kOk;
}

}  // namespace tarmelon::dos
