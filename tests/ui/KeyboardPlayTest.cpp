// SPDX-License-Identifier: GPL-3.0-or-later
// Play from the keyboard: the cell cursor, its frame over the field, and keys that click the
// cursor's cell exactly as the mouse does.
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QtTest>

#include "UiFixture.h"
#include "WadFiles.h"
#include "app/Application.h"
#include "platform/Paths.h"
#include "widgets/BevelPanel.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "window/KeyboardPlay.h"

class KeyboardPlayTest : public QObject {
    Q_OBJECT

    // One click of a game: 'L' left, 'R' right, 'M' middle, on a cell; 'N' a new game by F2.
    struct TStep {
        char Button;
        int C, R;
    };

    // Everything a click can change, to compare a game played with the mouse and with the keys.
    struct TSnapshot {
        QList<int> Images;
        int State, MinesLeft, SafeLeft, Unresolved, Useful, Releases, PostLoss, HintX, HintY;
        bool NotSolvable;
        QStringList Messages;
        QImage Face;
        bool operator==(const TSnapshot&) const = default;
    };

    static TSnapshot Snap(TShownWindow& form) {
        const TGame& g = form->game();
        TSnapshot s{{},
                    g.GameState(),
                    g.MinesLeft(),
                    g.SafeLeft(),
                    g.UnresolvedCount(),
                    g.UsefulClicks(),
                    g.ReleaseCount(),
                    g.PostLossClicks(),
                    g.HintX(),
                    g.HintY(),
                    g.NotSolvable(),
                    form.Messages,
                    form->btnStart->Glyph()};
        for (int r = 0; r < g.FieldHeight(); ++r)
            for (int c = 0; c < g.FieldWidth(); ++c) s.Images << g.Cells()[c][r].Image;
        return s;
    }

    static QPoint Centre(int c, int r) { return {16 * c + 8, 16 * r + 8}; }

    // A key press repeated by the keyboard while the key is held.
    static void Repeat(QWidget* widget, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(widget, &press);
    }

    static void MouseStep(TShownWindow& form, const TStep& step) {
        if (step.Button == 'N') {
            form->New1->trigger();
            return;
        }
        const Qt::MouseButton button = step.Button == 'L'   ? Qt::LeftButton
                                       : step.Button == 'R' ? Qt::RightButton
                                                            : Qt::MiddleButton;
        QTest::mouseClick(form->pbGame, button, {}, Centre(step.C, step.R));
    }

    // Shows the cursor and moves it to (c, r) with the arrow keys and h j k l in turn.
    static void MoveTo(TShownWindow& form, int c, int r) {
        TKeyboardPlay& keys = *form->Keyboard;
        if (!keys.Shown()) QTest::keyClick(form.Form.get(), Qt::Key_Down);
        bool letters = false;
        while (keys.Cell() != QPoint(c, r)) {
            const QPoint at = keys.Cell();
            Qt::Key key;
            if (at.x() < c)
                key = letters ? Qt::Key_L : Qt::Key_Right;
            else if (at.x() > c)
                key = letters ? Qt::Key_H : Qt::Key_Left;
            else if (at.y() < r)
                key = letters ? Qt::Key_J : Qt::Key_Down;
            else
                key = letters ? Qt::Key_K : Qt::Key_Up;
            letters = !letters;
            QTest::keyClick(form->pbGame, key);
            QVERIFY(keys.Cell() != at);
        }
    }

