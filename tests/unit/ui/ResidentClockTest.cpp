/*
 * Drives a clock that draws itself on the text page from the timer interrupt while the foreground
 * goes on writing. ClockStart takes a buffer from the heap and hooks the timer vector, ClockShow
 * switches the display, ticks draw the digits, and ClockStop gives the vector and the heap back.
 * Many tests fill the page, copy it, run the clock and compare, since covered cells must return
 * exactly. The pause pair brackets an operation that takes over the screen, and the last test has
 * a second thread ticking against the foreground.
 */
#include <atomic>
#include <thread>

#include "Cp437.h"
#include "MachineFixture.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {
namespace {

class ResidentClockTest : public MachineTest {
 protected:
  void SetUp() override { BootAt(0, 0, 0); }
  // Clears the clock and its failure stop even when a test ends early, so neither reaches the next
  // test.
  void TearDown() override {
    ClockStop();
    SetClockFailureStop(nullptr);
  }

  void BootAt(int hour, int minute, int second) {
    Settings s;
    s.clockStart.emplace(2001, 3, 5, hour, minute, second);
    Boot(s);
  }

  // A page that differs from cell to cell, so that a cell put back in the wrong place shows.
  void FillPattern() {
    for (int row = 1; row <= kRows; ++row) {
      std::string text;
      // The letter depends on column plus row and repeats after 26 columns: row 1 starts with C,
      // as (1 + 1) % 26 = 2. Cells on a diagonal share a letter, but the colours differ from row
      // to row and tell them apart.
      for (int c = 1; c <= kColumns; ++c) text.push_back(static_cast<char>('A' + (c + row) % 26));
      WriteAt(1, row, row % 16, (row / 16) % 8, text);
    }
  }

