// Key tests and mouse polls that find nothing: cheap while the program works, a wait of up
// to a tick once it only waits, and never a wait right after input.
#include <fstream>
#include <vector>

#include "MachineFixture.h"
#include "dos/DosTestSupport.h"

namespace tarmelon {
namespace {

using IdlePollTest = MachineTest;

// The fake moments at which a loop of key tests answered, until a key came.
std::vector<std::int64_t> TestTimes(Machine& m, HeadlessBackend& b,
                                    const std::function<void()>& workPerTest = {}) {
  std::vector<std::int64_t> times;
  while (!m.keyboard.KeyPressed()) {
    times.push_back(b.NowMs());
    if (workPerTest) workPerTest();
  }
  return times;
}

TEST_F(IdlePollTest, ALoopThatOnlyWaitsLooksOnceATickAndSeesAKeyAtOnce) {
  // Also with a clock drawn on the page at every tick, as the resident clock draws it: what
  // a timer handler changes is no work of the program's.
  static std::uint8_t clockDrawn = 0;
  const struct {
    const char* what;
    InterruptHandler handler;
  } cases[] = {
      {"the BIOS's handler", &Timer::BiosTimer},
      {"a clock on the page", [] { TheMachine().video.Set(0, ++clockDrawn); }},
  };
  for (const auto& k : cases) {
    Boot();
    machine->timer.SetVector(Timer::kTimerVector, k.handler);
    clockDrawn = 0;
    user().Idle(2000).Key('x');
    const std::vector<std::int64_t> times = TestTimes(*machine, user());
    EXPECT_EQ(backend->NowMs(), 2000) << k.what << ": the key ends the wait when it comes";
    // The first tests look each millisecond; after 20 ms without work, one a tick.
    ASSERT_GT(times.size(), 21u) << k.what;
    EXPECT_EQ(times[18], 19) << k.what;
    for (std::size_t i = 19; i + 1 < times.size(); ++i) {
      EXPECT_EQ(times[i + 1] - times[i], EventPump::kIdleWaitMs) << k.what << ", test " << i;
    }
    EXPECT_LT(times.size(), 20u + 2000u / 50u) << k.what;
  }
  EXPECT_GT(clockDrawn, 30) << "the clock was drawn at each tick";
}

TEST_F(IdlePollTest, WorkBetweenTestsKeepsEveryTestShort) {
  // Each kind of work the program does between two tests: never an idle wait.
  const dos::testing::TempFolder folder;
  std::ofstream(folder / "data") << std::string(4096, 'z');
  dos::DriveTable drives;
  drives.drives[2] = {dos::Drive::Kind::Folder, folder.Path(), "DATOS"};
  BootOn(drives);
  int handle = -1;
  ASSERT_EQ(machine->dos.Open("C:\\DATA", 0, handle), 0);
  int n = 0;
  const struct {
    const char* what;
    std::function<void()> work;
  } cases[] = {
      {"a change to the page",
       [&] { machine->video.Set(0, static_cast<std::uint8_t>('a' + ++n % 26)); }},
      {"a file read",
       [&] {
         char byte = 0;
         std::size_t done = 0;
         machine->dos.Read(handle, &byte, 1, done);
       }},
      {"a file's attributes read",
       [&] {
         std::uint8_t attributes = 0;
         machine->dos.GetAttributes("C:\\DATA", attributes);
       }},
      {"a tone", [&] { machine->speaker.Sound(440 + ++n % 100); }},
      {"a pause of no length", [&] { machine->pump.Sleep(0); }},
      {"a step of a computation", [&] { machine->work.Add(); }},
  };
  for (const auto& k : cases) {
    user().Idle(300).Key('x');
    const std::int64_t start = backend->NowMs();
    const std::vector<std::int64_t> times = TestTimes(*machine, user(), k.work);
    machine->keyboard.ReadKey();
    ASSERT_FALSE(times.empty()) << k.what;
    EXPECT_EQ(backend->NowMs() - start, 300) << k.what;
    for (std::size_t i = 1; i < times.size(); ++i) {
      EXPECT_LE(times[i] - times[i - 1], 1) << k.what << ", test " << i;
    }
  }
  machine->dos.Close(handle);
}

TEST_F(IdlePollTest, WorkThatTakesTimeKeepsEveryTestShortAndTimeAloneDoesNot) {
  // A conversion's loop that neither reads nor draws between its tests: a click now and
  // then, or a computation before every test. Each test takes only its look (1 ms) while
  // the program says what it does; time that passes unsaid is a program that waits.
  const struct {
    const char* what;
    int testsPerRound;
    std::int64_t toneMs, computeMs;
    bool stepSaid;
  } cases[] = {
      {"a 25 ms click every ten tests", 10, 25, 0, false},
      {"a 2 ms click every ten tests", 10, 2, 0, false},
      {"a 1 ms click every ten tests", 10, 1, 0, false},
      {"3 ms of computing before each test, each step said", 1, 0, 3, true},
      {"3 ms of computing before each test, unsaid", 1, 0, 3, false},
  };
  for (const auto& k : cases) {
    Boot();
    user().Idle(2000).Key('x');
    int n = 0;
    std::size_t tests = 0, slow = 0;  // slow: more than its look between work and answer
    for (;;) {
      if (k.toneMs > 0 && n++ % k.testsPerRound == 0) {
        machine->speaker.Sound(440);
        machine->pump.Sleep(static_cast<int>(k.toneMs));
        machine->speaker.NoSound();
      }
      user().Advance(k.computeMs);
      if (k.stepSaid) machine->work.Add();
      const std::int64_t before = backend->NowMs();
      if (machine->keyboard.KeyPressed()) break;
      ++tests;
      slow += backend->NowMs() - before > 1 ? 1u : 0u;
    }
    EXPECT_GT(tests, 30u) << k.what;
    const bool said = k.toneMs > 0 || k.stepSaid;
    if (said) {
      EXPECT_EQ(slow, 0u) << k.what << ", of " << tests;
    } else {
      EXPECT_GT(slow, tests / 2) << k.what << ", of " << tests;
    }
    EXPECT_TRUE(user().ScriptDone()) << k.what;
  }
}

TEST_F(IdlePollTest, TheLookAfterInputDoesNotWait) {
  // Idle long enough to wait a tick at each look; then a click arrives in a key test's wait.
  user().Idle(500).Mouse(10, 10, 1).Idle(100).Key('x');
  while (backend->NowMs() < 400) machine->keyboard.KeyPressed();
  // A box's loop: the pointer, then the keys.
  while (machine->mouse.Status().buttons != 1) {
  }
  const std::int64_t arrived = backend->NowMs();
  EXPECT_EQ(arrived, 500);
  // The program has yet to act on the click: its next key test answers without waiting.
  EXPECT_FALSE(machine->keyboard.KeyPressed());
  EXPECT_LE(backend->NowMs() - arrived, 1);
}

TEST_F(IdlePollTest, DrawingInAnswerToInputKeepsNoLoopAwake) {
  // An idle loop that draws where the pointer goes: after each move it waits again at once.
  for (int column = 1; column <= 5; ++column) user().Idle(300).Mouse(column, 10, 0);
  user().Idle(300).Key('x');
  std::vector<std::int64_t> times;
  int drawnColumn = 0;
  while (!machine->keyboard.KeyPressed()) {
    times.push_back(backend->NowMs());
    const MouseState m = machine->mouse.Status();
    if (m.x / 8 + 1 != drawnColumn) {
      drawnColumn = m.x / 8 + 1;
      machine->video.Set(CellOffset(drawnColumn, 10), '*');
    }
  }
  EXPECT_EQ(drawnColumn, 5);
  // Turns of the loop without a wait (a look takes 1 ms here) once the pointer moves: one
  // after each move, not 20 ms of them.
  std::size_t quick = 0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    quick += times[i] > 300 && times[i] - times[i - 1] < 10 ? 1u : 0u;
  }
  EXPECT_LE(quick, 5u) << times.size() << " tests";
}

TEST_F(IdlePollTest, InputLeftWaitingDoesNotSlowALoopThatWorks) {
  // Pointer reports pile up while a loop that only tests for keys works on.
  for (int column = 1; column <= 50; ++column) user().Idle(5).Mouse(column, 10, 0);
  user().Idle(100).Key('x');
  int n = 0;
  const std::vector<std::int64_t> times = TestTimes(
      *machine, user(), [&] { machine->video.Set(0, static_cast<std::uint8_t>('a' + ++n % 26)); });
  ASSERT_FALSE(times.empty());
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LE(times[i] - times[i - 1], 1) << i;
}

// A terminal on a clock moved by hand in microseconds, where a look is worth making once a
// millisecond: it counts the program's clock reads, looks and waits, and a wait lasts to its
// deadline unless a key is there to take.
class CountingBackend final : public Backend {
 public:
  std::int64_t nowUs = 0;
  int clockReads = 0, looks = 0, waits = 0;
  bool key = false;  // one to deliver at the next look

