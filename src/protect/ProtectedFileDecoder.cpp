#include "ProtectedFileDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BlockTransfer.h"
#include "Cp437.h"
#include "DestinationRoom.h"
#include "EngineBuffers.h"
#include "ErrorBoxReport.h"
#include "ErrorCatalogue.h"
#include "FileServices.h"
#include "ProgressWindow.h"
#include "ProtectedFileFormat.h"
#include "RetryQuestion.h"
#include "RunTimeRandom.h"
#include "SameFile.h"
#include "Screen.h"
#include "SecretWipe.h"
#include "Windows.h"
#include "dos/DosErrors.h"

namespace tarmelon {
namespace {

constexpr std::uint16_t kDeviceBit = 0x80;

void MessageBox(std::string_view upper, std::string_view lower) {
  TwoLineBox(23, 15, 14, 4, true, 0, 2, upper, lower);
}

void Refusal(std::string_view upper) {
  MessageBox(upper, "Pulse <ENTER> Para Continuar");
  WaitForEnter();
}

class DecodeRun {
 public:
  DecodeRun(std::string_view source, std::string_view destination, std::string_view password,
            std::uint8_t& ok)
      : source_(source),
        destination_(destination),
        password_(ExtendedPassword(password)),
        ok_(ok) {}
  ~DecodeRun() {
    WipeBytes(password_.data(), password_.size());
    WipeBytes(header_.data(), header_.size());
  }
  DecodeRun(const DecodeRun&) = delete;
  DecodeRun& operator=(const DecodeRun&) = delete;

  void Run() {
    if (Retry([&] { return Dos().Open(source_, dos::kAccessReadWrite, sourceHandle_); })) {
      sourceOpen_ = true;
      Decode();
    }
    Finish();
  }

 private:
  // The failed call made again on request; given up, the decoding does not count.
  template <class Call>
  bool Retry(Call call) {
    if (WithRetry(call)) return true;
    ok_ = 0;
    return false;
  }

  void Decode() {
    // Straight into the header's own buffer, which is wiped: no other copy of the stored
    // password is left in memory.
    std::size_t got = 0;
    if (!Retry([&] { return ReadHeader(got); })) return;
    if (got < header_.size() || !SignatureMatches()) {
      Refusal(" Archivo No Codificado Por Este Metodo ");
      ok_ = 0;
      return;
    }
    if (!PasswordMatches()) {
      Refusal(" Password De Codificación Incorrecto "_cp);
      ok_ = 0;
      return;
    }
    if (!Retry([&] { return Dos().FileSize(sourceHandle_, total_); })) return;
    if (!RoomForDestination(destination_, total_)) {
      ReportError(kDiskFullCode);
      ok_ = 0;
      return;
    }
    if (!Retry([&] { return Dos().Create(destination_, destHandle_); })) return;
    destOpen_ = true;
    // A device takes the bytes and keeps none: the protected file would be wiped for nothing.
    // Creating one made nothing on the disk.
    if (IsDevice()) return Fail(dos::kAccessDenied);
    // The plain file is complete and on the disk before the protected one is touched.
    if (DecodeBlocks() && Secured() && CloseDestination()) Wipe();
  }

  int ReadHeader(std::size_t& got) {
    std::int64_t position = 0;
    if (const int code = Dos().Seek(sourceHandle_, 0, 0, position)) return code;
    return Dos().Read(sourceHandle_, header_.data(), header_.size(), got);
  }

  bool IsDevice() const {
    std::uint16_t info = 0;
    return Dos().DeviceInformation(destHandle_, info) != 0 || (info & kDeviceBit) != 0;
  }

  // Reported once and final: no retry can make it a success.
  void Fail(int code) {
    ReportError(code);
    ok_ = 0;
  }

  bool SignatureMatches() const {
    return std::string_view(reinterpret_cast<const char*>(header_.data()),
                            kProtectedSignature.size()) == kProtectedSignature;
  }

  // Byte by byte and with case, every stored byte complemented back.
  bool PasswordMatches() const {
    bool same = true;
    for (std::size_t i = 0; i < password_.size(); ++i) {
      const auto stored = static_cast<std::uint8_t>(~header_[kProtectedSignature.size() + i]);
      same = same && stored == password_[i];
    }
    return same;
  }

  // Paced, each block goes to the disk as it is shown, so a full disk stops the bar where the
  // data stopped; unpaced, a run of whole blocks is read, complemented and written in place
  // with one call each, and then shown block by block. The disk starts storing what was
  // written at once, so that the commit has little left to wait for.
  bool DecodeBlocks() {
    OpenProgressWindow(" Operación en Proceso "_cp, "Desencriptando Archivo De:", 42, 24, source_,
                       destination_);
    const std::size_t run = PacedTransfer() ? kCopyBlockBytes : buffer_.size();
    std::size_t got = 0;
    do {
      if (!ReadRun(run, got)) return false;
      Complement(got);
      if (!WriteRun(destHandle_, got)) return false;
      Dos().StartStoring(destHandle_, got);
      for (std::size_t at = 0; at < got; at += kCopyBlockBytes) {
        ShowBlock(std::min(kCopyBlockBytes, got - at));
      }
    } while (got == run);
    ShowBlock(0);  // the read that found the end
    return true;
  }

