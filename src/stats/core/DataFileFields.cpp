/*
 * Settles how a data file's lines are parted into fields, cuts the lines up and turns header names
 * into screen text. SeparatorOf looks at all the lines together to choose one separator,
 * SplitFields applies it to a single line, and IsHeader judges the fields that result. SeparatorOf
 * calls those two itself on the first line, with a comma on trial, before the real separator is
 * known. A separator between quotes is text throughout.
 */
#include "DataFileFields.h"

#include <algorithm>

#include "Cp437.h"
#include "NumberInput.h"

namespace tarmelon::statistics {
namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

// How often `c` occurs outside quotes.
std::size_t CountOutside(std::string_view line, char c) {
  std::size_t count = 0;
  bool quoted = false;
  for (char d : line) {
    // A doubled quote flips the state twice and so leaves it as it was: the semicolon in "a"";b"
    // stays inside.
    if (d == '"') quoted = !quoted;
    if (!quoted && d == c) ++count;
  }
  return count;
}

// The most commas between blanks: two cannot be one decimal comma.
std::size_t CommasToAValue(std::string_view line) {
  std::size_t most = 0, run = 0;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // Digits leave the run as it is and only a blank resets it: "1,5,2,5" reaches 3, while "1,5
    // 2,5" never passes 1.
    run = Blank(c) ? 0 : run + (c == ',');
    most = std::max(most, run);
  }
  return most;
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Without the cast a signed char would never reach 0x80, and a name wholly in accented letters
    // would not count.
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
  });
}

}  // namespace

Separator SeparatorOf(std::span<const std::string> lines) {
  auto any = [&](auto test) { return std::any_of(lines.begin(), lines.end(), test); };
  if (any([](const std::string& l) { return CountOutside(l, ';') > 0; })) {
    return Separator::kSemicolon;
  }
  if (lines.empty()) return Separator::kBlanks;
  // The lines of numbers: all but a header, which an exponent's letter does not make.
  const bool named = lines.size() > 1 && IsHeader(SplitFields(lines.front(), Separator::kComma));
  const std::span<const std::string> data = named ? lines.subspan(1) : lines;
  // There is a first line here, since a header is set aside only when another line follows it.
  const std::size_t commas = CountOutside(data.front(), ',');
  const bool even = std::all_of(data.begin(), data.end(), [&](const std::string& l) {
    return CountOutside(l, ',') == commas;
  });
  if (!even || commas == 0) return Separator::kBlanks;
  const bool points = std::any_of(data.begin(), data.end(),
                                  [](const std::string& l) { return CountOutside(l, '.') > 0; });
  const bool quotes = any([](const std::string& l) { return l.find('"') != std::string::npos; });
  // A header "x,y" above "1,2" makes two columns; "x" above the same line leaves one value, 1.2.
  const bool header = named && CountOutside(lines.front(), ',') == commas;
  const bool packed = std::any_of(data.begin(), data.end(),
                                  [](const std::string& l) { return CommasToAValue(l) >= 2; });
  return packed || points || quotes || header ? Separator::kComma : Separator::kBlanks;
}

std::vector<Field> SplitFields(std::string_view line, Separator separator) {
  std::vector<Field> fields;
  if (separator == Separator::kSemicolon && CountOutside(line, ';') == 0) {
    separator = Separator::kBlanks;
  }
  const char parting = separator == Separator::kSemicolon ? ';' : ',';
  std::size_t i = 0;
  auto atEnd = [&] { return i >= line.size(); };
  auto parts = [&](char c) { return separator == Separator::kBlanks ? Blank(c) : c == parting; };
  // Without this a blank line would give one empty field under a comma.
  if (TrimBlanks(line).empty()) return fields;
  for (;;) {
    while (!atEnd() && Blank(line[i])) ++i;
    if (separator == Separator::kBlanks && atEnd()) break;
    Field field;
    std::size_t quotedEnd = 0;  // blanks after it are the field's own
    while (!atEnd() && !parts(line[i])) {
      if (line[i] != '"') {
        field.text.push_back(line[i++]);
        continue;
      }
      field.quoted = true;
      for (++i; !atEnd(); ++i) {
        // A quote ends the quoted part unless another follows at once; of such a pair the first is
        // skipped and the second kept.
        if (line[i] == '"' && (i + 1 == line.size() || line[i + 1] != '"')) break;
        if (line[i] == '"') ++i;
        field.text.push_back(line[i]);
      }
      if (!atEnd()) ++i;  // the closing quote
      quotedEnd = field.text.size();
    }
    while (field.text.size() > quotedEnd && Blank(field.text.back())) field.text.pop_back();
    fields.push_back(std::move(field));
    if (atEnd()) break;
    ++i;  // the separator
    // A separator at the very end still opens a field, so "1;2;" has three, the last one empty.
    if (separator != Separator::kBlanks && atEnd()) {
      fields.push_back({});  // an empty last field
      break;
    }
  }
  return fields;
}

bool IsHeader(std::span<const Field> fields) {
  auto number = [](const Field& f) {
    // A number out of range still makes the line data, so that it is not passed over as a name.
    const InputError error = ParseNumber(f.text).error;
    return error == InputError::kNone || error == InputError::kOutOfRange;
  };
  auto name = [](const Field& f) { return f.quoted || HasLetter(f.text); };
  return std::none_of(fields.begin(), fields.end(), number) &&
         std::any_of(fields.begin(), fields.end(), name);
}

std::string NameText(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t cp = DecodeUtf8(name, i);
    // The part already converted is dropped as well, so that a name never mixes the two encodings.
    if (cp == U'\uFFFD') {  // not UTF-8: the bytes are the file's own code page
      out.assign(name);
      break;
    }
    const int b = Cp437FromUnicode(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  // Control bytes, such as a tab inside quotes, become blanks whichever way the name was taken.
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return out;
}

}  // namespace tarmelon::statistics
