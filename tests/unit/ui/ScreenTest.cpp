/*
 * Exercises screen output, snapshots, the heap stop, cursor shapes, video detection, key reading
 * and timed sound on a simulated machine. The tests script the user's keys first, make the call,
 * and then read back page bytes, cursor state, free heap or the backend's clock, tones and bells.
 * The keys must come first because a call that waits for them runs to its end before the test goes
 * on. Boot inside a test starts the machine again, with other settings or so that one case does
 * not see what the last one drew.
 */
#include "Cp437.h"
#include "MachineFixture.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {
namespace {

using ScreenTest = MachineTest;

TEST_F(ScreenTest, WriteAtDrawsOnlyWhatFitsWhole) {
  struct Case {
    int column, row, length;
    bool drawn;
  };
  // The last column is column + length - 1: at 75, six characters end on 80 and are drawn, while
  // seven would end on 81 and nothing is drawn, not even the part that fits.
  for (const Case& c : {Case{1, 1, 80, true},
                        {1, 1, 81, false},
                        {75, 3, 6, true},
                        {75, 3, 7, false},
                        {1, 0, 3, false},
                        {1, 26, 3, false},
                        {0, 5, 3, false},
                        {10, 5, 0, false}}) {
    Boot();
    // Comparing the whole page also catches a clipped or misplaced write, which a look at the
    // target cells would miss.
    const PageBytes before = Page();
    WriteAt(c.column, c.row, 14, 4, std::string(static_cast<std::size_t>(c.length), 'X'));
    const bool changed = Page() != before;
    EXPECT_EQ(changed, c.drawn) << c.column << "," << c.row << " len " << c.length;
    if (c.drawn) {
      EXPECT_EQ(Text(c.column, c.row, c.length),
                std::string(static_cast<std::size_t>(c.length), 'X'));
      EXPECT_EQ(Attr(c.column + c.length - 1, c.row), 0x4E);
    }
  }
}

TEST_F(ScreenTest, AttributeIsForegroundPlusSixteenBackground) {
  WriteAt(1, 1, 14, 4, "a");
  WriteAt(2, 1, 0, 7, "b");
  WriteAt(3, 1, 15, 9, "c");  // a bright background sets the blink bit
  // 14 + 16 * 4 = 78, and below 0 + 16 * 7 = 112 and 15 + 16 * 9 = 159, which is 0x9F.
  EXPECT_EQ(Attr(1, 1), 78);
  EXPECT_EQ(Attr(2, 1), 112);
  EXPECT_EQ(Attr(3, 1), 0x9F);
  EXPECT_EQ(machine->video.Cursor().column, 0) << "WriteAt leaves the cursor alone";
}

TEST_F(ScreenTest, SnapshotRestoresTheScreenByteForByteAndFreesItsBlock) {
  WriteAt(5, 5, 1, 2, "antes");
  const PageBytes before = Page();
  const auto heapBefore = machine->heap.Free();
  ScreenSnapshot outer, inner;
  SaveScreen(outer);
  // A snapshot takes 80 * 25 cells of two bytes each, character and attribute.
  EXPECT_EQ(machine->heap.Free(), heapBefore - 4000);
  WriteAt(1, 1, 3, 3, "uno");
  SaveScreen(inner);
  WriteAt(1, 2, 3, 3, "dos");
  // Nested snapshots are restored innermost first. "uno" was written before the inner one was
  // taken and stays; "dos" came after it and goes.
  RestoreScreen(inner);
  EXPECT_EQ(Text(1, 1, 3), "uno");
  EXPECT_NE(Text(1, 2, 3), "dos");
  RestoreScreen(outer);
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(machine->heap.Free(), heapBefore);
}

TEST_F(ScreenTest, SaveScreenOnAShortHeapTakesTheHeapStop) {
  Settings s;
  // One byte less than the 4000 a snapshot needs.
  s.heapBytes = 3999;
  Boot(s);
  user().Keys("x\x1b").Key(13);
  ScreenSnapshot snap;
  ASSERT_EQ(ExitStatusOf([&] { SaveScreen(snap); }), kHeapExhaustedStatus);
  // The failed save must not leave a snapshot that looks taken, as there is no block behind it to
  // restore or free.
  EXPECT_FALSE(snap.Taken());
  EXPECT_TRUE(user().ScriptDone()) << "only Enter ends the stop";
  EXPECT_GE(user().Bells(), 5) << "five siren sweeps";
}

TEST_F(ScreenTest, HeapStopTextAndPrompt) {
  // The clock runs on row 1 while the stop waits; as the program ends instead of restarting
  // the host, it is undone like at every other end and cannot draw over the last line.
  ClockStart(20, 1, 14, 4);
  ClockShow(true);
  user().Key(13);
  EXPECT_THROW(HeapExhausted(), ProgramExit);
  EXPECT_FALSE(ClockInstalled());
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &Timer::BiosTimer);
  // A clock still hooked to the timer would draw on this tick, on the same row 1 that is read
  // next.
  user().Tick();
  // After Enter the screen is cleared and one line says why the program ended.
  EXPECT_EQ(Text(1, 1, 50), std::string("Tarmelon terminó: memoria del montón insuficiente."_cp));
}

