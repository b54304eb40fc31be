/*
 * Maps a one-byte command code to an operation through one constant table. Dispatch and
 * DispatchKnows share the same lookup, so a code is known exactly when it has a row. Plain
 * functions are called directly, dialog objects are built and run through RunDialogObject, and the
 * statistics codes are handed on to a single function.
 */
#include "Dispatch.h"

#include <algorithm>
#include <iterator>

#include "FileCommands.h"
#include "InformationWindows.h"
#include "ProtectCommands.h"
#include "StatisticsCommands.h"
#include "SystemCommands.h"
#include "Terminate.h"

namespace tarmelon {
namespace {

struct Command {
  std::uint8_t code;
  // The action receives the code as well, which lets one function serve several rows, as
  // Statistics does.
  void (*action)(std::uint8_t code);
};

void Statistics(std::uint8_t code) {
  RunStatisticsCommand(code);
}

// The dialog objects of the directory and file commands go through the operation wrapper.
template <typename Dialog>
void Operation(std::uint8_t) {
  RunDialogObject<Dialog>([](Dialog& d) { d.InitOperation(); }, [](Dialog& d) { d.Run(); });
}

// The rows are in no numeric order and the search takes the first match, so a code repeated
// further down would be unreachable.
constexpr Command kCommands[] = {
    {104, [](std::uint8_t) { TerminateWithFarewell(); }},
    {114, [](std::uint8_t) { TimeWindow(); }},
    {117, [](std::uint8_t) { DateWindow(); }},
    {144, [](std::uint8_t) { AboutBox(); }},
    {100, Operation<ChangeDirDialog>},
    {101, Operation<RemoveDirDialog>},
    {102, Operation<CreateDirDialog>},
    {111, Operation<RenameFileDialog>},
    {112, [](std::uint8_t) { RunCopyDialog(); }},
    {113, Operation<DeleteFileDialog>},
    {122, [](std::uint8_t) { ListFilesDialog(); }},
    {137, [](std::uint8_t) { FileViewer(&Terminate); }},
    {120, [](std::uint8_t) { RunCipherChooser(&Terminate); }},
    {136, [](std::uint8_t) { RunAttributeChooser(); }},
    {141,
     [](std::uint8_t) {
       // This dialog is set up by InitDecoder rather than InitOperation, so the Operation template
       // does not fit it.
       RunDialogObject<PasswordDecodeDialog>([](PasswordDecodeDialog& d) { d.InitDecoder(); },
                                             [](PasswordDecodeDialog& d) { d.Run(); });
     }},
    {103, [](std::uint8_t) { DosShell("Salida Temporal al DOS", "QUINVARA [QLV]"); }},
    {123, [](std::uint8_t) { ScreenSaver(); }},
    {125, [](std::uint8_t) { SetTimeModule(); }},
    {126, [](std::uint8_t) { SetDateModule(); }},
    {127, [](std::uint8_t) { HardwareReport(); }},
    {108, Statistics},
    {110, Statistics},
    {129, Statistics},
    {130, Statistics},
    {132, Statistics},
    {147, Statistics},
    {148, Statistics},
    {149, Statistics},
    {150, Statistics},
    {151, Statistics},
    {152, Statistics},
    {153, Statistics},
    {154, Statistics},
    {155, Statistics},
    {156, Statistics},
    {157, Statistics},
    {159, Statistics},
};

const Command* Find(std::uint8_t code) {
  const auto* c = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [code](const Command& k) { return k.code == code; });
  // A code without a row, such as 158, gives nullptr, which Dispatch has to test before the call.
  return c == std::end(kCommands) ? nullptr : c;
}

}  // namespace

void Dispatch(std::uint8_t code) {
  const Command* c = Find(code);
  if (c != nullptr) c->action(code);
}

bool DispatchKnows(std::uint8_t code) {
  return Find(code) != nullptr;
}

}  // namespace tarmelon
