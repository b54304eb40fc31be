#include "FileCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "BlockTransfer.h"
#include "Cp437.h"
#include "DestinationRoom.h"
#include "ErrorBoxReport.h"
#include "ErrorCatalogue.h"
#include "FileServices.h"
#include "FileTexts.h"
#include "ProgressWindow.h"
#include "RetryQuestion.h"
#include "RunTimeRandom.h"
#include "SameFile.h"
#include "Screen.h"

namespace tarmelon {
namespace {

void BlockTone() {
  if (!SoundEnabled()) return;
  const int hz = RandomBelow(1000);
  if (hz > 18) {
    Tone(hz, 50);
  } else {
    Pause(50);  // too low for the speaker: the time passes in silence
  }
}

class CopyRun {
 public:
  CopyRun(std::string_view source, std::string_view destination, std::uint8_t& copyOk)
      : source_(source), destination_(destination), copyOk_(copyOk) {}

  void Run() {
    if (!OpenSource()) return Fail();
    // The destination is touched only once the copy can go ahead: a refusal for space never
    // costs the user an existing file of that name.
    if (IsSameFile(source_, destination_)) {
      ReportError(kCopyOntoItselfCode);
      Fail();
    } else if (!WithRetry([&] { return Dos().FileSize(sourceHandle_, size_); }) || !RoomForCopy()) {
      Fail();
    } else if (!WithRetry([&] { return Dos().Create(destination_, destHandle_); })) {
      Fail();
    } else {
      CopyBlocks();
      Close(destHandle_);
    }
    Close(sourceHandle_);
  }

 private:
  // Only read, never written: a file without write permission copies like any other.
  bool OpenSource() {
    return WithRetry([&] { return Dos().Open(source_, dos::kAccessRead, sourceHandle_); });
  }

  void Fail() { copyOk_ = 0; }

  // Trying a failed close again could only give 6: the copy just does not count as done.
  void Close(int handle) {
    if (!CloseReported(handle)) Fail();
  }

  // A copy that would fill the drive is refused before it starts, and its empty
  // destination removed.
  bool RoomForCopy() {
    if (RoomForDestination(destination_, size_)) return true;
    ReportError(kDiskFullCode);
    return false;
  }

  void CopyBlocks() {
    OpenProgressWindow(" Operación en Proceso "_cp, "Copiando Archivo Fuente De:", 41, 25, source_,
                       destination_);
    const bool paced = PacedTransfer();
    std::int64_t copied = 0;
    std::size_t read = 0;
    do {
      if (!(paced ? ReadBlock(read) && WriteBlock(read) : MoveStep(read))) return Fail();
      copied += static_cast<std::int64_t>(read);
      ShowProgress(CopyPercentage(copied, size_));
      BlockTone();
      Pause(50);
    } while (read > 0);
  }

  bool ReadBlock(std::size_t& read) {
    return WithRetry(
        [&] { return Dos().Read(sourceHandle_, buffer_.data(), buffer_.size(), read); });
  }

  // One step of an unpaced copy; `moved` < a step only at the end of the source. After a
  // failure the files stand after what was stored, so trying again moves only the rest.
  bool MoveStep(std::size_t& moved) {
    moved = 0;
    return WithRetry([&] {
      std::size_t done = 0;
      const int code = Dos().CopyRange(sourceHandle_, destHandle_, kUnpacedStepBytes - moved, done);
      moved += done;
      return code;
    });
  }

  bool WriteBlock(std::size_t count) {
    return WriteAllWithRetry(destHandle_, buffer_.data(), count);
  }

  std::string source_;
  std::string destination_;
  std::uint8_t& copyOk_;
  int sourceHandle_ = -1;
  int destHandle_ = -1;
  std::int64_t size_ = 0;
  std::array<std::uint8_t, kCopyBlockBytes> buffer_{};
};

}  // namespace

int CopyPercentage(std::int64_t copied, std::int64_t size) {
  if (size <= 0) return 100;
  // The quotient first, then the product: only the whole file shows 100.
  const double share = static_cast<double>(copied) / static_cast<double>(size);
  return static_cast<int>(std::min(100.0, std::floor(share * 100.0)));
}

void RunFileCopy(std::string_view source, std::string_view destination, std::uint8_t& copyOk) {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  copyOk = 1;
  if (UpperText(source) == UpperText(destination)) {
    ReportError(kCopyOntoItselfCode);
    copyOk = 0;
  } else {
    CopyRun(source, destination, copyOk).Run();
  }
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
