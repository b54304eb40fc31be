/*
 * Writes tables as text files and reads them back in three stages. Feed takes the bytes in chunks
 * of any size and gathers the lines that are not blank; Finish, called once after the last chunk,
 * splits them into fields, a header and rows; ChooseColumns turns the chosen columns into numbers.
 * A failure found in the first two stages travels inside the table, and ChooseColumns hands it on
 * unchanged.
 */
#include "DataFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "DataFileFields.h"
#include "NumberInput.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {

std::string FormatDataFile(std::span<const double> values) {
  std::string out = "# Tarmelon: tabla de datos, un valor por linea\r\n";
  for (double v : values) {
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back as the same double,
    // with a point whatever the locale.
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

// Appends to `out` only on success. A number that parses but passes the table's limit counts as
// out of range, not as a bad value.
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

DataFileLine Row(int number, std::string_view line, std::vector<Field> fields) {
  DataFileLine row{number, std::string(TrimBlanks(line).substr(0, 40)), {}};
  for (Field& field : fields) row.fields.push_back(std::move(field.text));
  return row;
}

// The header's names, one a column; a header of one column is named by the whole line.
std::vector<std::string> Names(const std::vector<Field>& header, std::size_t columns) {
  // Stays empty when a header over several columns has another number of fields than they do. Over
  // a single column, the fields "Peso" and "neto" are joined as "Peso neto".
  std::vector<std::string> names;
  if (header.size() == columns) {
    for (const Field& field : header) names.push_back(NameText(field.text));
  } else if (columns == 1) {
    std::string whole;
    for (const Field& field : header) whole += (whole.empty() ? "" : " ") + field.text;
    names.push_back(NameText(whole));
  }
  return names;
}

}  // namespace

// All the state between bytes is in members, so a chunk may end inside the byte order mark, a CR
// LF or a quoted field.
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
    // The CR already ended the line; a second end at its LF would number the lines twice over.
    const bool lineFeedOfCrLf = c == '\n' && afterCarriageReturn_;
    afterCarriageReturn_ = c == '\r';
    if (lineFeedOfCrLf) continue;
    // Ctrl-Z, the end of a DOS text file. What was read of its line stays in line_ for Finish to
    // close.
    if (c == 26) {
      ended_ = true;
    } else if (c == '\r' || c == '\n') {
      EndLine();
    } else if (c == '#' && !inQuotes_) {
      inComment_ = true;
    } else if (!inComment_) {
      // No line of values is that long: said at once, without reading on to the line's end.
      if (line_.size() == kLongestLine) {
        failure_ = {DataFileError::kBadValue,
                    lineNumber_,
                    std::string(TrimBlanks(line_).substr(0, 40)),
                    0,
                    {}};
        return;
      }
      // A doubled quote inside a field flips this twice and so changes nothing. EndLine resets it,
      // so an unclosed quote cannot reach into the next line.
      if (c == '"') inQuotes_ = !inQuotes_;
      line_.push_back(c);
    }
  }
}

bool DataFileReader::Done() const {
  // A header and one row beyond the table are all a refusal needs.
  return ended_ || failure_.error != DataFileError::kNone || lines_.size() > rows_ + 1;
}

void DataFileReader::EndLine() {
  if (!TrimBlanks(line_).empty()) {
    lines_.push_back(line_);
    numbers_.push_back(lineNumber_);
  }
  line_.clear();
  inComment_ = false;
  inQuotes_ = false;
  // Blank and comment lines count too, so that messages give the line number seen in an editor.
  ++lineNumber_;
}

DataFileTable DataFileReader::Finish() {
  // The input ended before the mark was complete: the bytes held back are the text of the line.
  if (atStart_) line_.assign(kByteOrderMark.substr(0, markBytes_));
  if (failure_.error == DataFileError::kNone && !line_.empty()) EndLine();
  DataFileTable table;
  table.failure = failure_;
  if (failure_.error != DataFileError::kNone) return table;
  // One separator is chosen from all the lines together, so each row is split the same way.
  const Separator separator = SeparatorOf(lines_);
  std::vector<Field> header;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::vector<Field> fields = SplitFields(lines_[i], separator);
    // Only the first line that is not blank can be a header.
    if (i == 0 && IsHeader(fields)) {
      header = std::move(fields);
      continue;
    }
    table.rows.push_back(Row(numbers_[i], lines_[i], std::move(fields)));
  }
  if (table.rows.empty()) {
    table.failure.error = DataFileError::kNoValues;
    return table;
  }
  // The first row of data, not the header, sets the number of columns; ChooseColumns holds the
  // other rows to it.
  table.columns = table.rows.front().fields.size();
  if (!header.empty()) table.names = Names(header, table.columns);
  return table;
}

// The indexes in `choice` must be below table.columns. The first bad row ends the reading, and the
// result then carries that row's number and text but no values.
DataFileResult ChooseColumns(const DataFileTable& table, const ColumnChoice& choice,
                             std::size_t capacity) {
  if (table.failure.error != DataFileError::kNone) return table.failure;
  DataFileResult result;
  auto fail = [&](DataFileError error, const DataFileLine& row, std::size_t expected = 0) {
    return DataFileResult{error, row.number, row.text, expected, {}};
  };
  const std::size_t needed = choice.columns.size() + (choice.frequencies ? 1 : 0);
  if (table.columns < needed) return fail(DataFileError::kWrongCount, table.rows.front(), needed);
  std::size_t rows = 0, values = 0;
  for (const DataFileLine& row : table.rows) {
    if (row.fields.size() != table.columns) {
      return fail(DataFileError::kWrongCount, row, table.columns);
    }
    std::vector<double> numbers;
    for (std::size_t column : choice.columns) {
      const std::string& field = row.fields[column];
      if (field.empty()) return fail(DataFileError::kWrongCount, row, table.columns);
      if (const DataFileError error = ReadNumber(field, numbers); error != DataFileError::kNone) {
        return fail(error, row);
      }
    }
    std::size_t times = 1;
    if (choice.frequencies) {
      const ParsedNumber f = ParseNumber(row.fields[*choice.frequencies]);
      // The range is checked before the value is converted to an integer. A frequency of 0 is
      // accepted: its row is checked but adds nothing.
      if (f.error != InputError::kNone || f.value < 0 || f.value > static_cast<double>(capacity) ||
          std::floor(f.value) != f.value) {
        return fail(DataFileError::kBadFrequency, row);
      }
      times = static_cast<std::size_t>(f.value);
    }
    // Rows have a limit of their own because those with frequency 0 never raise `values`.
    if (++rows > capacity) {
      return fail(choice.frequencies ? DataFileError::kTooManyRows : DataFileError::kTooManyValues,
                  row);
    }
    // Refused before anything is inserted: with a capacity of 200, 198 values and a frequency of 3
    // would make 201.
    if (values + times > capacity) return fail(DataFileError::kTooManyValues, row);
    values += times;
    for (std::size_t k = 0; k < times; ++k) {
      // Two chosen columns come out interleaved, x then y, once for each repetition; `values`
      // counts such groups, not single numbers.
      result.values.insert(result.values.end(), numbers.begin(), numbers.end());
    }
  }
  // Reached when all the frequencies are 0.
  if (result.values.empty()) result.error = DataFileError::kNoValues;
  return result;
}

}  // namespace tarmelon::statistics