  std::int64_t NowMs() override {
    ++clockReads;
    return nowUs / 1000;
  }
  std::int64_t WallMs() override { return nowUs / 1000; }
  bool Colour() const override { return true; }
  void Present(const Frame&) override {}
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) override {
    ++looks;
    if (key) {
      out.push_back(InputEvent::Char('a'));
      key = false;
    } else if (deadlineMs * 1000 > nowUs) {
      ++waits;
      nowUs = deadlineMs * 1000;
    }
  }
  std::int64_t LookIntervalMs() const override { return 1; }
  void Wake() override {}
  void StartTicks(std::function<void()>) override {}
  void StopTicks() override {}
  void Speaker(int) override {}
  bool SpeakerAudible() const override { return false; }
  void Bell() override {}
  void Suspend(std::string_view) override {}
  void Resume() override {}
  void StopWithChild() override {}
};

class PollThrottleTest : public ::testing::Test {
 protected:
  // `steps` turns of a loop that computes for `stepUs`, says so or not, and tests for a key.
  void Compute(int steps, std::int64_t stepUs, bool said) {
    for (int i = 0; i < steps; ++i) {
      terminal.nowUs += stepUs;
      if (said) work.Add();
      pump.Poll();
    }
  }

  WorkCount work;
  VideoPage video{work};
  CountingBackend terminal;
  EventPump pump{terminal, video, work, 1.0};
};

