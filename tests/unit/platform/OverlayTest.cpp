/*
 * Loads the statistics module from temporary folders and checks the result code of each way this
 * can go. Init searches two folders in order, and OverlayModule then gives the loaded module, or
 * null after a failure. The loaded module outlives a single call, so the fixture drops it before
 * deleting the folders.
 */
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "MachineFixture.h"
#include "Overlay.h"

namespace tarmelon {
namespace {

namespace fs = std::filesystem;

class OverlayTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::random_device rd;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("tarmelon-overlay-" + std::to_string(rd()));
    for (const char* name : {"first", "second"}) fs::create_directories(root_ / name);
  }
  void TearDown() override {
    // The empty folder list makes this search fail, and a failed search drops the loaded module;
    // it comes before the deletion so that the file is no longer in use.
    OverlayInitFrom("MIRVELAN.OVR", {});  // closes whatever a test opened
    fs::remove_all(root_);
  }

  fs::path Folder(const char* name) const { return root_ / name; }
  std::int16_t Init(std::string_view name = "MIRVELAN.OVR") {
    const std::array<fs::path, 2> folders = {Folder("first"), Folder("second")};
    return OverlayInitFrom(name, folders);
  }
  void PutModule(const char* folder, const char* name = "MIRVELAN.OVR") {
    fs::copy_file(TARMELON_STATISTICS_MODULE, Folder(folder) / name);
  }
  void PutText(const char* folder, const char* name = "MIRVELAN.OVR") {
    std::ofstream(Folder(folder) / name) << "not a module\n";
  }

  fs::path root_;
};

TEST_F(OverlayTest, ResultCodes) {
  EXPECT_EQ(Init(), kOverlayNotFound);
  EXPECT_EQ(OverlayModule(), nullptr);

  PutText("second");
  EXPECT_EQ(Init(), kOverlayIoError) << "a text file is no module";
  fs::remove(Folder("second") / "MIRVELAN.OVR");
  fs::create_directory(Folder("second") / "MIRVELAN.OVR");
  EXPECT_EQ(Init(), kOverlayIoError) << "a folder of that name is no module either";
  fs::remove(Folder("second") / "MIRVELAN.OVR");

  PutModule("second");
  EXPECT_EQ(Init(), kOverlayOk);
  ASSERT_NE(OverlayModule(), nullptr);
  EXPECT_EQ(OverlayModule()->version, kStatisticsAbiVersion);

  // The name is refused although a good module is loaded, and that module is gone afterwards.
  EXPECT_EQ(Init("SUB/MIRVELAN.OVR"), kOverlayError) << "only a bare name";
  EXPECT_EQ(OverlayModule(), nullptr);
  EXPECT_EQ(Init(""), kOverlayError);
}

TEST_F(OverlayTest, AModuleOfAnotherVersionIsRefused) {
  fs::copy_file(TARMELON_OLD_STATISTICS_MODULE, Folder("first") / "MIRVELAN.OVR");
  // The file loads as a module, but its version is one below kStatisticsAbiVersion; the code is
  // the same as for an unreadable file.
  EXPECT_EQ(Init(), kOverlayIoError);
  EXPECT_EQ(OverlayModule(), nullptr);
}

TEST_F(OverlayTest, FirstFolderHoldingTheNameWins) {
  PutModule("second");
  PutText("first");
  // The search ends at the first file of that name, even a useless one, and does not go on to the
  // good module in the second folder.
  EXPECT_EQ(Init(), kOverlayIoError);
  fs::remove(Folder("first") / "MIRVELAN.OVR");
  EXPECT_EQ(Init(), kOverlayOk);
}

TEST_F(OverlayTest, NameIsFoundInAnyLetterCase) {
  PutModule("first", "Mirvelan.ovr");
  EXPECT_EQ(Init("MIRVELAN.OVR"), kOverlayOk);
  EXPECT_EQ(Init("mirvelan.ovr"), kOverlayOk);
  EXPECT_EQ(Init("MIRVELAN.OV"), kOverlayNotFound);
}

TEST_F(OverlayTest, ShortHeapForTheBuffer) {
  PutModule("first");
  Settings s;
  // One byte short of the buffer fails and exactly its size is enough, so the limit itself is
  // allowed. The heap size is a boot setting, hence the second Boot.
  s.heapBytes = kOverlayBufferBytes - 1;
  Boot(s);
  EXPECT_EQ(Init(), kOverlayNoMemory);
  EXPECT_EQ(OverlayModule(), nullptr);
  s.heapBytes = kOverlayBufferBytes;
  Boot(s);
  EXPECT_EQ(Init(), kOverlayOk);
}

TEST_F(OverlayTest, UnreadableFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  PutModule("first");
  fs::permissions(Folder("first") / "MIRVELAN.OVR", fs::perms::none);
  EXPECT_EQ(Init(), kOverlayIoError);
}

TEST_F(OverlayTest, TheCurrentFolderIsNeverSearched) {
  // The tests run beside the build's own overlay file, which the standard search finds; a
  // file of that name in the current folder is not taken instead.
  const fs::path before = fs::current_path();
  fs::current_path(Folder("first"));
  PutText("first");
  EXPECT_EQ(OverlayInit("MIRVELAN.OVR"), kOverlayOk);
  EXPECT_EQ(OverlayInit("mirvelan.ovr"), kOverlayOk);
  // The checks above are EXPECT and not ASSERT, so this line is reached even when they fail;
  // otherwise TearDown would delete the folder that is still current.
  fs::current_path(before);
}

}  // namespace
}  // namespace tarmelon
