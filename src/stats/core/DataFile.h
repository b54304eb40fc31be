// The table's text file:
//   one value a line, with a decimal point or comma and an optional exponent, blanks and
//   tabs around it ignored; "#" starts a comment that runs to the end of the line; blank
//   lines are ignored; a line ends at CR LF, LF or CR; Ctrl-Z (26) ends the file; a UTF-8
//   byte-order mark at its start is skipped; a line holds at most 256 characters before its
//   comment.
// The module writes a comment line and then each value in the shortest form that reads back
// as the same double, with a point, each line ended by CR LF.
//
// The pairs table's text file follows the same rules, with two numbers a line, x then y,
// parted by a semicolon or by blanks and tabs ("1,5;2", "1.5 2", "1,5 ; 2"). The module
// writes x;y.
#pragma once

#include <cstddef>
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
  kBadValue,       // a line that is not a number, or too long
  kOutOfRange,     // a number beyond the table's limit
  kTooManyValues,  // more lines of values than the table holds
  kNoValues,
  kWrongCount,  // a line of pairs without two numbers
};

struct DataFileResult {
  DataFileError error = DataFileError::kNone;
  int line = 0;                // of the error
  std::string text;            // the offending line, up to 40 characters
  std::vector<double> values;  // a line's numbers one after the other
};

// Reads a file of `numbers` values a line (1 or 2), at most `capacity` lines of them, block
// by block as it arrives; it needs nothing more once Done().
class DataFileReader {
 public:
  explicit DataFileReader(std::size_t capacity, std::size_t numbers = 1)
      : capacity_(capacity), numbers_(numbers) {}
  void Feed(std::string_view bytes);
  bool Done() const { return ended_ || result_.error != DataFileError::kNone; }
  DataFileResult Finish();

 private:
  static constexpr std::size_t kLongestLine = 256;
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  void EndLine();
  // The line's numbers, or the error that refuses it; none for a line without one.
  DataFileError ReadNumbers(std::vector<double>& out) const;
  void Fail(DataFileError error);

  std::size_t capacity_;
  std::size_t numbers_;
  DataFileResult result_;
  std::string line_;
  bool atStart_ = true;  // the bytes so far may be a byte-order mark
  std::size_t markBytes_ = 0;
  bool inComment_ = false;
  bool afterCarriageReturn_ = false;
  bool ended_ = false;
  int lineNumber_ = 1;
};

}  // namespace tarmelon::statistics
