// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: a game won with the mouse shows on its level's page, across a restart
// of the window, and a page is reset only after a Yes.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QtTest>

#include "StatisticsProbe.h"
#include "UiFixture.h"
#include "WhenModal.h"
#include "platform/Paths.h"
#include "players/ThreeBV.h"
#include "widgets/PaintBox.h"
#include "widgets/TabControl.h"

class StatisticsWindowTest : public QObject {
    Q_OBJECT

    static QPoint CellCentre(int c, int r) { return {16 * c + 8, 16 * r + 8}; }
    static TCellPos FindCovered(const TGame& game, bool mine) {
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                if (game.Cells()[c][r].Mine == mine && game.Cells()[c][r].Image == Tile::Covered)
                    return {c, r};
        return {};
    }
    // Wins the game with the mouse and gives the board's 3BV.
    static int WinWithTheMouse(TMainWindowProbe& form) {
        TGame& game = form.game();
        form.New1->trigger();
        QTest::mouseClick(form.pbGame, Qt::LeftButton, {}, CellCentre(3, 3));
        for (TCellPos cell = FindCovered(game, false); !cell.IsNone() && game.GameState() != gsWon;
             cell = FindCovered(game, false))
            QTest::mouseClick(form.pbGame, Qt::LeftButton, {}, CellCentre(cell.X, cell.Y));
        std::vector<std::uint8_t> mines;
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c) mines.push_back(game.Cells()[c][r].Mine);
        return BoardThreeBV(game.FieldWidth(), game.FieldHeight(), mines);
    }

private slots:
    void aWonGameShowsInTheWindow() {
        int threeBV = 0;
        {
            TShownWindow form;
            form->game().SeedRandom(11);
            threeBV = WinWithTheMouse(*form);
            QCOMPARE(form->game().GameState(), gsWon);
            QCOMPARE(form->Statistics1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
            const QList<QAction*> items = form->Game1->actions();
            QCOMPARE(items.indexOf(form->Statistics1), items.indexOf(form->Besttimes1) + 1);
            QFile::remove(QString::fromStdString(WritableDataDir()) +
                          QStringLiteral("Player0.bmp"));
            form->close();  // the window closes as at the end of a run
        }
        // A new window reads the figures back from the store.
        SetMessageBoxHook(
            [](TMessageKind, QWidget*, const QString&, const QString&) { return true; });
        TMainWindowProbe form;
        form.show();
        bool checked = false;
        WhenModal<TfrmStatistics>([&](TfrmStatistics* window) {
            TStatisticsProbe probe(*window);
            QCOMPARE(probe.tabStats->TabIndex(), int(sbBeginner));
            QCOMPARE(probe.tabStats->Tabs->count(), StatBucketCount);
            const QString figures = probe.lblFigures->text();
            QVERIFY2(figures.contains(QStringLiteral("Games played: 1")), qPrintable(figures));
            QVERIFY(figures.contains(QStringLiteral("Won: 1    Lost: 0")));
            QVERIFY(figures.contains(QStringLiteral("Win rate: 100.0 %")));
            QCOMPARE(probe.pbxChart->Games().size(), std::size_t{1});
            QCOMPARE(probe.lvGames->topLevelItemCount(), 1);
            QCOMPARE(probe.lvGames->topLevelItem(0)->text(3), QString::number(threeBV));
            // The chart draws something but white at any size.
            for (const QSize size : {QSize(240, 140), QSize(1200, 800)}) {
                probe.pbxChart->resize(size);
                const QImage shot = probe.pbxChart->grab().toImage();
                int dark = 0;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
                QVERIFY(dark > 100);
            }
            // Another page has no games; a No keeps the figures, a Yes resets them.
            probe.tabStats->SetTabIndex(sbExpert);
            QVERIFY(probe.lblFigures->text().contains(QStringLiteral("Games played: 0")));
            QVERIFY(!probe.btnReset->isEnabled());
            probe.tabStats->SetTabIndex(sbBeginner);
            QStringList asked;
            SetMessageBoxHook([&](TMessageKind kind, QWidget*, const QString&, const QString& t) {
                asked << t;
                return kind == TMessageKind::Confirmation && asked.size() > 1;
            });
            probe.btnReset->click();
            QVERIFY(probe.lblFigures->text().contains(QStringLiteral("Games played: 1")));
            probe.btnReset->click();
            QCOMPARE(asked.size(), 2);
            QVERIFY(probe.lblFigures->text().contains(QStringLiteral("Games played: 0")));
            checked = true;
            probe.btnOK->click();
        });
        form.Statistics1->trigger();
        QVERIFY(checked);
        QVERIFY(form.players().CurrentPlayer->Statistics.Shown(sbBeginner).Empty());
        SetMessageBoxHook({});
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
