// The fields of a data file's lines, as spreadsheets export them: a semicolon between values
// (decimal commas), a comma between values (decimal points), or blanks and tabs, the module's
// own pairs. A field may be quoted ("Peso", "1,5"); two quotes inside one stand for one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarmelon::statistics {

enum class Separator { kSemicolon, kComma, kBlanks };

struct Field {
  std::string text;  // without its quotes and the blanks around it
  bool quoted = false;
};

// The separator of a file's lines of content, `lines[0]` being the one that may be a header.
// A comma parts values only where every line has as many and it cannot be a decimal comma:
// with points in the values, with quoted fields, with two commas between blanks, or with a
// header of as many commas; so "12,3" alone is 12,3, as the module has always read it.
Separator SeparatorOf(std::span<const std::string> lines);

// The line's fields; none for a blank line. A quote left open closes at the line's end. In
// a file of semicolons, a line without one is parted at its blanks, as the module's pairs.
std::vector<Field> SplitFields(std::string_view line, Separator separator);

// Whether a first line is a header: none of its fields a number, one at least a name (with
// a letter, or in quotes).
bool IsHeader(std::span<const Field> fields);

// A name as the screen shows it: UTF-8 turned into code page 437, other bytes as they stand.
std::string NameText(std::string_view name);

}  // namespace tarmelon::statistics
