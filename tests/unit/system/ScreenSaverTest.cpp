/*
 * Runs ScreenSaver against scripted keys and mouse events and checks what it drew, how long it
 * took and what it left behind. Since the saver gives the screen back when it returns, its notices
 * are looked for in the pages recorded at timer ticks: NoticeAt finds the text on one page and
 * NoticesSeen collects the places in order. The other tests cover what the saver shares with its
 * caller, namely the waiting key, the mouse pointer and its buttons, and the resident clock.
 */
#include <set>
#include <utility>

#include "Mouse.h"
#include "SaverNotice.h"
#include "SystemCommands.h"
#include "SystemFixture.h"

namespace tarmelon {
namespace {

// Both lines are 29 columns wide, the width that the frame and shadow offsets below are counted
// from.
constexpr std::string_view kUpper = " Protector De Monitor Activo ";
constexpr std::string_view kLower = "       Pulse Una Tecla       ";

// Where the notice's text starts on a page, or (0, 0) when there is none.
std::pair<int, int> NoticeAt(const PageBytes& p) {
  for (int row = 1; row <= kRows; ++row) {
    const auto at = PageText(p, 1, row, kColumns).find(kUpper);
    // find counts from 0 and columns from 1, hence the + 1; a real place therefore never has
    // column 0, and callers test for that.
    if (at != std::string::npos) return {static_cast<int>(at) + 1, row};
  }
  return {0, 0};
}

class ScreenSaverTest : public SystemTest {
 protected:
  // Every cell of the page is a blank in white on black, but for the notice at (column, row).
  static bool BlankBut(const PageBytes& p, int column, int row) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        // The text covers column to column + 28 on two rows. The frame adds one cell on each side,
        // and the shadow one more column on the left and one more row below, which gives 32 by 5
        // cells.
        const bool notice = c >= column - 2 && c <= column + 29 && r >= row - 1 && r <= row + 3;
        if (!notice && (PageChar(p, c, r) != ' ' || PageAttr(p, c, r) != 0x0F)) return false;
      }
    }
    return true;
  }
  // A place appears once for each recorded page that shows it, so repeats are kept; tests that
  // count different places put the result in a set.
  static std::vector<std::pair<int, int>> NoticesSeen() {
    std::vector<std::pair<int, int>> seen;
    for (const PageBytes& p : PagesSeen()) {
      const auto at = NoticeAt(p);
      if (at.first != 0) seen.push_back(at);
    }
    return seen;
  }
};

TEST_F(ScreenSaverTest, BlanksWithANoticeUntilAKeyAndGivesEverythingBack) {
  Desktop();
  MoveCursor(5, 7);
  const PageBytes before = Page();
  const CursorState cursor = machine->video.Cursor();
  user().Idle(3500).Key('x');
  ScreenSaver();
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(machine->video.Cursor(), cursor);
  // The key comes at 3500 ms and the saver finishes the second under way, so it should return near
  // 4000.
  EXPECT_LE(backend->NowMs(), 4100) << "within about a second of the key";
  ASSERT_TRUE(machine->keyboard.KeyPressed()) << "the key is left for the menu";
  EXPECT_EQ(machine->keyboard.ReadKey(), 'x');

  const auto seen = NoticesSeen();
  ASSERT_GE(seen.size(), 3u) << "one notice a second";
  for (const PageBytes& p : PagesSeen()) {
    const auto [col, row] = NoticeAt(p);
    // Pages recorded before the notice was drawn or after it was removed have nothing to measure.
    if (col == 0) continue;
    EXPECT_TRUE(BlankBut(p, col, row)) << col << "," << row << ": the one notice on a blank screen";
    EXPECT_EQ(PageText(p, col, row + 1, 29), kLower);
    EXPECT_EQ(PageAttr(p, col, row), 0x1F);
    EXPECT_EQ(PageChar(p, col - 1, row - 1), 0xC9);
    EXPECT_EQ(PageChar(p, col + 29, row + 2), 0xBC);
    EXPECT_EQ(PageAttr(p, col - 2, row), kShadowAttribute);
    EXPECT_EQ(PageAttr(p, col + 28, row + 3), kShadowAttribute);
  }
}

TEST_F(ScreenSaverTest, TheNoticeMovesOnceASecondEvenWithoutDelays) {
  Settings noDelays;
  // With the delays scaled to nothing, the pace has to come from the machine's clock: a key at
  // 5500 ms still means a return at 6000 or later, and no more than six places.
  noDelays.delayScale = 0;
  BootSystem(noDelays);
  user().Idle(5500).Key('x');
  ScreenSaver();
  EXPECT_GE(backend->NowMs(), 6000) << "the second under way when the key came is waited out";
  const auto seen = NoticesSeen();
  const std::set<std::pair<int, int>> places(seen.begin(), seen.end());
  EXPECT_GE(places.size(), 4u);
  EXPECT_LE(places.size(), 6u) << "no more than one place a second";
}

