// What the error box tests share: a box that keeps the page as it was while it waited.
#pragma once

#include <cstdint>
#include <string>

#include "MachineFixture.h"

namespace tarmelon {

// Wraps a box type; its Wait, reached from the inherited Show, records the page and then
// waits as the box would.
template <class Box>
class RecordingBox : public Box {
 public:
  explicit RecordingBox(const Machine& m) : machine_(m) {}
  std::uint8_t Wait() override {
    ++waits;
    machine_.video.CopyOut(shown);
    return Box::Wait();
  }
  PageBytes shown{};
  int waits = 0;

 private:
  const Machine& machine_;
};

inline std::string TextOf(const PageBytes& page, int column, int row, int length) {
  std::string s;
  for (int c = column; c < column + length; ++c) {
    s.push_back(static_cast<char>(page[static_cast<std::size_t>(CellOffset(c, row))]));
  }
  return s;
}

inline std::uint8_t AttrOf(const PageBytes& page, int column, int row) {
  return page[static_cast<std::size_t>(CellOffset(column, row) + 1)];
}

}  // namespace tarmelon
