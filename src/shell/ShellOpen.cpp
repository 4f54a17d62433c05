// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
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

bool ShellOpen(const QString& fileName) {
    if (const TShellOpenHook& hook = Hook()) return hook(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}
