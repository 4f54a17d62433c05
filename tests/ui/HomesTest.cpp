// SPDX-License-Identifier: GPL-3.0-or-later
// Every suite runs in folders of its own that exist, as a desktop session's do: Qt finds its
// runtime folder private and says nothing about it.
#include <sys/stat.h>

#include <QStandardPaths>
#include <QStringList>
#include <QtTest/QtTest>

namespace {
QStringList Warnings;
void Keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) Warnings << text;
}
}  // namespace

class HomesTest : public QObject {
    Q_OBJECT

private slots:
    void theSuitesFoldersExistAndTheRuntimeFolderIsPrivate() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            QVERIFY2(QFileInfo(qEnvironmentVariable(name)).isDir(), name);
        qInstallMessageHandler(Keep);
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qInstallMessageHandler(nullptr);
        QCOMPARE(Warnings, QStringList());
        QCOMPARE(runtime, qEnvironmentVariable("XDG_RUNTIME_DIR"));
        struct stat info {};
        QCOMPARE(stat(runtime.toLocal8Bit().constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }
};

QTEST_MAIN(HomesTest)
#include "HomesTest.moc"