    // Moves the cursor to the step's cell, then clicks with the step's key.
    static void KeyStep(TShownWindow& form, const TStep& step) {
        if (step.Button == 'N') {
            QTest::keyClick(form.Form.get(), Qt::Key_F2);
            return;
        }
        MoveTo(form, step.C, step.R);
        const Qt::Key left[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        const Qt::Key key = step.Button == 'L'   ? left[step.C % 3]
                            : step.Button == 'R' ? Qt::Key_F
                                                 : Qt::Key_D;
        QTest::keyClick(form.Form.get(), key);
    }

    static TCellPos Find(const TGame& g, auto&& wanted) {
        for (int r = 0; r < g.FieldHeight(); ++r)
            for (int c = 0; c < g.FieldWidth(); ++c)
                if (wanted(c, r)) return {c, r};
        return {};
    }

    // The frame of the cursor on the screen at (c, r): one ring on the cell's edge, one inside.
    static bool FrameShownAt(TMainWindowProbe& form, int c, int r) {
        const QImage shown = form.pbGame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.pixel(16 * c, 16 * r + 7) == TKeyboardPlay::FrameOuter &&
               shown.pixel(16 * c + 15, 16 * r + 8) == TKeyboardPlay::FrameOuter &&
               shown.pixel(16 * c + 1, 16 * r + 1) == TKeyboardPlay::FrameInner &&
               shown.pixel(16 * c + 14, 16 * r + 14) == TKeyboardPlay::FrameInner;
    }

private slots:
    void theCursorShowsMovesAndStopsAtTheEdges() {
        TShownWindow form;
        TKeyboardPlay& keys = *form->Keyboard;
        QVERIFY(!keys.Shown());
        const QImage canvas = form->pbGame->Canvas;

        // The first key only shows the cursor, at the top-left cell.
        QTest::keyClick(form.Form.get(), Qt::Key_Right);
        QVERIFY(keys.Shown());
        QCOMPARE(keys.Cell(), QPoint(0, 0));
        QVERIFY(FrameShownAt(*form, 0, 0));
        // Left and up stop at the edge; the frame is drawn on the screen, not into the canvas.
        QTest::keyClick(form.Form.get(), Qt::Key_Left);
        QTest::keyClick(form.Form.get(), Qt::Key_K);
        QCOMPARE(keys.Cell(), QPoint(0, 0));
        QCOMPARE(form->pbGame->Canvas, canvas);

        const struct {
            Qt::Key Key;
            QPoint Step;
        } moves[] = {{Qt::Key_Right, {1, 0}}, {Qt::Key_L, {1, 0}},     {Qt::Key_Down, {0, 1}},
                     {Qt::Key_J, {0, 1}},     {Qt::Key_Left, {-1, 0}}, {Qt::Key_H, {-1, 0}},
                     {Qt::Key_Up, {0, -1}},   {Qt::Key_K, {0, -1}}};
        QPoint at(3, 3);
        for (int i = 0; i < 3; ++i) QTest::keyClick(form->pbGame, Qt::Key_Right);
        for (int i = 0; i < 3; ++i) QTest::keyClick(form->pbGame, Qt::Key_Down);
        QCOMPARE(keys.Cell(), at);
        for (const auto& m : moves) {
            QTest::keyClick(form->pbGame, m.Key);
            at += m.Step;
            QCOMPARE(keys.Cell(), at);
        }
        // Held down, the keys repeat and stop at the far edges of the Beginner field.
        for (int i = 0; i < 20; ++i) {
            Repeat(form->pbGame, Qt::Key_Right);
            Repeat(form->pbGame, Qt::Key_J);
        }
        QCOMPARE(keys.Cell(), QPoint(7, 7));
        QVERIFY(FrameShownAt(*form, 7, 7));
        QVERIFY(!FrameShownAt(*form, 0, 0));
        QCOMPARE(form->pbGame->Canvas, canvas);

        // A mouse press hides it (and is a click as ever); the next cursor key shows it again
        // where it was.
        QTest::mouseClick(form->pbGame, Qt::RightButton, {}, Centre(2, 2));
        QVERIFY(!keys.Shown());
        QVERIFY(!FrameShownAt(*form, 7, 7));
        QCOMPARE(form->game().Cells()[2][2].Image, Tile::Flag);
        QTest::keyClick(form.Form.get(), Qt::Key_Up);
        QCOMPARE(keys.Cell(), QPoint(7, 7));

        // A smaller field takes the cursor inside it at once, frame and all.
        form->Expert1->trigger();
        for (int i = 0; i < 30; ++i) Repeat(form->pbGame, Qt::Key_Right);
        for (int i = 0; i < 10; ++i) Repeat(form->pbGame, Qt::Key_Down);
        QCOMPARE(keys.Cell(), QPoint(29, 15));
        QVERIFY(FrameShownAt(*form, 29, 15));
        form->Beginner1->trigger();
        QCOMPARE(keys.Cell(), QPoint(7, 7));
        QVERIFY(FrameShownAt(*form, 7, 7));
        QTest::keyClick(form->pbGame, Qt::Key_Up);
        QCOMPARE(keys.Cell(), QPoint(7, 6));
    }

    void theFrameShowsOnEverySkinAndOnAMap() {
        TTempFolder folder;
        TWadBuilder builder("IWAD");
        const std::vector<int> lines(12 * 9, 1);  // map lines in every block: all in red
        builder.Map("MAP01", ThingsLump({{200, 150, 3001}}), VertexesLump({{0, 0}, {400, 300}}),
                    BlockMapLump(12, 9, {{}, {5}}, lines));
        const std::string wad = folder.Write("map.wad", builder.Bytes());

        const struct {
            const char* Skin;
            bool Map;
        } cases[] = {{"<Default>", false}, {"<Doom>", false}, {"<Doom>", true}};
        for (const auto& c : cases) {
            TShownWindow form;
            form->Current()->SkinName = c.Skin;
            form->ApplySkin();
            if (c.Map) {
                form->OpenWadFile(wad);
                QCOMPARE(form->game().FieldWidth(), 12);
                QVERIFY(form->game().Cells()[1][1].WadShaped);
            }
            QVERIFY2(form.Messages.isEmpty(), c.Skin);
            QTest::keyClick(form.Form.get(), Qt::Key_Down);
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down})
                QTest::keyClick(form->pbGame, key);
            const QImage canvas = form->pbGame->Canvas;
            QVERIFY2(FrameShownAt(*form, 1, 1), c.Skin);
            // A click repaints the cell under the frame; the frame stays over it.
            QTest::keyClick(form.Form.get(), Qt::Key_F);
            QCOMPARE(form->game().Cells()[1][1].Image, Tile::Flag);
            QVERIFY2(FrameShownAt(*form, 1, 1), c.Skin);
            QVERIFY(form->pbGame->Canvas != canvas);
        }
    }

    void keysDoNothingUnderAHeldButtonNorOnAHiddenField() {
        TShownWindow form;
        TGame& g = form->game();
        TKeyboardPlay& keys = *form->Keyboard;
        // A left press held on (5, 5): the keys neither end it nor click elsewhere.
        QTest::keyClick(form.Form.get(), Qt::Key_Down);
        QTest::mousePress(form->pbGame, Qt::LeftButton, {}, Centre(5, 5));
        QCOMPARE(g.GameState(), gsSinglePress);
        QVERIFY(!keys.Shown());
        QTest::keyClick(form.Form.get(), Qt::Key_Space);  // shows the cursor, as ever
        QVERIFY(keys.Shown());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_F, Qt::Key_D}) {
            QTest::keyClick(form.Form.get(), key);
            QCOMPARE(g.GameState(), gsSinglePress);
            QCOMPARE(g.Cells()[0][0].Image, Tile::Covered);
            QCOMPARE(g.ReleaseCount(), 1);
        }
        QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, Centre(5, 5));
        QVERIFY(g.ClockRunning());
        QVERIFY(Tile::IsNumber(g.Cells()[5][5].Image) || g.Cells()[5][5].Image == Tile::Empty);
        const int releases = g.ReleaseCount();
        const TCellPos covered =
            Find(g, [&](int c, int r) { return g.Cells()[c][r].Image == Tile::Covered; });
        MoveTo(form, covered.X, covered.Y);

        // Hidden into the tray, or minimised where there is none: no key reaches the field.
        const auto untouched = [&] {
            QTest::keyClick(form.Form.get(), covered.X > 0 ? Qt::Key_Left : Qt::Key_Right);
            QTest::keyClick(form.Form.get(), Qt::Key_F);
            QTest::keyClick(form.Form.get(), Qt::Key_Space);
            QCOMPARE(keys.Cell(), QPoint(covered.X, covered.Y));
            QCOMPARE(g.ReleaseCount(), releases);
            QCOMPARE(g.Cells()[covered.X][covered.Y].Image, Tile::Covered);
        };
        QTest::keyClick(form.Form.get(), Qt::Key_Escape);
        QVERIFY(form->isMinimized());
        QVERIFY(!g.ClockRunning());
        untouched();
        QVERIFY(!g.ClockRunning());
        form->showNormal();
        form->hide();
        untouched();
    }

    void keysPlayAGameExactlyAsTheMouseDoes() {
        // A game played with the mouse, each click chosen from what the field then shows; the
        // same game from the keyboard must leave the same state after every click.
        QList<TStep> steps;
        QList<TSnapshot> withMouse;
        {
            TShownWindow form;
            TGame& g = form->game();
            form->Errorcorrection1->trigger();  // also the check of the press's origin
            g.SeedRandom(11);
            form->New1->trigger();
            auto play = [&](TStep step) {
                MouseStep(form, step);
                steps << step;
                withMouse << Snap(form);
            };
            play({'L', 3, 3});
            if (g.GameState() != gsPlaying) QSKIP("this layout is decided by the first release");
            auto openNumber = [&](int c, int r) { return Tile::IsNumber(g.Cells()[c][r].Image); };
            auto nextTo = [&](int c, int r, auto&& test) {
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j)
                        if (g.Inside(c + i, r + j) && test(c + i, r + j)) return true;
                return false;
            };
            // A flag on a mine that borders an open number, and the chord on that number.
            const TCellPos mine = Find(g, [&](int c, int r) {
                return g.Cells()[c][r].Mine && g.Cells()[c][r].Image == Tile::Covered &&
                       nextTo(c, r, openNumber);
            });
            QVERIFY(!mine.IsNone());
            play({'R', mine.X, mine.Y});
            const TCellPos number = Find(g, [&](int c, int r) {
                return openNumber(c, r) && g.AdjacentMines(c, r) == g.AdjacentFlags(c, r) &&
                       nextTo(c, r, [&](int x, int y) { return g.Cells()[x][y].Image == 0; });
            });
            if (!number.IsNone()) play({'M', number.X, number.Y});
            // A refused chord on a covered cell, a flag taken off again, a safe cell opened.
            const TCellPos covered = Find(g, [&](int c, int r) {
                return !g.Cells()[c][r].Mine && g.Cells()[c][r].Image == Tile::Covered;
            });
            QVERIFY(!covered.IsNone());
            play({'M', covered.X, covered.Y});
            play({'R', covered.X, covered.Y});
            play({'R', covered.X, covered.Y});
            play({'L', covered.X, covered.Y});
            // Onto a mine: the rescue or the loss, then the presses after a loss, the second
            // starting a new game.
            const TCellPos hidden = Find(g, [&](int c, int r) {
                return g.Cells()[c][r].Mine && g.Cells()[c][r].Image == Tile::Covered;
            });
            if (!hidden.IsNone() && g.GameState() == gsPlaying) {
                play({'L', hidden.X, hidden.Y});
                play({'L', 0, 0});
                play({'L', 1, 0});
                play({'L', 5, 6});
            }
            // A new game won cell by cell, and every button on the won field.
            play({'N', 0, 0});
            play({'L', 4, 4});
            for (int i = 0; i < 64 && g.GameState() == gsPlaying; ++i) {
                const TCellPos safe = Find(g, [&](int c, int r) {
                    return !g.Cells()[c][r].Mine && g.Cells()[c][r].Image == Tile::Covered;
                });
                play({'L', safe.X, safe.Y});
            }
            QCOMPARE(g.GameState(), gsWon);
            for (const char button : {'L', 'R', 'M'}) play({button, 2, 3});
        }
        QVERIFY(steps.size() >= 6);

        TShownWindow form;
        form->Errorcorrection1->trigger();
        form->game().SeedRandom(11);
        form->New1->trigger();
        for (int i = 0; i < steps.size(); ++i) {
            KeyStep(form, steps[i]);
            const TSnapshot now = Snap(form);
            if (!(now == withMouse[i]))
                QFAIL(qPrintable(QStringLiteral("step %1 (%2 on %3,%4) differs from the mouse's")
                                     .arg(i)
                                     .arg(QChar(steps[i].Button))
                                     .arg(steps[i].C)
                                     .arg(steps[i].R)));
        }
    }

    // A first place won from the keyboard: the record picture shows the field, not the cursor
    // still framing the last cell opened.
    void theRecordPictureLeavesTheCursorOut() {
        TShownWindow form;
        TGame& g = form->game();
        g.SeedRandom(5);
        form->New1->trigger();
        KeyStep(form, {'L', 4, 4});
        TCellPos last{};
        for (int i = 0; i < 64 && g.GameState() == gsPlaying; ++i) {
            last = Find(g, [&](int c, int r) {
                return !g.Cells()[c][r].Mine && g.Cells()[c][r].Image == Tile::Covered;
            });
            KeyStep(form, {'L', last.X, last.Y});
        }
        if (last.IsNone()) QSKIP("this layout is won by the first release");
        QCOMPARE(g.GameState(), gsWon);
        QVERIFY(FrameShownAt(*form, last.X, last.Y));
        const QString file =
            QString::fromStdString(WritableDataDir()) + QStringLiteral("Player0.bmp");
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
        QFile::remove(file);
        QVERIFY(!picture.isNull());
        // The picture is of the client area; the record sits in the lowest bit of each channel.
        const QPoint field = form->pbGame->mapTo(form->pnlBla, QPoint(0, 0));
        const QImage cell = picture.copy(field.x() + 16 * last.X, field.y() + 16 * last.Y, 16, 16);
        const QImage drawn = form->pbGame->Canvas.copy(16 * last.X, 16 * last.Y, 16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((cell.pixel(x, y) | 0x010101) != (drawn.pixel(x, y) | 0x010101))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the last cell differs from "
                                                    "the field")
                                         .arg(x)
                                         .arg(y)));
    }

    void aHiddenCursorIsShownBeforeAnyKeyActs() {
        TShownWindow form;
        TGame& g = form->game();
        QTest::keyClick(form.Form.get(), Qt::Key_Space);
        QVERIFY(form->Keyboard->Shown());
        QCOMPARE(g.Cells()[0][0].Image, Tile::Covered);
        QCOMPARE(g.ReleaseCount(), 1);
        QTest::keyClick(form.Form.get(), Qt::Key_F);
        QCOMPARE(g.Cells()[0][0].Image, Tile::Flag);
        // A held key clicks once.
        Repeat(form.Form.get(), Qt::Key_F);
        Repeat(form->pbGame, Qt::Key_Space);
        QCOMPARE(g.Cells()[0][0].Image, Tile::Flag);
    }

    void theMenusKeepTheirKeys() {
        TShownWindow form;
        TGame& g = form->game();
        QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
        // Keys held with Ctrl or Alt are never the field's, not even those no menu uses.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_F, Qt::Key_Right})
            for (const Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier})
                QTest::keyClick(form.Form.get(), key, held);
        QVERIFY(!form->Keyboard->Shown());
        // Shortcuts with Ctrl and function keys: no cursor, the command runs.
        QTest::keyClick(form.Form.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(g.FieldWidth(), 30);
        QVERIFY(!form->Keyboard->Shown());
        QTest::keyClick(form.Form.get(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(g.FieldWidth(), 8);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, Centre(4, 4));
        QVERIFY(g.ClockRunning());
        QTest::keyClick(form.Form.get(), Qt::Key_F2);
        QVERIFY(!g.ClockRunning());
        QVERIFY(!form->Keyboard->Shown());
        // A letter with Alt opens its menu, and inside the menu the letters are the menu's: "D"
        // is "Dump DEBUG file", not a chord.
        QTest::keyClick(form.Form.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QFile::remove(QString::fromStdString(WritableDataDir()) + QStringLiteral("DEBUG.BIN"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(
            QFile::exists(QString::fromStdString(WritableDataDir()) + QStringLiteral("DEBUG.BIN")));
        QVERIFY(!form->Keyboard->Shown());
        // Keys an open menu has no use for go nowhere: no cursor shows, none moves, nothing is
        // flagged under it.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(form.Form.get(), Qt::Key_Down);
        QVERIFY(form->Keyboard->Shown());
        const QPoint cell = form->Keyboard->Cell();
        QTest::keyClick(form.Form.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        for (const Qt::Key key : {Qt::Key_L, Qt::Key_J, Qt::Key_F, Qt::Key_Space})
            QTest::keyClick(QApplication::activePopupWidget(), key);
        QCOMPARE(form->Keyboard->Cell(), cell);
        QCOMPARE(g.Cells()[cell.x()][cell.y()].Image, Tile::Covered);
        if (QApplication::activePopupWidget())
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // While the menu bar walks the menu, its keys stay the menu's.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(form.Form.get(), Qt::Key_Alt);
        if (QApplication::focusWidget() == form->menuBar()) {
            QTest::keyClick(form->menuBar(), Qt::Key_Right);
            QVERIFY(!form->Keyboard->Shown());
            QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        }
        // Escape still hides the window.
        QTest::keyClick(form->pbGame, Qt::Key_Escape);
        QVERIFY(form->isMinimized());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    KeyboardPlayTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "KeyboardPlayTest.moc"
