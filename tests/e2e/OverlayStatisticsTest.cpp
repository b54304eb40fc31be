// With MIRVELAN.OVR beside the program, the statistics entries of the menu reach the module,
// which answers with its notice, and the menu comes back.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>

#include "Cp437.h"
#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

class OverlayStatisticsE2e : public ::testing::Test {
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
  bool NoticeShown() { return Vt().Cells(24, 12, 32) == "NO ESTA INCLUIDO EN ESTA VERSION"; }

  std::unique_ptr<PtySession> session_;
};

TEST_F(OverlayStatisticsE2e, MenuEntriesReachTheModuleAndComeBack) {
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(30, 10, 9) == "Versión I"_cp; }));
  session_->Type("\r");  // the About box
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(24, 1, 12) == "ESTADISTICAS"; }))
      << Vt().Text(1);
  const std::string desktopRow3 = Vt().Row(3);
  auto pullDownOpen = [&] {
    return session_->WaitFor(
        [&] { return Vt().Text(3).find("INTRODUCIR DATOS") != std::string::npos; });
  };
  // Third title, its pull-down, the first item: INTRODUCIR DATOS.
  session_->Type("\x1b[C\x1b[C");
  session_->Type("\r");
  ASSERT_TRUE(pullDownOpen()) << Vt().Text(3);
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return NoticeShown(); })) << Vt().Text(12);
  EXPECT_EQ(Vt().Cells(21, 11, 39), "EL MODULO DE ESTADISTICA Y PROBABILIDAD");
  EXPECT_EQ(Vt().At(21, 11).fg, 14);
  EXPECT_EQ(Vt().At(21, 11).bg, 4);
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return !NoticeShown(); })) << Vt().Text(12);
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().Row(3) == desktopRow3; }))
      << "the menu's bar again over the desktop: " << Vt().Text(3);
  EXPECT_EQ(Vt().Cells(24, 1, 12), "ESTADISTICAS");
  // The loop goes on: reopened, the pull-down leads to the module again.
  session_->Type("\r");
  ASSERT_TRUE(pullDownOpen()) << Vt().Text(3);
  session_->Type("\x1b[B");
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return NoticeShown(); })) << Vt().Text(12);
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitFor([&] { return !NoticeShown(); })) << Vt().Text(12);
}

}  // namespace
}  // namespace tarmelon::e2e
