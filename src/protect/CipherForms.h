// The encrypt and decrypt forms of the character-key cipher: the two names, the key, the
// confirmation, then the engine.
#pragma once

#include "CipherContext.h"

namespace tarmelon {

// Each returns when the user leaves the form, or after a conversion that went ahead.
void RunEncryptForm(CipherContext& context);
void RunDecryptForm(CipherContext& context);

}  // namespace tarmelon
