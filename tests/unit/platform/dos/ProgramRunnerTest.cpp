// Running the command interpreter: a real small program on a real folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

// With no job control to stop the program with it, an interpreter that stops itself goes on
// at once, each time.
TEST_F(RunnerTest, AnInterpreterThatStopsItselfGoesOn) {
  WriteHost(
      c / "para.sh",
      "#!/bin/sh\nkill -STOP $$\nkill -STOP $$\necho siguio > \"$(dirname \"$0\")/salida\"\n");
  chmod((c / "para.sh").c_str(), 0755);
  EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", c / "para.sh"}})), 0);
  EXPECT_EQ(backend.ChildStops(), 2);
  EXPECT_EQ(ReadHost(c / "salida"), "siguio\n");
}

// A shell we know says where it ended through its start-up file, after the user's own: each
// stand-in reads the hook's file as the real shell would start, goes to C:\TRABAJO and ends.
TEST_F(RunnerTest, AKnownShellLeavesItsFolderAsTheCurrentDirectory) {
  const std::string home = c / "casa", tmp = c / "tmp";
  mkdir(home.c_str(), 0755);
  mkdir(tmp.c_str(), 0755);
  mkdir((c / "bin").c_str(), 0755);
  mkdir((c / "zdot").c_str(), 0755);
  const std::string leido = c / "leido";
  WriteHost(home + "/.bashrc",
            "echo bashrc >> '" + leido + "'\ntrap 'echo trap >> " + leido + "' EXIT\n");
  WriteHost(c / "usuario.sh", "echo \"env=$ENV\" >> '" + leido + "'\n");
  WriteHost(home + "/usuario.sh", "echo \"env=$ENV\" >> '" + leido + "'\n");
  WriteHost(c / "zdot/.zshenv", "echo \"zdotdir=$ZDOTDIR\" >> '" + leido + "'\n");
  struct Case {
    const char* name;
    const char* real;
    std::string body;
    std::map<std::string, std::string> env;
    std::string read;  // what the user's files left
  };
  const Case cases[] = {
      {"bash",
       "/bin/bash",
       "HOME='" + home + "'\n[ \"$1\" = --rcfile ] && . \"$2\"\n",
       {},
       "bashrc\ntrap\n"},
      {"sh",
       "/bin/dash",
       ". \"$ENV\"\n",
       {{"ENV", c / "usuario.sh"}},
       "env=" + c / "usuario.sh" + "\n"},
      {"dash", "/bin/dash", ". \"$ENV\"\n", {}, ""},
      // ENV is expanded as the shell itself expands it, and keeps the text the user gave.
      {"sh",
       "/bin/dash",
       "HOME='" + home + "'\n. \"$ENV\"\n",
       {{"ENV", "$HOME/usuario.sh"}},
       "env=$HOME/usuario.sh\n"},
      {"dash",
       "/bin/dash",
       "HOME='" + home + "'\n. \"$ENV\"\n",
       {{"ENV", "$(dirname \"${HOME}\")/casa/usuario.sh"}},
       "env=$(dirname \"${HOME}\")/casa/usuario.sh\n"},
      // zsh reads $ZDOTDIR/.zshenv by itself, even for a script.
      {"zsh", "/usr/bin/zsh", "", {{"ZDOTDIR", c / "zdot"}}, "zdotdir=" + c / "zdot" + "\n"},
  };
  for (const Case& k : cases) {
    if (access(k.real, X_OK) != 0) continue;
    SCOPED_TRACE(k.name);
    const std::string stand = c / "bin" + "/" + k.name;
    WriteHost(stand, std::string("#!") + k.real + "\n" + k.body +
                         "cd \"$(dirname \"$0\")/../trabajo\"\nexit 0\n");
    chmod(stand.c_str(), 0755);
    std::filesystem::remove(leido);
    ASSERT_EQ(dos->ChangeDir("C:\\"), 0);
    std::map<std::string, std::string> env = k.env;
    env["COMSPEC"] = stand;
    env["TMPDIR"] = tmp;
    EXPECT_EQ(dos->RunInterpreter(Env(env)), 0);
    std::string dir;
    EXPECT_EQ(dos->GetDir(0, dir), 0);
    EXPECT_EQ(dir, "C:\\trabajo");
    EXPECT_EQ(ReadHost(leido), k.read);
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the hook's folder is gone";
  }
}

