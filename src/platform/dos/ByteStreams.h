// An open file read or written a byte or a block at a time through a buffer, so that a loop
// that moves one byte per call costs one system call per buffer, not one per byte. Results
// are DOS codes; a failed call takes nothing, so making the same call again is a retry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DosErrors.h"

namespace tarmelon::dos {

class DosServices;

class ByteReader {
 public:
  ByteReader(DosServices& dos, int handle, std::size_t capacity);

  // `got` is false at the end of the file.
  int ReadByte(std::uint8_t& byte, bool& got) {
    if (next_ < filled_) {
      byte = buffer_[next_++];
      got = true;
      return kOk;
    }
    return ReadByteAfterRefill(byte, got);
  }

  // Up to `count` bytes, at most the capacity; `done` < `count` only at the end of the file.
  int Read(void* out, std::size_t count, std::size_t& done);

 private:
  int ReadByteAfterRefill(std::uint8_t& byte, bool& got);
  // Keeps what is still unread and reads behind it until `count` bytes wait or the file ends.
  int Fill(std::size_t count);

  DosServices& dos_;
  int handle_;
  std::vector<std::uint8_t> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

class ByteWriter {
 public:
  ByteWriter(DosServices& dos, int handle, std::size_t capacity);

  int WriteByte(std::uint8_t byte) {
    if (filled_ < buffer_.size()) {
      buffer_[filled_++] = byte;
      return kOk;
    }
    return WriteByteAfterFlush(byte);
  }

  // `count` bytes, at most the capacity, all taken or (after a failure) none.
  int Write(const void* data, std::size_t count);

  // Stores what the buffer holds. A full disk gives 101; what was stored stays stored and the
  // next Flush writes only the rest, so no byte reaches the file twice.
  int Flush();

 private:
  int WriteByteAfterFlush(std::uint8_t byte);

  DosServices& dos_;
  int handle_;
  std::vector<std::uint8_t> buffer_;
  std::size_t stored_ = 0;  // the first byte not yet in the file
  std::size_t filled_ = 0;
};

}  // namespace tarmelon::dos
