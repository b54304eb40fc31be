// `tarmelon --help` and `--version`: the text on the standard output and status 0, with or
// without a terminal, and not one byte for the screen; a malformed setting does not stop them.
// Any other option: one line of usage on the standard error, status 2, nothing drawn.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

struct Output {
  int status = -1;
  std::string text;
};

// Runs the program with standard input from /dev/null and the output named by `fd` into a
// pipe; the other one goes to /dev/null.
Output RunWithoutTerminal(const std::string& argument, int fd = 1) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 3 - fd);
    dup2(out[1], fd);
    close(out[0]);
    unsetenv("TERM");
    execl(TARMELON_PROGRAM, TARMELON_PROGRAM, argument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  Output o;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    o.text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.status = WEXITSTATUS(status);
  return o;
}

TEST(CommandLine, HelpAndVersionWithoutATerminal) {
  const Output help = RunWithoutTerminal("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.text.rfind("Uso: tarmelon [NO_RATON]\n", 0), 0u) << help.text;
  EXPECT_NE(help.text.find("módulo de estadística"), std::string::npos) << "UTF-8 Spanish";
  const Output version = RunWithoutTerminal("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.text.rfind("Tarmelon " TARMELON_VERSION " (Versión I)\n", 0), 0u)
      << version.text;
  EXPECT_NE(version.text.find("Licencia GPLv3 o posterior"), std::string::npos) << version.text;
  // A word is the desktop's, which needs a terminal.
  const Output word = RunWithoutTerminal("NO_RATON", 2);
  EXPECT_EQ(word.status, 2);
  EXPECT_NE(word.text.find("necesita una terminal"), std::string::npos) << word.text;
}

TEST(CommandLine, AnUnknownOptionIsRefused) {
  const Output refusal = RunWithoutTerminal("-x", 2);
  EXPECT_EQ(refusal.status, 2);
  EXPECT_EQ(refusal.text,
            "tarmelon: opción desconocida «-x». Uso: tarmelon [NO_RATON] | -h | "
            "--help | --version\n");
  EXPECT_EQ(RunWithoutTerminal("-x").text, "") << "nothing on the standard output";
  // On a terminal: the line, and not one byte for the screen.
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.arguments = {"NO_RATON", "--raton"};
  PtySession s(o);
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << *status;
  const std::string& bytes = s.Screen().Received();
  EXPECT_EQ(bytes.find('\x1b'), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("opción desconocida «--raton»"), std::string::npos) << bytes;
}

TEST(CommandLine, OnATerminalTheScreenIsNotTouched) {
  struct Case {
    const char* argument;
    const char* text;
  };
  for (const auto& [argument, text] :
       {Case{"--help", "Uso: tarmelon"}, Case{"--version", "Tarmelon " TARMELON_VERSION}}) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.arguments = {argument};
    o.environment = {{"TARMELON_HEAP", "mucho"}};  // would stop the desktop before it starts
    PtySession s(o);
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value()) << argument;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << argument;
    const std::string& bytes = s.Screen().Received();
    EXPECT_EQ(bytes.find('\x1b'), std::string::npos) << argument << ": no escape sequence";
    EXPECT_NE(bytes.find(text), std::string::npos) << argument;
    EXPECT_EQ(bytes.find("TARMELON_HEAP mal formada"), std::string::npos) << argument;
  }
}

}  // namespace
}  // namespace tarmelon::e2e
