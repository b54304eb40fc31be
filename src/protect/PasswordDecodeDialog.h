// The menu command "DECODIFICAR ARCHIVO": the protected file, the destination and the
// password typed in the operation window, the decoding run, again until Esc.
#pragma once

#include <string>

#include "OperationDialog.h"

namespace tarmelon {

class PasswordDecodeDialog : public OperationDialog {
 public:
  PasswordDecodeDialog() = default;
  ~PasswordDecodeDialog();
  PasswordDecodeDialog(const PasswordDecodeDialog&) = delete;
  PasswordDecodeDialog& operator=(const PasswordDecodeDialog&) = delete;

  // InitOperation, and the password emptied.
  void InitDecoder();
  void Run();

  std::string password;  // typed: at most 10; shown masked, wiped after every use
};

}  // namespace tarmelon
