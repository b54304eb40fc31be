/*
 * Titles the graphics error box and fills it with GraphMessage's lines.
 */
#include "GraphErrorBox.h"

#include "GraphCatalogue.h"

namespace tarmelon {

void GraphErrorBox::Show(std::int16_t code, std::int16_t sirenCount) {
  ShowLines(" MENSAJE DE ERROR GRAFICO ", GraphMessage(code), sirenCount);
}

}  // namespace tarmelon
