/*
 * Queues mouse reports and reads them back through MouseStatus, which gives pixel coordinates and
 * a button mask. Where several reports are queued without pumping in between, each status call
 * takes the next one. The tests also follow what initialising, resetting, hiding and showing do to
 * held buttons, pending reports and the pointer in the drawn frame.
 */
#include "MachineFixture.h"
#include "Mouse.h"

namespace tarmelon {
namespace {

using MouseTest = MachineTest;

TEST_F(MouseTest, NoRatonAsFirstParameterInAnyCase) {
  struct Case {
    std::vector<std::string> args;
    bool present;
  };
  for (const Case& c : {Case{{}, true},
                        {{"NO_RATON"}, false},
                        {{"no_raton"}, false},
                        {{"No_Raton"}, false},
                        {{"x", "NO_RATON"}, true},
                        {{"NO_RATONES"}, true}}) {
    Boot({}, true, c.args);
    MouseInit();
    EXPECT_EQ(MousePresent(), c.present) << (c.args.empty() ? "" : c.args.front());
  }
}

TEST_F(MouseTest, PixelCoordinatesOfTheCellUnderThePointer) {
  MouseInit();
  std::int32_t x = -1, y = -1, b = -1;
  MouseStatus(x, y, b);
  EXPECT_EQ(x, 0) << "MouseInit puts the pointer at the top-left";
  EXPECT_EQ(y, 0);
  user().Mouse(32, 19, 0).Mouse(38, 19, 1);
  MouseStatus(x, y, b);
  // A cell is 8 pixels wide and high and counts from 1: (32 - 1) * 8 = 248 and (19 - 1) * 8 = 144.
  EXPECT_EQ(x, 248);
  EXPECT_EQ(y, 144);
  EXPECT_EQ(b, 0);
  MouseStatus(x, y, b);
  EXPECT_EQ(x, PixelX(38));
  EXPECT_EQ(b, 1);
}

TEST_F(MouseTest, AFastClickIsSeenByAtLeastOnePoll) {
  MouseInit();
  // Press and release arrive together, before the program polls.
  user().Click(10, 5);
  // Pumping before the first poll means the button is already up by then; a status taken from the
  // current button state alone would read 0 and lose the click.
  machine->pump.WaitUntil(backend->NowMs());
  machine->pump.WaitUntil(backend->NowMs());
  std::int32_t x, y, b;
  MouseStatus(x, y, b);
  EXPECT_EQ(b, 1);
  MouseStatus(x, y, b);
  EXPECT_EQ(b, 0);
}

TEST_F(MouseTest, ShowHideCounterDrivesThePointerOverlay) {
  MouseReset();
  std::int32_t x, y, b;
  MouseStatus(x, y, b);
  EXPECT_TRUE(backend->LastFrame().pointerShown);
  MouseHide();
  MouseHide();
  MouseShow();
  machine->pump.WaitUntil(backend->NowMs() + 20);
  EXPECT_FALSE(backend->LastFrame().pointerShown) << "two hides need two shows";
  MouseShow();
  machine->pump.WaitUntil(backend->NowMs() + 20);
  EXPECT_TRUE(backend->LastFrame().pointerShown);
  // The inverse of the pixel formula: x / 8 + 1 gives back the column counted from 1.
  EXPECT_EQ(backend->LastFrame().pointerColumn, x / 8 + 1);
}

}  // namespace
}  // namespace tarmelon

namespace tarmelon {
namespace {

TEST_F(MouseTest, AResetKeepsWhatTheTerminalReported) {
  MouseInit();
  user().Mouse(40, 12, 1);
  machine->pump.WaitUntil(backend->NowMs());  // the press arrives before the reset
  MouseReset();
  std::int32_t x, y, b;
  MouseStatus(x, y, b);
  EXPECT_EQ(b, 1) << "a click during a reset is not lost";
  EXPECT_EQ(x, PixelX(40));
  EXPECT_EQ(y, PixelY(12));
}

}  // namespace
}  // namespace tarmelon

namespace tarmelon {
namespace {

TEST_F(MouseTest, APressHeldThroughAResetIsNotANewPress) {
  MouseInit();
  std::int32_t x, y, b;
  user().Mouse(40, 12, 1);
  MouseStatus(x, y, b);
  ASSERT_EQ(b, 1);
  struct Case {
    const char* what;
    void (*start)();
  };
  for (const Case& c : {Case{"reset", &MouseReset}, Case{"ignore held", &MouseIgnoreHeld}}) {
    c.start();
    // The masks 1, 3, 2, 0, 1 are read back as 0, 0, 2, 0, 1: the held button hides itself and any
    // button added to it until it is released. The last report leaves button 1 down again, which
    // is the held press the second case starts from.
    user().Mouse(41, 12, 1).Mouse(41, 12, 3).Mouse(41, 12, 2).Mouse(41, 12, 0).Mouse(42, 12, 1);
    MouseStatus(x, y, b);
    EXPECT_EQ(b, 0) << c.what << ": the held press is not seen again";
    EXPECT_EQ(x, PixelX(41)) << c.what << ": motion still counts";
    MouseStatus(x, y, b);
    EXPECT_EQ(b, 0) << c.what << ": a button added to the held one is no press";
    MouseStatus(x, y, b);
    EXPECT_EQ(b, 2) << c.what << ": once the old button is let go, the new one counts";
    MouseStatus(x, y, b);
    EXPECT_EQ(b, 0) << c.what;
    MouseStatus(x, y, b);
    EXPECT_EQ(b, 1) << c.what << ": a new press after the release counts";
  }
}

}  // namespace
}  // namespace tarmelon
