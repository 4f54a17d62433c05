#include "app/Termination.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

#include "widgets/HandlerGuard.h"

namespace {
int SignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the window thread does the rest when the byte arrives.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
}
}  // namespace

void CloseOnTermination(QWidget* mainWindow) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0)
        return;  // the game runs on without it
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow,
                     Guarded(mainWindow, [mainWindow, notifier] {
                         char byte;
                         [[maybe_unused]] const ssize_t got = read(SignalPipe[0], &byte, 1);
                         notifier->setEnabled(false);
                         mainWindow->close();
                     }));
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}
