#include "TextFile.h"

#include "DosErrors.h"

namespace tarmelon::dos {
namespace {
constexpr int kCtrlZ = 26;
constexpr int kCr = 13;
constexpr int kLf = 10;
}  // namespace

TextFile::~TextFile() {
  if (handle_ >= 0) files_.Close(handle_);
}

int TextFile::Open(std::string_view path) {
  if (handle_ >= 0) Close();
  int handle = -1;
  if (const int code = files_.Open(path, kAccessRead, handle)) return code;
  handle_ = handle;
  buffer_.clear();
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
  if (at_ == buffer_.size()) {
    buffer_.resize(kBufferSize);
    std::size_t got = 0;
    const int code = files_.Read(handle_, buffer_.data(), kBufferSize, got);
    buffer_.resize(code == kOk ? got : 0);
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
  if (const int code = Peek(b)) return code;
  if (b == kLf) ++at_;
  return kOk;
}

int TextFile::ReadLine(std::string& line, std::size_t maxChars) {
  line.clear();
  int b = -1;
  while (true) {
    if (const int code = Peek(b)) return code;
    if (b < 0 || b == kCr) break;
    if (line.size() < maxChars) line += static_cast<char>(b);
    ++at_;
  }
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
