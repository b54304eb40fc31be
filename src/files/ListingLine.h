// One line of the directory listing: attribute marks, name and extension in their columns,
// size, date and the 12-hour time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dos/DosTimeStamp.h"

namespace tarmelon {

// The text cut to `width` (0..255) when longer, then blanks up to `width`.
std::string PadRight(std::string_view text, std::size_t width);

// "01:02:08 p.m": hours 0 to 11 are a.m. and 12 to 23 p.m., 13 to 23 shown as 1 to 11.
std::string TwelveHourTime(int hour, int minute, int second);

// A DOS name split as a full path's last part is: the extension from the last dot, the dot
// included; no dot, no extension.
struct NameAndExtension {
  std::string name;
  std::string extension;
};
NameAndExtension SplitName(std::string_view dosName);

// The line without its line end; `name` is the DOS name the listing shows for the entry.
std::string ListingLine(std::uint8_t attributes, std::string_view name, std::int64_t size,
                        const dos::DateTime& stamp);

}  // namespace tarmelon
