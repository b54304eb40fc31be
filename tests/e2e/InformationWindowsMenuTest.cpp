// The time and date windows reached from the menu on a real terminal: the clock runs while
// the time window waits, each second costs the terminal a few cells, and nothing of the
// clock outlives the window or the program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <string>

#include "Cp437.h"
#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

constexpr const char* kRight = "\x1b[C";
constexpr const char* kLeft = "\x1b[D";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kUp = "\x1b[A";

class SystemWindowsE2e : public DesktopSession {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    Start({{"TARMELON_DELAY_SCALE", "0"}, {"TARMELON_CLOCK", "2001-03-02T10:00:00"}});
  }

  std::string ClockCells() { return Vt().Cells(32, 15, 8); }
  static bool IsClock(const std::string& text) {
    return std::regex_match(text, std::regex("10:0[0-9]\\.[0-5][0-9]"));
  }

  // From the bar as the About box left it: DATOS DEL SISTEMA, the n-th item.
  void OpenSystemItem(int n) {
    session_->Type(std::string(kRight) + kRight + kRight);
    for (int i = 0; i < n; ++i) session_->Type(kDown);
    session_->Type("\r");
  }
};

TEST_F(SystemWindowsE2e, TimeWindowRunsTheClockUntilEnter) {
  const std::string under = Vt().Cells(32, 15, 8);
  OpenSystemItem(1);
  ASSERT_TRUE(session_->WaitFor([&] { return IsClock(ClockCells()); })) << Vt().Text(15);
  EXPECT_EQ(Vt().Cells(30, 14, 11), "┌───Hora──┐"_cp);
  EXPECT_EQ(Vt().Cells(28, 17, 28), "Pulse [ENTER] Para Continuar");
  const VtCell digit = Vt().At(32, 15);
  EXPECT_EQ(digit.fg, 14);
  EXPECT_EQ(digit.bg, 4);

  // Two changes of the second: between them the terminal receives only the new digits.
  std::string first = ClockCells();
  ASSERT_TRUE(session_->WaitFor([&] { return ClockCells() != first; }, 3s)) << first;
  const std::string second = ClockCells();
  const std::size_t before = Vt().Received().size();
  ASSERT_TRUE(session_->WaitFor([&] { return ClockCells() != second; }, 3s)) << second;
  EXPECT_TRUE(IsClock(ClockCells())) << ClockCells();
  const std::size_t bytesPerSecond = Vt().Received().size() - before;
  RecordProperty("bytes_for_one_second_of_clock", static_cast<int>(bytesPerSecond));
  EXPECT_LT(bytesPerSecond, 120u) << "a whole frame would be thousands of bytes";

  session_->Type("\r");
  EXPECT_TRUE(session_->WaitFor([&] {
    return Vt().Cells(30, 14, 1) != "\xDA" && ClockCells() == under;
  })) << "the cells under the clock are back: "
      << Vt().Text(15);
  const std::string after = Vt().Row(15);
  ASSERT_FALSE(session_->WaitFor([&] { return Vt().Row(15) != after; }, 1500ms))
      << "a stopped clock draws nothing: " << Vt().Text(15);
}

TEST_F(SystemWindowsE2e, DateWindowOnFridaySecondOfMarch2001) {
  OpenSystemItem(2);
  ASSERT_TRUE(session_->WaitFor([&] {
    return Vt().Cells(25, 15, 26) == "VIERNES 2 DE MARZO DE 2001";
  })) << Vt().Text(15);
  const VtCell c = Vt().At(25, 15);
  EXPECT_EQ(c.fg, 14);
  EXPECT_EQ(c.bg, 4);
  EXPECT_EQ(Vt().Cells(25, 16, 28), "Pulse [ENTER] Para Continuar");
  session_->Type("x");
  EXPECT_FALSE(session_->WaitFor([&] { return Vt().Cells(25, 15, 7) != "VIERNES"; }, 500ms));
  session_->Type("\r");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().Cells(25, 15, 7) != "VIERNES"; }));
}

TEST_F(SystemWindowsE2e, EndingAfterTheClockRanLeavesNoClock) {
  OpenSystemItem(1);
  ASSERT_TRUE(session_->WaitFor([&] { return IsClock(ClockCells()); })) << Vt().Text(15);
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(30, 14, 1) != "\xDA"; }));
  // DIRECTORIO's last item: TERMINAR PROGRAMA.
  session_->Type(std::string(kLeft) + kLeft + kLeft + kDown + kUp + "\r");
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status.has_value());
  ended_ = true;
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_FALSE(Vt().AltScreen());
  std::string shown;
  for (int row = 1; row <= Vt().Rows(); ++row) shown += Vt().Text(row) + "\n";
  EXPECT_NE(shown.find("GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA"), std::string::npos) << shown;
  EXPECT_FALSE(std::regex_search(shown, std::regex("10:0[0-9]\\.[0-5][0-9]"))) << shown;
}

}  // namespace
}  // namespace tarmelon::e2e
