/*
 * Sends command codes through Dispatch on a scripted machine and checks what each leaves behind:
 * the screen, the unread input and the exit status. A window shows up only in the last frame
 * presented, because video memory holds the old page again once Dispatch returns. The
 * DialogObjectTest cases boot with a heap of a chosen size and pin down how RunDialogObject
 * creates an object, passes it to two callbacks in turn and frees it, even when the second one
 * throws.
 */
#include <string_view>

#include "Dispatch.h"
#include "MachineFixture.h"
#include "Screen.h"

namespace tarmelon {
namespace {

using DispatchTest = MachineTest;

TEST_F(DispatchTest, TerminarProgramaEndsWithTheFarewell) {
  EXPECT_EQ(ExitStatusOf([] { Dispatch(104); }), 0);
  EXPECT_EQ(LeftText(machine->video).substr(0, 44),
            "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA\n");
}

TEST_F(DispatchTest, CodesOfNoCommandDoNothing) {
  WriteAt(1, 1, 15, 1, "PANTALLA");
  const PageBytes before = Page();
  for (int code : {0, 27, 13, 128, 140, 142, 143, 158, 200, 255}) {
    const auto c = static_cast<std::uint8_t>(code);
    EXPECT_FALSE(DispatchKnows(c)) << code;
    Dispatch(c);  // an empty script: any wait would fail the test
  }
  EXPECT_EQ(Page(), before);
}

TEST_F(DispatchTest, WiredCommandsOpenTheirWindowsAndGiveTheScreenBack) {
  for (int code : {114, 117, 144}) {
    Boot();
    const PageBytes before = Page();
    user().Key(13);  // each of them waits for Enter
    Dispatch(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(user().ScriptDone()) << code;
    // The last frame was presented while the window waited for Enter, so it still differs from the
    // page read after the return.
    EXPECT_NE(*backend->LastFrame().page, before) << code << ": its window was shown";
    EXPECT_EQ(Page(), before) << code;
  }
}

TEST_F(DispatchTest, SystemToolsOpenFromTheirCodesAndGiveTheScreenBack) {
  struct Case {
    int code;
    const char* keys;  // what leaves each of them
  };
  // Without drives the shell cannot start the interpreter in a current directory: it says so.
  for (const Case& k :
       {Case{127, "\x1b"}, {123, "x"}, {125, "\x1bS"}, {126, "\x1bS"}, {103, "\r"}}) {
    Boot();
    const PageBytes before = Page();
    user().Idle(1500).Keys(k.keys);
    Dispatch(static_cast<std::uint8_t>(k.code));
    EXPECT_TRUE(user().ScriptDone()) << k.code;
    EXPECT_NE(*backend->LastFrame().page, before) << k.code << ": its screen was shown";
    EXPECT_EQ(Page(), before) << k.code;
  }
  // This looks at the last frame of the loop's final case, code 103, so that case has to stay last
  // in the list.
  EXPECT_EQ(Shown(2, 2, 22), "Salida Temporal al DOS");
}

// Counts constructions against destructions. The implicit copy constructor does not add to the
// count, so an object copied on its way to a callback would leave it below 0.
struct ProbeDialog {
  std::string name = "SIN INICIAR";
  static inline int alive = 0;
  ProbeDialog() { ++alive; }
  ~ProbeDialog() { --alive; }
};

class DialogObjectTest : public MachineTest {
 protected:
  // A heap with exactly `free` bytes left.
  void HeapOf(std::int64_t free) {
    Settings s;
    s.heapBytes = free;
    Boot(s);
  }
  std::vector<std::string> calls;
};

TEST_F(DialogObjectTest, ObjectLivesOnTheHeapForOneInitialiseAndRun) {
  HeapOf(kDialogObjectHeap);
  // Starts at a value no heap can report, so a run callback that was never called cannot pass.
  std::int64_t freeDuringRun = -1;
  RunDialogObject<ProbeDialog>(
      [&](ProbeDialog& d) {
        calls.push_back("init " + d.name);
        d.name = "LISTO";
      },
      [&](ProbeDialog& d) {
        calls.push_back("run " + d.name);
        freeDuringRun = machine->heap.Free();
      });
  EXPECT_EQ(calls, (std::vector<std::string>{"init SIN INICIAR", "run LISTO"}));
  EXPECT_EQ(freeDuringRun, kDialogObjectHeap - static_cast<std::int64_t>(sizeof(ProbeDialog)));
  EXPECT_EQ(machine->heap.Free(), kDialogObjectHeap);
  EXPECT_EQ(ProbeDialog::alive, 0);
}

// One byte under kDialogObjectHeap is already too little, though the probe itself would fit in far
// less: the limit is fixed and does not follow the object's size.
TEST_F(DialogObjectTest, TooLittleHeapDoesNothingAtAll) {
  HeapOf(kDialogObjectHeap - 1);
  const PageBytes before = Page();
  RunDialogObject<ProbeDialog>([&](ProbeDialog&) { calls.push_back("init"); },
                               [&](ProbeDialog&) { calls.push_back("run"); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(machine->heap.Free(), kDialogObjectHeap - 1);
}

// EndProgram leaves the callback as a ProgramExit exception, so the object has to be destroyed and
// its bytes returned while the stack unwinds.
TEST_F(DialogObjectTest, ObjectIsFreedWhenItsRunEndsTheProgram) {
  HeapOf(kDialogObjectHeap);
  EXPECT_THROW(
      RunDialogObject<ProbeDialog>([](ProbeDialog&) {}, [](ProbeDialog&) { EndProgram(0); }),
      ProgramExit);
  EXPECT_EQ(machine->heap.Free(), kDialogObjectHeap);
  EXPECT_EQ(ProbeDialog::alive, 0);
}

}  // namespace
}  // namespace tarmelon