TEST_F(ScreenTest, HeapHasComparesWithTheFreeTotal) {
  Settings s;
  s.heapBytes = 100;
  Boot(s);
  EXPECT_TRUE(HeapHas(100));
  EXPECT_FALSE(HeapHas(101));
  // With nothing left, requests of zero and below still succeed; -5 does so only if the comparison
  // is signed.
  HeapBlock all = machine->heap.Allocate(100);
  EXPECT_TRUE(HeapHas(0));
  EXPECT_TRUE(HeapHas(-5));
  EXPECT_FALSE(HeapHas(1));
}

TEST_F(ScreenTest, CursorShapes) {
  struct Case {
    bool colour;
    char letter;
    int start, end;
  };
  for (const Case& c : {Case{true, 'g', 0, 7},
                        {true, 'G', 0, 7},
                        {true, 'p', 6, 7},
                        {true, 'x', 6, 7},
                        {false, 'P', 12, 13},
                        {false, 'G', 0, 13}}) {
    Boot({}, c.colour);
    SetCursor(c.letter);
    EXPECT_EQ(machine->video.Cursor().startLine, c.start) << c.letter;
    EXPECT_EQ(machine->video.Cursor().endLine, c.end) << c.letter;
    EXPECT_FALSE(machine->video.Cursor().Hidden());
  }
  HideCursor();
  EXPECT_TRUE(machine->video.Cursor().Hidden());
}

TEST_F(ScreenTest, DetectVideoFollowsTheModeByte) {
  Boot({}, false);
  DetectVideo();
  EXPECT_TRUE(MonoScreen());
  EXPECT_EQ(Toolkit().cursorBase, 6);
  Boot({}, true);
  DetectVideo();
  EXPECT_FALSE(MonoScreen());
}

TEST_F(ScreenTest, PadTo80) {
  std::string empty;
  PadTo80(empty);
  EXPECT_EQ(empty, std::string(80, ' '));
  std::string longer(90, 'z');
  // Marks the 80th character, so that the check on the last one proves the text is cut at its end
  // and not at its front.
  longer[79] = 'y';
  PadTo80(longer);
  EXPECT_EQ(longer.size(), 80u);
  EXPECT_EQ(longer.back(), 'y');
}

TEST_F(ScreenTest, WaitForEnterDiscardsOtherKeysIncludingExtendedOnes) {
  // The extended key arrives as two reads, 0 and then 72, and both must be passed over. The 'z'
  // left behind shows that nothing after Enter is consumed.
  user().Keys("ab").Extended(72).Key(13).Key('z');
  WaitForEnter();
  EXPECT_EQ(machine->keyboard.ReadKey(), 'z');
}

// No key sent a character the code page cannot hold: only the editor's read is told of it.
TEST_F(ScreenTest, ACharacterTheCodePageLacksReachesNoOtherReaderOfKeys) {
  Keyboard& keyboard = machine->keyboard;
  user().Extended(kUntypableScan);
  // Asking for a pending key already drops the refused character, so the script is done although
  // no key was read.
  EXPECT_FALSE(keyboard.KeyPressed());
  EXPECT_TRUE(user().ScriptDone());
  user().Extended(kUntypableScan).Extended(kUntypableScan).Key('z').Extended(72);
  EXPECT_EQ(keyboard.ReadKey(), 'z');
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(keyboard.ReadKey(), 72);
  user().Extended(kUntypableScan).Extended(kUntypableScan).Key('z');
  // Here each refused character is reported once, in its place before the 'z', so two in a row
  // give two results.
  EXPECT_EQ(keyboard.ReadTypedKey(), Keyboard::kUntypable);
  EXPECT_EQ(keyboard.ReadTypedKey(), Keyboard::kUntypable);
  EXPECT_EQ(keyboard.ReadTypedKey(), 'z');
}

TEST_F(ScreenTest, PauseAndToneTakeTheirTimeScaled) {
  const auto t0 = backend->NowMs();
  Pause(250);
  EXPECT_EQ(backend->NowMs() - t0, 250);
  Tone(880, 100);
  EXPECT_EQ(backend->NowMs() - t0, 350);
  ASSERT_GE(backend->Tones().size(), 2u);
  // A tone is logged as its frequency followed by 0 when it is switched off, hence the last two
  // entries.
  EXPECT_EQ(backend->Tones()[backend->Tones().size() - 2], 880);
  EXPECT_EQ(backend->Tones().back(), 0);

  Settings fast;
  // Scale 0 turns waits into no time at all, so even five seconds leave the clock where it was.
  fast.delayScale = 0;
  Boot(fast);
  const auto t1 = backend->NowMs();
  Pause(5000);
  EXPECT_EQ(backend->NowMs(), t1);
}

TEST_F(ScreenTest, SirenSweepsAndPausesPerCount) {
  const auto t0 = backend->NowMs();
  Siren(0);
  EXPECT_EQ(backend->Bells(), 0);
  Siren(3);
  EXPECT_EQ(backend->Bells(), 3) << "one bell per sweep on a terminal without tones";
  // Three sweeps of 25 ms. The clock was read before Siren(0), so this also shows that a zero
  // count takes no time.
  EXPECT_EQ(backend->NowMs() - t0, 75);
  EXPECT_EQ(backend->Tones().front(), 440);
}

}  // namespace
}  // namespace tarmelon

namespace tarmelon {
namespace {

TEST_F(ScreenTest, DetectVideoSavesTheTextModeInEffect) {
  for (const bool colour : {true, false}) {
    Boot({}, colour);
    DetectVideo();
    EXPECT_EQ(Toolkit().savedTextMode, colour ? 3 : 7);
  }
}

}  // namespace
}  // namespace tarmelon
