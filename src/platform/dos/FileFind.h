// Find first and next (DOS 4Eh and 4Fh): entries of one directory that match a wildcard
// name and an attribute mask. The directory's names are read once (the aliases need them
// all); each entry is then looked at only when the search reaches it, in byte order of the
// names, "." and ".." first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DriveState.h"
#include "ShortNames.h"

namespace tarmelon::dos {

struct FoundEntry {
  std::uint8_t attributes = 0;
  std::uint32_t time = 0;  // packed DOS date and time
  std::int64_t size = 0;
  std::string name;       // the long name in code page 437 ("?" where it falls short)
  std::string shortName;  // its 8.3 alias
};

class FindState {
 public:
  FindState() = default;

 private:
  friend int FindFirst(const DriveState&, std::string_view, std::uint8_t, std::uint32_t, FindState&,
                       FoundEntry&);
  friend int FindNext(FindState&, FoundEntry&);

  std::string hostDir_;
  std::string pattern_;
  std::uint8_t mask_ = 0;
  bool atRoot_ = false;
  bool searching_ = false;
  std::size_t next_ = 0;  // 0 and 1: "." and ".."; then the names of the table
  std::optional<ShortNames> names_;
};

// Hidden, system and directory entries only when the mask asks for them; "." and ".." only
// in subdirectories; the drive's volume label first when the mask has bit 8 and the search
// is in its root (mask 8 alone: only the label), stamped `labelTime` (packed DOS date and
// time). A name matches by its long name or alias.
// 18 when nothing matches a wildcard, 2 when nothing has a plain name, 3 for a bad path.
int FindFirst(const DriveState& drives, std::string_view spec, std::uint8_t mask,
              std::uint32_t labelTime, FindState& state, FoundEntry& entry);
// 18 after the last entry.
int FindNext(FindState& state, FoundEntry& entry);

}  // namespace tarmelon::dos
