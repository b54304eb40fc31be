// The system tools from the menu on a real terminal: the hardware report, the time and date
// screens, the screen saver and the temporary exit to the command interpreter.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Cp437.h"
#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

// What a terminal sends for Alt with a key.
std::string Alt(char key) {
  // The braces make a string of two bytes, ESC and the key, so Alt('1') is "\x1b" followed by "1".
  // Typed in one go, the two count as one key, where a lone ESC would be the Esc key.
  return {'\x1b', key};
}

constexpr Command kChangeDir{5, 3}, kDosShell{5, 7}, kTerminate{5, 8};
constexpr Command kTimeWindow{37, 3}, kDateWindow{37, 4}, kSetTime{37, 5}, kSetDate{37, 6};
constexpr Command kHardware{55, 3}, kSaver{55, 4};

// Holds a character and its two colours and nothing else of a VtCell: cells that differ only in
// blink, bold or reverse compare equal here.
struct Cell {
  std::uint8_t ch;
  int fg, bg;
  bool operator==(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

class SystemToolsE2e : public DesktopSession {
 protected:
  void Start(std::vector<std::pair<std::string, std::string>> env = {}, bool asJob = false) {
    std::vector<std::pair<std::string, std::string>> environment = {
        {"TARMELON_DELAY_SCALE", "0"},
        {"TARMELON_CLOCK", "2001-03-02T10:00:00"},
        {"TARMELON_EQUIPMENT", "0x4427"},
        {"TARMELON_DRIVE_C", Drive('c')},
        {"SHELL", "/bin/sh"}};
    environment.insert(environment.end(), env.begin(), env.end());
    ASSERT_NO_FATAL_FAILURE(DesktopSession::Start(std::move(environment), asJob));
    desktop_ = Snapshot();
  }
  // The program as a job of an interactive bash with job control, as a user starts it.
  void StartUnderShell(std::vector<std::pair<std::string, std::string>> env) {
    PtyOptions o;
    o.program = "/bin/bash";
    o.arguments = {"--norc", "--noprofile", "-i"};
    o.environment = {
        {"TARMELON_DELAY_SCALE", "0"}, {"TARMELON_DRIVE_C", Drive('c')}, {"PS1", "afuera$ "}};
    o.environment.insert(o.environment.end(), env.begin(), env.end());
    session_ = std::make_unique<PtySession>(o);
    underShell_ = true;
    ASSERT_TRUE(session_->WaitFor([&] { return Shows("afuera$"); })) << Rows();
    session_->Type(std::string(TARMELON_PROGRAM) + "\r");
    ASSERT_NO_FATAL_FAILURE(PastTheAboutBox());
    desktop_ = Snapshot();
  }
  void TearDown() override {
    // An interactive shell ignores SIGTERM; a hang-up ends it and its jobs.
    if (underShell_ && !ended_) {
      session_->Signal(SIGHUP);
      session_->WaitForExit();
      ended_ = true;
    }
    DesktopSession::TearDown();
  }

  // The page, its top-left cell `left` columns and `top` rows into the terminal.
  Cells Snapshot(int left = 0, int top = 0) {
    Cells cells;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const VtCell c = Vt().At(left + col, top + row);
        cells.push_back({c.ch, c.fg, c.bg});
      }
    }
    return cells;
  }
  // Opens the DOS shell; true once the interpreter has the normal screen and shows `text`.
  bool OpenShell(std::string_view text) {
    Open(kDosShell);
    return session_->WaitFor([&] { return !Vt().AltScreen() && Shows(text); });
  }
  // Rows 2 to 23, under the bar and above the menu's help and status lines (which follow the
  // title last used): exactly as before the command.
  bool DesktopBack(int left = 0, int top = 0) {
    if (!Vt().AltScreen()) return false;
    const Cells now = Snapshot(left, top);
    return std::equal(now.begin() + 80, now.begin() + 23 * 80, desktop_.begin() + 80);
  }
  // For a failed wait: the screen shown, and the end of what the program wrote.
  std::string Rows() override {
    std::string out = Vt().AltScreen() ? "(alternate screen)\n" : "(normal screen)\n";
    out += e2e::Rows(Vt());
    const std::string& bytes = Vt().Received();
    out += "last bytes: ";
    for (char c : bytes.substr(bytes.size() > 600 ? bytes.size() - 600 : 0)) {
      out += c == '\x1b' ? std::string("\\e") : c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\n";
  }
  std::string Script(const std::string& name, const std::string& body) {
    const std::string path = Host(name);
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
    return path;
  }
  void EndProgram() {
    Open(kTerminate);
    const auto status = session_->WaitForExit();
    ASSERT_TRUE(status.has_value());
    ended_ = true;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  }

  // The user's own start-up files: each sets the prompt "dentro> ".
  std::string Home() {
    const std::string home = folder_ + "/casa";
    std::filesystem::create_directory(home);
    std::ofstream(home + "/.bashrc") << "PS1='dentro> '\n";
    std::ofstream(home + "/.shrc") << "PS1='dentro> '\n";
    std::ofstream(home + "/.zshrc") << "PS1='dentro> '\n";
    return home;
  }
  // The last line with text on the normal screen, as the terminal shows it.
  std::string LastLine() {
    for (int row = Vt().Rows(); row >= 1; --row) {
      if (!Vt().Text(row).empty()) return Vt().Text(row);
    }
    return {};
  }

  Cells desktop_;
  bool underShell_ = false;
};

// The interpreters of the DOS shell that the host has, with the user's start-up file for each
// (for dash, named as the shell expands it).
struct Interpreter {
  const char* path;
  std::vector<std::pair<std::string, std::string>> environment;  // beside HOME
};
std::vector<Interpreter> Interpreters(const std::string& home) {
  std::vector<Interpreter> all = {{"/bin/bash", {}},
                                  {"/bin/dash", {{"ENV", "$HOME/.shrc"}}},
                                  {"/bin/sh", {{"ENV", home + "/.shrc"}}},
                                  {"/usr/bin/zsh", {}}};
  std::erase_if(all, [](const Interpreter& i) { return access(i.path, X_OK) != 0; });
  return all;
}

TEST_F(SystemToolsE2e, TheHardwareReportClosesOnlyOnEsc) {
  Start();
  Open(kHardware);
  // Row 22 is the lowest row this test reads. The checks that follow look at the screen without
  // waiting, so this wait must come before them.
  ASSERT_TRUE(session_->WaitForText(22, "Total de memoria convencional:   655360 Bytes."))
      << Rows();
  EXPECT_EQ(Vt().Cells(28, 6, 29), " Equipo de Hardware de tu PC ");
  EXPECT_NE(Vt().Text(9).find("NUMERO DE IMPRESORAS:            1"), std::string::npos);
  EXPECT_NE(Vt().Text(10).find("NUMERO DE PUERTOS RS232:         2"), std::string::npos);
  EXPECT_NE(Vt().Text(17).find("DISCO EN UNIDAD  A:\\> NO INSTALADO ó DISCO DEFECTUOSO"),
            std::string::npos)
      << Rows();
  EXPECT_NE(Vt().Text(18).find("UNIDAD  C:\\> DE DISCO DURO INSTALADO"), std::string::npos);
  const VtCell value = Vt().At(43, 8);
  EXPECT_EQ(value.fg, 14);
  EXPECT_EQ(value.bg, 1);
  session_->Type("\r");
  session_->Type("x");
  session_->Type("\x1b[A");
  // Alt+1 begins with the same byte as Esc, so this also shows that the ESC of a longer key does
  // not close the report.
  session_->Type(Alt('1'));
  // A negative wait: false means the text stayed for the whole 700 ms, so a passing run spends all
  // of that time here. The four keys are checked together, not one by one.
  EXPECT_FALSE(
      session_->WaitFor([&] { return Vt().Text(22).find("655360") == std::string::npos; }, 700ms))
      << "Enter, a letter, an arrow and Alt+1 leave it open";
  session_->Type("\x1b");
  EXPECT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
}

TEST_F(SystemToolsE2e, TheTimeScreenRunsTheClockInItsBoxAndLeavesNone) {
  Start();
  Open(kSetTime);
  const auto clock = [&] { return Vt().Cells(39, 14, 8); };
  // The clock starts at 10:00:00 and may have run on before it is read, so any time from 10:00.00
  // to 10:09.59 is accepted. A half drawn clock does not match and the wait goes on.
  const auto isClock = [](const std::string& s) {
    return std::regex_match(s, std::regex("10:0[0-9]\\.[0-5][0-9]"));
  };
  ASSERT_TRUE(session_->WaitFor([&] { return isClock(clock()); })) << Rows();
  EXPECT_EQ(Vt().Cells(31, 9, 24), " Módulo De Ajustar Hora "_cp);
  EXPECT_EQ(Vt().Cells(37, 13, 13), " HORA ACTUAL ");
  EXPECT_EQ(Vt().At(39, 14).fg, 14);
  EXPECT_EQ(Vt().At(39, 14).bg, 4);
  const std::string first = clock();
  ASSERT_TRUE(session_->WaitFor([&] { return clock() != first; }, 3s)) << "it runs";
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitForText(12, "¿DEVERAS DESEAS SALIR?  [S/N]")) << Rows();
  session_->Type("s");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  // The wait is longer than a second, so a clock still running would have changed its seconds at
  // least once and spoiled the comparison.
  EXPECT_FALSE(session_->WaitFor([&] { return !DesktopBack(); }, 1500ms))
      << "no clock draws on the desktop: " << Rows();
}

