// The staged test of a drive: a window whose bar fills irregularly to about half, a spinner
// around the capacity query, then the bar filled whole. It takes a few seconds.
#pragma once

#include <string>
#include <string_view>

#include "Cp437.h"

namespace tarmelon {

inline constexpr std::string_view kDriveAnswers = "INSTALADO ";
inline constexpr std::string_view kDriveFails = "NO INSTALADO ó DISCO DEFECTUOSO "_cp;

// The status of drive `drive` (1 = A:) by its capacity: one that cannot be read fails.
std::string ProbeDrive(std::string_view title, int drive);

}  // namespace tarmelon
