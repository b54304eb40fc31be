// The file protection commands the menu dispatches:
//   120 CODIFICAR ARCHIVO     RunCipherChooser(stop)
//   141 DECODIFICAR ARCHIVO   PasswordDecodeDialog (InitDecoder, then Run)
//   136 ATRIBUTOS DE ARCHIVOS RunAttributeChooser()
#pragma once

#include "AttributeChooser.h"
#include "CipherChooser.h"
#include "PasswordDecodeDialog.h"
