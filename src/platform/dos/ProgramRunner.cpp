#include "ProgramRunner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "DosErrors.h"
#include "FolderHook.h"

extern char** environ;

namespace tarmelon::dos {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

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

// The child has stopped (it stopped itself, or was stopped): the program stops with it, as
// one job. Once continued, the terminal goes back to the child's group that had it, if the
// shell that continued us gave it to us (fg; not so after bg), and the child goes on.
void StopWithChild(pid_t child, Backend& backend) {
  const pid_t holder = tcgetpgrp(STDIN_FILENO);
  backend.StopWithChild();
  if (holder > 0 && holder != getpgrp() && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
    tcsetpgrp(STDIN_FILENO, holder);
  }
  const pid_t group = getpgid(child);
  if (group > 0 && group != getpgrp()) {
    killpg(group, SIGCONT);
  } else {
    kill(child, SIGCONT);
  }
}

int Spawn(const std::string& program, const std::string& cwd, const FolderHook& hook,
          Backend& backend) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> args = {program};  // the empty command line, but for a hook
  args.insert(args.end(), hook.Arguments().begin(), hook.Arguments().end());
  std::vector<std::string> env = hook.Environment(environ);
  const std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return SpawnCode(err);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (!WIFSTOPPED(status)) break;
    StopWithChild(pid, backend);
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

int RunInterpreter(DriveState& drives, const Getenv& getenv, Backend& backend,
                   std::string_view leftText) {
  std::string program;
  if (const int code = FindInterpreter(drives, getenv, program)) return code;
  std::string cwd;
  if (drives.CurrentHostDir(drives.CurrentDrive(), cwd) != kOk) return kDriveNotReady;
  const FolderHook hook(program, getenv);
  backend.Suspend(leftText);
  const int code = Spawn(program, cwd, hook, backend);
  backend.Resume();
  // What the user did there stays done; a folder outside every drive leaves ours as it was.
  if (code == kOk) drives.EnterHostFolder(hook.EndFolder());
  return code;
}

}  // namespace tarmelon::dos
