// Any bytes, cut anywhere and spread over any times, decode without a crash, without
// unbounded memory, and into well-formed events only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "InputDecoder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckEvent(const tarmelon::InputEvent& e) {
  if (e.kind == tarmelon::InputEvent::Kind::Mouse) {
    Check(e.column >= 1 && e.column <= tarmelon::kColumns);
    Check(e.row >= 1 && e.row <= tarmelon::kRows);
    Check(e.buttons <= 7);
    Check(e.keyLength == 0);
    return;
  }
  // A zero byte always starts an extended key: the program reads its scan code next.
  Check(e.keyLength == 1 || e.keyLength == 2);
  Check((e.key[0] == 0) == (e.keyLength == 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the character set and a terminal key string.
  const bool utf8 = (data[0] & 1) != 0;
  std::vector<tarmelon::KeyString> keys;
  if ((data[0] & 2) != 0) keys.push_back({"\x1b[1;5D", tarmelon::InputEvent::Extended(115)});
  if ((data[0] & 4) != 0) keys.push_back({"\x1bOw", tarmelon::InputEvent::Extended(71)});
  tarmelon::InputDecoder decoder(std::move(keys), utf8, 25);
  std::vector<tarmelon::InputEvent> out;
  std::int64_t now = 0;
  std::size_t fed = 0, i = 1;
  // Then: a control byte (chunk length in the low nibble, time passing in the high one),
  // and that many bytes of input.
  while (i < size) {
    const std::uint8_t control = data[i++];
    now += (control >> 4) * 8;
    decoder.Expire(now, out);
    const std::size_t length = std::min<std::size_t>(control & 15, size - i);
    decoder.Feed({reinterpret_cast<const char*>(data + i), length}, now, out);
    i += length;
    fed += length;
    Check(decoder.PendingBytes() <= tarmelon::InputDecoder::kMaxPending);
    const std::int64_t deadline = decoder.DeadlineMs();
    Check(deadline == -1 || deadline <= now + 25);
  }
  decoder.Expire(now + 1000, out);
  Check(decoder.PendingBytes() == 0 && decoder.DeadlineMs() == -1);
  // Every event takes at least one byte.
  Check(out.size() <= fed);
  for (const auto& e : out) CheckEvent(e);
  return 0;
}
