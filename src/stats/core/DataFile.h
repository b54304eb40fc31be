// The tables' text files:
//   values in columns, one row a line, each with a decimal point or comma and an optional
//   exponent; the columns parted as DataFileFields.h says; a first line of names is the
//   header; "#" outside quotes starts a comment that runs to the end of the line; blank
//   lines are ignored; a line ends at CR LF, LF or CR; Ctrl-Z (26) ends the file; a UTF-8
//   byte-order mark at its start is skipped; a line holds at most 256 characters before its
//   comment.
// The values table takes one column, or a column of values and one of how often each occurs;
// the pairs table two columns, x then y.
// The module writes a comment line and then each value in the shortest form that reads back
// as the same double, with a point, each line ended by CR LF; the pairs as x;y.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Pairs.h"

namespace tarmelon::statistics {

std::string FormatDataFile(std::span<const double> values);
std::string FormatPairFile(std::span<const Pair> pairs);

enum class DataFileError {
  kNone,
  kBadValue,       // a field that is not a number, or a line too long
  kOutOfRange,     // a number beyond the table's limit
  kTooManyValues,  // more values than the table holds
  kTooManyRows,    // more rows of values and frequencies than the table holds values
  kNoValues,
  kWrongCount,    // a line without as many fields as the file has columns, or an empty one
  kBadFrequency,  // a frequency that is not a whole number from 0 to the table's size
};

struct DataFileResult {
  DataFileError error = DataFileError::kNone;
  int line = 0;                // of the error
  std::string text;            // the offending line, up to 40 characters
  std::size_t expected = 0;    // the fields a line needs, for kWrongCount
  std::vector<double> values;  // a row's chosen numbers one after the other
};

struct DataFileLine {
  int number;
  std::string text;  // up to 40 characters, for the error box
  std::vector<std::string> fields;
};

// A file read whole, before its columns are chosen.
struct DataFileTable {
  DataFileResult failure;          // what refuses the file whatever its columns
  std::size_t columns = 0;         // the fields of its first row
  std::vector<std::string> names;  // the header's, code page 437, one a column; or none
  std::vector<DataFileLine> rows;
};

// The columns a table takes, counted from 0, and the one of the frequencies, if any.
struct ColumnChoice {
  std::vector<std::size_t> columns;
  std::optional<std::size_t> frequencies;
};

// Reads a file block by block as it arrives, keeping up to `rows` + 2 lines of content, a
// header and the row beyond the table; it needs nothing more once Done().
class DataFileReader {
 public:
  explicit DataFileReader(std::size_t rows) : rows_(rows) {}
  void Feed(std::string_view bytes);
  bool Done() const;
  DataFileTable Finish();

 private:
  static constexpr std::size_t kLongestLine = 256;
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  void EndLine();

  std::size_t rows_;
  DataFileResult failure_;
  std::vector<std::string> lines_;  // of content
  std::vector<int> numbers_;        // theirs in the file
  std::string line_;
  bool atStart_ = true;  // the bytes so far may be a byte-order mark
  std::size_t markBytes_ = 0;
  bool inComment_ = false;
  bool inQuotes_ = false;
  bool afterCarriageReturn_ = false;
  bool ended_ = false;
  int lineNumber_ = 1;
};

// The chosen columns' values, at most `capacity` of them; the first line that refuses them
// is the error, as the rows come.
DataFileResult ChooseColumns(const DataFileTable& table, const ColumnChoice& choice,
                             std::size_t capacity);

}  // namespace tarmelon::statistics
