/*
 * Keeps a locked list of folder paths, so that the action Add registers can delete those Remove
 * has not yet taken off.
 */
#include "PrivateFolders.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

#include "FatalSignalActions.h"

namespace tarmelon::private_folders {
namespace {

std::mutex lock;
std::vector<std::string> folders;

void RemoveFromDisk(const std::string& path) {
  std::error_code ignored;
  // The error_code overload reports a failed deletion without throwing, so RemoveAll goes on to
  // the next folder.
  std::filesystem::remove_all(path, ignored);
}

void RemoveAll() {
  const std::scoped_lock hold(lock);
  for (const std::string& path : folders) RemoveFromDisk(path);
  folders.clear();
}

}  // namespace

void Add(const std::string& path) {
  fatal_signal_actions::Add(&RemoveAll);
  const std::scoped_lock hold(lock);
  folders.push_back(path);
}

void Remove(const std::string& path) {
  const std::scoped_lock hold(lock);
  RemoveFromDisk(path);
  std::erase(folders, path);
}

}  // namespace tarmelon::private_folders
