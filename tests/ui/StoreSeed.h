// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player store holding only "LastPlayer", so a main window created for a test starts with that
// player and a new player's defaults, whatever an earlier test changed and saved.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

inline void SeedPlayerStore(const QByteArray& lastPlayer = "Player") {
    // Never the user's own store: without a configuration folder of the test's, one of its own.
    static QTemporaryDir fallback;
    if (qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty())
        qputenv("XDG_CONFIG_HOME", fallback.path().toUtf8());
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kestrove 2000");
    QDir().mkpath(dir);
    QFile store(dir + QStringLiteral("/registry.reg"));
    if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot seed the player store");
    store.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n\"LastPlayer\"=\"" +
                lastPlayer + "\"\n\n");
}
