// Real temporary folders mapped as drives, and the services over them.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "DosClock.h"
#include "HeadlessBackend.h"
#include "dos/DosServices.h"

namespace tarmelon::dos::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-dos-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

// A small filesystem mounted over a folder for one test (it needs root), gone when the
// guard goes whatever the test's outcome. `release` runs first, so that whoever still holds
// files in it closes them; a mount still busy then is detached.
class TestMount {
 public:
  TestMount(const std::string& path, const char* type, const char* options,
            std::function<void()> release = {})
      : path_(path), release_(std::move(release)) {
    mounted_ = mount("tarmelon", path.c_str(), type, 0, options) == 0;
    if (!mounted_) error_ = std::strerror(errno);
  }
  ~TestMount() {
    if (!mounted_) return;
    if (release_) release_();
    if (umount2(path_.c_str(), 0) != 0) umount2(path_.c_str(), MNT_DETACH);
  }
  TestMount(const TestMount&) = delete;
  TestMount& operator=(const TestMount&) = delete;
  bool Mounted() const { return mounted_; }
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  std::function<void()> release_;
  bool mounted_ = false;
  std::string error_;
};

inline void WriteHost(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool HostExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// C: and D: on two temporary folders, A: a floppy drive without a disk, C:\ current.
class DosFixture : public ::testing::Test {
 protected:
  DosFixture() { Remap(); }

  void Remap(const std::string& startHostDir = {}) {
    DriveTable t;
    t.drives[0].kind = Drive::Kind::NoMedium;
    t.drives[2] = {Drive::Kind::Folder, c.Path(), "TARMELON"};
    t.drives[3] = {Drive::Kind::Folder, d.Path(), "DATOS"};
    if (!startHostDir.empty()) t.startDirHost = {startHostDir};
    dos = std::make_unique<DosServices>(t, clock, backend, work, 7, 10);
  }

  std::string ReadWhole(std::string_view path) {
    int h = -1;
    EXPECT_EQ(dos->Open(path, 0, h), 0) << path;
    std::string out(1 << 16, '\0');
    std::size_t n = 0;
    EXPECT_EQ(dos->Read(h, out.data(), out.size(), n), 0);
    out.resize(n);
    EXPECT_EQ(dos->Close(h), 0);
    return out;
  }

  TempFolder c;
  TempFolder d;
  HeadlessBackend backend;
  DosClock clock{backend, std::nullopt};
  WorkCount work;
  std::unique_ptr<DosServices> dos;
};

}  // namespace tarmelon::dos::testing
