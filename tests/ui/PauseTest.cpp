// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pause: when it is offered, what the field and the status bar show, the one click
// it takes, and the game's time standing still across it and across a minimise.
#include <QAction>
#include <QMenu>
#include <QtTest/QtTest>

#include "UiFixture.h"
#include "app/Application.h"
#include "widgets/ImageList.h"
#include "widgets/PaintBox.h"
#include "widgets/StatusBar.h"

class PauseTest : public QObject {
    Q_OBJECT

    static bool Offered(TMainWindowProbe& form) {
        form.Game1->popup(QPoint(0, 0));
        const bool enabled = form.Pause1->isEnabled();
        form.Game1->hide();
        return enabled;
    }
    static int OpenedCells(const TGame& game) {
        int opened = 0;
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                opened += !Tile::IsHidden(game.Cell(c, r).Image);
        return opened;
    }
    // Every cell of the field's canvas shows the covered tile.
    static bool AllCovered(TMainWindowProbe& form) {
        const QImage& covered = BuiltInImages().imgMines.Image(Tile::Covered);
        const TGame& game = form.game();
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                if (form.pbGame->Canvas.copy(16 * c, 16 * r, 16, 16) != covered) return false;
        return true;
    }
    static QPoint CellCentre(int c, int r) { return QPoint(16 * c + 8, 16 * r + 8); }

private slots:
    void offeredOnlyWhileAGameIsUnderWay() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(5);
        QVERIFY(!Offered(*form));  // before the first release
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        QVERIFY(!game.Paused());

        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(0, 0));
        QVERIFY(game.ClockRunning());
        QVERIFY(Offered(*form));
        // Lost: no longer offered. No rescue of a forced guess.
        form->players().CurrentPlayer->UseSolveable = false;
        int mc = -1, mr = -1;
        for (int r = 0; r < game.FieldHeight() && mc < 0; ++r)
            for (int c = 0; c < game.FieldWidth() && mc < 0; ++c)
                if (game.Cell(c, r).Mine) mc = c, mr = r;
        QVERIFY(mc >= 0);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(mc, mr));
        QCOMPARE(game.GameState(), static_cast<std::uint8_t>(gsLost));
        QVERIFY(!Offered(*form));
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        QVERIFY(!game.Paused());
    }

    // P (or the Pause key) pauses; the field is drawn covered and "Paused" shown; the first click
    // on the field only resumes, its release opening nothing.
    void pauseCoversTheFieldAndAClickOnlyResumes() {
        QFETCH(int, key);
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(7);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(3, 3));
        const QString best = form->sbarMain->PanelText(1);
        const int opened = OpenedCells(game);
        QVERIFY(opened > 0);
        QVERIFY(!AllCovered(*form));

        QTest::keyClick(form.Form.get(), static_cast<Qt::Key>(key));
        QVERIFY(game.Paused());
        QVERIFY(!game.ClockRunning());
        QCOMPARE(form->sbarMain->PanelText(1), QStringLiteral("Paused"));
        QVERIFY(AllCovered(*form));
        form->Game1->popup(QPoint(0, 0));
        QVERIFY(form->Pause1->isEnabled());  // offered, to resume
        QVERIFY(form->Pause1->isChecked());
        form->Game1->hide();

        // A covered cell that holds no mine: the click would open it were it not the resuming one.
        int sc = -1, sr = -1;
        for (int r = 0; r < game.FieldHeight() && sc < 0; ++r)
            for (int c = 0; c < game.FieldWidth() && sc < 0; ++c)
                if (!game.Cell(c, r).Mine && Tile::IsHidden(game.Cell(c, r).Image)) sc = c, sr = r;
        QVERIFY(sc >= 0);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(sc, sr));
        QVERIFY(!game.Paused());
        QVERIFY(game.ClockRunning());
        QCOMPARE(OpenedCells(game), opened);
        QCOMPARE(form->sbarMain->PanelText(1), best);
        QVERIFY(!AllCovered(*form));
        // The next click plays again.
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(sc, sr));
        QVERIFY(OpenedCells(game) > opened);
    }
    void pauseCoversTheFieldAndAClickOnlyResumes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("P") << int(Qt::Key_P);
        QTest::newRow("Pause") << int(Qt::Key_Pause);
    }

    // A minimise (or the tray) during a pause leaves the game paused when the window returns;
    // P resumes it, and a new game ends a pause.
    void minimiseKeepsThePauseAndNewGameEndsIt() {
        TShownWindow form;
        TGame& game = form->game();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(0, 0));
        form->Pause1->trigger();
        QVERIFY(game.Paused());
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
        form->showNormal();
        QTRY_VERIFY(!form->isMinimized());
        QVERIFY(game.Paused());
        QVERIFY(!game.ClockRunning());
        form->Pause1->trigger();
        QVERIFY(!game.Paused());
        QVERIFY(game.ClockRunning());

        form->Pause1->trigger();
        form->New1->trigger();
        QVERIFY(!game.Paused());
        QVERIFY(!game.ClockRunning());
        QVERIFY(form->sbarMain->PanelText(1) != QStringLiteral("Paused"));
    }

    // Five seconds of pause, counted by the game's own clock, add nothing to the game's time.
    void aPauseAddsNothingToTheTime() {
        TShownWindow form;
        TGame& game = form->game();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(game.ElapsedSeconds() >= 1, 3000);
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        const int atPause = game.ElapsedSeconds();
        QTest::qWait(5000);
        QCOMPARE(game.ElapsedSeconds(), atPause);
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        QTRY_VERIFY_WITH_TIMEOUT(game.ElapsedSeconds() > atPause, 3000);
        QVERIFY(game.ElapsedSeconds() <= atPause + 2);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    PauseTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "PauseTest.moc"
