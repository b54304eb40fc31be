// The desktop on a real terminal for one test: a temporary folder for its drives, the program
// started past its About box, and stopped and cleaned up whatever the test's outcome.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {

// The desktop on a terminal of the size given, without its pauses.
inline PtyOptions DesktopOn(int columns, int rows) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.columns = columns;
  o.rows = rows;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  return o;
}

// Where a command is on the bar: its title's column and its item's row in the pull-down.
struct Command {
  int titleColumn;
  int itemRow;
};

class DesktopSession : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-e2e-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }

  void TearDown() override {
    if (session_ && !ended_) {
      session_->Signal(SIGTERM);
      session_->WaitForExit();
    }
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  // Starts the program with `environment` and closes its About box with a key: the bar's
  // titles then stand on the desktop.
  void Start(std::vector<std::pair<std::string, std::string>> environment, bool asJob = false) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.asJob = asJob;
    o.environment = std::move(environment);
    session_ = std::make_unique<PtySession>(o);
    PastTheAboutBox();
  }
  // Waits for the About box and closes it with a key.
  void PastTheAboutBox() {
    ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(34, 19, 2) == "OK"; })) << Rows();
    session_->Type("k");
    ASSERT_TRUE(session_->WaitForText(1, "DIRECTORIO")) << Rows();
  }

  VtScreen& Vt() { return session_->Screen(); }
  // For the message of a failed wait.
  virtual std::string Rows() { return e2e::Rows(Vt()); }
  bool Shows(std::string_view utf8) { return e2e::Shows(Vt(), utf8); }
  bool Shows(int row, std::string_view utf8) {
    return Vt().Text(row).find(utf8) != std::string::npos;
  }

  // Opens the command's pull-down with a click on its title and clicks the command.
  void Open(Command c) {
    session_->Click(c.titleColumn + 1, 1);
    // The pull-down stands once the item's row has its left frame.
    ASSERT_TRUE(session_->WaitFor([&] { return Vt().At(c.titleColumn - 3, c.itemRow).ch == 0xBA; }))
        << Rows();
    session_->Click(c.titleColumn + 4, c.itemRow);
  }
  // The same, and waits for the title of the command's window on row 10.
  void Open(Command c, std::string_view title) {
    Open(c);
    ASSERT_TRUE(session_->WaitForText(10, title)) << Rows();
  }
  void Type(std::string_view keys) { session_->Type(keys); }
  // A field's text and Enter.
  void Enter(std::string_view text) {
    session_->Type(text);
    session_->Type("\r");
  }

  // The folder of a drive (lower case), made when first asked for.
  std::string Drive(char letter) {
    const std::string path = folder_ + "/" + letter;
    std::filesystem::create_directory(path);
    return path;
  }
  // A name in the folder of a drive, C: unless told.
  std::string Host(const std::string& name, char drive = 'c') { return Drive(drive) + "/" + name; }
  void Write(const std::string& name, const std::string& bytes, char drive = 'c') {
    std::ofstream(Host(name, drive), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name, char drive = 'c') {
    std::ifstream in(Host(name, drive), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string folder_;
  std::unique_ptr<PtySession> session_;
  bool ended_ = false;  // the program ended in the test: nothing to stop
};

}  // namespace tarmelon::e2e
