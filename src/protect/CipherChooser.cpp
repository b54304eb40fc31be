/*
 * Opens the two-choice window and sends each choice to the encrypt or the decrypt form, all
 * sharing one context that lives until the chooser closes.
 */
#include "CipherChooser.h"

#include "CipherForms.h"
#include "ProtectChooser.h"

namespace tarmelon {

void RunCipherChooser(ProgramStop stop) {
  static constexpr ChooserLayout kLayout{" Encriptador y Desencriptador de Archivos ",
                                         "[1]=Encriptar; [2]=Desencriptar       ",
                                         47,
                                         150,
                                         50,
                                         0};
  CipherContext context;
  // Set before any form can run, because the engine calls `stop` without testing it for null.
  context.stop = stop;
  RunChooser(kLayout, [&](ChooserChoice choice) {
    if (choice == ChooserChoice::First) {
      RunEncryptForm(context);
    } else {
      RunDecryptForm(context);
    }
  });
}

}  // namespace tarmelon
