// The file and directory commands the menu dispatches. The dialog objects go through the
// dispatcher's operation wrapper (InitOperation, then Run); the others are called directly.
//   100 CAMBIAR DIRECTORIO  ChangeDirDialog      111 RENOMBRAR ARCHIVO  RenameFileDialog
//   101 BORRAR DIRECTORIO   RemoveDirDialog      112 COPIAR ARCHIVO     RunCopyDialog()
//   102 CREAR DIRECTORIO    CreateDirDialog      113 BORRAR ARCHIVO     DeleteFileDialog
//   122 LISTAR DIRECTORIO   ListFilesDialog()    137 CONTENIDO DE ARCHIVO  FileViewer(stop)
#pragma once

#include "CopyDialog.h"
#include "FileViewer.h"
#include "ListFilesDialog.h"
#include "OperationDialog.h"
