/*
 * Finds the command interpreter and runs it as a child process while the terminal is handed over.
 * RunInterpreter settles the program and the current directory before Backend::Suspend, so a
 * failure there leaves the screen alone. Spawn then starts the child and waits for it, and Resume
 * follows whether or not the start succeeded.
 */
#include "ProgramRunner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "DosErrors.h"

extern char** environ;

namespace tarmelon::dos {
namespace {

int SpawnCode(int err) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
      return kNoMemory;
    default:
      return kAccessDenied;  // EACCES, EPERM, ENOEXEC, ETXTBSY, ...
  }
}

int Spawn(const std::string& program, const std::string& cwd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The directory changes in the child only; this process keeps its own.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // An ignored signal stays ignored across exec, so these two are put back to their default action
  // for the child.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // The child would otherwise inherit the signals blocked in the calling thread.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};  // the empty command line
  pid_t pid = 0;
  const int err = posix_spawn(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return SpawnCode(err);
  int status = 0;
  // A signal handler can interrupt the wait; it is repeated so that the child has ended before the
  // terminal is taken back. The exit status is dropped.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return kOk;
}

}  // namespace

int FindInterpreter(const DriveState& drives, const Getenv& getenv, std::string& hostPath) {
  const char* comspec = getenv("COMSPEC");
  if (comspec == nullptr || *comspec == '\0') {
    const char* shell = getenv("SHELL");
    // A SHELL that is not an absolute path is passed over: "bash" gives /bin/sh.
    hostPath = shell != nullptr && *shell == '/' ? shell : "/bin/sh";
  } else if (const std::string value = comspec; value.front() == '/') {
    hostPath = value;
  } else {
    // A whole DOS path: what runs never depends on the folder the user went to.
    const bool whole =
        value.size() >= 3 && value[1] == ':' && (value[2] == '\\' || value[2] == '/');
    // "C:\X.COM" goes on to Resolve; "X.COM" and "C:X.COM" stop here.
    if (!whole) return kFileNotFound;
    Resolved target;
    if (const int code = drives.Resolve(value, DriveState::Want::Existing, target)) return code;
    if (target.device != Device::None) return kAccessDenied;
    hostPath = target.hostPath;
  }
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0) return errno == ENOENT ? kFileNotFound : SpawnCode(errno);
  // Refused before the terminal is given away, so that the screen does not flicker.
  if (!S_ISREG(st.st_mode) || access(hostPath.c_str(), X_OK) != 0) return kAccessDenied;
  return kOk;
}

int RunInterpreter(const DriveState& drives, const Getenv& getenv, Backend& backend,
                   std::string_view leftText) {
  std::string program;
  if (const int code = FindInterpreter(drives, getenv, program)) return code;
  std::string cwd;
  if (drives.CurrentHostDir(drives.CurrentDrive(), cwd) != kOk) return kDriveNotReady;
  backend.Suspend(leftText);
  const int code = Spawn(program, cwd);
  backend.Resume();
  return code;
}

}  // namespace tarmelon::dos
