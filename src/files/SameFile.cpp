#include "SameFile.h"

#include <cstdint>
#include <string>

#include "FileServices.h"
#include "FileTexts.h"

namespace tarmelon {
namespace {

bool SameFullName(std::string_view source, std::string_view destination) {
  std::string a, b;
  return Dos().ExpandPath(source, a) == 0 && Dos().ExpandPath(destination, b) == 0 &&
         UpperText(a) == UpperText(b);
}

bool ByteAt0(int handle, std::uint8_t& byte) {
  std::int64_t position = 0;
  std::size_t done = 0;
  return Dos().Seek(handle, 0, 0, position) == 0 && Dos().Read(handle, &byte, 1, done) == 0 &&
         done == 1;
}

bool PutByteAt0(int handle, std::uint8_t byte) {
  std::int64_t position = 0;
  std::size_t done = 0;
  return Dos().Seek(handle, 0, 0, position) == 0 && Dos().Write(handle, &byte, 1, done) == 0 &&
         done == 1;
}

// Two names of one file share their bytes: a change made through the destination shows in
// the source. The first byte of the destination is changed and put back at once; the
// destination is replaced by the copy right after anyway.
bool SharesBytes(int sourceHandle, std::string_view destination) {
  int dest = -1;
  if (Dos().Open(destination, 2, dest) != 0) return false;  // nothing there to destroy
  std::int64_t sourceSize = 0, destSize = 0;
  std::uint8_t original = 0, destByte = 0, seen = 0;
  bool same = false;
  if (Dos().FileSize(sourceHandle, sourceSize) == 0 && Dos().FileSize(dest, destSize) == 0 &&
      sourceSize == destSize && sourceSize > 0 && ByteAt0(sourceHandle, original) &&
      ByteAt0(dest, destByte) && PutByteAt0(dest, static_cast<std::uint8_t>(original ^ 0xFF))) {
    same = ByteAt0(sourceHandle, seen) && seen != original;
    PutByteAt0(dest, destByte);
  }
  Dos().Close(dest);
  std::int64_t position = 0;
  Dos().Seek(sourceHandle, 0, 0, position);
  return same;
}

}  // namespace

bool IsSameFile(int sourceHandle, std::string_view source, std::string_view destination) {
  return SameFullName(source, destination) || SharesBytes(sourceHandle, destination);
}

}  // namespace tarmelon
