// The signals that concern the terminal. Termination and crashes give the terminal back and
// then take their default action, a termination once the fatal-signal actions have run; a stop
// request, a continue and a change of size are only flagged, and the foreground acts on them at
// its next wait point. All but the crashes are taken by a thread of ours, so Install must come
// before any other thread starts.
#pragma once

namespace tarmelon::terminal_signals {

// `wakeFd` is written to whenever a flag is raised.
void Install(int wakeFd);
void Uninstall();

// While a child has the terminal, the keys that interrupt, quit and stop are its own. Taking
// the terminal back returns once every such signal sent before it has been set aside.
void ChildHasTerminal(bool has);

bool TakeResized();
bool TakeContinued();
bool TakeStopRequest();

// Stops the process as SIGTSTP would by default; returns once it is continued.
void StopProcess();

}  // namespace tarmelon::terminal_signals
