// Random keys into the line editor on the headless machine. The editor must end cleanly or
// wait for more keys, keep its text within the field and draw nothing outside it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "HeadlessBackend.h"
#include "LineInput.h"
#include "Machine.h"
#include "Toolkit.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// Input: width, column-and-keep, the length of a starting text, the text, then the keys
// (0 and a scan code make an extended key).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarmelon;
  if (size < 3) return 0;
  const int width = data[0];
  const int column = (data[1] >> 1) % 80 + 1;
  const bool keep = (data[1] & 1) != 0;
  std::size_t at = 3;
  const std::size_t textLength = std::min<std::size_t>(data[2], size - at);
  std::string text(reinterpret_cast<const char*>(data + at), textLength);
  at += textLength;

  HeadlessBackend backend;
  Machine machine(backend, Settings{});
  Toolkit() = ToolkitState{};
  for (; at < size; ++at) backend.Key(data[at]);

  const int row = 12;
  PageBytes before;
  machine.video.CopyOut(before);
  std::uint8_t accepted = 7;
  bool ended = true;
  try {
    LineInput(column, row, 14, 1, text, width, keep, accepted);
  } catch (const ScriptExhausted&) {
    ended = false;  // still editing when the keys ran out
  }

  const int fieldWidth = std::max(1, width);
  Require(text.size() <= static_cast<std::size_t>(fieldWidth));
  if (ended) {
    Require(accepted == 0 || accepted == 1);
    Require(accepted == 1 || text.empty());
    Require(text.empty() || text.back() != ' ');
  } else {
    Require(text.size() == static_cast<std::size_t>(fieldWidth));
  }
  PageBytes after;
  machine.video.CopyOut(after);
  for (int offset = 0; offset < kPageBytes; ++offset) {
    const int cellColumn = offset / 2 % kColumns + 1;
    const int cellRow = offset / 2 / kColumns + 1;
    const bool inField = cellRow == row && cellColumn >= column && cellColumn < column + fieldWidth;
    if (!inField)
      Require(after[static_cast<std::size_t>(offset)] == before[static_cast<std::size_t>(offset)]);
  }
  return 0;
}
