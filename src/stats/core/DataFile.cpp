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

std::string FormatPairFile(std::span<const Pair> pairs) {
  std::string out = "# Tarmelon: tabla de pares x;y, un par por linea\r\n";
  for (const Pair& p : pairs) {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, p.x).ptr;
    *end++ = ';';
    out.append(buffer, std::to_chars(end, buffer + sizeof buffer, p.y).ptr);
    out += "\r\n";
  }
  return out;
}

namespace {

// A line of pairs in its two parts: at its semicolons, or else at its runs of blanks.
std::vector<std::string_view> Parts(std::string_view line) {
  std::vector<std::string_view> parts;
  const bool semicolons = line.find(';') != std::string_view::npos;
  const std::string_view separators = semicolons ? ";" : " \t";
  line = TrimBlanks(line);
  while (!line.empty() || (semicolons && !parts.empty())) {
    const std::size_t end = line.find_first_of(separators);
    parts.push_back(TrimBlanks(line.substr(0, end)));
    if (end == std::string_view::npos) break;
    line = semicolons ? line.substr(end + 1) : TrimBlanks(line.substr(end));
  }
  return parts;
}

DataFileError ReadNumber(std::string_view text, std::vector<double>& out) {
  const ParsedNumber parsed = ParseNumber(text);
  if (parsed.error == InputError::kOutOfRange ||
      (parsed.error == InputError::kNone && std::fabs(parsed.value) > kTableValueLimit)) {
    return DataFileError::kOutOfRange;
  }
  if (parsed.error != InputError::kNone) return DataFileError::kBadValue;
  out.push_back(parsed.value);
  return DataFileError::kNone;
}

}  // namespace

DataFileError DataFileReader::ReadNumbers(std::vector<double>& out) const {
  if (TrimBlanks(line_).empty()) return DataFileError::kNone;
  if (numbers_ == 1) return ReadNumber(line_, out);
  const std::vector<std::string_view> parts = Parts(line_);
  for (std::string_view part : parts) {
    if (const DataFileError error = ReadNumber(part, out); error != DataFileError::kNone) {
      return part.empty() ? DataFileError::kWrongCount : error;
    }
  }
  return parts.size() == numbers_ ? DataFileError::kNone : DataFileError::kWrongCount;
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
  std::vector<double> numbers;
  if (const DataFileError error = ReadNumbers(numbers); error != DataFileError::kNone) {
    return Fail(error);
  }
  if (!numbers.empty()) {
    if (result_.values.size() == capacity_ * numbers_) return Fail(DataFileError::kTooManyValues);
    result_.values.insert(result_.values.end(), numbers.begin(), numbers.end());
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
