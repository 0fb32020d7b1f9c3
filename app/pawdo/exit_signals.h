// The ways a desktop session is ended from outside besides the window's
// own close: SIGTERM (a shutdown, `kill`), SIGINT (Ctrl-C in a terminal)
// and SIGHUP (the player logging out). Each only asks the game loop to stop,
// so the loop ends its tick, commits the save and exits 0. A second signal
// while the first is handled ends the process at once, as by default.
//
// A process has one set of signal handlers, so the request is the process's own.
#pragma once

namespace desktop {

void installExitSignals();
// The signal that asked the game to stop, 0 when none has.
int exitSignal();
// "SIGTERM" and so on, for the log.
const char* exitSignalName(int signal);

}  // namespace desktop
