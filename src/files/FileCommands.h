// The file and directory commands the menu dispatches. The dialog objects go through the
// dispatcher's operation wrapper (InitOperation, then Run); the copy is called directly.
//   100 CAMBIAR DIRECTORIO  ChangeDirDialog      111 RENOMBRAR ARCHIVO  RenameFileDialog
//   101 BORRAR DIRECTORIO   RemoveDirDialog      112 COPIAR ARCHIVO     RunCopyDialog()
//   102 CREAR DIRECTORIO    CreateDirDialog      113 BORRAR ARCHIVO     DeleteFileDialog
#pragma once

#include "CopyDialog.h"
#include "OperationDialog.h"