TEST_F(SystemToolsE2e, AltDigitsTypeNothingInTheTimeScreenAndAltBNMTypeDigits) {
  Start();
  Open(kSetTime);
  // The two cells of the hours field. An untyped position shows as \xB1, so the field reads
  // "\xB1\xB1" when empty and "1\xB1" after one digit.
  const auto hours = [&] { return Vt().Cells(17, 11, 2); };
  ASSERT_TRUE(session_->WaitFor([&] { return hours() == "\xB1\xB1"; })) << Rows();
  // DOS delivers Alt+1 as 0 and 120, and Alt+0 as 0 and 129. Neither second byte lies among the
  // digits, which are 48 to 57, while Alt+B and Alt+N below do fall there.
  session_->Type(Alt('1'));
  session_->Type(Alt('0'));
  EXPECT_FALSE(session_->WaitFor(
      [&] { return Shows("¿DEVERAS DESEAS SALIR?") || hours() != "\xB1\xB1"; }, 700ms))
      << "Alt+1 and Alt+0 are keys of their own, neither Esc nor a digit: " << Rows();
  session_->Type(Alt('n'));  // 0, 49: a 1
  ASSERT_TRUE(session_->WaitFor([&] { return hours() == "1\xB1"; })) << Rows();
  session_->Type(Alt('b'));  // 0, 48: a 0
  ASSERT_TRUE(session_->WaitFor([&] { return hours() == "10" && Vt().At(13, 14).bg == 1; }))
      << "10 taken, the minutes asked: " << Rows();
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitForText(12, "¿DEVERAS DESEAS SALIR?")) << Rows();
  session_->Type("s");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
}

