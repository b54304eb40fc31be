// Find first and next on real folders.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <set>
#include <vector>

#include "DosTestSupport.h"
#include "dos/DosErrors.h"
#include "dos/DosTimeStamp.h"
#include "dos/FileAttributes.h"

namespace tarmelon::dos::testing {
namespace {

class FindTest : public DosFixture {
 protected:
  // Runs one search to its end, from FindFirst through FindNext until a call returns a code other
  // than 0. `firstCode` receives the result of FindFirst alone, which lets a test tell a missing
  // path from a search without matches. Once an entry has been returned, the only accepted ending
  // is kNoMoreFiles.
  std::vector<std::string> Names(std::string_view spec, std::uint8_t mask,
                                 int* firstCode = nullptr) {
    std::vector<std::string> names;
    FindState s;
    FoundEntry e;
    int code = dos->FindFirst(spec, mask, s, e);
    if (firstCode) *firstCode = code;
    while (code == 0) {
      names.push_back(e.name);
      code = dos->FindNext(s, e);
    }
    EXPECT_TRUE(code == kNoMoreFiles || names.empty()) << code;
    return names;
  }
  // For comparisons where the order in which the search returns entries does not matter.
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(FindTest, TheAttributeMaskSelectsHiddenSystemAndDirectories) {
  WriteHost(c / "normal.txt", "12345");
  WriteHost(c / ".oculto", "");
  WriteHost(c / "sistema.sys", "");
  setxattr((c / "sistema.sys").c_str(), kDosAttribXattr, "0x4", 3, 0);
  WriteHost(c / "ro.txt", "");
  chmod((c / "ro.txt").c_str(), 0444);
  mkdir((c / "carpeta").c_str(), 0755);

  // Read-only files need no bit in the mask; hidden, system and directory entries appear only when
  // theirs is given.
  EXPECT_EQ(Sorted(Names("*.*", 0)), (std::vector<std::string>{"normal.txt", "ro.txt"}));
  EXPECT_EQ(Sorted(Names("*.*", kHidden)),
            (std::vector<std::string>{".oculto", "normal.txt", "ro.txt"}));
  EXPECT_EQ(Sorted(Names("*", kSystem | kDirectory)),
            (std::vector<std::string>{"carpeta", "normal.txt", "ro.txt", "sistema.sys"}));
  // The root of a drive has neither "." nor ".."; the label comes first with bit 8.
  const auto all = Names("*.*", 0x3F);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), "TARMELON");
  // The five entries made above plus the label.
  EXPECT_EQ(all.size(), 6u);
  // A mask of just the label bit returns the label and no files, unlike the other masks, which add
  // to the ordinary files.
  EXPECT_EQ(Names("*.*", kVolumeLabel), std::vector<std::string>{"TARMELON"});
  EXPECT_EQ(Names("D:\\*.*", kVolumeLabel), std::vector<std::string>{"DATOS"});
}

TEST_F(FindTest, EntriesCarryAttributesSizeAndTime) {
  WriteHost(c / "normal.txt", "12345");
  mkdir((c / "carpeta").c_str(), 0755);
  WriteHost(c / "carpeta/x", "");
  FindState s;
  FoundEntry e;
  ASSERT_EQ(dos->FindFirst("NORMAL.TXT", 0x3F, s, e), 0);
  EXPECT_EQ(e.size, 5);
  EXPECT_EQ(e.attributes, 0);
  EXPECT_EQ(e.shortName, "NORMAL.TXT");
  // The years since 1980 sit in the top seven bits of the stamp, from bit 25 up.
  EXPECT_GE(e.time >> 25, 2020u - 1980u);  // written just now
  EXPECT_EQ(dos->FindNext(s, e), kNoMoreFiles);
  // Asking again after the end must give the same answer, not restart the search.
  EXPECT_EQ(dos->FindNext(s, e), kNoMoreFiles);

  ASSERT_EQ(dos->FindFirst("carpeta", kDirectory, s, e), 0);
  EXPECT_EQ(e.attributes, kDirectory);
  EXPECT_EQ(Sorted(Names("carpeta\\*.*", kDirectory)), (std::vector<std::string>{".", "..", "x"}));
}

TEST_F(FindTest, TheLabelCarriesTheProgramsDateAndTime) {
  // The label's stamp follows the clock set here. Zero seconds is even, so the two-second steps of
  // the format lose nothing.
  ASSERT_TRUE(dos->SetDate(2004, 2, 29));
  ASSERT_TRUE(dos->SetTime(9, 30, 0, 0));
  FindState s;
  FoundEntry e;
  ASSERT_EQ(dos->FindFirst("*.*", kVolumeLabel, s, e), 0);
  ASSERT_EQ(e.attributes, kVolumeLabel);
  const DateTime t = UnpackDosTime(e.time);
  EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
            std::vector<int>({2004, 2, 29, 9, 30, 0}));
}

TEST_F(FindTest, MissingNamesAndPaths) {
  WriteHost(c / "a.txt", "");
  int code = 0;
  EXPECT_TRUE(Names("*.doc", 0x3F, &code).empty());
  EXPECT_EQ(code, kNoMoreFiles);
  // A plain name that is missing gives kFileNotFound, whereas a pattern without matches gives
  // kNoMoreFiles.
  EXPECT_TRUE(Names("b.txt", 0x3F, &code).empty());
  EXPECT_EQ(code, kFileNotFound);
  EXPECT_TRUE(Names("C:\\no\\*.*", 0x3F, &code).empty());
  EXPECT_EQ(code, kPathNotFound);
  // A file in the place of a folder counts as a missing path.
  EXPECT_TRUE(Names("C:\\a.txt\\*.*", 0x3F, &code).empty());
  EXPECT_EQ(code, kPathNotFound);
  // The fixture leaves B: unmapped, which differs from a mapped drive without a disk.
  EXPECT_TRUE(Names("B:*.*", 0x3F, &code).empty());
  EXPECT_EQ(code, kInvalidDrive);
  // The root alone leaves no name to search for.
  EXPECT_TRUE(Names("C:\\", 0x3F, &code).empty());
  EXPECT_EQ(code, kPathNotFound);
}

TEST_F(FindTest, TheOrderIsStableAndEveryEntryComesOnce) {
  std::set<std::string> made;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "archivo " + std::to_string(i) + ".txt";
    WriteHost(c / name, "");
    made.insert(name);
  }
  const auto first = Names("*.*", 0);
  EXPECT_EQ(first, Names("*.*", 0));
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), made);
  // The set above would hide a name returned twice; equal sizes rule that out.
  EXPECT_EQ(first.size(), made.size());
  EXPECT_EQ(Names("ARCHIV~1.TXT", 0).size(), 1u);
}

TEST_F(FindTest, FifosAreListedAsSystemEntriesWithoutBeingOpened) {
  // Opening a FIFO to read normally blocks until a writer appears, so a search that opened its
  // entries could hang here.
  ASSERT_EQ(mkfifo((c / "tubo").c_str(), 0644), 0);
  EXPECT_TRUE(Names("*", 0).empty());
  FindState s;
  FoundEntry e;
  ASSERT_EQ(dos->FindFirst("tubo", kSystem, s, e), 0);
  // Only the system bit is tested, so other bits may be set too.
  EXPECT_EQ(e.attributes & kSystem, kSystem);
  EXPECT_EQ(e.size, 0);
}

}  // namespace
}  // namespace tarmelon::dos::testing
