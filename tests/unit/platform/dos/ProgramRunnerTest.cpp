// Running the command interpreter: a real small program on a real folder.
#include <sys/stat.h>

#include <map>

#include "DosTestSupport.h"
#include "dos/DosErrors.h"
#include "dos/ProgramRunner.h"

namespace tarmelon::dos::testing {
namespace {

class RunnerTest : public DosFixture {
 protected:
  RunnerTest() {
    // Writes where it ran and what it was given; no shell string is ever built by us.
    WriteHost(c / "interprete.sh",
              "#!/bin/sh\n"
              "pwd > \"$(dirname \"$0\")/salida\"\n"
              "echo \"$#\" >> \"$(dirname \"$0\")/salida\"\n");
    chmod((c / "interprete.sh").c_str(), 0755);
    mkdir((c / "trabajo").c_str(), 0755);
  }
  Getenv Env(std::map<std::string, std::string> vars) {
    vars_ = std::move(vars);
    return [this](const char* name) -> const char* {
      const auto it = vars_.find(name);
      return it == vars_.end() ? nullptr : it->second.c_str();
    };
  }
  std::map<std::string, std::string> vars_;
};

TEST_F(RunnerTest, RunsComspecGivenAsADosPathInTheCurrentDirectory) {
  ASSERT_EQ(dos->ChangeDir("C:\\TRABAJO"), 0);
  EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", "C:\\INTERPRETE.SH"}})), 0);
  EXPECT_EQ(backend.Suspends(), 1);
  EXPECT_EQ(ReadHost(c / "salida"), std::filesystem::canonical(c / "trabajo").string() + "\n0\n");
}

TEST_F(RunnerTest, HostPathsAndTheFallbacks) {
  EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", c / "interprete.sh"}})), 0);
  EXPECT_TRUE(HostExists(c / "salida"));
  std::filesystem::remove(c / "salida");
  EXPECT_EQ(dos->RunInterpreter(Env({{"SHELL", c / "interprete.sh"}})), 0);
  EXPECT_TRUE(HostExists(c / "salida"));
  std::string program;
  EXPECT_EQ(FindInterpreter(DriveState(DriveTable{}), Env({}), program), 0);
  EXPECT_EQ(program, "/bin/sh");
}

TEST_F(RunnerTest, FailuresAreDosCodesAndTheTerminalComesBack) {
  WriteHost(c / "noejec", "#!/bin/sh\n");
  chmod((c / "noejec").c_str(), 0644);
  struct Case {
    std::string comspec;
    int code;
  };
  const Case cases[] = {
      {"C:\\NADA.EXE", kFileNotFound},
      {c / "nada", kFileNotFound},
      {"C:\\NO\\COMMAND.COM", kPathNotFound},
      {"C:\\NOEJEC", kAccessDenied},
      {"C:\\TRABAJO", kAccessDenied},
      {"C:\\CON", kAccessDenied},
      // Only a whole path: a name found in the folder the user went to never runs.
      {"INTERPRETE.SH", kFileNotFound},
      {"CON", kFileNotFound},
      {"\\INTERPRETE.SH", kFileNotFound},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", k.comspec}})), k.code) << k.comspec;
  }
  // Without COMSPEC, the user's SHELL is checked the same way.
  EXPECT_EQ(dos->RunInterpreter(Env({{"SHELL", "/no/hay/sh"}})), kFileNotFound);
  EXPECT_EQ(backend.Suspends(), 0);  // each is refused before the terminal is given away
}

TEST_F(RunnerTest, ACurrentDirectoryWithoutMediumIsNotReady) {
  ASSERT_EQ(dos->ChangeDir("A:\\"), 0);
  EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", c / "interprete.sh"}})), kDriveNotReady);
  EXPECT_EQ(backend.Suspends(), 0);
}

}  // namespace
}  // namespace tarmelon::dos::testing
