#include "CharKeyCipher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CipherCriticalBox.h"
#include "Cp437.h"
#include "DestinationRoom.h"
#include "EngineBuffers.h"
#include "ErrorBoxReport.h"
#include "ErrorCatalogue.h"
#include "FileServices.h"
#include "Machine.h"
#include "ProgressWindow.h"
#include "RetryQuestion.h"
#include "RunTimeRandom.h"
#include "SameFile.h"
#include "Screen.h"

namespace tarmelon {
namespace {

constexpr std::size_t kNameLimit = 80;
constexpr int kClickMsBelow = 50;

struct DirectionTexts {
  std::string_view title;
  std::string_view firstLabel;
  int sourceColumn;
  std::string_view readFailure;
  std::string_view writeFailure;
  int sameFileCode;  // "No se puede ENCRIPTAR / DESENCRIPTAR un archivo sobre si mismo"
};

constexpr DirectionTexts kEncryptTexts{" Operación En Proceso "_cp,
                                       "Encriptando Archivo De:",
                                       40,
                                       "ERROR CRITICO OPERACIONAL EN LA CODIFICACION",
                                       "Error CRITICO OPERACIONAL EN LA CODIFICACION",
                                       kEncryptOntoItselfCode};
constexpr DirectionTexts kDecryptTexts{" Operación en Proceso "_cp,
                                       "Desencriptando Archivo De:",
                                       42,
                                       "Error CRITICO OPERACIONAL EN LA DECODIFICACION",
                                       "Error CRITICO OPERACIONAL EN LA DECODIFICACION",
                                       kDecodeOntoItselfCode};

// The clicks of up to `bytes` bytes, on average one in a hundred, of a random pitch and
// length: each byte draws two numbers, and when they are equal its click sounds. Returns how
// many bytes drew, the last of them the one that clicked, if any did.
std::size_t ClicksAmong(std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    const int a = RandomBelow(100);
    const int b = RandomBelow(50);
    if (a != b) continue;
    const int hz = RandomBelow(1000);
    Tone(hz, RandomBelow(kClickMsBelow));
    return i + 1;
  }
  return bytes;
}

class CipherRun {
 public:
  CipherRun(CipherContext& context, CipherDirection direction, std::string_view source,
            std::string_view destination, std::uint8_t key)
      : context_(context),
        direction_(direction),
        texts_(direction == CipherDirection::Encrypt ? kEncryptTexts : kDecryptTexts),
        source_(source.substr(0, kNameLimit)),
        destination_(destination.substr(0, kNameLimit)),
        key_(key) {}

  void Run() {
    BreakOff();
    context_.continueFlag = 1;
    if (!OpenFiles()) {
      context_.continueFlag = 0;
      return;
    }
    SaveScreen(snapshot_);
    OpenProgressWindow(texts_.title, texts_.firstLabel, texts_.sourceColumn, 25, source_,
                       destination_);
    const Outcome outcome = Convert();
    if (outcome == Outcome::Done) {
      HideCursor();
      RestoreScreen(snapshot_);
    } else if (outcome != Outcome::Aborted) {
      ReportError(code_);
    }
    End(outcome);
  }

 private:
  enum class Outcome { Done, Aborted, ReadFailed, WriteFailed };

  // The source opened, then the destination created once the conversion can go ahead; false,
  // with the reason shown and nothing left open, when it cannot.
  bool OpenFiles() {
    int code = Dos().Open(source_, dos::kAccessRead, sourceHandle_);
    context_.lastIoResult = static_cast<std::int16_t>(code);
    if (code != 0) return Refuse(code);
    std::int64_t size = 0;
    if ((code = Dos().FileSize(sourceHandle_, size)) != 0) return RefuseOpen(code);
    size_ = size;
    // Creating the destination would empty the source before it is read.
    if (IsSameFile(source_, destination_)) return RefuseOpen(texts_.sameFileCode);
    if (!RoomForDestination(destination_, size_)) return RefuseOpen(kDiskFullCode);
    code = Dos().Create(destination_, destHandle_);
    context_.lastIoResult = static_cast<std::int16_t>(code);
    if (code != 0) return RefuseOpen(code);
    return true;
  }

