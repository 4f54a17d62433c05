// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own window for the help text: the whole text, read-only, find, Escape.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest/QtTest>

#include "shell/HelpWindow.h"

class HelpWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    QString Write(const QByteArray& bytes) {
        const QString path = Dir.filePath(QStringLiteral("kestrove.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static int SelectedLine(const TfrmHelp& help) {
        return help.memText->textCursor().block().blockNumber();
    }

private slots:
    void theWholeTextReadOnlyAndScrollable() {
        QByteArray text;
        for (int i = 0; i < 3000; ++i)
            text += "line " + QByteArray::number(i) + " \xc3\xa9t\xc3\xa9\n";
        TfrmHelp help;
        QVERIFY(help.LoadText(Write(text)));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.memText->toPlainText(), QString::fromUtf8(text));
        QVERIFY(help.memText->isReadOnly());
        QVERIFY(help.memText->verticalScrollBar()->maximum() > 0);
        QTest::keyClicks(help.memText, QStringLiteral("typed"));
        QCOMPARE(help.memText->toPlainText(), QString::fromUtf8(text));
        // The end of the text is reachable from the keyboard.
        QTest::keyClick(help.memText, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(SelectedLine(help), 3000);
        // A text that is not UTF-8 shows byte for character; a missing file shows nothing new.
        QVERIFY(help.LoadText(Write("caf\xe9\n")));
        QCOMPARE(help.memText->toPlainText(), QStringLiteral("caf\u00e9\n"));
        QVERIFY(!help.LoadText(Dir.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(help.memText->toPlainText(), QStringLiteral("caf\u00e9\n"));
    }

    void ctrlFFindsAroundTheTextAndEscapeCloses() {
        TfrmHelp help;
        QVERIFY(help.LoadText(Write("alpha\nbeta mine\ngamma\nmines here\ndelta\n")));
        help.show();
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QVERIFY(!help.pnlFind->isVisible());
        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(help.pnlFind->isVisible());
        QVERIFY(help.edtFind->hasFocus());

        // Found as typed, from the top; Enter and F3 go on, around the end; Shift goes back.
        QTest::keyClicks(help.edtFind, QStringLiteral("min"));
        QCOMPARE(help.memText->textCursor().selectedText(), QStringLiteral("min"));
        QCOMPARE(SelectedLine(help), 1);
        QTest::keyClicks(help.edtFind, QStringLiteral("es"));
        QCOMPARE(help.memText->textCursor().selectedText(), QStringLiteral("mines"));
        QCOMPARE(SelectedLine(help), 3);
        help.edtFind->setText(QStringLiteral("mine"));
        QTest::keyClick(help.edtFind, Qt::Key_Return);
        QCOMPARE(SelectedLine(help), 1);
        QTest::keyClick(help.edtFind, Qt::Key_F3);
        QCOMPARE(SelectedLine(help), 3);
        QTest::keyClick(help.edtFind, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(SelectedLine(help), 1);
        QVERIFY(help.isVisible());
        QTest::keyClicks(help.edtFind, QStringLiteral("zzz"));
        QCOMPARE(help.lblFound->text(), QStringLiteral("Not found"));

        QTest::keyClick(help.edtFind, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
