/*
 * Runs a chooser whose first choice shows attributes and whose other choice sets them, both forms
 * working on one context that lives until the chooser returns.
 */
#include "AttributeChooser.h"

#include "AttributeForms.h"
#include "ProtectChooser.h"

namespace tarmelon {

void RunAttributeChooser() {
  static constexpr ChooserLayout kLayout{
      " SABER Y FIJAR ATRIBUTOS A ARCHIVOS ", "[1]=Saber; [2]=Fijar Atributos", 43, 250, 250, 250};
  AttributeContext context;
  RunChooser(kLayout, [&](ChooserChoice choice) {
    if (choice == ChooserChoice::First) {
      ShowAttributesForm(context);
    } else {
      SetAttributesForm(context);
    }
  });
}

}  // namespace tarmelon
