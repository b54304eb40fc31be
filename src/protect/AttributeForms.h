// The two full-screen forms of the attribute tool: show a file's attributes, and set them.
#pragma once

#include "AttributeContext.h"

namespace tarmelon {

// Ends after one successful display, or when a name that failed is not tried again.
void ShowAttributesForm(AttributeContext& context);
// Asks, confirms and sets, again and again until the repeat question is answered N or Esc.
void SetAttributesForm(AttributeContext& context);

}  // namespace tarmelon
