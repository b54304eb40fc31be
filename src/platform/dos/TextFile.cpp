/*
 * Reads a text file line by line through one buffer filled from FileHandles. Peek alone refills
 * the buffer and notices the end of the file; the line, Eoln and Eof calls look at the next byte
 * through it and move at_ on as they consume. Open has to come first: without a handle these calls
 * return kFileNotOpen.
 */
#include "TextFile.h"

#include <algorithm>
#include <cstring>

#include "DosErrors.h"

namespace tarmelon::dos {
namespace {
constexpr int kCtrlZ = 26;
constexpr int kCr = 13;
constexpr int kLf = 10;

// How many of the bytes belong to the line: those before a CR or a Ctrl-Z.
std::size_t LineRun(const char* from, std::size_t n) {
  if (const void* cr = std::memchr(from, kCr, n)) {
    n = static_cast<std::size_t>(static_cast<const char*>(cr) - from);
  }
  // Searched only up to the CR found above, so whichever of the two comes first ends the run.
  if (const void* z = std::memchr(from, kCtrlZ, n)) {
    n = static_cast<std::size_t>(static_cast<const char*>(z) - from);
  }
  return n;
}

}  // namespace

TextFile::~TextFile() {
  if (handle_ >= 0) files_.Close(handle_);
}

int TextFile::Open(std::string_view path) {
  if (handle_ >= 0) Close();
  int handle = -1;
  if (const int code = files_.Open(path, kAccessRead, handle)) return code;
  handle_ = handle;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  size_ = 0;
  at_ = 0;
  ended_ = false;
  return kOk;
}

int TextFile::Close() {
  if (handle_ < 0) return kFileNotOpen;
  const int code = files_.Close(handle_);
  handle_ = -1;
  return code;
}

int TextFile::Peek(int& byte) {
  byte = -1;
  if (handle_ < 0) return kFileNotOpen;
  if (ended_) return kOk;
  if (at_ == size_) {
    std::size_t got = 0;
    const int code = files_.Read(handle_, buffer_.get(), kBufferSize, got);
    // A failed read leaves the buffer empty but ended_ unset, so the next call reads again.
    size_ = code == kOk ? got : 0;
    at_ = 0;
    if (code) return code;
    if (got == 0) {
      ended_ = true;
      return kOk;
    }
  }
  byte = static_cast<unsigned char>(buffer_[at_]);
  if (byte == kCtrlZ) {
    ended_ = true;
    byte = -1;
  }
  return kOk;
}

int TextFile::SkipLineEnd() {
  int b = -1;
  if (const int code = Peek(b)) return code;
  if (b != kCr) return kOk;
  ++at_;
  // The line feed may be the first byte of the next buffer, so this Peek may refill.
  if (const int code = Peek(b)) return code;
  if (b == kLf) ++at_;
  return kOk;
}

int TextFile::ReadLine(std::string& line, std::size_t maxChars) {
  for (;;) {
    int b = -1;
    if (const int code = Peek(b)) return code;
    if (b < 0 || b == kCr) break;
    const char* from = buffer_.get() + at_;
    const std::size_t run = LineRun(from, size_ - at_);
    // The inner min keeps the subtraction from wrapping below zero. With maxChars 255 and 250
    // characters held, a run of 40 adds 5, yet at_ passes all 40.
    partial_.append(from, std::min(run, maxChars - std::min(maxChars, partial_.size())));
    at_ += run;
  }
  line.swap(partial_);
  partial_.clear();
  return SkipLineEnd();
}

int TextFile::SkipLine() {
  std::string ignored;
  return ReadLine(ignored, 0);
}

int TextFile::Eoln(bool& atEnd) {
  int b = -1;
  const int code = Peek(b);
  atEnd = b < 0 || b == kCr;
  return code;
}

int TextFile::Eof(bool& atEnd) {
  int b = -1;
  const int code = Peek(b);
  atEnd = b < 0;
  return code;
}

}  // namespace tarmelon::dos
