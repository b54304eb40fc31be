// What the attribute chooser and its two forms share while the chooser is open.
#pragma once

#include <cstdint>
#include <string>

namespace tarmelon {

struct AttributeContext {
  std::string fileName;  // typed: at most 40
  std::uint8_t answer = 0;
  bool wantReadOnly = false;
  bool wantHidden = false;
  bool wantSystem = false;
  bool wantArchive = false;
  std::uint8_t shown = 0;  // 1 when ShowFileAttributes displayed them
};

}  // namespace tarmelon
