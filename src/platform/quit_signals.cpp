#include "platform/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

// Signals come to the process, not to a runtime.
volatile std::sig_atomic_t signalled = 0;

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = 1; };
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // A dropped connection is an error like any other.
}

bool IsQuitSignalled() {
    return signalled != 0;
}

}  // namespace platform
