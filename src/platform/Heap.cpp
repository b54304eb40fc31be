/*
 * Ties each charge on the budget to one owning block: construction subtracts the size, Release
 * adds it back, and a move hands the charge over with the total unchanged. Blocks point back at
 * their heap, so it must outlive them.
 */
#include "Heap.h"

#include <new>
#include <utility>

namespace tarmelon {

HeapBlock::HeapBlock(Heap* heap, std::size_t size)
    : heap_(heap), size_(size), data_(std::make_unique<std::uint8_t[]>(size)) {
  heap_->free_ -= static_cast<std::int64_t>(size_);
}

HeapBlock::HeapBlock(HeapBlock&& other) noexcept
    : heap_(std::exchange(other.heap_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      data_(std::move(other.data_)) {}

HeapBlock& HeapBlock::operator=(HeapBlock&& other) noexcept {
  if (this != &other) {
    Release();
    heap_ = std::exchange(other.heap_, nullptr);
    size_ = std::exchange(other.size_, 0);
    data_ = std::move(other.data_);
  }
  return *this;
}

HeapBlock::~HeapBlock() {
  Release();
}

void HeapBlock::Release() {
  // A default-made or moved-from block has no heap and credits nothing, so no charge is returned
  // twice.
  if (heap_ != nullptr) heap_->free_ += static_cast<std::int64_t>(size_);
  heap_ = nullptr;
  size_ = 0;
  data_.reset();
}

HeapBlock Heap::Allocate(std::size_t n) {
  if (static_cast<std::int64_t>(n) > free_) throw std::bad_alloc();
  return HeapBlock(this, n);
}

}  // namespace tarmelon
