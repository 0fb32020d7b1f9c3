#include "app/pawdo/exit_signals.h"

#include <signal.h>

#include <initializer_list>

namespace desktop {

namespace {

volatile sig_atomic_t requested = 0;

void onExitSignal(int signal) { requested = signal; }

}  // namespace

void installExitSignals() {
    struct sigaction action {};
    action.sa_handler = onExitSignal;
    action.sa_flags = SA_RESETHAND;  // a second one is not caught: the default ends the process
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int exitSignal() { return requested; }

const char* exitSignalName(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace desktop
