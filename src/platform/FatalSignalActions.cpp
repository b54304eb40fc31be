#include "FatalSignalActions.h"

#include <array>
#include <atomic>
#include <cstdlib>

namespace tarmelon::fatal_signal_actions {
namespace {

// Filled in order and never moved: the thread that ends the program reads them without a lock
// while the foreground may be adding one.
std::array<std::atomic<void (*)()>, 4> actions{};

}  // namespace

void Add(void (*action)()) {
  for (auto& slot : actions) {
    void (*expected)() = nullptr;
    if (slot.compare_exchange_strong(expected, action) || expected == action) return;
  }
  std::abort();  // more owners than slots: a fault of the program, found by its first run
}

void RunAll() {
  for (auto& slot : actions) {
    void (*action)() = slot.exchange(nullptr);
    if (action == nullptr) return;
    action();
  }
}

}  // namespace tarmelon::fatal_signal_actions
