// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom: the client area at each factor, the cell under the pointer at 200%, the
// keyboard's click, the menu and the keys, and the factor kept with the player.
#include <QAction>
#include <QtTest/QtTest>

#include "UiFixture.h"
#include "app/Application.h"
#include "platform/Paths.h"
#include "widgets/BevelPanel.h"
#include "widgets/ImageList.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"
#include "window/KeyboardPlay.h"

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    // Everything but the status bar is the factor times its size at 100%.
    void layoutAtEachFactor() {
        TShownWindow form;
        form->Expert1->trigger();
        form->players().CurrentPlayer->StatusBar = false;
        form->Showstatusbar1->trigger();  // on: its height stays the desktop's
        QVERIFY(form->Player().StatusBar);
        const int bar = form->sbarMain->height();
        const QSize client = form->pnlBla->size() - QSize(0, bar);
        const QRect field = form->pbGame->geometry();
        const QRect mines = form->bvlMines->geometry();
        const QRect face = form->btnStart->geometry();
        QCOMPARE(field.size(), QSize(16 * 30, 16 * 16));
        QAction* items[] = {form->Zoom100, form->Zoom200, form->Zoom300, form->Zoom400};
        for (int z = 1; z <= 4; ++z) {
            items[z - 1]->trigger();
            QCOMPARE(form->players().CurrentPlayer->Zoom, 100 * z);
            for (int i = 0; i < 4; ++i) QCOMPARE(items[i]->isChecked(), i + 1 == z);
            QCOMPARE(form->pnlBla->size(), QSize(z * client.width(), z * client.height() + bar));
            QCOMPARE(form->sbarMain->height(), bar);
            QCOMPARE(form->pbGame->geometry(), QRect(field.topLeft() * z, field.size() * z));
            QCOMPARE(form->bvlMines->geometry(), QRect(mines.topLeft() * z, mines.size() * z));
            QCOMPARE(form->btnStart->size(), face.size() * z);
            QCOMPARE(form->pbGame->Canvas.size(), field.size());  // drawn at 100%
        }
    }

    // At 200% a pixel of the field is a 2 x 2 square: the cell under the pointer opens, the
    // grabbed field is the canvas doubled without smoothing, and the keyboard clicks its cell.
    void mouseAndKeyboardFindTheCellAt200() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(11);
        form->Zoom200->trigger();
        // Pixel (2 * 16 * 5 + 31, 2 * 16 * 2 + 1) lies in cell (5, 2) at 200%, in (11, 4) at 100%.
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {},
                          QPoint(2 * 16 * 5 + 31, 2 * 16 * 2 + 1));
        QVERIFY(!Tile::IsHidden(game.Cell(5, 2).Image));
        const QImage shown = form->pbGame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage doubled = form->pbGame->Canvas
                                   .scaled(form->pbGame->Canvas.size() * 2, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, doubled);
        // The keyboard's cursor goes right and down, and its click opens the cell it is on.
        form->New1->trigger();
        for (int i = 0; i < 5; ++i) QTest::keyClick(form->pbGame, Qt::Key_L);
        for (int i = 0; i < 4; ++i) QTest::keyClick(form->pbGame, Qt::Key_J);
        const QPoint at = form->Keyboard->Cell();
        QVERIFY(at.x() >= 4 && at.y() >= 3);
        QTest::keyClick(form->pbGame, Qt::Key_Space);
        QVERIFY(!Tile::IsHidden(game.Cell(at.x(), at.y()).Image));
    }

    // A won game's record picture is the client area at 100%; the window stays at 200%.
    void theRecordPictureIsTakenAt100() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(3);
        const QSize actual = form->pnlBla->size();
        form->Zoom200->trigger();
        const QSize zoomed = form->pnlBla->size();
        QCOMPARE(zoomed.width(), 2 * actual.width());
        const auto safeCell = [&]() -> QPoint {
            for (int r = 0; r < game.FieldHeight(); ++r)
                for (int c = 0; c < game.FieldWidth(); ++c)
                    if (!game.Cell(c, r).Mine && Tile::IsHidden(game.Cell(c, r).Image))
                        return {c, r};
            return {-1, -1};
        };
        for (QPoint cell = safeCell(); cell.x() >= 0 && game.GameState() != gsWon;
             cell = safeCell())
            QTest::mouseClick(form->pbGame, Qt::LeftButton, {},
                              QPoint(32 * cell.x() + 16, 32 * cell.y() + 16));
        QCOMPARE(game.GameState(), static_cast<std::uint8_t>(gsWon));
        const QString picture =
            QString::fromStdString(WritableDataDir()) + QStringLiteral("Player0.bmp");
        QVERIFY(QFile::exists(picture));
        QCOMPARE(QImage(picture).size(), actual);
        QFile::remove(picture);
        QCOMPARE(form->pnlBla->size(), zoomed);
        QCOMPARE(form->pbGame->Zoom(), 2);
    }

    // Ctrl++ (Ctrl+=, keypad +) and Ctrl+- step between 100% and 400%, Ctrl+0 goes back.
    void keysStepTheZoom() {
        TShownWindow form;
        TPlayer& player = *form->players().CurrentPlayer;
        struct TStep {
            int Key;
            Qt::KeyboardModifiers Modifiers;
            int Expect;
        };
        const TStep steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 200},
            {Qt::Key_Equal, Qt::ControlModifier, 300},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 400},
            {Qt::Key_Plus, Qt::ControlModifier, 400},  // no further
            {Qt::Key_Minus, Qt::ControlModifier, 300},
            {Qt::Key_0, Qt::ControlModifier, 100},
            {Qt::Key_Minus, Qt::ControlModifier, 100},  // no lower
        };
        for (const TStep& step : steps) {
            QTest::keyClick(form.Form.get(), static_cast<Qt::Key>(step.Key), step.Modifiers);
            QCOMPARE(player.Zoom, step.Expect);
        }
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ZoomTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "ZoomTest.moc"
