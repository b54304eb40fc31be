// The program as `cmake --install` lays it out in a prefix of its own, with its manual page:
// started from another folder, it finds its overlay file, and the statistics entries reach
// the module.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// Runs a command with its output to `log`; its exit status, or -1.
int RunCommand(std::vector<std::string> argv, const fs::path& log) {
  // The child sends stdout and stderr to the log and then becomes the command. execv does no PATH
  // search, so argv[0] has to be a path.
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(out, 2);
    // These pointers borrow the strings in argv, which must stay unchanged until execv; the list
    // has to end in a null pointer.
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
    // from the test process.
    _exit(127);
  }
  int status = 0;
  // A command killed by a signal has no exit status, so it also gives -1.
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A file that can't be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstalledProgramE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so it needs a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "tarmelon-install-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    prefix_ = root_ / "prefijo";
    elsewhere_ = root_ / "otra carpeta";
    fs::create_directories(elsewhere_);
    const fs::path log = root_ / "install.log";
    ASSERT_EQ(
        RunCommand({TARMELON_CMAKE, "--install", TARMELON_BUILD_DIR, "--prefix", prefix_}, log), 0)
        << ReadAll(log);
  }
  void TearDown() override {
    // The session is null if the test stopped before starting it. The program is ended before its
    // folders are removed.
    if (session_) {
      session_->Signal(SIGTERM);
      session_->WaitForExit();
    }
    std::error_code ignored;
    // With an error code, a failed removal doesn't throw out of TearDown.
    fs::remove_all(root_, ignored);
  }

  fs::path root_, prefix_, elsewhere_;
  std::unique_ptr<PtySession> session_;
};

TEST_F(InstalledProgramE2e, StartedFromAnotherFolderItReachesTheStatisticsModule) {
  const fs::path program = prefix_ / "bin" / "tarmelon";
  ASSERT_TRUE(fs::is_regular_file(program)) << "the program is installed in the prefix's bin";
  EXPECT_EQ(access(program.c_str(), X_OK), 0);
  ASSERT_FALSE(fs::exists(prefix_ / "bin" / "MIRVELAN.OVR"))
      << "the overlay file belongs in the library folder, not beside the program";
  const std::string manual = ReadAll(prefix_ / "share" / "man" / "man1" / "tarmelon.1.gz");
  // These are gzip's two leading bytes; a missing page gives "" and fails here too.
  EXPECT_EQ(manual.substr(0, 2), "\x1f\x8b") << "the manual page, compressed";

  PtyOptions o;
  o.program = program;
  o.workingDirectory = elsewhere_;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  session_ = std::make_unique<PtySession>(o);
  VtScreen& vt = session_->Screen();
  ASSERT_TRUE(session_->WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << vt.Text(12);
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return vt.Cells(24, 1, 12) == "ESTADISTICAS"; }));
  // Right twice goes from DIRECTORIO past ARCHIVO to ESTADISTICAS, and Enter opens its list, whose
  // first item is on row 3.
  session_->Type("\x1b[C\x1b[C\r");
  ASSERT_TRUE(session_->WaitFor([&] {
    return vt.Text(3).find("INTRODUCIR DATOS") != std::string::npos;
  })) << vt.Text(3);
  session_->Type("\r");
  // The entry asks first which table.
  EXPECT_TRUE(session_->WaitFor([&] {
    // The match is case-sensitive, so the upper-case menu item can't satisfy it.
    return vt.Text(8).find(" Introducir Datos ") != std::string::npos;
  })) << vt.Text(8);
}

}  // namespace
}  // namespace tarmelon::e2e