TEST_F(SystemToolsE2e, SettingTheDateAndTimeMovesOnlyTheProgramsClock) {
  // Both clocks are read before the program starts, so the comparison at the end spans everything
  // the program did.
  const auto wallBefore = std::chrono::system_clock::now();
  const auto steadyBefore = std::chrono::steady_clock::now();
  Start();
  Open(kSetDate);
  ASSERT_TRUE(session_->WaitForText(16, "VIERNES 2 DE MARZO DE 2001")) << Rows();
  // Year, month and day in one run of digits. 29 February exists in 2000, a leap year as it
  // divides by 400, and the weekday shown must be worked out from the new date.
  session_->Type("20000229");
  ASSERT_TRUE(session_->WaitForText(16, "MARTES 29 DE FEBRERO DE 2000")) << Rows();
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitForText(15, "¿DEVERAS DESEAS SALIR?")) << Rows();
  session_->Type("S");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();

  Open(kSetTime);
  ASSERT_TRUE(session_->WaitForText(14, "10:0")) << Rows();
  session_->Type("0307");
  // Matches the seconds 00 to 09 only, so the seconds have to begin again near zero when the new
  // time is taken.
  ASSERT_TRUE(session_->WaitForText(14, "03:07.0")) << Rows();
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitForText(12, "¿DEVERAS DESEAS SALIR?")) << Rows();
  session_->Type("S");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();

  // The date is looked at after the time was set as well, so this also shows that setting the time
  // left the date alone. The time window is matched without its seconds, as the clock has run on
  // meanwhile.
  Open(kDateWindow);
  ASSERT_TRUE(session_->WaitForText(15, "MARTES 29 DE FEBRERO DE 2000")) << Rows();
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  Open(kTimeWindow);
  ASSERT_TRUE(session_->WaitForText(15, "03:07.")) << Rows();
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();

  // The host's clock went on as a steady clock did, and is not in the year 2000.
  const auto wallSpent = std::chrono::system_clock::now() - wallBefore;
  const auto steadySpent = std::chrono::steady_clock::now() - steadyBefore;
  // Had the program set the host's clock, the wall time would have jumped by years while the
  // steady clock counted only the seconds of the test. The absolute value catches a jump either
  // way.
  EXPECT_LT(std::chrono::abs(wallSpent - steadySpent), 2s);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_GT(local.tm_year + 1900, 2020);
}

