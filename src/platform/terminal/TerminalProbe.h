// Questions put to the terminal itself where its description may promise more than it does.
#pragma once

#include <string>
#include <string_view>

namespace tarmelon {

// Whether the terminal repeats any character with REP (CSI n b), or only ASCII ones, as tmux
// before 3.5 does while it drops the rest: asks by writing `glyph` and one repeat of it at the
// top-left corner, then reading where the cursor went (CSI 6 n). No answer within `timeoutMs`
// counts as no. Whatever else arrives meanwhile is what the user typed; it is kept in `typed`.
bool RepeatsAnyCharacter(int in, int out, std::string_view glyph, std::string& typed,
                         int timeoutMs);

}  // namespace tarmelon
