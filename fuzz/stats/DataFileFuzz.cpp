// Any bytes as a file of the values table or of the pairs table, in blocks of any size: no
// crash, and what is read is what the tables can hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DataArea.h"
#include "DataFile.h"
#include "Pairs.h"
#include "TableStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarmelon::statistics;
  if (size < 2) return 0;
  // The first byte chooses the table, the second the size of the blocks.
  const std::size_t numbers = data[0] % 2 + 1;
  const std::size_t block = data[1] % 64 + 1;
  const std::size_t capacity = numbers == 1 ? kTableCapacity : kPairCapacity;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  DataFileReader reader(capacity, numbers);
  for (std::size_t at = 0; at < bytes.size() && !reader.Done(); at += block) {
    reader.Feed(bytes.substr(at, block));
  }
  const DataFileResult result = reader.Finish();
  if (result.values.size() % numbers != 0 || result.values.size() > capacity * numbers) {
    std::abort();
  }
  for (double v : result.values) {
    if (!std::isfinite(v) || std::fabs(v) > kTableValueLimit) std::abort();
  }
  if (result.error == DataFileError::kNone && result.values.empty()) std::abort();
  if (result.text.size() > 40) std::abort();
  return 0;
}
