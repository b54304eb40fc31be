// Rules for single DOS names in code page 437: letter case, 8.3 form, devices, host names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarmelon::dos {

// The capital of a code page 437 letter: a..z and the accented pairs the code page has
// both cases of (ç Ç, ü Ü, é É, ä Ä, å Å, æ Æ, ö Ö, ñ Ñ). Other bytes stay.
char UpperCp437(char c);
std::string UpperCp437(std::string_view s);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool IsShortNameChar(char c);
bool IsAscii(std::string_view s);

// A name that fits 8.3 as it stands: 1-8 characters, optionally a dot and 1-3 more, only
// characters a short name may hold.
bool IsShortName(std::string_view cp437);

// A name the host may be given: not empty, no control characters nor \ / : * ? " < > |.
bool IsValidLongName(std::string_view cp437);

// The DOS devices by their base name (any extension, any directory, any case).
enum class Device { None, Nul, Refused };
Device DeviceOf(std::string_view cp437Name);

// A host name (UTF-8 bytes) as the desktop shows it, and whether that is exact: a name
// with characters code page 437 lacks (or not UTF-8 at all) shows them as "?".
struct ShownName {
  std::string cp437;
  bool exact;
};
ShownName ShowHostName(std::string_view hostName);

}  // namespace tarmelon::dos