  // Reads that fail part way keep what they got: trying again reads only the rest.
  bool ReadRun(std::size_t count, std::size_t& got) {
    got = 0;
    return Retry([&] {
      std::size_t done = 0;
      const int code = Dos().Read(sourceHandle_, buffer_.data() + got, count - got, done);
      got += done;
      return code;
    });
  }

  // Through a pointer of its own: a byte stored through the vector could be one of the
  // vector's own, which would keep the loop from being vectorised.
  void Complement(std::size_t count) {
    std::uint8_t* const bytes = buffer_.data();
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
  }

  bool WriteRun(int handle, std::size_t count) {
    if (WriteAllWithRetry(handle, buffer_.data(), count)) return true;
    ok_ = 0;
    return false;
  }

  void ShowBlock(std::size_t n) {
    decoded_ += static_cast<std::int64_t>(n);
    ShowProgress(DecodePercentage(decoded_, total_));
    if (SoundEnabled()) Tone(RandomBelow(1000), 50);
    Pause(50);
  }

  // On the disk, and a file that holds exactly what was decoded.
  bool Secured() {
    if (const int code = Dos().Commit(destHandle_)) {
      Fail(code);
      return false;
    }
    std::int64_t size = -1;
    if (Dos().FileSize(destHandle_, size) != 0 || size != decoded_) {
      Fail(dos::kWriteError);
      return false;
    }
    return true;
  }

  // Closed once, whatever the outcome: the end does not close it again.
  bool CloseDestination() {
    destOpen_ = false;
    return Close(destHandle_);
  }
  bool Close(int handle) {
    if (CloseReported(handle)) return true;
    ok_ = 0;
    return false;
  }

  // Overwritten from its start with zeros, in whole blocks, to at least its own length, and
  // the zeros on the disk before the file is erased: the erase would otherwise drop them
  // unwritten and leave the old data where it was.
  // Only a file erased with its name is wiped. The erase takes a symbolic link and leaves
  // what it points to, and a hard link keeps the file under its other name: zeros would stay
  // behind under a real name. Such a file keeps its protected bytes; the name given goes.
  void Wipe() {
    bool only = false;
    if (const int code = Dos().OnlyName(source_, sourceHandle_, only)) return Fail(code);
    std::int64_t position = 0;
    if (!Retry([&] { return Dos().Seek(sourceHandle_, 0, 0, position); })) return;
    MessageBox(" Eliminando Archivo " + source_, " Espere Por Favor... ");
    Pause(500);
    if (!only) return;
    std::fill(buffer_.begin(), buffer_.end(), std::uint8_t{0});
    const auto block = static_cast<std::int64_t>(kCopyBlockBytes);
    for (std::int64_t remaining = (total_ + block - 1) / block * block; remaining > 0;) {
      const auto count =
          static_cast<std::size_t>(std::min(remaining, static_cast<std::int64_t>(buffer_.size())));
      if (!WriteRun(sourceHandle_, count)) return;
      Dos().StartStoring(sourceHandle_, count);
      remaining -= static_cast<std::int64_t>(count);
    }
    if (const int code = Dos().Commit(sourceHandle_)) Fail(code);
  }

  void Finish() {
    if (destOpen_) CloseDestination();
    if (sourceOpen_) Close(sourceHandle_);
    if (ok_ == 1) Retry([&] { return Dos().Erase(source_); });
  }

  std::string source_;
  std::string destination_;
  PasswordField password_;
  std::uint8_t& ok_;
  std::array<std::uint8_t, kProtectedHeaderBytes> header_{};
  // Whole blocks: the data in runs of them, and the wipe's zeros.
  std::vector<std::uint8_t> buffer_ =
      std::vector<std::uint8_t>(kDecoderBufferBytes / kCopyBlockBytes * kCopyBlockBytes);
  int sourceHandle_ = -1;
  int destHandle_ = -1;
  bool sourceOpen_ = false;
  bool destOpen_ = false;
  std::int64_t total_ = 0;
  std::int64_t decoded_ = 0;
};

}  // namespace

int DecodePercentage(std::int64_t decoded, std::int64_t total) {
  if (total <= 0) return 0;
  // The total counts the header, so the whole data is still below 100; a file that grew while
  // it was read never draws the bar past its strip of 24 cells either.
  return static_cast<int>(std::min(
      99.0, std::floor(static_cast<double>(decoded) * 100.0 / static_cast<double>(total))));
}

void DecodeProtectedFile(std::string_view source, std::string_view destination,
                         std::string_view password, std::uint8_t& ok) {
  BreakOff();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  ok = 1;
  if (NamesSameFile(source, destination)) {
    ReportError(kDecodeOntoItselfCode);
    ok = 0;
  } else {
    DecodeRun(source, destination, password, ok).Run();
  }
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
