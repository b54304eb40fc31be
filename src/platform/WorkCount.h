// What the program has done besides testing for input: every draw, tone, pause and file call
// adds to it, and so does each step of a computation that tests the keyboard. The event pump
// tells a working loop from a waiting one by it alone. The foreground's own: only its thread
// adds to it and reads it.
#pragma once

#include <cstdint>

namespace tarmelon {

class WorkCount {
 public:
  void Add() { ++total_; }
  std::uint64_t Total() const { return total_; }

 private:
  std::uint64_t total_ = 0;
};

}  // namespace tarmelon
