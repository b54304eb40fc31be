// What must still be done when a termination signal ends the program, which runs no owner's
// clean-up: each owner adds its action once. The thread that takes the signal runs them all,
// after it has given the terminal back; a crash runs none, since its handler may only do what
// is safe in a signal handler.
#pragma once

namespace tarmelon::fatal_signal_actions {

// At most a few actions; adding the same one again does nothing.
void Add(void (*action)());
// Runs every action added, once each, in the order they were added.
void RunAll();

}  // namespace tarmelon::fatal_signal_actions
