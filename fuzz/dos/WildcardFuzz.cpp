// Any pattern against any name: no crash, no runaway time, and the matches that must hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dos/Wildcard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = all.find('\n');
  const std::string_view pattern = all.substr(0, cut);
  const std::string_view name =
      cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
  using tarmelon::dos::MatchesWildcard;
  MatchesWildcard(pattern, name);
  if (!MatchesWildcard("*", name) || !MatchesWildcard("*.*", name)) std::abort();
  if (!tarmelon::dos::HasWildcards(name) && !MatchesWildcard(name, name)) std::abort();
  return 0;
}
