// The About box the program shows after its title screen, on a real terminal: how it looks
// and the four ways it closes, after which the desktop with its title box is back.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "Cp437.h"
#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

class AboutBoxE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    session_ = std::make_unique<PtySession>(o);
  }
  void TearDown() override {
    session_->Signal(SIGTERM);
    EXPECT_TRUE(session_->WaitForExit().has_value());
  }

  VtScreen& Vt() { return session_->Screen(); }
  bool AboutShown() {
    return Vt().Cells(30, 10, 9) == "Versión I"_cp && Vt().Cells(34, 19, 2) == "OK";
  }

  // The About box is up and waits; then `close` answers it and the desktop comes back.
  void ExpectClosedBy(const std::function<void()>& close) {
    ASSERT_TRUE(session_->WaitFor([&] { return AboutShown(); })) << Vt().Text(10);
    close();
    ASSERT_TRUE(session_->WaitFor([&] { return !AboutShown(); })) << Vt().Text(10);
    // One frame may come in several reads: wait for all of it.
    const auto desktopBack = [&] {
      return Vt().Cells(19, 6, 15) == "    Tarmelon   " &&
             Vt().Cells(22, 8, 8) == std::string(8, '\xB0') &&
             Vt().Text(25).find("tarmelon@ostrelia.example") == std::string::npos;
    };
    EXPECT_TRUE(session_->WaitFor(desktopBack)) << Vt().Text(6) << "\n"
                                                << Vt().Text(8) << "\n"
                                                << Vt().Text(25);
  }

  std::unique_ptr<PtySession> session_;
};

TEST_F(AboutBoxE2e, AsItWaits) {
  ASSERT_TRUE(session_->WaitFor([&] {
    return AboutShown() && Vt().Text(25) == "    tarmelon@ostrelia.example";
  })) << Vt().Text(10);
  EXPECT_EQ(Vt().Cells(22, 8, 8), "Tarmelon");
  EXPECT_EQ(Vt().Cells(27, 12, 8), "OSTRELIA");
  EXPECT_EQ(Vt().Cells(18, 5, 36).substr(14, 8), " Acerca ");
  const VtCell title = Vt().At(22, 8);
  EXPECT_EQ(title.fg, 0);
  EXPECT_EQ(title.bg, 7);
  const VtCell o = Vt().At(34, 19), k = Vt().At(35, 19);
  EXPECT_EQ(o.fg, 15);
  EXPECT_EQ(o.bg, 2);
  EXPECT_EQ(k.fg, 14);
  EXPECT_EQ(k.bg, 2);
  EXPECT_FALSE(Vt().CursorVisible());
}

TEST_F(AboutBoxE2e, ClosesOnK) {
  ExpectClosedBy([&] { session_->Type("k"); });
}

TEST_F(AboutBoxE2e, ClosesOnEnter) {
  ExpectClosedBy([&] { session_->Type("\r"); });
}

TEST_F(AboutBoxE2e, ClosesOnEsc) {
  ExpectClosedBy([&] { session_->Type("\x1b"); });
}

TEST_F(AboutBoxE2e, ClosesOnAClickOnItsButton) {
  ExpectClosedBy([&] {
    session_->MouseSgr(0, 40, 20, true);
    session_->MouseSgr(0, 40, 20, false);
  });
}

TEST_F(AboutBoxE2e, IgnoresOtherKeysAndClicksBesideTheButton) {
  ASSERT_TRUE(session_->WaitFor([&] { return AboutShown(); }));
  session_->Type("x\x1b[D ");  // a letter, the left arrow, a blank
  session_->MouseSgr(0, 42, 19, true);
  session_->MouseSgr(0, 42, 19, false);
  EXPECT_FALSE(session_->WaitFor([&] { return !AboutShown(); }, 700ms));
  ExpectClosedBy([&] { session_->Type("K"); });
}

}  // namespace
}  // namespace tarmelon::e2e
