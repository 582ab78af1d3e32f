#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
// The handler's end and the event loop's end of one socket pair.
int Ends[2] = {-1, -1};
bool Asked = false;

// Only what is safe in a signal handler: one byte for the event loop to find. The socket
// never blocks: with bytes already waiting, the quit is asked for anyway.
void Announce(int) {
    const int Saved = errno;
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = write(Ends[0], &Byte, 1);
    errno = Saved;
}
} // namespace

TQuitSignals::TQuitSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Ends) != 0) return;
    Notifier = std::make_unique<QSocketNotifier>(Ends[1], QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, [] {
        char Byte;
        [[maybe_unused]] const ssize_t Read = read(Ends[1], &Byte, 1);
        Asked = true;
        QCoreApplication::quit();
    });
    struct sigaction Action = {};
    Action.sa_handler = Announce;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (int Signal : Signals)
        sigaction(Signal, &Action, nullptr);
}

bool TQuitSignals::Received() {
    return Asked;
}

TQuitSignals::~TQuitSignals() {
    if (!Notifier) return;
    for (int Signal : Signals)
        std::signal(Signal, SIG_DFL);
    Notifier.reset();
    close(Ends[0]);
    close(Ends[1]);
    Ends[0] = Ends[1] = -1;
}
