// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws: cells against the tile images, counters, faces.
#include <QMenu>
#include <QtTest/QtTest>

#include "GameProbe.h"
#include "UiFixture.h"
#include "platform/Paths.h"
#include "shell/TrayIcon.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"

// The built-in art, as the program compiles it in.
namespace art {
#include "../../assets/kestrove.xpm"
#include "../../assets/mines.xpm"
#include "../../assets/mines_doom.xpm"
#include "../../assets/numbers.xpm"
#include "../../assets/smily.xpm"
#include "../../assets/smily_doom.xpm"
#include "../../assets/wad.xpm"
}  // namespace art

class FieldPaintTest : public QObject {
    Q_OBJECT

    static const TImageList& Tiles() { return BuiltInImages().imgMines; }
    static const TImageList& Digits() { return BuiltInImages().imgNumbers; }
    static const TImageList& Faces() { return BuiltInImages().imgSmily; }

    static QPoint CellCentre(int c, int r) { return {16 * c + 8, 16 * r + 8}; }

    // Every cell of the canvas shows the tile of its display state, and the screen shows the
    // canvas.
    static void CheckFieldDrawn(TMainWindowProbe& form) {
        const TGame& game = form.game();
        const QImage shown = form.pbGame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c) {
                const QImage& tile = Tiles().Image(game.Cells()[c][r].Image);
                if (form.pbGame->Canvas.copy(16 * c, 16 * r, 16, 16) != tile ||
                    shown.copy(16 * c, 16 * r, 16, 16) != tile)
                    QFAIL(qPrintable(QStringLiteral("cell %1,%2 does not show tile %3")
                                         .arg(c)
                                         .arg(r)
                                         .arg(game.Cells()[c][r].Image)));
            }
    }

    static void CheckCounter(TPaintBox& box, std::array<int, 3> images) {
        for (int i = 0; i < 3; ++i)
            if (box.Canvas.copy(13 * i, 0, 13, 23) != Digits().Image(images[i]))
                QFAIL(qPrintable(QStringLiteral("%1: place %2 is not image %3")
                                     .arg(box.objectName())
                                     .arg(i)
                                     .arg(images[i])));
    }

    static TCellPos FindCell(const TGame& game, bool mine, int image = Tile::Covered) {
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                if (game.Cells()[c][r].Mine == mine && game.Cells()[c][r].Image == image)
                    return {c, r};
        return {};
    }

