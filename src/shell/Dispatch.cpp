#include "Dispatch.h"

#include <algorithm>
#include <iterator>

#include "Terminate.h"

namespace tarmelon {
namespace {

struct Command {
  std::uint8_t code;
  void (*action)();  // null: not built yet, returns at once
};

constexpr Command kCommands[] = {
    {104, [] { TerminateWithFarewell(); }},

    // Not built yet; each returns at once until its operation is wired here.
    // Directories and files: the dialog objects (100, 101, 102, 111, 113, 141) and the rest.
    {100, nullptr}, {101, nullptr}, {102, nullptr}, {103, nullptr}, {111, nullptr},
    {112, nullptr}, {113, nullptr}, {120, nullptr}, {122, nullptr}, {136, nullptr},
    {137, nullptr}, {141, nullptr},
    // System: time and date windows, setting them, hardware report, screen saver.
    {114, nullptr}, {117, nullptr}, {123, nullptr}, {125, nullptr}, {126, nullptr},
    {127, nullptr},
    // The About box.
    {144, nullptr},
    // The statistics module's entries.
    {108, nullptr}, {110, nullptr}, {129, nullptr}, {130, nullptr}, {132, nullptr},
    {147, nullptr}, {148, nullptr}, {149, nullptr}, {150, nullptr}, {151, nullptr},
    {152, nullptr}, {153, nullptr}, {154, nullptr}, {155, nullptr}, {156, nullptr},
    {157, nullptr}, {159, nullptr},
};

const Command* Find(std::uint8_t code) {
  const auto* c = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [code](const Command& k) { return k.code == code; });
  return c == std::end(kCommands) ? nullptr : c;
}

}  // namespace

void Dispatch(std::uint8_t code) {
  const Command* c = Find(code);
  if (c != nullptr && c->action != nullptr) c->action();
}

bool DispatchKnows(std::uint8_t code) { return Find(code) != nullptr; }

}  // namespace tarmelon
