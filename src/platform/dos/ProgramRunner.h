// Running the command interpreter (DOS 4Bh): COMSPEC (a DOS path or a host path), else the
// user's SHELL, else /bin/sh; started directly, with an empty command line (but for a hook,
// FolderHook.h), in the host folder of the DOS current directory, while the terminal is given
// to it.
#pragma once

#include <string>
#include <string_view>

#include "Backend.h"
#include "DriveState.h"
#include "Settings.h"

namespace tarmelon::dos {

// The host path of the interpreter, or the DOS code of why there is none.
int FindInterpreter(const DriveState& drives, const Getenv& getenv, std::string& hostPath);

// 0 once the interpreter ran (whatever it returned); else 2 (not found), 3, 5 (not
// allowed), 8 (no memory), or 152 when the current directory's folder is gone. `leftText`
// stays on the terminal's normal screen above the interpreter (Backend::Suspend). A stop of
// the interpreter stops the program with it (Backend::StopWithChild). The folder a known
// shell ends in becomes the current drive and directory when a drive holds it (FolderHook).
int RunInterpreter(DriveState& drives, const Getenv& getenv, Backend& backend,
                   std::string_view leftText = {});

}  // namespace tarmelon::dos
