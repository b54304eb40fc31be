// Any bytes as a file of the values table (with or without a column of frequencies) or of
// the pairs table, in blocks of any size: no crash, and what is read is what the tables can
// hold.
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
  // The first byte chooses the table and the frequencies, the second the size of the blocks.
  const std::size_t numbers = data[0] % 2 + 1;
  const bool frequencies = numbers == 1 && (data[0] & 2) != 0;
  const std::size_t block = data[1] % 64 + 1;
  const std::size_t capacity = numbers == 1 ? kTableCapacity : kPairCapacity;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  DataFileReader reader(capacity);
  for (std::size_t at = 0; at < bytes.size() && !reader.Done(); at += block) {
    reader.Feed(bytes.substr(at, block));
  }
  const DataFileTable table = reader.Finish();
  if (table.failure.error == DataFileError::kNone &&
      (table.rows.empty() || table.rows.size() > capacity + 2)) {
    std::abort();
  }
  const ColumnChoice choice = numbers == 2  ? ColumnChoice{{0, 1}, std::nullopt}
                              : frequencies ? ColumnChoice{{0}, 1}
                                            : ColumnChoice{{0}, std::nullopt};
  const DataFileResult result = ChooseColumns(table, choice, capacity);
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