  bool RefuseOpen(int code) {
    Dos().Close(sourceHandle_);  // opened for reading only: nothing of it can be lost
    return Refuse(code);
  }

  static bool Refuse(int code) {
    HideCursor();
    ReportError(code);
    return false;
  }

  // A block at a time: read, combined with the key at once, then walked through as the
  // user sees it, byte by byte in effect: a key test, the percentage drawn where it changes,
  // a click where one falls. Between two of those nothing shows, so the bytes between them go
  // on at once. The block is stored whole at its end: Esc in the middle of it leaves it unwritten.
  Outcome Convert() {
    std::vector<std::uint8_t> block(kCipherBufferBytes);
    Keyboard& keyboard = TheMachine().keyboard;
    // Clicks no delay lets last a millisecond are not heard: none is drawn.
    const bool clicks = SoundEnabled() && TheMachine().pump.ScaledMs(kClickMsBelow - 1) > 0;
    CipherProgress progress(size_);
    int shown = -1;
    for (;;) {
      std::size_t got = 0;
      if ((code_ = Dos().Read(sourceHandle_, block.data(), block.size(), got)) != 0) {
        return Outcome::ReadFailed;
      }
      if (got == 0) break;
      for (std::size_t i = 0; i < got; ++i) block[i] ^= key_;
      for (std::size_t at = 0; at < got;) {
        if (keyboard.KeyPressed() && keyboard.ReadKey() == 27) {
          return Outcome::Aborted;  // the byte in hand is not written
        }
        const int percentage = progress.Advance();
        if (percentage != shown) {
          ShowProgress(percentage);
          shown = percentage;
        }
        const auto left = static_cast<std::int64_t>(got - at);
        auto run = static_cast<std::size_t>(std::min(progress.ToNextChange(), left));
        if (clicks) run = ClicksAmong(run);
        progress.Advance(static_cast<std::int64_t>(run) - 1);
        at += run;
      }
      // A write stores all it is given or fails: there is no rest to go on with.
      std::size_t stored = 0;
      if ((code_ = Dos().Write(destHandle_, block.data(), got, stored)) != 0) {
        return Outcome::WriteFailed;
      }
    }
    return Outcome::Done;
  }

  // Both files closed; after Esc, a failure or a failed close the destination is erased, and
  // after a failure or a failed close the source is kept and the program ends.
  void End(Outcome outcome) {
    const bool sourceClosed = CloseReported(sourceHandle_);
    const bool destinationClosed = CloseReported(destHandle_);
    const bool writeFailed =
        outcome == Outcome::WriteFailed || (outcome != Outcome::ReadFailed && !destinationClosed);
    const bool failed = outcome == Outcome::ReadFailed || outcome == Outcome::WriteFailed ||
                        !sourceClosed || !destinationClosed;
    if (outcome == Outcome::Done && !failed) return;
    // An erase that fails is offered again; given up, the program ends.
    if (!WithRetryOrStop([&] { return Dos().Erase(destination_); }, context_.stop) || !failed) {
      return;
    }
    RestoreScreen(snapshot_);
    ShowCipherCriticalBox(direction_);
    context_.stop(writeFailed ? texts_.writeFailure : texts_.readFailure);
  }

  CipherContext& context_;
  CipherDirection direction_;
  const DirectionTexts& texts_;
  std::string source_;
  std::string destination_;
  std::uint8_t key_;
  int sourceHandle_ = -1;
  int destHandle_ = -1;
  std::int64_t size_ = 0;
  int code_ = 0;
  ScreenSnapshot snapshot_;
};

}  // namespace

void RunCharKeyCipher(CipherContext& context, CipherDirection direction, std::string_view source,
                      std::string_view destination, std::uint8_t key) {
  CipherRun(context, direction, source, destination, key).Run();
}

}  // namespace tarmelon
