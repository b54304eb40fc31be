// The machine a benchmark drives: the program's settings from the environment, C: mapped to
// a folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Backend.h"
#include "Machine.h"
#include "Settings.h"
#include "Toolkit.h"

namespace tarmelon::bench {

// Ends the benchmark with status 2 when they are not valid.
inline Settings SettingsFromEnvironment() {
  auto parsed = ParseSettings([](const char* name) { return std::getenv(name); });
  if (auto* message = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    std::exit(2);
  }
  return std::get<Settings>(parsed);
}

// A fresh machine with C: on `folder`, the toolkit's state reset.
inline std::unique_ptr<Machine> MachineOnFolder(Backend& backend, const std::string& folder,
                                                const Settings& settings) {
  dos::DriveTable drives;
  drives.drives[2] = {dos::Drive::Kind::Folder, folder, "BANCO"};
  auto machine = std::make_unique<Machine>(backend, settings, std::vector<std::string>{}, drives);
  Toolkit() = ToolkitState{};
  return machine;
}

}  // namespace tarmelon::bench
