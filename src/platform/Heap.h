// The DOS heap as a counted budget: every block the program keeps is charged to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarmelon {

class Heap;

// A block charged to the heap while it lives.
class HeapBlock {
 public:
  HeapBlock() = default;
  HeapBlock(HeapBlock&& other) noexcept;
  HeapBlock& operator=(HeapBlock&& other) noexcept;
  ~HeapBlock();

  std::uint8_t* Data() const { return data_.get(); }
  std::size_t Size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  friend class Heap;
  HeapBlock(Heap* heap, std::size_t size);
  void Release();

  Heap* heap_ = nullptr;
  std::size_t size_ = 0;
  std::unique_ptr<std::uint8_t[]> data_;
};

class Heap {
 public:
  explicit Heap(std::int64_t budgetBytes) : free_(budgetBytes) {}

  std::int64_t Free() const { return free_; }
  // True when n (widened with its sign) is at most the free total.
  bool Has(std::int32_t n) const { return static_cast<std::int64_t>(n) <= free_; }
  // Zero-filled. Callers test Has first; a request beyond the budget throws std::bad_alloc,
  // the run-time's heap overflow.
  HeapBlock Allocate(std::size_t n);

 private:
  friend class HeapBlock;
  std::int64_t free_;
};

}  // namespace tarmelon