TEST_F(SystemToolsE2e, TheSaverEndsOnAKeyAndTheMenuActsOnIt) {
  Start();
  Open(kSaver);
  ASSERT_TRUE(session_->WaitFor([&] { return Shows("Protector De Monitor Activo"); })) << Rows();
  EXPECT_TRUE(Shows("Pulse Una Tecla"));
  EXPECT_EQ(Vt().Text(1), "") << "the bar is blanked too";
  session_->Type("\r");
  // Enter opens the pull-down of the title the bar is on: the saver's own.
  ASSERT_TRUE(session_->WaitFor([&] {
    return Vt().Text(3).find("HARDWARE DE TU PC") != std::string::npos &&
           !Shows("Protector De Monitor Activo");
  })) << Rows();
  const Cells now = Snapshot();
  for (int row = 7; row <= 23; ++row) {  // below the pull-down and its shadow
    for (int col = 1; col <= 80; ++col) {
      // The same layout as in Snapshot: row 7, column 1 is index 480. The assertion ends the test
      // at the first differing cell, so a broken screen does not print up to 1360 failures.
      const std::size_t i = static_cast<std::size_t>((row - 1) * 80 + col - 1);
      ASSERT_EQ(now[i], desktop_[i]) << "cell " << col << "," << row;
    }
  }
}

TEST_F(SystemToolsE2e, TheShellWithoutComspecRunsTheUsersShellAndComesBackExactly) {
  Start();
  Open(kDosShell);
  ASSERT_TRUE(session_->WaitFor([&] {
    return !Vt().AltScreen() && Shows(" Salida Temporal al DOS") &&
           Shows("Teclea <exit> Para Regresar a QUINVARA [QLV]...");
  })) << Rows();
  EXPECT_FALSE(Vt().MouseReporting());
  EXPECT_TRUE(Vt().CursorVisible());
  session_->Type("echo hola$((40+2))\r");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows("hola42"); })) << Rows();
  session_->Resize(100, 30);
  session_->Type("exit\r");
  // The page in the middle of the larger terminal, nothing of the shell's around it.
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(10, 2); })) << Rows();
  EXPECT_TRUE(Vt().MouseAnyMotion());
  for (int row : {1, 2, 28, 29, 30}) EXPECT_EQ(Vt().Text(row), "") << row;
  session_->Resize(80, 25);
  EndProgram();
  EXPECT_TRUE(Shows("GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA")) << Rows();
  EXPECT_FALSE(Shows("Tiempo Transcurrido")) << Rows();
}