TEST_F(ScreenSaverTest, AKeyAlreadyWaitingEndsItAtOnce) {
  Desktop();
  const PageBytes before = Page();
  user().Key(13);
  ASSERT_TRUE(machine->keyboard.KeyPressed());
  ScreenSaver();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(NoticesSeen().empty());
  EXPECT_LT(backend->NowMs(), 100);
  EXPECT_EQ(machine->keyboard.ReadKey(), 13);
}

TEST_F(ScreenSaverTest, TheNoticeStaysOnTheScreen) {
  // 150 seconds give the notice enough moves to show whether its place ever leaves the limits
  // checked below.
  user().Idle(150000).Key(' ');
  ScreenSaver();
  const auto seen = NoticesSeen();
  ASSERT_GE(seen.size(), 140u);
  const std::set<std::pair<int, int>> places(seen.begin(), seen.end());
  EXPECT_GE(places.size(), 50u) << "the notice moves";
  for (const auto& [col, row] : seen) {
    EXPECT_GE(col, 4);
    // Column 51 is the limit because the right frame stands at column + 29, which is 80; on the
    // left, column 4 puts the shadow in column 2.
    EXPECT_LE(col, 51);
    EXPECT_GE(row, 2);
    EXPECT_LE(row, 20);
  }
  // At the farthest place the frame reaches column 80 and row 22, the shadow row 23.
  WriteAt(1, 1, 15, 0, std::string(80, ' '));
  DrawSaverNotice(51, 20);
  EXPECT_EQ(Char(80, 19), 0xBB);
  EXPECT_EQ(Char(80, 22), 0xBC);
  EXPECT_EQ(Char(50, 22), 0xC8);
  EXPECT_EQ(Attr(79, 23), kShadowAttribute);
  EXPECT_EQ(Attr(49, 23), kShadowAttribute);
  EXPECT_EQ(Attr(80, 23), 0x07) << "the shadow stops under the last column of the text";
}

TEST_F(ScreenSaverTest, ThePointerIsHiddenWhileItRunsAndShownAgain) {
  MouseReset();
  machine->keyboard.KeyPressed();
  ASSERT_TRUE(backend->LastFrame().pointerShown);
  // The script holds no key, so the saver is cut off while still running and the last frame is one
  // of its own. The normal ending needs a fresh machine.
  RunUntilDry(ScreenSaver);
  EXPECT_FALSE(backend->LastFrame().pointerShown);

  BootSystem();
  MouseReset();
  user().Idle(1500).Key('x');
  ScreenSaver();
  // The pointer is judged on a frame, so some time has to pass after the return for a new one to
  // be made.
  machine->pump.WaitUntil(backend->NowMs() + 20);
  EXPECT_TRUE(backend->LastFrame().pointerShown);
}

TEST_F(ScreenSaverTest, APressOnTheBlankScreenNeverReachesTheMenu) {
  MouseReset();
  // A complete left click, then the right button pressed at column 20 and never let go: the caller
  // must learn of neither, though the position has to be up to date.
  user().Idle(500).Mouse(10, 1, 1).Idle(100).Mouse(10, 1, 0).Idle(200).Mouse(20, 1, 2);
  user().Idle(500).Key(13);
  ScreenSaver();
  std::int32_t x = 0, y = 0, buttons = 0;
  MouseStatus(x, y, buttons);
  EXPECT_EQ(buttons, 0) << "neither the click nor the button still held";
  EXPECT_EQ(x, PixelX(20)) << "the pointer is where it was moved";
  MouseStatus(x, y, buttons);
  EXPECT_EQ(buttons, 0);
}

TEST_F(ScreenSaverTest, AShownClockIsPausedAndShownAgain) {
  Desktop();
  ClockStart(32, 3, 14, 4);
  ClockShow(true);
  user().Idle(200);
  machine->keyboard.KeyPressed();
  // The clock was on the page until now; clearing the record leaves just the pages of the saver's
  // run to check.
  PagesSeen().clear();
  user().Idle(2500).Key('x');
  ScreenSaver();
  ASSERT_FALSE(NoticesSeen().empty());
  for (const PageBytes& p : PagesSeen()) {
    if (NoticeAt(p).first != 0) {
      EXPECT_NE(PageText(p, 32, 3, 3), "10:") << "no clock meanwhile";
    }
  }
  EXPECT_TRUE(ClockShown());
  // The clock is drawn from the timer interrupt, so one tick is forced before its cells are read.
  machine->timer.Interrupt();
  EXPECT_EQ(Text(32, 3, 3), "10:");
}

}  // namespace
}  // namespace tarmelon
