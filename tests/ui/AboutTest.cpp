// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its icon and its owner-drawn credits.
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QtTest>

#include "AboutProbe.h"
#include "dialogs/uAbout.h"
#include "shell/ProgramIcon.h"

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void iconTwelveLinesAndOk() {
        TfrmAbout form;
        QCOMPARE(form.windowTitle(), QStringLiteral("About Kestrove 2000"));
        QCOMPARE(form.size(), QSize(332, 259));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Probe(form).Image1->geometry(), QRect(8, 8, 32, 32));
        QCOMPARE(Probe(form).Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(Probe(form).ListBox1->size(), QSize(257, 205));
        QVERIFY(Probe(form).ListBox1->x() > Probe(form).Image1->geometry().right());
        QCOMPARE(Probe(form).ListBox1->frameShape(), QFrame::NoFrame);
        QCOMPARE(Probe(form).ListBox1->count(), 12);
        QCOMPARE(Probe(form).ListBox1->item(3)->text(), QString());
        // Every line, the licence's among them, fits the list box's width whole.
        const QFontMetrics metrics(Probe(form).ListBox1->font());
        bool licence = false;
        for (int i = 0; i < Probe(form).ListBox1->count(); ++i) {
            const QString line = Probe(form).ListBox1->item(i)->text();
            QVERIFY2(metrics.horizontalAdvance(line) <= Probe(form).ListBox1->width(),
                     qPrintable(line));
            licence = licence || line.contains(QStringLiteral("GPL 3 or later"));
        }
        QVERIFY(licence);
        QVERIFY(Probe(form).ListBox1->item(0)->text().startsWith(QStringLiteral("Kestrove 2000")));
        QCOMPARE(Probe(form).Button1->text(), QStringLiteral("OK"));
        const QRect ok = Probe(form).Button1->geometry();
        QVERIFY(ok.right() > form.width() - 16 && ok.bottom() > form.height() - 16);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    // Each line fills its 16-pixel rectangle with the colour of its state and has its text at
    // the rectangle's top-left corner.
    void linesDrawnOnTheButtonFaceAndSelectedInSelectionColours() {
        TfrmAbout form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPalette colours = Probe(form).ListBox1->palette();
        QCOMPARE(colours.color(QPalette::Base), form.palette().color(QPalette::Button));
        Probe(form).ListBox1->setCurrentRow(1);
        const QImage shot = Probe(form).ListBox1->viewport()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
        const QRect first = Probe(form).ListBox1->visualItemRect(Probe(form).ListBox1->item(0));
        const QRect second = Probe(form).ListBox1->visualItemRect(Probe(form).ListBox1->item(1));
        QCOMPARE(first.height(), 16);
        QCOMPARE(second.top(), 16);
        const QColor face = colours.color(QPalette::Base);
        const QColor highlight = colours.color(QPalette::Highlight);
        QCOMPARE(QColor(shot.pixel(first.right() - 1, first.top() + 1)), face);
        QCOMPARE(QColor(shot.pixel(second.right() - 1, second.bottom() - 1)), highlight);
        // Text ink in the top-left corner of the first line, none outside the lines drawn.
        bool ink = false;
        for (int y = first.top(); y < first.top() + 14; ++y)
            for (int x = 0; x < 12; ++x) ink = ink || QColor(shot.pixel(x, y)) != face;
        QVERIFY(ink);
        QCOMPARE(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), face);
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
