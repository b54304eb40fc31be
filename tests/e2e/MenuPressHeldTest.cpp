// A press counts once, on a real terminal: a title or a header pressed and held opens its
// list, and the list stays open while the button is down and after it is let go, with the
// default delays and without any.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

constexpr int kArchivo = 16;       // the column of ARCHIVO on the bar
constexpr int kEstadisticas = 24;  // and of ESTADISTICAS, whose sixth item is a header

class MenuPressHeldE2e : public DesktopSession, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    ASSERT_NO_FATAL_FAILURE(Start({{"TARMELON_DELAY_SCALE", GetParam()}}));
    ASSERT_TRUE(
        session_->WaitForText(24, " SE MUESTRA TODO LO QUE SE PUEDE HACER CON UN DIRECTORIO"));
  }

  // The top-left corner of the pull-down under the title at `column`, or of a submenu
  // opened from the header on `row`.
  bool PullDownOpen(int column) { return Vt().At(column - 3, 2).ch == 0xC9; }
  bool SubmenuOpen(int column, int row) { return Vt().At(column + 2, row - 1).ch == 0xC9; }

  // Holds the button down for `ms` and watches the list: true if it closed meanwhile.
  bool ClosesWhileHeld(const std::function<bool()>& open, std::chrono::milliseconds ms) {
    return session_->WaitFor([&] { return !open(); }, ms);
  }
};

TEST_P(MenuPressHeldE2e, ATitlePressedAndHeldOpensItsPullDownForGood) {
  session_->MouseSgr(0, kArchivo + 1, 1, true);
  ASSERT_TRUE(session_->WaitFor([&] { return PullDownOpen(kArchivo); })) << Vt().Text(2);
  EXPECT_FALSE(ClosesWhileHeld([&] { return PullDownOpen(kArchivo); }, 400ms))
      << "the held press was taken for a click outside the list";
  // A drag along the bar while held, then the release there: still the same press.
  session_->MouseSgr(0, kArchivo + 3, 1, true, true);
  session_->MouseSgr(0, kArchivo + 3, 1, false);
  EXPECT_FALSE(ClosesWhileHeld([&] { return PullDownOpen(kArchivo); }, 200ms));
  EXPECT_EQ(Vt().Text(24), " COPIA ARCHIVOS MAS RAPIDO QUE \"COPY\"");

  // A new press counts: the status line's down arrow moves to the second item.
  session_->Click(72, 25);
  EXPECT_TRUE(session_->WaitForText(24, " BORRA TOTALMENTE UN ARCHIVO"));
}

TEST_P(MenuPressHeldE2e, AHeaderPressedAndHeldOpensItsSubmenuForGood) {
  session_->Click(kEstadisticas + 1, 1);
  ASSERT_TRUE(session_->WaitFor([&] { return PullDownOpen(kEstadisticas); }));
  const int header = 8;
  session_->MouseSgr(0, kEstadisticas, header, true);
  ASSERT_TRUE(session_->WaitFor([&] { return SubmenuOpen(kEstadisticas, header); }))
      << Vt().Text(header - 1);
  EXPECT_FALSE(ClosesWhileHeld([&] { return SubmenuOpen(kEstadisticas, header); }, 400ms))
      << "the held press on the header was taken for a click outside the submenu";
  session_->MouseSgr(0, kEstadisticas, header, false);
  EXPECT_FALSE(ClosesWhileHeld([&] { return SubmenuOpen(kEstadisticas, header); }, 200ms));

  session_->Click(72, 25);
  EXPECT_TRUE(session_->WaitForText(
      24, " PERMUTACIONES POSIBLES DE UN SUB-CONJUNTO DE ELEMENTOS P(N,R)=N!/(N-R)!"));
}

INSTANTIATE_TEST_SUITE_P(DelayScales, MenuPressHeldE2e, ::testing::Values("1", "0"),
                         [](const auto& p) {
                           return std::string(p.param) == "0" ? "NoDelays" : "DefaultDelays";
                         });

}  // namespace
}  // namespace tarmelon::e2e