private slots:
    // The built-in pictures decode exactly as the general XPM reader reads them; data of another
    // form is refused, not guessed at.
    void builtInPicturesDecodeAsTheXpmReaderReadsThem() {
        for (const char* const* xpm : {art::mines, art::numbers, art::smily, art::mines_doom,
                                       art::smily_doom, art::wad, art::kestrove}) {
            const QImage ours = BuiltInPicture(xpm);
            QVERIFY(!ours.isNull());
            QCOMPARE(ours, QImage(xpm).convertToFormat(QImage::Format_RGB32));
        }
        const char* const twoColours[] = {"2 1 2 1", "a c #102030", "b c #FFFFFF", "ab"};
        QCOMPARE(BuiltInPicture(twoColours).pixel(0, 0), qRgb(0x10, 0x20, 0x30));
        const char* const unknownColour[] = {"2 1 1 1", "a c #102030", "ab"};
        const char* const shortRow[] = {"2 1 1 1", "a c #102030", "a"};
        const char* const namedColour[] = {"1 1 1 1", "a c None", "a"};
        const char* const twoCharsPerPixel[] = {"1 1 1 2", "aa c #102030", "aa"};
        const char* const noSize[] = {"x 1 1 1", "a c #102030", "a"};
        for (const char* const* bad :
             {unknownColour, shortRow, namedColour, twoCharsPerPixel, noSize})
            QVERIFY(BuiltInPicture(bad).isNull());
    }

    void builtInSetsHaveTheirSizesAndDistinctImages() {
        const TBuiltInImages& images = BuiltInImages();
        struct TSet {
            const TImageList& List;
            int Count, Width, Height;
            int TwinOf4;  // the image that face 4 may repeat, or -1
        };
        for (const TSet& set :
             {TSet{Tiles(), 16, 16, 16, -1}, TSet{Digits(), 12, 13, 23, -1},
              TSet{Faces(), 5, 17, 18, 0}, TSet{images.imgMinesDoom, 16, 16, 16, -1},
              TSet{images.imgSmilyDoom, 5, 16, 16, 0}, TSet{images.imgWAD, 16, 16, 16, -1}}) {
            QCOMPARE(set.List.Count(), set.Count);
            QCOMPARE(set.List.Width(), set.Width);
            QCOMPARE(set.List.Height(), set.Height);
            for (int i = 0; i < set.Count; ++i) {
                QCOMPARE(set.List.Image(i).size(), QSize(set.Width, set.Height));
                for (int j = 0; j < i; ++j)
                    QVERIFY(set.List.Image(i) != set.List.Image(j) || (i == 4 && j == set.TwinOf4));
            }
        }
        // The "<Doom>" tiles draw the flag, the exploded mine, the wrong flag and the mine as
        // figures of their own and share the others with the classic set.
        for (int i = 0; i < 16; ++i) {
            const bool figure =
                i == Tile::Flag || i == Tile::Exploded || i == Tile::WrongFlag || i == Tile::Mine;
            QCOMPARE(images.imgMinesDoom.Image(i) != Tiles().Image(i), figure);
        }
        // The map tiles are the "<Doom>" tiles on a reddish-brown ground.
        for (int i : {int(Tile::Covered), int(Tile::Empty), int(Tile::One)}) {
            QVERIFY(images.imgWAD.Image(i) != images.imgMinesDoom.Image(i));
            const QRgb ground = images.imgWAD.Image(i).pixel(2, 2);
            QVERIFY(qRed(ground) > qGreen(ground) + 32 && qGreen(ground) > qBlue(ground));
        }
    }

    void aShortGamePlayedWithTheMouse() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(7);
        form->New1->trigger();
        CheckFieldDrawn(*form);
        CheckCounter(*form->pbMines, {11, 10, 11});  // 010

        // A left press shows the cell pressed and the face with the open mouth; the release opens.
        QTest::mousePress(form->pbGame, Qt::LeftButton, {}, CellCentre(3, 3));
        QCOMPARE(form->pbGame->Canvas.copy(48, 48, 16, 16), Tiles().Image(Tile::Empty));
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Pressed));
        QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, CellCentre(3, 3));
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Normal));
        QVERIFY(game.ClockRunning());
        QVERIFY(!Tile::IsHidden(game.Cells()[3][3].Image));
        CheckFieldDrawn(*form);
        if (game.GameState() == gsWon) QSKIP("this layout is won by the first release");

        // A right click flags a mine; the mines counter goes down.
        const TCellPos mine = FindCell(game, true);
        QTest::mouseClick(form->pbGame, Qt::RightButton, {}, CellCentre(mine.X, mine.Y));
        QCOMPARE(game.Cells()[mine.X][mine.Y].Image, Tile::Flag);
        CheckCounter(*form->pbMines, {11, 11, 2});  // 009
        CheckFieldDrawn(*form);

        // Dragging a press off the field leaves nothing pressed and opens nothing.
        const TCellPos safe = FindCell(game, false);
        QTest::mousePress(form->pbGame, Qt::LeftButton, {}, CellCentre(safe.X, safe.Y));
        QTest::mouseMove(form->pbGame, QPoint(-40, -40));
        QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, QPoint(-40, -40));
        QCOMPARE(game.Cells()[safe.X][safe.Y].Image, Tile::Covered);
        CheckFieldDrawn(*form);

        // Opening every safe cell wins: all mines flagged, the sunglasses, the counter at 000.
        for (TCellPos cell = FindCell(game, false); !cell.IsNone() && game.GameState() != gsWon;
             cell = FindCell(game, false))
            QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(cell.X, cell.Y));
        QCOMPARE(game.GameState(), gsWon);
        QVERIFY(!game.ClockRunning());
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Won));
        CheckCounter(*form->pbMines, {11, 11, 11});
        CheckFieldDrawn(*form);
        // A first time in a fresh table: place 1, congratulated, with its record picture.
        QCOMPARE(form.Messages, QStringList{"Congratulations!\r\nYou have a hi score no. 1"});
        const QString picture =
            QString::fromStdString(WritableDataDir()) + QStringLiteral("Player0.bmp");
        QVERIFY(QFile::exists(picture));
        QFile::remove(picture);
    }

    // A press whose release never reaches the field ends as a release off the field does: the
    // window hidden into the tray or minimised, another window activated, a menu popped up.
    void aPressWhoseReleaseIsLostEnds() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(7);
        form->Expert1->trigger();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(15, 8));
        if (game.GameState() != gsPlaying) QSKIP("this layout ends with the first release");
        const TCellPos covered = FindCell(game, false);
        QVERIFY(!covered.IsNone());
        bool trayAvailable = true;
        TTrayIcon::SetAvailableHook([&] { return trayAvailable; });
        QWidget other;
        QMenu menu;
        menu.addAction(QStringLiteral("item"));

        const struct {
            const char* Way;
            std::function<void()> LoseRelease, Return;
        } ways[] = {
            {"Escape into the tray", [&] { QTest::keyClick(form->pbGame, Qt::Key_Escape); },
             [&] { form->trayiconClick(Qt::LeftButton); }},
            {"minimised",
             [&] {
                 trayAvailable = false;
                 QTest::keyClick(form->pbGame, Qt::Key_Escape);
                 QVERIFY(form->isMinimized());
                 trayAvailable = true;
             },
             [&] { form->showNormal(); }},
            {"another window active",
             [&] {
                 other.show();
                 other.activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(&other));
             },
             [&] {
                 other.hide();
                 form->activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
             }},
            {"a menu popped up", [&] { menu.popup(form->mapToGlobal(QPoint(10, 10))); },
             [&] { menu.hide(); }},
        };
        for (const auto& way : ways)
            for (const Qt::MouseButton second : {Qt::NoButton, Qt::RightButton}) {
                const int releases = game.ReleaseCount();
                const QPoint at = CellCentre(covered.X, covered.Y);
                QTest::mousePress(form->pbGame, Qt::LeftButton, {}, at);
                if (second != Qt::NoButton) QTest::mousePress(form->pbGame, second, {}, at);
                QCOMPARE(game.GameState(), second == Qt::NoButton ? gsSinglePress : gsChordPress);
                QCOMPARE(form->pbGame->Canvas.copy(16 * covered.X, 16 * covered.Y, 16, 16),
                         Tiles().Image(Tile::Empty));
                way.LoseRelease();
                way.Return();
                QVERIFY2(game.GameState() == gsPlaying, way.Way);
                QVERIFY2(form->btnStart->Glyph() == Faces().Image(Face::Normal), way.Way);
                QCOMPARE(game.ReleaseCount(), releases + 1);
                QCOMPARE(game.Cells()[covered.X][covered.Y].Image, Tile::Covered);
                CheckFieldDrawn(*form);
                // The buttons let go later, over the field, act on nothing.
                if (second != Qt::NoButton) QTest::mouseRelease(form->pbGame, second, {}, at);
                QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, at);
                QCOMPARE(game.Cells()[covered.X][covered.Y].Image, Tile::Covered);
            }
        TTrayIcon::SetAvailableHook({});
    }

    void chordAndLoss() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(11);
        form->Expert1->trigger();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(15, 8));
        if (game.GameState() != gsPlaying) QSKIP("this layout ends with the first release");

        // Both buttons over a covered cell press the 3 × 3 block around it; letting go of one
        // refuses the chord (the centre is covered) and puts the block back.
        const TCellPos covered = FindCell(game, false);
        QTest::mousePress(form->pbGame, Qt::LeftButton, {}, CellCentre(covered.X, covered.Y));
        QTest::mousePress(form->pbGame, Qt::RightButton, Qt::NoModifier,
                          CellCentre(covered.X, covered.Y));
        QCOMPARE(game.GameState(), gsChordPress);
        QCOMPARE(form->pbGame->Canvas.copy(16 * covered.X, 16 * covered.Y, 16, 16),
                 Tiles().Image(Tile::Empty));
        QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, CellCentre(covered.X, covered.Y));
        QTest::mouseRelease(form->pbGame, Qt::RightButton, {}, CellCentre(covered.X, covered.Y));
        QCOMPARE(game.GameState(), gsPlaying);
        CheckFieldDrawn(*form);
        // The middle button alone is a chord press as well.
        QTest::mousePress(form->pbGame, Qt::MiddleButton, {}, CellCentre(covered.X, covered.Y));
        QCOMPARE(game.GameState(), gsChordPress);
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Pressed));
        QTest::mouseRelease(form->pbGame, Qt::MiddleButton, {}, CellCentre(covered.X, covered.Y));
        QCOMPARE(game.GameState(), gsPlaying);
        CheckFieldDrawn(*form);

        // Opening a mine loses: the exploded mine, the other mines shown, the crossed-out eyes.
        const TCellPos mine = FindCell(game, true);
        if (game.Player().UseSolveable) form->Solveable1->trigger();  // no rescue for this test
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(mine.X, mine.Y));
        QCOMPARE(game.GameState(), gsLost);
        QCOMPARE(game.Cells()[mine.X][mine.Y].Image, Tile::Exploded);
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Lost));
        QVERIFY(!game.ClockRunning());
        CheckFieldDrawn(*form);

        // With "Doubleclick for new game" on, the second press after the loss starts afresh.
        QVERIFY(game.Player().ClickStartsNewGame);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(0, 0));
        QCOMPARE(game.GameState(), gsLost);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, CellCentre(0, 0));
        QCOMPARE(game.GameState(), gsPlaying);
        QCOMPARE(form->btnStart->Glyph(), Faces().Image(Face::Normal));
        CheckFieldDrawn(*form);
    }

    void hintCellStaysRedTintedAfterALoss() {
        // A lost game whose position offered a deduction at (1, 1): whatever is drawn, that cell
        // shows in the map tiles, the others in the normal ones.
        TShownWindow form;
        TGame& game = form->game();
        QVERIFY(game.Player().UseSolveable);
        TGameProbe::GameState(game) = gsLost;
        TGameProbe::NotSolvable(game) = false;
        TGameProbe::HintX(game) = TGameProbe::HintY(game) = 1;
        form->RepaintField();
        const TImageList& wad = BuiltInImages().imgWAD;
        QCOMPARE(form->pbGame->Canvas.copy(16, 16, 16, 16), wad.Image(game.Cells()[1][1].Image));
        game.DrawCell(1, 1, Tile::Covered);  // then another cell is drawn over it
        game.DrawCell(4, 4, Tile::Empty);
        QCOMPARE(form->pbGame->Canvas.copy(16, 16, 16, 16), wad.Image(game.Cells()[1][1].Image));
        QCOMPARE(form->pbGame->Canvas.copy(64, 64, 16, 16), Tiles().Image(Tile::Empty));
        QCOMPARE(form->pbGame->Canvas.copy(32, 32, 16, 16),
                 Tiles().Image(game.Cells()[2][2].Image));
    }

    void countersShowThreeDigits_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("images");  // minus 0, blank 1, digit d at 11 - d
        QTest::newRow("0") << 0 << QList<int>{11, 11, 11};
        QTest::newRow("7") << 7 << QList<int>{11, 11, 4};
        QTest::newRow("59") << 59 << QList<int>{11, 6, 2};
        QTest::newRow("123") << 123 << QList<int>{10, 9, 8};
        QTest::newRow("999") << 999 << QList<int>{2, 2, 2};
        QTest::newRow("1234 shows the most it can") << 1234 << QList<int>{2, 2, 2};
        QTest::newRow("-1") << -1 << QList<int>{0, 11, 10};
        QTest::newRow("-123 keeps the last two digits") << -123 << QList<int>{0, 9, 8};
    }
    void countersShowThreeDigits() {
        QFETCH(int, value);
        QFETCH(QList<int>, images);
        TShownWindow form;
        TGameProbe::MinesLeft(form->game()) = value;
        form->RepaintMines();
        CheckCounter(*form->pbMines, {images[0], images[1], images[2]});
        if (value >= 0) {
            TGameProbe::ElapsedSeconds(form->game()) = value;
            form->RepaintTime();
            CheckCounter(*form->pbTime, {images[0], images[1], images[2]});
        }
        // The widget shows its canvas.
        const QImage shown = form->pbMines->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(0, 0, 39, 23), form->pbMines->Canvas.copy(0, 0, 39, 23));
    }

    void facesOnTheStartButtonAndTheField() {
        TShownWindow form;
        for (int face = 0; face < 5; ++face) {
            form->ShowFace(face);
            QCOMPARE(form->btnStart->Glyph(), Faces().Image(face));
            QCOMPARE(form->GlyphBitmap, Faces().Image(face));
            // Drawn centred on the 22 × 22 button.
            const QImage shown =
                form->btnStart->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.copy(2, 2, 17, 18), Faces().Image(face));
        }
        // The placement's sign of activity: a face on the field at the cell, at its own size.
        form->DrawFaceOnField(2, 3, Face::Won);
        QCOMPARE(form->pbGame->Canvas.copy(32, 48, 17, 18), Faces().Image(Face::Won));
    }

    void fieldStaysSharpWhenScaled() {
        // Painting at twice the density must repeat each pixel, never blend neighbours.
        TShownWindow form;
        QImage doubled(form->pbGame->size() * 2, QImage::Format_RGB32);
        doubled.setDevicePixelRatio(2);
        form->pbGame->render(&doubled);
        const QImage tile = Tiles().Image(Tile::Covered);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (doubled.pixel(x, y) != tile.pixel(x / 2, y / 2))
                    QFAIL("a scaled pixel was blended");
    }
};

QTEST_MAIN(FieldPaintTest)
#include "FieldPaintTest.moc"
