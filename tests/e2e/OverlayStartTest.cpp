// The program refuses to start without a usable MIRVELAN.OVR: the reason on a cleared
// screen, Enter, exit status 1, and the reason still on the normal screen afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// The program alone in a folder of its own, started there: neither the current directory
// nor the program's folder holds the build's overlay file.
class OverlayStartE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tarmelon-e2e-overlay-" + std::to_string(rd()));
    fs::create_directories(folder_);
    fs::copy_file(TARMELON_PROGRAM, folder_ / "tarmelon");
    before_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(folder_);
  }

  // Runs the program until its failure text is up, confirms it, and checks the end.
  // `heading` is row 12 as written from column 12, without its trailing blanks.
  void ExpectRefusal(const std::string& heading) {
    PtyOptions o;
    o.program = (folder_ / "tarmelon").string();
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    PtySession s(o);
    VtScreen& vt = s.Screen();
    ASSERT_TRUE(s.WaitForText(18, "                        Pulse <ENTER> Para Continuar"))
        << vt.Text(18);
    EXPECT_EQ(vt.Text(12), std::string(11, ' ') + heading);
    EXPECT_EQ(vt.Text(16), "           OSTRELIA");
    EXPECT_EQ(vt.Text(17), "              tarmelon@ostrelia.example");
    for (int row : {1, 11, 13, 19}) EXPECT_EQ(vt.Text(row), "") << row;
    s.Type("\r");
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_FALSE(vt.AltScreen());
    bool shown = false;
    for (int row = 1; row <= vt.Rows(); ++row) {
      shown = shown || vt.Text(row).find(heading) != std::string::npos;
    }
    EXPECT_TRUE(shown) << "the reason stays on the normal screen";
  }

  fs::path folder_, before_;
};

TEST_F(OverlayStartE2e, MissingFile) {
  ExpectRefusal("         \" Archivo de Solapamiento No Encontrado  \"");
}

TEST_F(OverlayStartE2e, FileThatIsNoModule) {
  std::ofstream(folder_ / "MIRVELAN.OVR") << "not a module\n";
  ExpectRefusal("    \" Error de lectura en archivo .OVR \"");
}

}  // namespace
}  // namespace tarmelon::e2e
