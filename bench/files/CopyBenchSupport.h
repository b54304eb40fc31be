// A machine on the real clock with C: on a folder, and one copy through the engine.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "BenchMachine.h"
#include "FileCopy.h"
#include "RealTimeBackend.h"

namespace tarmelon::bench {

struct CopyMachine {
  CopyMachine(const std::string& folder, double delayScale) {
    Settings settings;
    settings.delayScale = delayScale;
    settings.heapBytes = 1 << 20;
    machine = MachineOnFolder(backend, folder, settings);
  }

  // Seconds one copy takes; false in `ok` when the engine did not complete it.
  double Copy(const std::string& source, const std::string& destination, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    std::uint8_t copyOk = 0;
    RunFileCopy(source, destination, copyOk);
    ok = copyOk == 1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  RealTimeBackend backend;
  std::unique_ptr<Machine> machine;
};

}  // namespace tarmelon::bench
