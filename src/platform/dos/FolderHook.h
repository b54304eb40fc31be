// Where the command interpreter ends. A child cannot change its parent's folder, so a shell
// we know is started with a hook of ours that it runs as it exits, after the user's own
// start-up files: it writes the shell's folder into a private file whose path it finds in
// the environment. bash gets an rc file that reads ~/.bashrc first, zsh a ZDOTDIR that hands
// over to the user's own (as the system's zshenv would have left it), sh and dash an ENV file
// that reads the user's ENV file, expanded as the shell expands it. Any other program runs as
// it stands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Settings.h"

namespace tarmelon::dos {

class FolderHook {
 public:
  // The hook for `program` (a host path, known by its name), or none.
  FolderHook(const std::string& program, const Getenv& getenv);
  // The private folder goes, with everything in it.
  ~FolderHook();
  FolderHook(const FolderHook&) = delete;
  FolderHook& operator=(const FolderHook&) = delete;

  // The command line after the program's name.
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // `base` ("NAME=value" entries) with the hook's variables in place of any of the same name.
  std::vector<std::string> Environment(char** base) const;
  // The host folder the interpreter said it ended in; empty when it said nothing.
  std::string EndFolder() const;

 private:
  enum class Shell { Bash, Zsh, Sh };
  void Prepare(Shell shell, const Getenv& getenv);

  std::string folder_;  // private (0700); empty without a hook
  std::vector<std::string> arguments_;
  std::vector<std::pair<std::string, std::string>> variables_;
};

}  // namespace tarmelon::dos
