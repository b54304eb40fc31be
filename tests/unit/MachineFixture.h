// A headless machine per test: scripted user, fake clock, the toolkit's state reset.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessBackend.h"
#include "Machine.h"
#include "Toolkit.h"

namespace tarmelon {

// The exit status the program ends with inside `run`, or -1 when `run` returns.
inline int ExitStatusOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramExit& e) {
    return e.status;
  }
  return -1;
}

// A page's cells from (column, row) on, as code page 437 characters; its character and its
// attribute at a cell.
inline std::string PageText(const PageBytes& page, int column, int row, int length) {
  std::string s;
  for (int i = 0; i < length; ++i) {
    s.push_back(static_cast<char>(page[static_cast<std::size_t>(CellOffset(column + i, row))]));
  }
  return s;
}
inline std::uint8_t PageChar(const PageBytes& page, int column, int row) {
  return page[static_cast<std::size_t>(CellOffset(column, row))];
}
inline std::uint8_t PageAttr(const PageBytes& page, int column, int row) {
  return page[static_cast<std::size_t>(CellOffset(column, row)) + 1];
}

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }

  // Rebuilds the machine with other settings or another kind of screen.
  void Boot(Settings settings = {}, bool colour = true, std::vector<std::string> args = {}) {
    BootOn({}, std::move(settings), colour, std::move(args));
  }
  // The same on a table of drives: a new user and clock, the toolkit's state reset.
  void BootOn(const dos::DriveTable& drives, Settings settings = {}, bool colour = true,
              std::vector<std::string> args = {}) {
    machine.reset();
    backend = std::make_unique<HeadlessBackend>(colour);
    machine = std::make_unique<Machine>(*backend, settings, std::move(args), drives);
    Toolkit() = ToolkitState{};
  }

  HeadlessBackend& user() { return *backend; }

  // Row `row` (1-based) of the page as code page 437 characters.
  std::string Row(int row) const {
    std::string s;
    for (int c = 1; c <= kColumns; ++c) s.push_back(static_cast<char>(Char(c, row)));
    return s;
  }
  std::string Text(int column, int row, int length) const {
    return Row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
  }
  std::uint8_t Char(int column, int row) const {
    return machine->video.Get(CellOffset(column, row));
  }
  std::uint8_t Attr(int column, int row) const {
    return machine->video.Get(CellOffset(column, row) + 1);
  }
  PageBytes Page() const {
    PageBytes p;
    machine->video.CopyOut(p);
    return p;
  }

  // What the terminal was last shown: where the program waited when the script ran dry.
  std::string Shown(int column, int row, int length) const {
    return PageText(*backend->LastFrame().page, column, row, length);
  }
  std::string Shown(int row) const { return Shown(1, row, kColumns); }
  std::uint8_t ShownAttr(int column, int row) const {
    return PageAttr(*backend->LastFrame().page, column, row);
  }
  bool ShownHas(int row, std::string_view text) const {
    return Shown(row).find(text) != std::string::npos;
  }
  // On any of the rows `first` to `last`.
  bool ShownAnywhere(std::string_view text, int first = 1, int last = kRows) const {
    for (int row = first; row <= last; ++row) {
      if (ShownHas(row, text)) return true;
    }
    return false;
  }

  // Runs `body` until the script runs dry: the program is then waiting where the test
  // looks.
  template <class Body>
  void RunUntilDry(Body body) {
    EXPECT_THROW(body(), ScriptExhausted);
  }
  // Types a text and Enter.
  void Type(std::string_view text) { user().Keys(text).Key(13); }

  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Machine> machine;
};

}  // namespace tarmelon
