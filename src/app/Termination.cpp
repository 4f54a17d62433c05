// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Termination.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdio>

#include "widgets/HandlerGuard.h"
#include "widgets/MessageBox.h"

namespace {
int SignalPipe[2] = {-1, -1};
volatile std::sig_atomic_t Received = 0;

// Should the orderly end not come in time (a box shown before the message loop ran, a store on a
// hung file system), the process ends anyway: the store is written by atomic replacement, so
// nothing half written is left.
void OnOverdue(int) {
    _exit(128 + Received);
}

// Only async-signal-safe work here: the window thread does the rest when the byte arrives.
void OnSignal(int signal) {
    if (!Received) {
        Received = signal;
        struct sigaction overdue {};
        overdue.sa_handler = OnOverdue;
        sigemptyset(&overdue.sa_mask);
        sigaction(SIGALRM, &overdue, nullptr);
        itimerval in{};
        in.it_value.tv_usec = 900'000;
        setitimer(ITIMER_REAL, &in, nullptr);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
}

void EndNow(QWidget* mainWindow) {
    // From here on no box waits for an answer: what it would say goes to stderr.
    SetMessageBoxHook([](TMessageKind, QWidget*, const QString& title, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return false;
    });
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Each modal window's own loop ends with it; the main window's close saves the player.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    mainWindow->close();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    // Every event loop, the nested ones of boxes still being unwound included, ends.
    QCoreApplication::exit(0);
}
}  // namespace

void CatchTermination() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;  // the game runs on without it
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void CloseOnTermination(QWidget* mainWindow) {
    if (SignalPipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow,
                     Guarded(mainWindow, [mainWindow, notifier] {
                         char byte;
                         [[maybe_unused]] const ssize_t got = read(SignalPipe[0], &byte, 1);
                         notifier->setEnabled(false);
                         EndNow(mainWindow);
                     }));
}