// zsh reads the system's zshenv before any file of ours, so that file sees our ZDOTDIR: the
// user's shell must end with what it would have made of the user's own. A stand-in for it
// is mounted over the real one in a namespace of the stand-in shell's own; each case is also
// run without us, which must agree with the table.
TEST_F(RunnerTest, ZshEndsWithTheZdotdirTheUsersEnvironmentWouldHave) {
  const std::string systemFile = "/etc/zsh/zshenv";
  if (access("/usr/bin/zsh", X_OK) != 0 || access(systemFile.c_str(), F_OK) != 0 ||
      std::system("unshare -rm true 2>/dev/null") != 0) {
    GTEST_SKIP() << "needs zsh with " << systemFile << " and unprivileged mount namespaces";
  }
  const std::string home = c / "casa", own = c / "propio", tmp = c / "tmp";
  for (const std::string& dir : {home, own, tmp, c / "bin"}) mkdir(dir.c_str(), 0755);
  WriteHost(c / "dentro.zsh", "print -r -- \"${ZDOTDIR-(ninguno)} ${(t)ZDOTDIR}\" > '" +
                                  c / "visto" + "'\ncd '" + c / "trabajo" + "'\n");
  const std::string stand = c / "bin/zsh";
  WriteHost(stand, "#!/bin/sh\nHOME='" + home +
                       "' exec unshare -rm /bin/sh -c 'mount --bind \"$0\" " + systemFile +
                       " && exec /usr/bin/zsh \"$1\"' '" + c / "sistema" + "' '" +
                       c / "dentro.zsh" + "'\n");
  chmod(stand.c_str(), 0755);
  struct Case {
    std::string system;
    bool userHasOne;
    std::string seen;
  };
  const Case cases[] = {
      {": ${ZDOTDIR:=$HOME/.config/zsh}\n", false, home + "/.config/zsh scalar"},
      {": ${ZDOTDIR:=$HOME/.config/zsh}\n", true, own + " scalar-export"},
      {"[[ -z $ZDOTDIR ]] && export ZDOTDIR=$HOME/zdot\n", false, home + "/zdot scalar-export"},
      {"[[ -z $ZDOTDIR ]] && export ZDOTDIR=$HOME/zdot\n", true, own + " scalar-export"},
      {"\n", false, "(ninguno) "},
      {"\n", true, own + " scalar-export"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.system + (k.userHasOne ? "with the user's own" : "with none"));
    WriteHost(c / "sistema", k.system);
    const std::string userZdotdir = k.userHasOne ? "ZDOTDIR='" + own + "'" : "-u ZDOTDIR";
    ASSERT_EQ(std::system(("env " + userZdotdir + " '" + stand + "'").c_str()), 0);
    EXPECT_EQ(ReadHost(c / "visto"), k.seen + "\n") << "without us";

    std::filesystem::remove(c / "visto");
    ASSERT_EQ(dos->ChangeDir("C:\\"), 0);
    std::map<std::string, std::string> env = {{"COMSPEC", stand}, {"TMPDIR", tmp}};
    if (k.userHasOne) env["ZDOTDIR"] = own;
    EXPECT_EQ(dos->RunInterpreter(Env(env)), 0);
    EXPECT_EQ(ReadHost(c / "visto"), k.seen + "\n") << "with us";
    std::string dir;
    EXPECT_EQ(dos->GetDir(0, dir), 0);
    EXPECT_EQ(dir, "C:\\trabajo");
  }
}

TEST_F(RunnerTest, ACurrentDirectoryWithoutMediumIsNotReady) {
  ASSERT_EQ(dos->ChangeDir("A:\\"), 0);
  EXPECT_EQ(dos->RunInterpreter(Env({{"COMSPEC", c / "interprete.sh"}})), kDriveNotReady);
  EXPECT_EQ(backend.Suspends(), 0);
}

}  // namespace
}  // namespace tarmelon::dos::testing
