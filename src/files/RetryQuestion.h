// The engines' answer to a failed DOS call: the error box for its code, then the question
// "¿Intentar De Nuevo? ".
#pragma once

namespace tarmelon {

// Shows the error box for `code` and asks; true when the user chose to try again.
bool ReportAndAskRetry(int code);

}  // namespace tarmelon
