// A headless machine per test: scripted user, fake clock, the toolkit's state reset.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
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

  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Machine> machine;
};

}  // namespace tarmelon
