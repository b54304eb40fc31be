// What a dialog does when its current drive stops answering: say so, and offer to change to
// another directory.
#pragma once

#include <cstdint>

namespace tarmelon {

// Sets `driveValid` to 1 when the dialog may go on (the current drive answers again), to 0
// when it must close.
void DriveCheckDialog(std::uint8_t& driveValid);

}  // namespace tarmelon