TEST_F(SystemToolsE2e, AComspecScriptGetsTheTerminal) {
  // The script prints a word to wait for, keeps the terminal until a line comes, and ends with a
  // status other than 0.
  Start({{"COMSPEC", Script("interprete", "printf 'HIJO\\n'\nread linea\nexit 7\n")}});
  Open(kDosShell);
  ASSERT_TRUE(session_->WaitFor([&] {
    return !Vt().AltScreen() && Shows("HIJO") && Shows(" Salida Temporal al DOS");
  })) << Rows();
  session_->Type("\r");  // the script reads a line: the terminal's modes are the user's again
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  EXPECT_FALSE(Shows("MENSAJE DE ERROR")) << "its own status is no failure to start it";
  // The right arrow moves the bar, and the title at column 16 takes background 2. That can happen
  // only if the program reads keys again.
  session_->Type("\x1b[C");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().At(16, 1).bg == 2; })) << "the menu reads keys";
}

// An interpreter without job control of its own shares the program's process group: the
// terminal's Ctrl-C is its, and Ctrl-Z stops it with the program, as one job.
TEST_F(SystemToolsE2e, CtrlCInTheInterpreterIsTheInterpretersOwn) {
  Start({{"COMSPEC", Script("interprete",
                            "trap 'echo INTERRUMPIDO' INT\nprintf 'HIJO\\n'\n"
                            "while ! read linea; do :; done\n")}});
  ASSERT_TRUE(OpenShell("HIJO")) << Rows();
  session_->Type("\x03");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows("INTERRUMPIDO"); })) << Rows();
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  session_->Type("\x1b[C");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().At(16, 1).bg == 2; })) << "the menu reads keys";
}

// The interrupt that ends the interpreter reaches the program as the interpreter ends: it was
// the interpreter's all the same.
TEST_F(SystemToolsE2e, CtrlCThatEndsTheInterpreterLeavesTheDesktopRunning) {
  Start({{"COMSPEC", Script("interprete", "printf 'HIJO\\n'\nread linea\nexit 0\n")}});
  ASSERT_TRUE(OpenShell("HIJO")) << Rows();
  session_->Type("\x03");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  session_->Type("\x1b[C");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().At(16, 1).bg == 2; }))
      << "the menu reads keys: " << Rows();
  EndProgram();
}

TEST_F(SystemToolsE2e, CtrlZInTheInterpreterStopsTheWholeJob) {
  Start({{"COMSPEC", Script("interprete", "printf 'HIJO\\n'\nread linea\nexit 0\n")}}, true);
  ASSERT_TRUE(OpenShell("HIJO")) << Rows();
  session_->Type("\x1a");
  ASSERT_TRUE(session_->WaitForStop()) << "the program stops with its interpreter";
  kill(-session_->Pid(), SIGCONT);  // fg: the whole group goes on
  ASSERT_TRUE(session_->WaitForRunning());
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  session_->Type("\x1b[C");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().At(16, 1).bg == 2; })) << "the menu reads keys";
}

// An interpreter that stops itself stops the program with it, as one job: the user's shell
// sees the job stopped, and after fg the interpreter has the terminal again and goes on.
TEST_F(SystemToolsE2e, AnInterpreterThatStopsItselfStopsTheWholeJobAndFgGoesOn) {
  struct Case {
    const char* interpreter;
    const char* stop;
  };
  for (const Case& k : {Case{"/bin/bash", "suspend -f"}, Case{"/bin/bash", "kill -STOP $$"},
                        Case{"/bin/dash", "kill -STOP $$"}, Case{"/usr/bin/zsh", "suspend -f"}}) {
    if (access(k.interpreter, X_OK) != 0) continue;
    SCOPED_TRACE(std::string(k.interpreter) + ": " + k.stop);
    const std::string home = Home();
    ASSERT_NO_FATAL_FAILURE(
        StartUnderShell({{"COMSPEC", k.interpreter}, {"HOME", home}, {"ENV", home + "/.shrc"}}));
    ASSERT_TRUE(OpenShell("dentro>")) << Rows();
    session_->Type(std::string(k.stop) + "\r");
    ASSERT_TRUE(session_->WaitFor([&] { return Shows("Stopped"); }))
        << "the user's shell sees the job stopped: " << Rows();
    session_->Type("fg\r");
    ASSERT_TRUE(session_->WaitFor([&] { return LastLine() == "dentro>"; }))
        << "the interpreter goes on: " << Rows();
    session_->Type("echo sigue$((20+1))\r");
    ASSERT_TRUE(session_->WaitFor([&] { return Shows("sigue21"); })) << Rows();
    session_->Type("exit\r");
    ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
    Open(kTerminate);
    ASSERT_TRUE(session_->WaitFor([&] { return Shows("GRACIAS POR USAR"); })) << Rows();
    session_->Type("exit\r");
    ASSERT_TRUE(session_->WaitForExit().has_value());
    session_.reset();
    underShell_ = false;
  }
}

