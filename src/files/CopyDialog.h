// The copy command: two names typed in the operation window, the copy run, again until Esc.
#pragma once

namespace tarmelon {

void RunCopyDialog();

}  // namespace tarmelon