TEST_F(PollThrottleTest, TestsBackToBackReadTheClockRarely) {
  // A million tests within a millisecond read the clock once in many and look once or twice.
  for (int i = 0; i < 1000000; ++i) pump.Poll();
  EXPECT_LE(terminal.clockReads, 1000000 / EventPump::kTestsPerClockRead + 20);
  EXPECT_LE(terminal.looks, 2);
}

TEST_F(PollThrottleTest, AComputationThatSaysItsStepsRunsAtFullSpeed) {
  // A test every 5 us for 200 ms: nothing waits, the input is looked at once a millisecond,
  // and a key is seen at the next look.
  Compute(40000, 5, true);
  EXPECT_EQ(terminal.waits, 0);
  EXPECT_EQ(terminal.nowUs, 200000) << "only the computation's own time passed";
  EXPECT_GE(terminal.looks, 195);
  EXPECT_LE(terminal.looks, 201);
  terminal.key = true;
  int steps = 0;
  while (pump.Keys().empty()) {
    Compute(1, 5, true);
    ++steps;
  }
  EXPECT_LE(steps, 201) << "a look within a millisecond";
}

TEST_F(PollThrottleTest, StepsFarApartLookEachTime) {
  // 5 ms of computing before each test: each one looks, so a key is seen at the next test.
  Compute(100, 5000, true);
  EXPECT_GE(terminal.looks, 99);
  EXPECT_EQ(terminal.waits, 0);
}

TEST_F(PollThrottleTest, AComputationThatSaysNothingIsTakenForAWait) {
  // The same 5 us steps unsaid: after 20 ms each test waits a tick.
  Compute(40000, 5, false);
  EXPECT_GT(terminal.waits, 1000);
  EXPECT_GT(terminal.nowUs, 40000 * EventPump::kIdleWaitMs * 1000 / 2);
}

}  // namespace
}  // namespace tarmelon
