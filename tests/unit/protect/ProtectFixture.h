// The file tests' machine, for the protection commands: quiet unless a test wants the
// clicks, a way to let a conversion run its course before the next key, and the end of the
// program recorded instead of taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/FilesFixture.h"

namespace tarmelon {

// The message a failure ended the program with.
inline std::string& StopMessage() {
  static std::string message;
  return message;
}

inline void RecordingStop(std::string_view message) {
  StopMessage() = message;
  EndProgram(0);
}

class ProtectTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Toolkit().soundEnabled = false;
    StopMessage().clear();
  }

  // The machine afresh on the test's folders, quiet as SetUp left it.
  void Reboot() {
    BootFiles();
    Toolkit().soundEnabled = false;
  }

  // Another set of drives, for a disk of its own or two letters on one folder.
  void BootWith(const dos::DriveTable& drives) {
    BootOn(drives);
    Toolkit().soundEnabled = false;
    dos = &machine->dos;
  }

  // A small tmpfs (`options`, as "size=16k") mounted over `disk`, and the machine afresh with
  // it as drive `letter`: 'E' beside C:, or 'C' beside D:. False where mounting is not
  // allowed here. The machine is let go before the disk is unmounted, whatever the outcome.
  bool BootOnSmallDisk(char letter, const char* options) {
    smallDisk.emplace(disk.Path(), "tmpfs", options, [this] { machine.reset(); });
    if (!smallDisk->Mounted()) return false;
    dos::DriveTable t;
    if (letter == 'C') {
      t.drives[2] = {dos::Drive::Kind::Folder, disk.Path(), "CHICO"};
      t.drives[3] = {dos::Drive::Kind::Folder, d.Path(), "DATOS"};
    } else {
      t.drives[2] = {dos::Drive::Kind::Folder, c.Path(), "TARMELON"};
      t.drives[4] = {dos::Drive::Kind::Folder, disk.Path(), "LLENO"};
    }
    BootWith(t);
    return true;
  }

  // A conversion tests for a key at most once a byte. An empty test lets fake time pass: a
  // millisecond, or up to a tick once the machine has seen no work for a while. The longest
  // a conversion of `bytes` can take, so that the keys scripted after it are not read by it.
  void LetConvert(std::size_t bytes) {
    user().Idle(static_cast<std::int64_t>(bytes) * (EventPump::kIdleWaitMs + 1) + 100);
  }

  // The lines of a box in the middle of the screen (the error box's, rows 12 to 16), as the
  // terminal was last shown them.
  bool BoxSays(std::string_view text) const { return ShownAnywhere(text, 12, 16); }

  static std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 31 + i / 7);
    return s;
  }
  // What the character-key cipher makes of `s`.
  static std::string Xor(std::string s, std::uint8_t key) {
    for (char& ch : s) ch = static_cast<char>(static_cast<std::uint8_t>(ch) ^ key);
    return s;
  }

  dos::testing::TempFolder disk;  // where a small disk is mounted
  std::optional<dos::testing::TestMount> smallDisk;
};

}  // namespace tarmelon