// The folder the user went to in the interpreter is the program's current directory after
// it, on the drive whose folder holds it most closely; the user's start-up files still ran,
// and the hook's private folder is gone.
TEST_F(SystemToolsE2e, TheFolderLeftInTheInterpreterIsTheCurrentDirectoryAfterIt) {
  for (const Interpreter& interpreter : Interpreters(folder_ + "/casa")) {
    for (const bool onD : {false, true}) {
      SCOPED_TRACE(std::string(interpreter.path) + (onD ? " on D:" : " on C:"));
      const std::string home = Home();
      const std::string tmp = folder_ + "/tmp";
      std::filesystem::create_directories(Host("sub/hondo"));
      std::filesystem::create_directories(Host("datos/mas"));
      std::vector<std::pair<std::string, std::string>> env = {
          {"COMSPEC", interpreter.path}, {"HOME", home}, {"TMPDIR", tmp}};
      if (onD) env.emplace_back("TARMELON_DRIVE_D", Host("datos"));
      env.insert(env.end(), interpreter.environment.begin(), interpreter.environment.end());
      std::filesystem::create_directory(tmp);
      ASSERT_NO_FATAL_FAILURE(Start(env));
      ASSERT_TRUE(OpenShell("dentro>")) << Rows();
      session_->Type(onD ? "cd datos/mas; exit\r" : "cd sub\rcd hondo\rexit\r");
      ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
      EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the hook's folder is removed";
      Open(kChangeDir);
      ASSERT_TRUE(session_->WaitForText(10, " Cambiar Directorio ")) << Rows();
      EXPECT_TRUE(session_->WaitForText(12, onD ? "D:\\mas>" : "C:\\sub\\hondo>")) << Rows();
      session_->Type("\x1b");
      EndProgram();
      session_.reset();
      ended_ = false;
    }
  }
}

TEST_F(SystemToolsE2e, AFolderOutsideEveryDriveLeavesTheProgramsOwn) {
  std::filesystem::create_directories(Host("sub"));
  Start({{"COMSPEC", "/bin/sh"}, {"HOME", Home()}, {"ENV", folder_ + "/casa/.shrc"}});
  Open(kChangeDir, " Cambiar Directorio ");
  Enter("sub");
  ASSERT_TRUE(session_->WaitForText(12, "C:\\sub>")) << Rows();
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitFor([&] { return !Shows(10, " Cambiar Directorio "); }));
  ASSERT_TRUE(OpenShell("dentro>")) << Rows();
  session_->Type("cd /; exit\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  Open(kChangeDir, " Cambiar Directorio ");
  EXPECT_TRUE(session_->WaitForText(12, "C:\\sub>")) << Rows();
  session_->Type("\x1b");
}

// Ended by a termination signal while the interpreter runs, the program leaves no private
// folder of its hook behind.
TEST_F(SystemToolsE2e, AnEndBySignalInTheShellLeavesNoPrivateFolder) {
  for (const int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    const std::string tmp = folder_ + "/tmp";
    std::filesystem::create_directory(tmp);
    ASSERT_NO_FATAL_FAILURE(Start({{"COMSPEC", "/bin/sh"},
                                   {"HOME", Home()},
                                   {"ENV", folder_ + "/casa/.shrc"},
                                   {"TMPDIR", tmp}}));
    ASSERT_TRUE(OpenShell("dentro>")) << Rows();
    EXPECT_FALSE(std::filesystem::is_empty(tmp)) << "the hook's folder, while the shell runs";
    session_->Signal(sig);
    const auto status = session_->WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig);
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    session_.reset();
  }
}

