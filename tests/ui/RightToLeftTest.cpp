// SPDX-License-Identifier: GPL-3.0-or-later
// Under a right-to-left language Qt mirrors menus and dialogs; the field, the counters and the
// face are drawn as under English, pixel for pixel, and stay where they are.
#include <QComboBox>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QtTest>

#include "Board.h"
#include "GameProbe.h"
#include "InkColumns.h"
#include "ScoreProbe.h"
#include "UiFixture.h"
#include "dialogs/StatisticsChart.h"
#include "dialogs/uHiScore.h"
#include "widgets/BevelPanel.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"

namespace {
// What the player sees of the field and the panel above it, and where it is in the window.
struct TFieldShot {
    QImage Panel, Field;
    QRect PanelAt, FieldAt, MinesAt, FaceAt, TimeAt;
};

TFieldShot Shoot(TMainWindowProbe& form) {
    form.repaint();
    QCoreApplication::processEvents();
    const auto at = [&](QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
    return {form.pnlStatus->grab().toImage().convertToFormat(QImage::Format_RGB32),
            form.pnlGame->grab().toImage().convertToFormat(QImage::Format_RGB32),
            at(form.pnlStatus),
            at(form.pbGame),
            at(form.pbMines),
            at(form.btnStart),
            at(form.pbTime)};
}

// The Arabic translation of Qt's own texts; loading it turns the application right to left, as
// it does in the program. Without the file the direction is set by hand.
struct TArabicQt {
    QTranslator Qt;
    bool Loaded = false;
    TArabicQt() {
        Loaded = Qt.load(QStringLiteral("qtbase_ar"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (Loaded)
            QCoreApplication::installTranslator(&Qt);
        else
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
    }
    ~TArabicQt() {
        // Removing the translation turns the application back; a direction set by hand would
        // override every later translation's.
        if (Loaded)
            QCoreApplication::removeTranslator(&Qt);
        else
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
    }
};
}  // namespace

class RightToLeftTest : public QObject {
    Q_OBJECT

private slots:
    void theFieldIsNeverMirrored() {
        // Run again with the program's locale Arabic (tests/locale): the locale took.
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("ar_")))
            QCOMPARE(QLocale().language(), QLocale::Arabic);
        TShownWindow form;
        TGame& game = form->game();
        form->Beginner1->trigger();
        // An asymmetric position: numbers, a flag, a question mark, covered and open cells.
        LoadBoard(game, {"1*1  f  ", "111     ", "        ", "    ?   ", "        ", "       *",
                         "        ", "*       "});
        game.OpenCell(4, 5);
        TGameProbe::ElapsedSeconds(game) = 42;
        form->pbGame->update();
        QVERIFY(QGuiApplication::layoutDirection() == Qt::LeftToRight);
        const TFieldShot english = Shoot(*form);
        // The shot is of the field as drawn: each cell its tile.
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                QCOMPARE(form->pbGame->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(16 * c, 16 * r, 16, 16),
                         form->pbGame->Canvas.copy(16 * c, 16 * r, 16, 16));

        const TArabicQt arabic;
        QVERIFY(QGuiApplication::isRightToLeft());
        QVERIFY(form->isRightToLeft());  // the window itself follows: menus, dialogs
        const TFieldShot mirrored = Shoot(*form);
        QCOMPARE(mirrored.PanelAt, english.PanelAt);
        QCOMPARE(mirrored.FieldAt, english.FieldAt);
        // The mines counter stays on the left, the time on the right, the face between.
        QCOMPARE(mirrored.MinesAt, english.MinesAt);
        QCOMPARE(mirrored.FaceAt, english.FaceAt);
        QCOMPARE(mirrored.TimeAt, english.TimeAt);
        QVERIFY(mirrored.Field == english.Field);
        QVERIFY(mirrored.Panel == english.Panel);

        // Played right to left, a click lands on the cell under the pointer, not its mirror.
        QTest::mouseClick(form->pbGame, Qt::RightButton, {}, QPoint(8, 16 * 7 + 8));
        QCOMPARE(game.Cells()[0][7].Image, Tile::Flag);
    }

    // The statistics chart is a picture too: the same pixels right to left.
    void theChartIsNeverMirrored() {
        TStatisticsChart chart;
        chart.SetGames({{42, 45000.5, 17}, {120, 45001.5, 30}, {61, 45002.5, 22}});
        chart.resize(400, 260);
        const QImage english = chart.grab().toImage();
        const TArabicQt arabic;
        QVERIFY(QGuiApplication::isRightToLeft());
        QVERIFY(chart.grab().toImage() == english);
    }

    // The best-times table is a table of texts: right to left its columns are mirrored as Qt
    // mirrors a table, each text reading in its own direction, and no two of them collide.
    void theBestTimesTableIsMirrored() {
        QTemporaryDir store;
        TPlayerList list(std::filesystem::path(store.path().toStdString()) / "registry.reg");
        list.SelectPlayer("Ann");
        TScore& first = *list.CurrentPlayer->BestTimes[LevelBeginner][0];
        first.Score = 42;
        first.Name = "Ann";
        const TArabicQt arabic;
        TfrmScore form;
        Probe(form).Players = &list;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(Probe(form).pbxScore->isRightToLeft());
        const QImage shot = Probe(form).pbxScore->grab().toImage();
        const int w = shot.width();
        QCOMPARE(w, 277);
        // Row 1 from the right: the place from w - 20, the name ending at w - 24, the time from
        // w - 200, the date ending at w - 214; nothing between the date and the time.
        const QList<int> place = InkColumns(shot, 2, 14, w - 22, w - 1);
        QVERIFY(!place.isEmpty() && place.first() >= w - 20 && place.first() <= w - 14);
        const QList<int> name = InkColumns(shot, 2, 14, w - 60, w - 23);
        QVERIFY(!name.isEmpty() && name.last() <= w - 24 && name.last() >= w - 27);
        const QList<int> time = InkColumns(shot, 2, 14, w - 213, w - 100);
        QVERIFY(!time.isEmpty() && time.first() >= w - 200 && time.first() <= w - 194);
        const QList<int> date = InkColumns(shot, 2, 14, 0, w - 201);
        QVERIFY(!date.isEmpty() && date.last() <= w - 214 && date.last() >= w - 220);
        // The average ends 4 pixels from the right edge.
        const QList<int> average = InkColumns(shot, 184, 196, 0, w - 1);
        QVERIFY(!average.isEmpty() && average.last() <= w - 4 && average.last() >= w - 7);
    }
};

QTEST_MAIN(RightToLeftTest)
#include "RightToLeftTest.moc"
