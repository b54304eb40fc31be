/*
 * Checks how statistics command codes reach the entries of a StatisticsModule, and how those
 * entries treat the screen and the heap. Most tests pass kRecorder, a table of small functions
 * that log each call in the list behind Calls(), so a test runs a code and then reads the list.
 * The last test loads a real module through the overlay instead and drives each entry with
 * scripted keys. There the page and the free heap must be the same after the entry as before it.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Cp437.h"
#include "MachineFixture.h"
#include "Overlay.h"
#include "Screen.h"
#include "StatisticsCommands.h"
#include "StatisticsToolkit.h"

namespace tarmelon {
namespace {

// A module that records which entry ran and what it was given.
struct Call {
  // The defaults below stand for "not given": an entry that takes no data or value leaves nullptr
  // and 0, which the tests compare against.
  std::string entry;
  // Kept as an address, so a test can tell the shell's own area from a copy with equal contents.
  const StatisticsArea* data = nullptr;
  std::int32_t value = 0;
  const StatisticsToolkit* toolkit = nullptr;
};
// The module table holds plain functions with no place for state, so they all log to this one
// list. It outlives each test, hence the clear in SetUp.
std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

// The name is a template argument so that each entry becomes a distinct function that still has
// the exact signature its slot needs.
template <const char* Name>
void Plain() {
  Calls().push_back({Name});
}
template <const char* Name>
void Init(const StatisticsToolkit* t) {
  Calls().push_back({Name, nullptr, 0, t});
}
template <const char* Name>
void Data(StatisticsArea* d) {
  Calls().push_back({Name, d});
}
template <const char* Name>
void DataValue(StatisticsArea* d, std::int32_t v) {
  Calls().push_back({Name, d, v});
}

// A string literal cannot be a template argument, but a named array with static storage can.
// ENTRY(C10) gives an array C10 holding "C10", so the logged name matches the identifier.
#define ENTRY(n) constexpr char n[] = #n
ENTRY(A0);
ENTRY(A1);
ENTRY(B0);
ENTRY(B1);
ENTRY(C0);
ENTRY(C1);
ENTRY(C2);
ENTRY(C3);
ENTRY(C4);
ENTRY(C5);
ENTRY(C6);
ENTRY(C7);
ENTRY(C8);
ENTRY(C9);
ENTRY(C10);
ENTRY(C11);
ENTRY(C12);
ENTRY(C13);
ENTRY(C14);
ENTRY(C15);
#undef ENTRY

// Filled by position: the version, then the groups A, B and C. An entry moved to another slot
// would be logged under the wrong code.
constexpr StatisticsModule kRecorder = {
    kStatisticsAbiVersion,
    {Init<A0>, Plain<A1>},
    {Init<B0>, Plain<B1>},
    {Init<C0>, DataValue<C1>, Data<C2>, DataValue<C3>, Plain<C4>, Plain<C5>, Plain<C6>, Plain<C7>,
     Plain<C8>, Plain<C9>, Plain<C10>, Plain<C11>, Plain<C12>, Plain<C13>, Plain<C14>, Plain<C15>},
};

class StatisticsCommandsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    Calls().clear();
  }
  void TearDown() override { OverlayInitFrom("MIRVELAN.OVR", {}); }
};

TEST_F(StatisticsCommandsTest, InitialisationInTheOrderCBAWithTheToolkit) {
  InitialiseStatistics(kRecorder);
  ASSERT_EQ(Calls().size(), 3u);
  EXPECT_EQ(Calls()[0].entry, "C0");
  EXPECT_EQ(Calls()[1].entry, "B0");
  EXPECT_EQ(Calls()[2].entry, "A0");
  for (const Call& c : Calls()) {
    ASSERT_NE(c.toolkit, nullptr);
    EXPECT_EQ(c.toolkit->version, kStatisticsAbiVersion);
  }
}

TEST_F(StatisticsCommandsTest, EachCodeReachesItsEntryWithItsArguments) {
  struct Case {
    int code;
    const char* entry;
    bool data, value;
  };
  // Any value but 0 would do, since 0 is what the recorder logs for an entry that receives no
  // value.
  StatisticsValue() = 0x12345678;
  // Codes and slots do not run in step: 155 is C12 while 153 and 154 are C13 and C14, so the
  // mapping cannot be worked out by subtraction.
  for (const Case& c : {Case{130, "C1", true, true},
                        {129, "C2", true, false},
                        {108, "C3", true, true},
                        {110, "C4", false, false},
                        {132, "C5", false, false},
                        {147, "C6", false, false},
                        {148, "C7", false, false},
                        {149, "C8", false, false},
                        {150, "C9", false, false},
                        {151, "C10", false, false},
                        {152, "C11", false, false},
                        {155, "C12", false, false},
                        {153, "C13", false, false},
                        {154, "C14", false, false},
                        {157, "C15", false, false},
                        {156, "B1", false, false},
                        {159, "A1", false, false}}) {
    Calls().clear();
    EXPECT_TRUE(RunStatisticsCommand(kRecorder, c.code)) << c.code;
    ASSERT_EQ(Calls().size(), 1u) << c.code;
    EXPECT_EQ(Calls()[0].entry, c.entry) << c.code;
    // The shell's one area, never a copy.
    EXPECT_EQ(Calls()[0].data, c.data ? &StatisticsData() : nullptr) << c.code;
    EXPECT_EQ(Calls()[0].value, c.value ? 0x12345678 : 0) << c.code;
  }
  // The seventeen commands leave the shell's value as it was set.
  EXPECT_EQ(StatisticsValue(), 0x12345678);
}

TEST_F(StatisticsCommandsTest, TheToolkitRestoresOnlyTheSnapshotsItGaveOut) {
  const StatisticsToolkit& kit = HostToolkit();
  // Taken before the null restore, so the later comparisons also show that it released nothing.
  const auto free = machine->heap.Free();
  kit.restoreScreen(nullptr);
  WriteAt(1, 1, 7, 0, "antes");
  const PageBytes before = Page();
  void* snapshot = kit.saveScreen();
  // The snapshot is held on the machine's heap, which makes a missing or repeated release visible
  // in Free().
  EXPECT_LT(machine->heap.Free(), free);
  WriteAt(1, 1, 7, 0, "luego");
  kit.restoreScreen(snapshot);
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(machine->heap.Free(), free);
  // Restored once, it is gone: a second time neither draws nor releases anything.
  WriteAt(1, 1, 7, 0, "luego");
  // The page now reads "luego" while the snapshot held "antes", so a second restore that drew
  // would change it.
  const PageBytes after = Page();
  kit.restoreScreen(snapshot);
  EXPECT_EQ(Page(), after);
  EXPECT_EQ(machine->heap.Free(), free);
}

TEST_F(StatisticsCommandsTest, OtherCodesAreNotStatistics) {
  // Several of these sit right beside handled codes, such as 109 between 108 and 110, or 158
  // between 157 and 159, to catch a range test that is too wide.
  for (int code : {0, 27, 100, 104, 109, 128, 131, 140, 144, 146, 158, 160}) {
    EXPECT_FALSE(RunStatisticsCommand(kRecorder, code)) << code;
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(StatisticsCommandsTest, EveryEntryOfTheModuleOpensAndGivesTheScreenBack) {
  namespace fs = std::filesystem;
  const std::array<fs::path, 1> folder = {fs::path(TARMELON_STATISTICS_MODULE).parent_path()};
  ASSERT_EQ(OverlayInitFrom("MIRVELAN.OVR", folder), kOverlayOk);
  InitialiseStatistics();
  EXPECT_EQ(machine->heap.Free(), Settings{}.heapBytes - kOverlayBufferBytes)
      << "the overlay buffer is the only heap kept";
  struct Case {
    int code;
    int row;
    const char* shown;  // on that row of the last frame, where the entry waited
    const char* keys;   // that leave the entry, with the table empty
  };
  // Texts are in code page 437 bytes. Some literals are split after \xA1 because a following "a"
  // is a hexadecimal digit and would be read as part of the escape.
  for (const Case& c : {
           // The two entries that ask which table wait on that question.
           Case{129, 8, " Introducir Datos ", "\x1b"},
           {130, 12,
            "La Tabla Est\xA0 Vac\xA1"
            "a",
            "\r"},
           {132, 12,
            "La Tabla Est\xA0 Vac\xA1"
            "a",
            "\r"},
           {108, 12,
            "La Tabla Est\xA0 Vac\xA1"
            "a",
            "\r"},
           {110, 8, " Cargar Datos De Un Archivo ", "\x1b"},
           {147, 2, " Permutaciones De Conjunto ", "\x1b"},
           {148, 2, " Permutaciones De Subconjunto ", "\x1b"},
           {149, 2, " Combinaciones De Un Conjunto ", "\x1b"},
           {150, 2,
            " Teor\xA1"
            "a Del Conteo ",
            "\x1b"},
           {151, 2, " Combinaciones A La K^n ", "\x1b"},
           {152, 2, " Distribuci\xA2n Binomial ", "\x1b"},
           {153, 2, " Distribuci\xA2n Hipergeom\x82trica ", "\x1b"},
           {154, 2, " Distribuci\xA2n De Poisson ", "\x1b"},
           {155, 2, " Binomial Con Aproximaci\xA2n De Poisson ", "\x1b"},
           {156, 1, " TEORIA ESTADISTICA", "\x1b"},
           {157, 2, " Distribuci\xA2n Normal ", "\x1b"},
           {159, 1, " COMO USAR EL PROGRAMA DE ESTADISTICA", "\x1b"},
       }) {
    // A new machine for each case gives a full heap without the overlay buffer, which is why the
    // check at the end expects all of heapBytes.
    Boot();
    InitialiseStatistics();
    {
      auto cli = machine->video.InterruptsOff();
      // Neighbouring bytes differ, with 255 followed by 0 again, so a character or attribute that
      // is not put back shows up in the comparison.
      for (int i = 0; i < kPageBytes; ++i) machine->video.Set(i, static_cast<std::uint8_t>(i));
    }
    const PageBytes before = Page();
    // The keys are queued first because the command returns only once the entry has been left.
    user().Idle(100).Keys(c.keys);
    ASSERT_TRUE(RunStatisticsCommand(c.code)) << c.code;
    ASSERT_NE(backend->LastFrame().page, nullptr);
    // The page is already restored here, so the entry's own text has to be read from the last
    // frame presented.
    const std::string row = Shown(c.row);
    EXPECT_NE(row.find(c.shown), std::string::npos) << c.code << ": " << row;
    EXPECT_EQ(Page(), before) << c.code;
    // A key left over would mean that the entry ended before reading all that was meant for it.
    EXPECT_TRUE(backend->ScriptDone()) << c.code;
    EXPECT_EQ(machine->heap.Free(), Settings{}.heapBytes) << c.code << ": snapshots released";
  }
  Boot({}, false);
  DetectVideo();
  InitialiseStatistics();
  user().Idle(100).Key(27);
  ASSERT_TRUE(RunStatisticsCommand(147));
  // 0x70 is foreground 0 on background 7, black on grey.
  EXPECT_EQ(ShownAttr(10, 10), 0x70) << "monochrome";
}

}  // namespace
}  // namespace tarmelon
