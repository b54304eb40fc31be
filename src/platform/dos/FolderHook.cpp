#include "FolderHook.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "PrivateFolders.h"

namespace tarmelon::dos {
namespace {

constexpr char kFolderFileVar[] = "TARMELON_FOLDER_FILE";
constexpr char kUserEnvVar[] = "TARMELON_USER_ENV";
constexpr char kUserZdotdirVar[] = "TARMELON_USER_ZDOTDIR";

// Each takes the path of the file to write from the environment and keeps it from the
// programs the user starts; the user's files are read as the shell itself would read them.
constexpr std::string_view kBashRc =
    R"sh(# Tarmelon: ~/.bashrc, then a note of the folder the shell ends in.
__tarmelon_folder_file=$TARMELON_FOLDER_FILE
unset TARMELON_FOLDER_FILE
if [ -f ~/.bashrc ]; then . ~/.bashrc; fi
__tarmelon_take_exit_trap() { __tarmelon_user_exit_trap=${3-}; }
eval "__tarmelon_take_exit_trap $(trap -p EXIT)"
unset -f __tarmelon_take_exit_trap
trap '{ builtin pwd -P >| "$__tarmelon_folder_file"; } 2>/dev/null; eval "$__tarmelon_user_exit_trap"' EXIT
)sh";

// An exit trap that the user's ENV file sets replaces ours: sh cannot tell us its trap. The
// shell expands ENV as it expands a here-document, then reads the file it names; ENV itself
// keeps the text the user gave it.
constexpr std::string_view kShEnv =
    R"sh(# Tarmelon: a note of the folder the shell ends in, then the user's ENV file.
__tarmelon_folder_file=$TARMELON_FOLDER_FILE
unset TARMELON_FOLDER_FILE
trap '{ command pwd -P >| "$__tarmelon_folder_file"; } 2>/dev/null' EXIT
if [ -n "${TARMELON_USER_ENV+set}" ]; then
  ENV=$TARMELON_USER_ENV
  unset TARMELON_USER_ENV
  __tarmelon_env=
  eval "IFS= read -r __tarmelon_env <<__TARMELON_ENV__
$ENV
__TARMELON_ENV__"
  if [ -n "$__tarmelon_env" ] && [ -r "$__tarmelon_env" ]; then . "$__tarmelon_env"; fi
  unset __tarmelon_env
else
  unset ENV
fi
)sh";

// zsh looks up ZDOTDIR again for each of its files: with the user's back, it reads the
// user's own from here on. The system's zshenv has seen ours, so what it would have left of
// the user's (a default for an unset one, say) is asked of a zsh that reads only that file
// and sees the user's; ZDOTDIR ends as it says, exported or not, or as the user's own when
// it cannot say.
constexpr std::string_view kZshEnv =
    R"sh(# Tarmelon: the user's ZDOTDIR and .zshenv, and a note of the folder the shell ends in.
__tarmelon_folder_file=$TARMELON_FOLDER_FILE
unset TARMELON_FOLDER_FILE
__tarmelon_zdotdir=$(
  unset ZDOTDIR
  if [[ -n ${TARMELON_USER_ZDOTDIR+set} ]]; then export ZDOTDIR=$TARMELON_USER_ZDOTDIR; fi
  unset TARMELON_USER_ZDOTDIR
  exec /proc/$$/exe -f -c 'print -rn -- "=${(t)ZDOTDIR}:$ZDOTDIR." >&3' 3>&1 >/dev/null 2>&1 </dev/null
)
if [[ $__tarmelon_zdotdir != '='* ]]; then
  __tarmelon_zdotdir="=${TARMELON_USER_ZDOTDIR+scalar-export}:${TARMELON_USER_ZDOTDIR-}."
fi
unset TARMELON_USER_ZDOTDIR ZDOTDIR
case ${${__tarmelon_zdotdir#=}%%:*} in
  (*-export*) export ZDOTDIR=${${__tarmelon_zdotdir#*:}%.} ;;
  (?*) ZDOTDIR=${${__tarmelon_zdotdir#*:}%.} ;;
esac
unset __tarmelon_zdotdir
__tarmelon_note_folder() { { builtin pwd -P >| "$__tarmelon_folder_file"; } 2>/dev/null; }
zshexit_functions+=(__tarmelon_note_folder)
if [[ -f ${ZDOTDIR:-$HOME}/.zshenv ]]; then builtin source "${ZDOTDIR:-$HOME}/.zshenv"; fi
)sh";

bool WritePrivate(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return close(fd) == 0 && done == text.size();
}

// sh expands ENV before it reads the file: the folder's path must hold nothing it expands.
std::string TemporaryRoot(const Getenv& getenv) {
  const char* tmp = getenv("TMPDIR");
  if (tmp == nullptr || *tmp != '/' ||
      std::string_view(tmp).find_first_of("$`\\") != std::string_view::npos) {
    return "/tmp";
  }
  return tmp;
}

}  // namespace

FolderHook::FolderHook(const std::string& program, const Getenv& getenv) {
  const std::string name = std::filesystem::path(program).filename();
  if (name == "bash") {
    Prepare(Shell::Bash, getenv);
  } else if (name == "zsh") {
    Prepare(Shell::Zsh, getenv);
  } else if (name == "sh" || name == "dash") {
    Prepare(Shell::Sh, getenv);
  }
}

FolderHook::~FolderHook() {
  if (!folder_.empty()) private_folders::Remove(folder_);
}

void FolderHook::Prepare(Shell shell, const Getenv& getenv) {
  std::string pattern = TemporaryRoot(getenv) + "/tarmelon-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  private_folders::Add(folder_);
  const std::string folderFile = folder_ + "/folder";
  bool ok = WritePrivate(folderFile, {});
  variables_.emplace_back(kFolderFileVar, folderFile);
  if (shell == Shell::Bash) {
    const std::string rc = folder_ + "/bashrc";
    ok = ok && WritePrivate(rc, kBashRc);
    arguments_ = {"--rcfile", rc};
  } else if (shell == Shell::Zsh) {
    ok = ok && WritePrivate(folder_ + "/.zshenv", kZshEnv);
    if (const char* own = getenv("ZDOTDIR")) variables_.emplace_back(kUserZdotdirVar, own);
    variables_.emplace_back("ZDOTDIR", folder_);
  } else {
    const std::string env = folder_ + "/env.sh";
    ok = ok && WritePrivate(env, kShEnv);
    if (const char* own = getenv("ENV")) variables_.emplace_back(kUserEnvVar, own);
    variables_.emplace_back("ENV", env);
  }
  if (!ok) {
    // The shell runs as it stands rather than half hooked.
    arguments_.clear();
    variables_.clear();
  }
}

std::vector<std::string> FolderHook::Environment(char** base) const {
  std::vector<std::string> out;
  for (char** e = base; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = name == kFolderFileVar || name == kUserEnvVar || name == kUserZdotdirVar;
    for (const auto& [ours, value] : variables_) replaced = replaced || name == ours;
    if (!replaced) out.emplace_back(entry);
  }
  for (const auto& [name, value] : variables_) out.push_back(name + "=" + value);
  return out;
}

std::string FolderHook::EndFolder() const {
  if (variables_.empty()) return {};
  std::ifstream in(folder_ + "/folder", std::ios::binary);
  std::string path{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

}  // namespace tarmelon::dos
