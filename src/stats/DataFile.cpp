/*
 * Writes the table as text, one value per line, and reads such text back. The reader takes blocks
 * of any size and carries the unfinished line and its flags from one Feed to the next; Finish
 * handles a last line without a line end. The first error stops the reading and keeps its line
 * number.
 */
#include "DataFile.h"

#include <charconv>
#include <cmath>

#include "NumberInput.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {

std::string FormatDataFile(std::span<const double> values) {
  std::string out = "# Tarmelon: tabla de datos, un valor por linea\r\n";
  for (double v : values) {
    char buffer[32];
    // Without a format, to_chars gives the shortest text that reads back as the same double, with
    // a point in any locale; 32 bytes hold the longest.
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    out += "\r\n";
  }
  return out;
}

void DataFileReader::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (Done()) return;
    // The flag outlives the call, so a CR LF split between two blocks still counts as one line
    // end.
    const bool lineFeedOfCrLf = c == '\n' && afterCarriageReturn_;
    afterCarriageReturn_ = c == '\r';
    if (lineFeedOfCrLf) continue;
    if (c == 26) {
      ended_ = true;
    } else if (c == '\r' || c == '\n') {
      EndLine();
    } else if (c == '#') {
      inComment_ = true;
    } else if (!inComment_) {
      if (line_.size() < kLongestLine) {
        line_.push_back(c);
      } else {
        // The excess is dropped but remembered, so that a cut number is refused and not taken for
        // a shorter one.
        tooLong_ = true;
      }
    }
  }
}

void DataFileReader::EndLine() {
  const std::string_view text = TrimBlanks(line_);
  if (!text.empty() || tooLong_) {
    const ParsedNumber parsed = ParseNumber(text);
    if (tooLong_ || parsed.error != InputError::kNone ||
        std::fabs(parsed.value) > kTableValueLimit) {
      result_.error = DataFileError::kBadValue;
    } else if (result_.values.size() == capacity_) {
      result_.error = DataFileError::kTooManyValues;
    } else {
      result_.values.push_back(parsed.value);
    }
    if (result_.error != DataFileError::kNone) {
      result_.line = lineNumber_;
      result_.text = text.substr(0, 40);
      return;
    }
  }
  line_.clear();
  tooLong_ = inComment_ = false;
  ++lineNumber_;
}

DataFileResult DataFileReader::Finish() {
  // After an error line_ is still full; testing the error first keeps that line from being handled
  // twice.
  if (result_.error == DataFileError::kNone && (!line_.empty() || tooLong_)) EndLine();
  if (result_.error == DataFileError::kNone && result_.values.empty()) {
    result_.error = DataFileError::kNoValues;
  }
  return result_;
}

}  // namespace tarmelon::statistics
