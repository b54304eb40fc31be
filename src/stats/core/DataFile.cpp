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
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    out += "\r\n";
  }
  return out;
}

void DataFileReader::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (Done()) return;
    if (atStart_) {
      if (c == kByteOrderMark[markBytes_]) {
        atStart_ = ++markBytes_ < kByteOrderMark.size();
        continue;
      }
      line_.assign(kByteOrderMark.substr(0, markBytes_));  // no mark: the line's own bytes
      atStart_ = false;
    }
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
      // No value is that long: said at once, without reading on to the line's end.
      if (line_.size() == kLongestLine) return Fail(DataFileError::kBadValue);
      line_.push_back(c);
    }
  }
}

void DataFileReader::Fail(DataFileError error) {
  result_.error = error;
  result_.line = lineNumber_;
  result_.text = TrimBlanks(line_).substr(0, 40);
}

void DataFileReader::EndLine() {
  const ParsedNumber parsed = ParseNumber(line_);
  if (parsed.error == InputError::kOutOfRange ||
      (parsed.error == InputError::kNone && std::fabs(parsed.value) > kTableValueLimit)) {
    return Fail(DataFileError::kOutOfRange);
  }
  if (parsed.error == InputError::kNotNumber) return Fail(DataFileError::kBadValue);
  if (parsed.error == InputError::kNone) {
    if (result_.values.size() == capacity_) return Fail(DataFileError::kTooManyValues);
    result_.values.push_back(parsed.value);
  }
  line_.clear();
  inComment_ = false;
  ++lineNumber_;
}

DataFileResult DataFileReader::Finish() {
  if (atStart_) line_.assign(kByteOrderMark.substr(0, markBytes_));
  if (result_.error == DataFileError::kNone && !line_.empty()) EndLine();
  if (result_.error == DataFileError::kNone && result_.values.empty()) {
    result_.error = DataFileError::kNoValues;
  }
  return result_;
}

}  // namespace tarmelon::statistics
