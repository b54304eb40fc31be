/*
 * Runs small scripts in place of a command interpreter and checks what DosShell leaves behind on
 * the screen, the mouse, the clock and the farewell. The fixture writes the scripts into the
 * folder that stands for drive C, and Environment decides which of them DosShell finds through
 * COMSPEC or SHELL. The backend counts how often the terminal was handed over and keeps the text
 * shown then, which separates an interpreter that ran from one refused beforehand.
 */
#include <sys/stat.h>

#include <map>

#include "Cp437.h"
#include "ElapsedTime.h"
#include "SystemCommands.h"
#include "SystemFixture.h"
#include "Terminate.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::ReadHost;
using dos::testing::WriteHost;

class DosShellTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    // Notes that it ran, then fails: an interpreter's own status is no failure to start it.
    WriteHost(folderC / "interprete.sh",
              "#!/bin/sh\necho corrio > \"$(dirname \"$0\")/salida\"\nexit 3\n");
    chmod((folderC / "interprete.sh").c_str(), 0755);
    WriteHost(folderC / "noejec.sh", "#!/bin/sh\n");
    // The file exists but has no execute permission, which must be reported differently from a
    // missing file.
    chmod((folderC / "noejec.sh").c_str(), 0644);
  }
  // The map is kept in the fixture because the lambda hands out pointers into its strings; a local
  // map would leave them dangling. A name not in the map gives a null pointer, as getenv does.
  void Environment(std::map<std::string, std::string> vars) {
    vars_ = std::move(vars);
    machine->environment = [this](const char* name) -> const char* {
      const auto it = vars_.find(name);
      return it == vars_.end() ? nullptr : it->second.c_str();
    };
  }
  static void Shell() { DosShell("Salida Temporal al DOS", "QUINVARA [QLV]"); }

  std::map<std::string, std::string> vars_;
};

TEST_F(DosShellTest, TheInterpreterRunsBelowTheHeadingAndTheScreenComesBack) {
  for (const char* comspec : {"C:\\INTERPRETE.SH", ""}) {
    BootSystem();
    Environment({{"COMSPEC", comspec}, {"SHELL", folderC / "interprete.sh"}});
    Desktop();
    const PageBytes before = Page();
    Shell();
    // The script writes this file next to itself, so its text proves that the interpreter really
    // ran.
    EXPECT_EQ(ReadHost(folderC / "salida"), "corrio\n") << comspec;
    EXPECT_EQ(backend->Suspends(), 1);
    EXPECT_EQ(backend->SuspendText(),
              "\n Salida Temporal al DOS\nTeclea <exit> Para Regresar a QUINVARA [QLV]...\n");
    EXPECT_EQ(Page(), before);
    EXPECT_TRUE(machine->video.Cursor().Hidden());
    EXPECT_TRUE(Toolkit().dosShellUsed);
    // AnyPage looks through the pages shown, so an error box that was closed again before the
    // return would be found too.
    EXPECT_FALSE(AnyPage([](const PageBytes& p) {
      return PageText(p, 1, 1, 80).find("MENSAJE") != std::string::npos ||
             PageText(p, 30, 12, 23) == "\" Archivo No Encontrado";
    })) << "no error box";
    // Without this the second turn could pass on the file left by the first.
    std::filesystem::remove(folderC / "salida");
  }
}

TEST_F(DosShellTest, TheClickThatOpenedTheShellIsNotHeldAfterIt) {
  // The press of a click is taken before the shell, its release went to the interpreter with
  // the terminal: after it, the next press is a press.
  BootSystem();
  Environment({{"COMSPEC", "C:\\INTERPRETE.SH"}});
  Desktop();
  user().Mouse(20, 5, 1);
  // Reading the status takes the press, which has to happen before the shell opens. No release is
  // ever scripted.
  ASSERT_EQ(machine->mouse.Status().buttons, 1);
  Shell();
  machine->mouse.IgnoreHeld();  // as the menu does when it comes back
  user().Mouse(6, 1, 1);
  EXPECT_EQ(machine->mouse.Status().buttons, 1);
}

TEST_F(DosShellTest, AnInterpreterThatCannotStartIsReportedOverTheHeading) {
  struct Case {
    std::string comspec;
    std::string title;  // row 12 of the error box
  };
  // A missing file gives the same message for a DOS path and a host path. A file without execute
  // permission and a folder are both refused as access denied.
  for (const Case& k : {Case{"C:\\NOHAY.EXE", "\" Archivo No Encontrado \""},
                        {folderC / "nohay", "\" Archivo No Encontrado \""},
                        {"C:\\NOEJEC.SH", "\" Acceso Al Archivo Denegado \""},
                        {"C:\\", "\" Acceso Al Archivo Denegado \""}}) {
    BootSystem();
    Environment({{"COMSPEC", k.comspec}});
    Desktop();
    const PageBytes before = Page();
    // The key is scripted beforehand because Shell returns only after the error box has been
    // answered.
    user().Idle(300).Key(13);
    Shell();
    EXPECT_TRUE(backend->ScriptDone()) << k.comspec;
    // Each is refused before the terminal is given away.
    EXPECT_EQ(backend->Suspends(), 0) << k.comspec;
    // Heading and box are gone when Shell returns, so they are looked for in the pages shown
    // meanwhile, and both must be on the same page.
    EXPECT_TRUE(AnyPage([&](const PageBytes& p) {
      return PageText(p, 2, 2, 22) == "Salida Temporal al DOS" &&
             PageText(p, 1, 3, 47) == "Teclea <exit> Para Regresar a QUINVARA [QLV]..." &&
             PageText(p, 12, 12, 59).find(k.title) != std::string::npos;
    })) << k.comspec;
    EXPECT_EQ(Page(), before) << k.comspec;
    EXPECT_TRUE(Toolkit().dosShellUsed) << k.comspec;
  }
}

TEST_F(DosShellTest, AfterTheShellTheFarewellShowsNoElapsedTime) {
  for (const bool shell : {false, true}) {
    BootSystem();
    Environment({{"COMSPEC", folderC / "interprete.sh"}});
    RecordStartTime();
    if (shell) Shell();
    EXPECT_EQ(ExitStatusOf([] { Terminate("ADIOS"); }), 0);
    EXPECT_EQ(Text(1, 1, 5), "ADIOS");
    // Without the shell the time must be on row 2, with it the text must be missing; comparing
    // with !shell covers both turns.
    EXPECT_EQ(Text(1, 2, 21) == "Tiempo Transcurrido: ", !shell) << "shell used: " << shell;
  }
}

TEST_F(DosShellTest, AShownClockIsPausedMeanwhile) {
  Environment({{"COMSPEC", folderC / "interprete.sh"}});
  Desktop();
  ClockStart(32, 3, 14, 4);
  ClockShow(true);
  machine->timer.Interrupt();
  Shell();
  // The clock must not write into the text of the terminal that was handed over, but it has to be
  // on again afterwards.
  EXPECT_EQ(backend->SuspendText().find("10:"), std::string::npos) << backend->SuspendText();
  EXPECT_TRUE(ClockShown());
}

}  // namespace
}  // namespace tarmelon
