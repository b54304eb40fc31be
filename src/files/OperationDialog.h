// The heap object of one directory or file command, and its descendants: the dispatcher
// allocates one, calls InitOperation, then Run, and releases it.
#pragma once

#include <cstdint>
#include <string>

#include "Screen.h"

namespace tarmelon {

class OperationDialog {
 public:
  // Empties the names and the directory text, clears the code and the flags; the work
  // file, the snapshots and a descendant's own fields are left alone.
  void InitOperation();

  std::string workFile;         // the name the delete and rename calls are bound to
  std::string directoryName;    // up to 45
  std::string sourceName;       // up to 45
  std::string destinationName;  // up to 45
  ScreenSnapshot snapshot;
  std::int16_t ioCode = 0;
  std::uint8_t accepted = 0;
  std::string currentDir;  // up to 255
  std::uint8_t driveValid = 0;
};

class ChangeDirDialog : public OperationDialog {
 public:
  void Run();
};

class CreateDirDialog : public OperationDialog {
 public:
  void Run();
};

class RemoveDirDialog : public OperationDialog {
 public:
  void Run();
  ScreenSnapshot messageSnapshot;
};

class DeleteFileDialog : public OperationDialog {
 public:
  void Run();
  ScreenSnapshot messageSnapshot;
};

class RenameFileDialog : public OperationDialog {
 public:
  void Run();
};

}  // namespace tarmelon