// A shell that dies in the middle of its own screen setting leaves the terminal scrolling a
// part of the screen and positioning from its margin: the desktop comes back whole anyway.
TEST_F(SystemToolsE2e, TheDesktopComesBackWholeAfterAnInterpreterLeftItsModes) {
  Start({{"COMSPEC", Script("interprete",
                            "printf 'HIJO\\n\\033[5;10r\\033[?6h\\033[4h'\n"
                            "read linea\nexit 0\n")}});
  ASSERT_TRUE(OpenShell("HIJO")) << Rows();
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
  EXPECT_EQ(Vt().Text(1).rfind("████DIRECTORIO", 0), 0u) << Rows();
}

// Started below the user's own lines, the shell still begins on a screen of its own: the
// heading on rows 2 and 3, the user's lines kept in the terminal's history.
TEST(SystemToolsShellE2e, TheHeadingStandsOnRowsTwoAndThreeOfACleanScreen) {
  PtyOptions o;
  o.program = "/bin/sh";
  // With exec the program takes over the shell's process, so the pid the session knows, and the
  // SIGTERM sent at the end, are the program's.
  o.arguments = {"-c", std::string("seq 1 30; exec ") + TARMELON_PROGRAM};
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}, {"SHELL", "/bin/sh"}};
  PtySession s(o);
  VtScreen& vt = s.Screen();
  ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; }));
  s.Type("k");
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO"));
  s.Type("\r\x1b[A\x1b[A\r");  // DIRECTORIO, up past TERMINAR PROGRAMA to SALIDA AL "DOS"
  ASSERT_TRUE(s.WaitFor([&] { return !vt.AltScreen() && vt.Text(2) == " Salida Temporal al DOS"; }))
      << vt.Text(1) << "\n"
      << vt.Text(2) << "\n"
      << vt.Text(24);
  EXPECT_EQ(vt.Text(3), "Teclea <exit> Para Regresar a QUINVARA [QLV]...");
  EXPECT_EQ(vt.Text(1), "");
  s.Type("exit\r");
  ASSERT_TRUE(s.WaitFor(
      [&] { return vt.AltScreen() && vt.Text(1).find("DIRECTORIO") != std::string::npos; }));
  s.Signal(SIGTERM);
  s.WaitForExit();
}

TEST_F(SystemToolsE2e, AMissingComspecIsReportedAndTheDesktopStays) {
  // On the host this is just the name of a file that does not exist, so the interpreter cannot be
  // started at all, unlike one that starts and ends with an error.
  Start({{"COMSPEC", "C:\\NOHAY\\COMMAND.COM"}});
  Open(kDosShell);
  ASSERT_TRUE(session_->WaitForText(10, "MENSAJE DE ERROR")) << Rows();
  EXPECT_TRUE(Shows("Salida Temporal al DOS"));
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return DesktopBack(); })) << Rows();
}

TEST_F(SystemToolsE2e, AnInterpreterKilledWhileItHeldTheTerminalLeavesAWorkingDesktop) {
  // With job control of its own the shell takes the terminal's foreground and dies with it.
  Start({{"COMSPEC", Script("muere", "set -m\nprintf 'MUERO\\n'\nkill -9 $$\n")}});
  Open(kDosShell);
  ASSERT_TRUE(session_->WaitFor([&] {
    // The word is sought in the bytes received, because the desktop may cover it before the screen
    // is looked at. DesktopBack alone would not do: it can hold before the interpreter has even
    // started.
    return Vt().Received().find("MUERO") != std::string::npos && DesktopBack();
  })) << Rows();
  session_->Type("\x1b[C");
  EXPECT_TRUE(session_->WaitFor([&] { return Vt().At(16, 1).bg == 2; }))
      << "the menu reads keys: " << Rows();
  EndProgram();
}

}  // namespace
}  // namespace tarmelon::e2e
