// The menu command "CODIFICAR ARCHIVO": the chooser between encrypting and decrypting a file
// with a key character, open until Esc or its close mark.
#pragma once

#include "CipherContext.h"

namespace tarmelon {

// `stop` ends the program when a conversion fails in the middle.
void RunCipherChooser(ProgramStop stop);

}  // namespace tarmelon
