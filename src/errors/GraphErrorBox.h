// The error box of the graphics library's result codes, for the statistics module's charts.
#pragma once

#include "ErrorBox.h"

namespace tarmelon {

// Same box, button and waiting as ErrorBox; its own title and message table.
class GraphErrorBox : public ErrorBox {
 public:
  void Show(std::int16_t code, std::int16_t sirenCount) override;
};

}  // namespace tarmelon
