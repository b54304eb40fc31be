// Turns a password-protected file back into its plain form, then destroys it: overwritten
// with zeros and erased.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarmelon {

// decoded x 100 / total, truncated.
int DecodePercentage(std::int64_t decoded, std::int64_t total);

// Sets `ok` to 1, and leaves it 1 only when the plain file was written whole and the
// protected file wiped and erased. The protected file is touched only after the plain one is
// written and closed; a file not in the format, or with another password, is left alone and
// no destination is made. A file that has another name (a symbolic or hard link) is not
// wiped: only the name given is erased.
void DecodeProtectedFile(std::string_view source, std::string_view destination,
                         std::string_view password, std::uint8_t& ok);

}  // namespace tarmelon
