// The box that announces, before the program ends, that a conversion was given up and the
// source kept.
#pragma once

#include "CipherContext.h"

namespace tarmelon {

// Sounds the alarm three times and waits for Enter; the screen is given back afterwards.
void ShowCipherCriticalBox(CipherDirection direction);

}  // namespace tarmelon
