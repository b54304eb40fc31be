// The engines' free-space test, made before the destination is created so that a refusal
// never costs an existing file of that name.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarmelon {

// False when the destination lands on drive A, B, C or the current drive and `bytes` is not
// below that drive's free space. Other drives are not tested; neither is a drive that does
// not answer, whose own failure the creation then reports.
bool RoomForDestination(std::string_view destination, std::int64_t bytes);

}  // namespace tarmelon
