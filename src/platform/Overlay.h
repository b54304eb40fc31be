// The run-time's overlay service: opens the overlay file by its bare name and loads the
// statistics module from it for the rest of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "OverlayAbi.h"

namespace tarmelon {

inline constexpr std::int16_t kOverlayOk = 0;
inline constexpr std::int16_t kOverlayError = -1;
inline constexpr std::int16_t kOverlayNotFound = -2;
inline constexpr std::int16_t kOverlayNoMemory = -3;
inline constexpr std::int16_t kOverlayIoError = -4;

// The heap the service keeps for its buffer, as the DOS overlay manager kept one for the
// largest section.
inline constexpr std::int32_t kOverlayBufferBytes = 16384;

// Looks for the file beside the program, then in the library folder of the installation the
// program belongs to (never in the current folder). Returns one of the codes above.
std::int16_t OverlayInit(std::string_view name);

// The same search over the given folders, in order.
std::int16_t OverlayInitFrom(std::string_view name, std::span<const std::filesystem::path> folders);

// The module of the open overlay file; null while none is open.
const StatisticsModule* OverlayModule();

}  // namespace tarmelon
