// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellOpen.h"

#include <sys/wait.h>

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "platform/Process.h"

namespace {
constexpr int OpenerPollInterval = 100;  // ms

TShellOpenHook& Hook() {
    static TShellOpenHook hook;
    return hook;
}
}  // namespace

TShellOpenHook SetShellOpenHook(TShellOpenHook hook) {
    TShellOpenHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void ShellOpen(const QString& fileName, QObject* context, std::function<void()> onFailure) {
    if (const TShellOpenHook& hook = Hook()) {
        if (!hook(fileName) && onFailure) onFailure();
        return;
    }
    // The opener's start says nothing: it finds the program for the type only then, and a
    // program that needs a terminal where there is none fails after that. Its exit status tells.
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toEncoded();
    const pid_t pid = StartProcess({"xdg-open", url.toStdString()});
    if (pid < 0) {
        if (onFailure) onFailure();
        return;
    }
    // Watched without blocking: a viewer the opener runs in its place may stay open for long, and
    // the game never waits for it nor ends it.
    auto* watch = new QTimer(context);
    watch->setInterval(OpenerPollInterval);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, pid, onFailure] {
        int status = 0;
        if (!ProcessEnded(pid, status)) return;
        watch->stop();
        watch->deleteLater();
        // A status no one can tell (the opener reaped elsewhere) is taken for success.
        const bool opened = status == -1 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!opened && onFailure) onFailure();
    });
    watch->start();
}
