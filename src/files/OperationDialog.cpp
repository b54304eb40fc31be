/*
 * Puts the fields shared by the dialogs into an empty state before Run.
 */
#include "OperationDialog.h"

namespace tarmelon {

void OperationDialog::InitOperation() {
  directoryName.clear();
  sourceName.clear();
  destinationName.clear();
  currentDir.clear();
  ioCode = 0;
  accepted = 0;
  driveValid = 0;
}

}  // namespace tarmelon
