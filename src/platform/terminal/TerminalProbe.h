// Questions put to the terminal itself, where its description may promise more than it does
// or less.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarmelon {

struct RepeatAnswer {
  bool ascii = false;  // repeats an ASCII character with REP (CSI n b)
  bool any = false;    // repeats `glyph` too: tmux before 3.5 drops the repeat of the rest
};

// Whatever terminfo says: asks by writing a blank and one repeat of it at the top-left corner,
// then `glyph` and one repeat of it, each time reading where the cursor went (CSI 6 n), and
// last for the device attributes (CSI c), which fence the answers: the cursor reports before
// them are the probe's, however late they come. Without the fence within `timeoutMs`, the
// reports that came stand; none: nullopt. Whatever else arrives meanwhile is what the user
// typed; it is kept in `typed`.
std::optional<RepeatAnswer> ProbeRepeat(int in, int out, std::string_view glyph, std::string& typed,
                                        int timeoutMs);

}  // namespace tarmelon