  InterruptHandler TimerVector() const { return machine->timer.GetVector(Timer::kTimerVector); }
};

// Never set back to zero, so a test has to compare with a count it read beforehand.
std::atomic<int> previousHandlerCalls{0};
void CountingHandler() {
  previousHandlerCalls.fetch_add(1);
}
// Needs no body: the tests compare its address in the vector.
void OtherKeyboardHandler() {}

TEST_F(ResidentClockTest, ShowsHoursMinutesAndSecondsInItsColours) {
  struct Case {
    int hour, minute, second;
    const char* text;
  };
  for (const Case& c : {Case{9, 5, 7, "09:05.07"},
                        {0, 0, 0, "00:00.00"},
                        {23, 59, 59, "23:59.59"},
                        {12, 30, 45, "12:30.45"}}) {
    BootAt(c.hour, c.minute, c.second);
    ClockStart(10, 3, 14, 4);
    ClockShow(true);
    user().Tick();
    EXPECT_EQ(Text(10, 3, 8), c.text);
    for (int col = 10; col <= 17; ++col) EXPECT_EQ(Attr(col, 3), 0x4E) << c.text << " col " << col;
    EXPECT_EQ(Text(9, 3, 1), " ");
    EXPECT_EQ(Text(18, 3, 1), " ");
    EXPECT_EQ(Attr(18, 3), 0x07);
    // Each case stops its clock before the next one boots another machine.
    ClockStop();
  }
}

TEST_F(ResidentClockTest, FollowsTheTimeTickByTick) {
  BootAt(9, 5, 7);
  ClockStart(32, 15, 14, 4);
  ClockShow(true);
  // Ticks come about every 54.9 ms, so 1000 ms holds 18 of them and the digits still show the time
  // of the last one, 0.99 s after the start. The next 55 ms bring in the 19th.
  user().Advance(1000);
  EXPECT_EQ(Text(32, 15, 8), "09:05.07") << "the last tick fell at 990 ms";
  user().Advance(55);
  EXPECT_EQ(Text(32, 15, 8), "09:05.08") << "the next one, at 1044 ms";
  // The total is now about 54 s, and 09:05.07 plus 54 s is 09:06.01.
  user().Advance(53000);
  EXPECT_EQ(Text(32, 15, 8), "09:06.01");
}

TEST_F(ResidentClockTest, StartHooksTheTimerButDrawsNothing) {
  // Installed before ClockStart, so this is the handler the clock must save, chain to and put
  // back.
  machine->timer.SetVector(Timer::kTimerVector, &CountingHandler);
  FillPattern();
  const PageBytes before = Page();
  ClockStart(5, 5, 14, 4);
  EXPECT_TRUE(ClockInstalled());
  EXPECT_FALSE(ClockShown());
  EXPECT_EQ(TimerVector(), &ClockTick);
  const int calls = previousHandlerCalls.load();
  user().Tick();
  user().Tick();
  EXPECT_EQ(previousHandlerCalls.load(), calls + 2) << "every tick is passed on";
  EXPECT_EQ(Page(), before);
  ClockStop();
  EXPECT_EQ(TimerVector(), &CountingHandler) << "the vector found at the start";
  EXPECT_FALSE(ClockInstalled());
}

TEST_F(ResidentClockTest, ChainsToTheBiosTick) {
  ClockStart(5, 5, 14, 4);
  ClockShow(true);
  const std::uint32_t ticks = Timer::BiosTicks();
  user().Tick();
  EXPECT_EQ(Timer::BiosTicks(), ticks + 1);
  ClockStop();
  EXPECT_EQ(TimerVector(), &Timer::BiosTimer);
}

TEST_F(ResidentClockTest, HidingGivesTheCoveredCellsBack) {
  FillPattern();
  const PageBytes before = Page();
  ClockStart(40, 12, 15, 1);
  // The second round shows that the covered cells are saved and given back again each time, not
  // just after the first showing.
  for (int round = 0; round < 2; ++round) {
    ClockShow(true);
    user().Tick();
    EXPECT_NE(Page(), before) << "the clock is drawn";
    // The text starts at column 40 with two digits, which puts the colon at 42.
    EXPECT_EQ(Text(42, 12, 1), ":");
    ClockShow(false);
    EXPECT_EQ(Page(), before) << "round " << round;
    user().Tick();
    EXPECT_EQ(Page(), before) << "a hidden clock is not drawn";
  }
}

TEST_F(ResidentClockTest, OnlyPositionsThatFitDraw) {
  struct Case {
    int column, row;
    bool draws;
  };
  // Eight cells must fit in 80 columns, so 72 is the last column that draws (72 + 7 = 79 leaves no
  // room beyond 73 + 7 = 80 for the test's limit of 73).
  for (const Case& c : {Case{72, 1, true},
                        {1, 25, true},
                        {73, 1, false},
                        {0, 5, false},
                        {10, 0, false},
                        {10, 26, false},
                        {80, 25, false},
                        {-7, 30, false}}) {
    BootAt(0, 0, 0);
    FillPattern();
    const PageBytes before = Page();
    ClockStart(c.column, c.row, 14, 4);
    ClockShow(true);
    user().Tick();
    if (c.draws) {
      EXPECT_EQ(Text(c.column, c.row, 8), "00:00.00");
      PageBytes expected = before;
      // Eight cells of two bytes, character and attribute, make 16 bytes. Copying just these into
      // the old page and comparing the whole proves that no other cell changed.
      for (int i = 0; i < 16; ++i) {
        expected[static_cast<std::size_t>(CellOffset(c.column, c.row) + i)] =
            Page()[static_cast<std::size_t>(CellOffset(c.column, c.row) + i)];
      }
      EXPECT_EQ(Page(), expected) << "only the 8 cells from column " << c.column;
    } else {
      EXPECT_EQ(Page(), before) << c.column << "," << c.row;
    }
    // For a position that does not fit, hiding must write nothing either, as no cells were
    // covered.
    ClockShow(false);
    EXPECT_EQ(Page(), before) << c.column << "," << c.row;
    ClockStop();
  }
}

TEST_F(ResidentClockTest, MoveGivesBackTheOldCellsAndKeepsTheDisplaySwitch) {
  FillPattern();
  const PageBytes before = Page();
  ClockStart(10, 3, 14, 4);
  ClockShow(true);
  user().Tick();
  // The move itself gives the old cells back and leaves drawing at the new place to the next tick.
  ClockMove(50, 20, 15, 1);
  EXPECT_EQ(Page(), before) << "the old cells are back before the next tick";
  EXPECT_TRUE(ClockShown());
  user().Tick();
  EXPECT_EQ(Text(50, 20, 8), "00:00.00");
  EXPECT_EQ(Attr(50, 20), 0x1F);
  ClockShow(false);
  EXPECT_EQ(Page(), before);

  ClockMove(20, 7, 14, 4);
  EXPECT_FALSE(ClockShown()) << "a hidden clock stays hidden";
  user().Tick();
  EXPECT_EQ(Page(), before);
  ClockShow(true);
  user().Tick();
  EXPECT_EQ(Text(20, 7, 8), "00:00.00");
  ClockShow(false);
  EXPECT_EQ(Page(), before);
}

TEST_F(ResidentClockTest, WithoutTheClockItsOperationsChangeNothing) {
  // With a handler other than the BIOS one in place, a ClockStop that wrongly restored a vector
  // would show.
  machine->timer.SetVector(Timer::kTimerVector, &CountingHandler);
  FillPattern();
  const PageBytes before = Page();
  const std::int64_t heap = machine->heap.Free();
  ClockShow(true);
  ClockMove(10, 10, 14, 4);
  ClockShow(false);
  ClockStop();
  ClockPauseEnter();
  ClockPauseLeave();
  user().Tick();
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(TimerVector(), &CountingHandler);
  EXPECT_EQ(machine->heap.Free(), heap);
  EXPECT_FALSE(ClockInstalled());
  EXPECT_FALSE(ClockShown());
}

TEST_F(ResidentClockTest, BufferIsChargedToTheHeap) {
  const std::int64_t free = machine->heap.Free();
  ClockStart(10, 10, 14, 4);
  // 4000 bytes is the size of a whole page: 80 columns by 25 rows by 2 bytes.
  EXPECT_EQ(machine->heap.Free(), free - 4000);
  ClockStop();
  EXPECT_EQ(machine->heap.Free(), free);
}

TEST_F(ResidentClockTest, ShortHeapEndsThroughTheFailureStop) {
  Settings s;
  // One byte less than the buffer needs.
  s.heapBytes = 3999;
  Boot(s);
  // Throwing keeps the stop from returning into ClockStart and carries the message out to the
  // catch below.
  SetClockFailureStop(
      [](std::string_view message) { throw std::runtime_error(std::string(message)); });
  try {
    ClockStart(10, 10, 14, 4);
    FAIL() << "ClockStart returned";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Error en asignación de memoria..elimine código ó desactive reloj del programa."_cp);
  }
  // The allocation comes before the hook takes effect, so a failure leaves the timer vector as it
  // was.
  EXPECT_FALSE(ClockInstalled());
  EXPECT_EQ(TimerVector(), &Timer::BiosTimer);
}

TEST_F(ResidentClockTest, ShortHeapWithoutAFailureStopTakesTheHeapStop) {
  Settings s;
  s.heapBytes = 3999;
  Boot(s);
  user().Key(13);
  // No failure stop is set here, and TearDown removes one set by another test, so the shortage
  // ends the program with the heap's own exit status.
  ASSERT_EQ(ExitStatusOf([] { ClockStart(10, 10, 14, 4); }), kHeapExhaustedStatus);
  EXPECT_FALSE(ClockInstalled());
}

TEST_F(ResidentClockTest, SecondStartKeepsTheFirstSavedVector) {
  const std::int64_t free = machine->heap.Free();
  ClockStart(10, 10, 14, 4);
  // A second start takes over the new position and colours but keeps the buffer and the saved
  // vector, so a single ClockStop undoes both starts.
  ClockStart(20, 5, 15, 1);
  ClockShow(true);
  const std::uint32_t ticks = Timer::BiosTicks();
  user().Tick();  // would never end if the clock had saved itself as the previous handler
  EXPECT_EQ(Timer::BiosTicks(), ticks + 1);
  EXPECT_EQ(Text(20, 5, 8), "00:00.00") << "the second start's position";
  EXPECT_EQ(machine->heap.Free(), free - 4000) << "one buffer";
  ClockStop();
  EXPECT_EQ(TimerVector(), &Timer::BiosTimer);
}

TEST_F(ResidentClockTest, PauseProtocolHidesAShownClockAndShowsItAgain) {
  FillPattern();
  const PageBytes before = Page();
  ClockStart(30, 8, 14, 4);
  ClockShow(true);
  user().Tick();

  // The order matters: pause, save, draw, restore, leave. Saving before the pause would put the
  // digits into the snapshot, and the restore would bring them back as if they were page content.
  ClockPauseEnter();
  EXPECT_FALSE(ClockShown());
  EXPECT_EQ(Page(), before) << "hidden before the operation saves the screen";
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  // The text covers columns 25 to 52, across the clock's cells at 30 to 37.
  WriteAt(25, 8, 15, 1, "UNA OPERACION SOBRE EL RELOJ");
  user().Tick();
  EXPECT_EQ(Text(25, 8, 28), "UNA OPERACION SOBRE EL RELOJ") << "no clock over the dialog";
  RestoreScreen(snapshot);
  ClockPauseLeave();
  EXPECT_TRUE(ClockShown());
  user().Tick();
  EXPECT_EQ(Text(30, 8, 8), "00:00.00");
  ClockShow(false);
  EXPECT_EQ(Page(), before);
}

TEST_F(ResidentClockTest, PauseProtocolLeavesAHiddenClockHidden) {
  const PageBytes before = Page();
  ClockStart(30, 8, 14, 4);
  ClockPauseEnter();
  // Leaving shows the clock again only if entering had hidden it; this one was never shown.
  ClockPauseLeave();
  EXPECT_TRUE(ClockInstalled());
  EXPECT_FALSE(ClockShown());
  user().Tick();
  EXPECT_EQ(Page(), before);
}

TEST_F(ResidentClockTest, SavedVectorPairIsPutBackOnce) {
  RestoreSavedVectors();
  EXPECT_EQ(TimerVector(), &Timer::BiosTimer) << "nothing held, nothing done";
  // Holds the timer and keyboard vectors together until RestoreSavedVectors puts both back and
  // lets go of them.
  SaveCurrentVectors();
  machine->timer.SetVector(Timer::kTimerVector, &CountingHandler);
  machine->timer.SetVector(Timer::kKeyboardVector, &OtherKeyboardHandler);
  RestoreSavedVectors();
  EXPECT_EQ(TimerVector(), &Timer::BiosTimer);
  EXPECT_EQ(machine->timer.GetVector(Timer::kKeyboardVector), &Timer::BiosKeyboard);
  machine->timer.SetVector(Timer::kTimerVector, &CountingHandler);
  RestoreSavedVectors();
  EXPECT_EQ(TimerVector(), &CountingHandler) << "the pair is given back only once";
  // The pair is used up, so the test puts the BIOS handler back by hand.
  machine->timer.SetVector(Timer::kTimerVector, &Timer::BiosTimer);
}

// The timer's thread against the foreground: run it under the thread sanitizer. Whatever
// tick falls between the foreground's steps, hiding the clock leaves the page as it was.
TEST_F(ResidentClockTest, TicksFromAnotherThreadNeverLeaveDigitsBehind) {
  FillPattern();
  // Written before the page is copied, so writing the same text again in the loop does not count
  // as a difference.
  WriteAt(1, 24, 14, 4, "EL PRIMER PLANO ESCRIBE AQUI");
  const PageBytes before = Page();
  ClockStart(10, 3, 14, 4);
  std::atomic<bool> done{false};
  std::atomic<int> ticks{0};
  std::thread timer([&] {
    while (!done.load()) {
      machine->timer.Interrupt();
      ticks.fetch_add(1);
    }
  });
  // Counted and checked after the join: leaving the test early with the thread still joinable
  // would end the process, as its destructor calls std::terminate.
  int mismatches = 0;
  // However the threads are scheduled, the foreground runs until ticks have fallen among it.
  for (int i = 0; i < 2000 || ticks.load() < 100; ++i) {
    ClockShow(true);
    WriteAt(1, 24, 14, 4, "EL PRIMER PLANO ESCRIBE AQUI");
    // Even rounds go to (60,20) and then (10,3), odd rounds the other way. From the second round
    // on, the first move therefore targets the place where the clock already is and the second a
    // distant one, so both kinds meet the ticks.
    ClockMove(i % 2 ? 10 : 60, i % 2 ? 3 : 20, 14, 4);
    ClockShow(false);
    if (Page() != before) ++mismatches;
    ClockShow(true);
    ClockMove(i % 2 ? 60 : 10, i % 2 ? 20 : 3, 15, 1);
    ClockShow(false);
    if (Page() != before) ++mismatches;
  }
  // Must come before the join, or the timer loop would never end.
  done.store(true);
  timer.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(ticks.load(), 0);
}

}  // namespace
}  // namespace tarmelon
