// A press counts once in every box with a button: a press held from the screen before, over
// the place where the box's button appears, does not close the box; a new press does.
#include <functional>

#include "ErrorBox.h"
#include "GraphErrorBox.h"
#include "InformationWindows.h"
#include "MachineFixture.h"
#include "Mouse.h"

namespace tarmelon {
namespace {

class PressHeldBoxesTest : public MachineTest {};

TEST_F(PressHeldBoxesTest, AHeldPressDoesNotCloseTheBoxAndANewOneDoes) {
  struct Case {
    const char* what;
    int column, row;  // on the box's button
    std::function<void()> show;
  };
  const Case cases[] = {
      {"About box", 35, 19, [] { AboutBox(); }},
      {"error box", 40, 19,
       [] {
         ErrorBox box;
         box.Init();
         box.Show(2, 0);
       }},
      {"graphics error box", 40, 19,
       [] {
         GraphErrorBox box;
         box.Init();
         box.Show(-3, 0);
       }},
      {"menu-row notice", 34, 19, [] { MenuRowNotice(12); }},
  };
  for (double scale : {1.0, 0.0}) {
    for (const Case& c : cases) {
      for (bool newPress : {false, true}) {
        Settings s;
        s.delayScale = scale;
        Boot(s);
        // The press as the screen before saw it: over the spot where the button will be.
        user().Mouse(c.column, c.row, 1);
        std::int32_t x, y, b;
        MouseStatus(x, y, b);
        ASSERT_EQ(b, 1);
        user().Idle(300).Mouse(c.column, c.row, 0);
        if (newPress) user().Mouse(c.column, c.row, 1).Idle(50);
        user().Key(13);
        c.show();
        const bool enterUnread = !machine->pump.Keys().empty() || !user().ScriptDone();
        EXPECT_EQ(enterUnread, newPress)
            << c.what << (newPress ? ": a new press closes it" : ": only Enter closes it")
            << ", scale " << scale;
      }
    }
  }
}

}  // namespace
}  // namespace tarmelon
