/*
 * Checks that fatal-signal actions run once each in the order added, and that running them deletes
 * registered private folders. The action list is shared by the whole process, so each test first
 * runs whatever is left in it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "FatalSignalActions.h"
#include "PrivateFolders.h"

namespace tarmelon {
namespace {

std::string ran;
void First() {
  ran += '1';
}
void Second() {
  ran += '2';
}

TEST(FatalSignalActionsTest, EachActionRunsOnceInTheOrderAdded) {
  fatal_signal_actions::RunAll();  // whatever another test of this process added
  ran.clear();
  fatal_signal_actions::Add(&First);
  fatal_signal_actions::Add(&Second);
  // A repeated action keeps its first place and adds no second run: "12", not "121".
  fatal_signal_actions::Add(&First);
  fatal_signal_actions::RunAll();
  EXPECT_EQ(ran, "12");
  fatal_signal_actions::RunAll();
  EXPECT_EQ(ran, "12") << "run once";
}

TEST(FatalSignalActionsTest, PrivateFoldersStillThereAreRemoved) {
  fatal_signal_actions::RunAll();
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-unit-XXXXXX").string();
  const std::string kept = mkdtemp(pattern.data());
  // mkdtemp overwrote the X's in place, so the second folder needs a fresh pattern.
  pattern = (std::filesystem::temp_directory_path() / "tarmelon-unit-XXXXXX").string();
  const std::string removed = mkdtemp(pattern.data());
  // A non-empty folder shows that removal is recursive.
  std::filesystem::create_directory(kept + "/inside");
  private_folders::Add(kept);
  private_folders::Add(removed);
  private_folders::Remove(removed);
  EXPECT_FALSE(std::filesystem::exists(removed));
  EXPECT_TRUE(std::filesystem::exists(kept + "/inside"));
  fatal_signal_actions::RunAll();
  EXPECT_FALSE(std::filesystem::exists(kept));
  std::error_code ignored;
  std::filesystem::remove_all(kept, ignored);
}

}  // namespace
}  // namespace tarmelon
