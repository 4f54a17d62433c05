// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form, geometry, menu and keyboard.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QtEndian>
#include <QtTest/QtTest>
#include <functional>

#include "AboutProbe.h"
#include "CustomProbe.h"
#include "ScoreProbe.h"
#include "SelectProbe.h"
#include "SkinsProbe.h"
#include "SoundProbe.h"
#include "SystemtrayProbe.h"
#include "UiFixture.h"
#include "app/Application.h"
#include "dialogs/SoundOptions.h"
#include "dialogs/uAbout.h"
#include "dialogs/uCustom.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uSelect.h"
#include "dialogs/uSystemTray.h"
#include "platform/Paths.h"
#include "widgets/BevelPanel.h"
#include "widgets/HandlerGuard.h"
#include "widgets/NumEdit.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"

class MainWindowTest : public QObject {
    Q_OBJECT

    // The area below the menu bar: the client area fills the window under the menu exactly.
    static void CheckClientArea(TMainWindowProbe& form, QSize expected) {
        const QRect client = form.pnlBla->geometry();
        QCOMPARE(client.size(), expected);
        QCOMPARE(client.top(), form.menuBar()->geometry().bottom() + 1);
        QCOMPARE(client.left(), 0);
        QCOMPARE(form.height(), client.bottom() + 1);
        QCOMPARE(form.width(), client.width());
    }

private slots:
    void controlsCarryTheirNamesAndNesting() {
        TShownWindow form;
        const std::pair<const char*, const char*> nesting[] = {
            {"pnlStatus", "pnlBla"},   {"bvlMines", "pnlStatus"}, {"pbMines", "bvlMines"},
            {"shpStart", "pnlStatus"}, {"btnStart", "pnlStatus"}, {"bvlTime", "pnlStatus"},
            {"pbTime", "bvlTime"},     {"pnlGame", "pnlBla"},     {"pbGame", "pnlGame"},
            {"sbarMain", "pnlBla"}};
        for (auto [child, parent] : nesting) {
            auto* widget = form->findChild<QWidget*>(QString::fromLatin1(child));
            QVERIFY2(widget, child);
            QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(parent));
        }
        QCOMPARE(form->centralWidget(), form->pnlBla);
        QCOMPARE(form->windowTitle(), QStringLiteral("Player - Kestrove"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestrove 2000"));
        QCOMPARE(form->pbMines->size(), QSize(40, 23));
        QCOMPARE(form->pbTime->size(), QSize(40, 23));
        QCOMPARE(form->btnStart->size(), QSize(22, 22));
        QCOMPARE(form->shpStart->size(), QSize(24, 24));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    void clientAreaFollowsTheField_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<QSize>("client");
        QTest::newRow("Expert with status bar") << "Expert1" << true << QSize(504, 342);
        QTest::newRow("Expert without") << "Expert1" << false << QSize(504, 323);
        QTest::newRow("Intermediate with") << "Intermediate1" << true << QSize(280, 342);
        QTest::newRow("Beginner without") << "Beginner1" << false << QSize(152, 195);
        QTest::newRow("Beginner with") << "Beginner1" << true << QSize(152, 214);
    }
    void clientAreaFollowsTheField() {
        QFETCH(QString, level);
        QFETCH(bool, statusBar);
        QFETCH(QSize, client);
        TShownWindow form;
        if (form->Showstatusbar1->isChecked() != statusBar) form->Showstatusbar1->trigger();
        form->findChild<QAction*>(level)->trigger();
        CheckClientArea(*form, client);
        if (QTest::currentTestFailed()) return;
        // The field fills pnlGame inside its frame; the counters keep 10 pixels to the edges and
        // the face sits in the middle.
        const TGame& game = form->game();
        QCOMPARE(form->pbGame->geometry(),
                 QRect(6, 6, 16 * game.FieldWidth(), 16 * game.FieldHeight()));
        QCOMPARE(form->pbGame->Canvas.size(), form->pbGame->size());
        const int status = form->pnlStatus->width();
        QCOMPARE(form->bvlMines->geometry(), QRect(10, 9, 42, 25));
        QCOMPARE(form->bvlTime->geometry(), QRect(status - 52, 9, 42, 25));
        QCOMPARE(form->btnStart->geometry(), QRect(status / 2 - 11, 11, 22, 22));
        QCOMPARE(form->shpStart->geometry(), QRect(status / 2 - 12, 10, 24, 24));
        QCOMPARE(form->sbarMain->isVisible(), statusBar);
    }

    // Five to seven columns: the window keeps the width at which the counters, the face and the
    // menu titles fit, with the field in its middle; a press there still finds its cell.
    void narrowFieldsKeepTheCountersAndTheMenuApart() {
        TShownWindow form;
        if (!form->Showstatusbar1->isChecked()) form->Showstatusbar1->trigger();
        TPlayer& player = *form->Current();
        for (const int columns : {5, 6, 7, 8}) {
            player.CustomWidth = columns;
            player.CustomHeight = 6;
            player.CustomNum = 3;
            form->ApplyCustomLevel();
            const int client = form->pnlBla->width();
            CheckClientArea(*form, QSize(client, 16 * 6 + 86));
            const QRect game = form->pnlGame->geometry();
            QCOMPARE(game.width(), 16 * columns + 12);
            QCOMPARE(game.left(), (client - game.width()) / 2);
            QCOMPARE(form->pbGame->size(), QSize(16 * columns, 16 * 6));
            QCOMPARE(form->sbarMain->width(), client - 12);
            // Counters, face and counter from left to right, apart.
            const QRect mines = form->bvlMines->geometry(), face = form->shpStart->geometry(),
                        time = form->bvlTime->geometry();
            QVERIFY(mines.right() + 6 <= face.left());
            QVERIFY(face.right() + 6 <= time.left());
            QCOMPARE(time.right(), form->pnlStatus->width() - 11);
            // Every menu title on the bar, none behind its extension button.
            const QMenuBar* bar = form->menuBar();
            for (QAction* title : bar->actions())
                QVERIFY(bar->rect().contains(bar->actionGeometry(title)));
            auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
            QVERIFY(!more || !more->isVisible());
            QCOMPARE(client, std::max(16 * columns + 24, form->MinClientWidth()));
            QCOMPARE(form->MinClientWidth(), 152);  // Beginner's width: the titles fit in it
            QTest::mouseClick(form->pbGame, Qt::RightButton, {}, QPoint(16 * columns - 8, 8));
            QCOMPARE(form->game().Cell(columns - 1, 0).Image, Tile::Flag);
        }
    }

    void statusBarOffShrinksAtOnceWithoutNewGame() {
        TShownWindow form;
        form->Expert1->trigger();
        if (!form->Showstatusbar1->isChecked()) form->Showstatusbar1->trigger();
        CheckClientArea(*form, QSize(504, 342));
        QCOMPARE(form->sbarMain->geometry(), QRect(6, 342 - 6 - 19, 492, 19));
        QTest::mouseClick(form->pbGame, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(form->game().Cells()[0][0].Image, Tile::Flag);
        const int height = form->height();

        form->Showstatusbar1->trigger();
        QVERIFY(!form->Showstatusbar1->isChecked());
        QVERIFY(!form->Player().StatusBar);
        QVERIFY(!form->sbarMain->isVisible());
        CheckClientArea(*form, QSize(504, 323));
        QCOMPARE(form->height(), height - 19);
        QCOMPARE(form->game().Cells()[0][0].Image, Tile::Flag);  // the same game goes on
        QCOMPARE(form->game().MinesLeft(), 98);
    }

    void statusPanelsStartWithTheirTextsAndTick() {
        TShownWindow form;
        TStatusBar& bar = *form->sbarMain;
        QCOMPARE(bar.PanelCount(), 5);
        QCOMPARE(bar.height(), 19);
        QCOMPARE(bar.PanelText(2), QStringLiteral("00:00:00"));
        QCOMPARE(bar.PanelText(3), QStringLiteral("Eff: 90%"));
        QCOMPARE(bar.PanelText(4), QStringLiteral("ETA: 999"));
        // The panels keep their narrow widths; the texts they usually carry are not cut off.
        const std::pair<int, const char*> usual[] = {{0, "L:999"},         {1, "H:999"},
                                                     {2, "00:00:00"},      {3, "Eff: 57% (63)"},
                                                     {3, "Eff: 0% (120)"}, {4, "ETA: 1234 (1234)"}};
        for (auto [panel, text] : usual)
            QVERIFY2(bar.fontMetrics().horizontalAdvance(QString::fromLatin1(text)) <=
                         bar.TextRect(panel).width(),
                     text);
        // Longer texts, the notes of panel 1 and translations among them, are narrowed to fit.
        const std::pair<int, QString> longer[] = {{1, QStringLiteral("Paused")},
                                                  {1, QStringLiteral("Guess?")},
                                                  {3, QStringLiteral("Eff: 100% (100)")},
                                                  {1, QStringLiteral("\u505c\u6b62\u4e2d")}};
        for (const auto& [panel, text] : longer) {
            const QString before = bar.PanelText(panel);
            bar.SetPanelText(panel, text);
            QVERIFY2(QFontMetrics(bar.TextFont(panel)).horizontalAdvance(text) <=
                         bar.TextRect(panel).width(),
                     qPrintable(text));
            bar.SetPanelText(panel, before);
        }
        QCOMPARE(bar.TextFont(3), bar.font());  // a text that fits keeps the bar's font
        QVERIFY(form->PlayTimer->isActive());
        QCOMPARE(form->PlayTimer->interval(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(bar.PanelText(2), QStringLiteral("00:00:01"), 3000);
        QCOMPARE(bar.PanelText(3), QStringLiteral("Eff: 0% (0)"));
        QCOMPARE(bar.PanelText(4), QStringLiteral("ETA: 000 (0)"));
        form->close();
        QVERIFY(!form->PlayTimer->isActive());
    }

    void menuItemsCaptionsShortcutsAndStates() {
        TShownWindow form;
        struct TItem {
            const char* Name;
            const char* Caption;
            const char* Shortcut;
            bool Enabled;
        };
        const TItem items[] = {
            {"New1", "&New", "F2", true},
            {"Replaythisboard1", "&Replay this board", "Ctrl+R", true},  // the game decides
            {"Pause1", "Pa&use", "P", true},                             // the game decides
            {"Changeplayer1", "Change &player...", "F3", true},
            {"OpenWAD1", "&Open WAD...", "Ctrl+W", false},
            {"CloseWAD1", "Clo&se WAD", "", false},
            {"DumpDEBUGfile1", "&Dump DEBUG file", "", true},
            {"LoadDEBUGfile1", "&Load DEBUG file", "", false},  // hidden, so never triggered
            {"Beginner1", "&Beginner", "Ctrl+B", true},
            {"Intermediate1", "&Intermediate", "Ctrl+I", true},
            {"Expert1", "&Expert", "Ctrl+E", true},
            {"Custom1", "&Custom...", "Ctrl+C", true},
            {"Marks1", "&Marks (?)", "", true},
            {"Besttimes1", "Best &Times...", "Ctrl+T", true},
            {"Statistics1", "St&atistics...", "Ctrl+Shift+T", true},
            {"Exit1", "E&xit", "", true},
            {"Skins1", "&Skins...", "Ctrl+S", true},
            {"Sound1", "Soun&d...", "Ctrl+D", true},
            {"Systemtray1", "System &tray...", "", true},
            {"Clicknew1", "Double&click for new game", "", true},
            {"Alwaysontop1", "&Always on top", "", true},
            {"Centerwindow1", "Center &window", "", true},
            {"Showstatusbar1", "Show status &bar", "", true},
            {"Open8onstart1", "&Open 5% on start", "", true},
            {"Errorcorrection1", "E&rror correction", "", true},
            {"Solveable1", "Sa&ve if not solveable", "", true},
            {"Noguessing1", "&No guessing", "", true},
            {"Exportplayersdata1", "&Export players data...", "", true},
            {"Importplayersdata1", "&Import players data...", "", true},
            {"Configuremouse1", "Configure mouse...", "", true},
            // Options > Zoom
            {"Zoom100", "&100%", "Ctrl+0", true},
            {"Zoom200", "&200%", "", true},
            {"Zoom300", "&300%", "", true},
            {"Zoom400", "&400%", "", true},
            {"Zoomin1", "Zoom &in", "Ctrl++", true},
            {"Zoomout1", "Zoom &out", "Ctrl+-", true},
            {"HelpTopics1", "&Help Topics", "", true},
            {"AboutKestrove1", "&About Kestrove", "", true},
        };
        QStringList inMenus;
        for (QMenu* menu : {form->Game1, form->Options1, form->Zoom1, form->Help1})
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->menu()) inMenus << a->objectName();
        QStringList expected;
        for (const TItem& item : items) {
            expected << QString::fromLatin1(item.Name);
            auto* action = form->findChild<QAction*>(QString::fromLatin1(item.Name));
            QVERIFY2(action, item.Name);
            QCOMPARE(action->text(), QString::fromUtf8(item.Caption));
            QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.Shortcut));
            QCOMPARE(action->isEnabled(), item.Enabled);
        }
        QCOMPARE(inMenus, expected);  // every item, in the menu's order
        QVERIFY(!form->LoadDEBUGfile1->isVisible());
        QCOMPARE(form->Game1->title(), QStringLiteral("&Game"));
        QCOMPARE(form->Options1->title(), QStringLiteral("&Options"));
        QCOMPARE(form->Help1->title(), QStringLiteral("&Help"));
    }

    void optionChecksFollowThePlayer() {
        TShownWindow form;
        TPlayer& player = *form->players().CurrentPlayer;
        const TPlayer defaults("");
        QCOMPARE(form->Clicknew1->isChecked(), defaults.ClickStartsNewGame);
        QCOMPARE(form->Solveable1->isChecked(), defaults.UseSolveable);
        QCOMPARE(form->Marks1->isChecked(), defaults.Marks);
        QCOMPARE(form->Showstatusbar1->isChecked(), defaults.StatusBar);
        QVERIFY(form->Beginner1->isChecked());
        struct TOption {
            QAction* Item;
            bool TPlayer::*Field;
        };
        const TOption options[] = {{form->Marks1, &TPlayer::Marks},
                                   {form->Clicknew1, &TPlayer::ClickStartsNewGame},
                                   {form->Alwaysontop1, &TPlayer::AlwaysOnTop},
                                   {form->Centerwindow1, &TPlayer::CenterWindow},
                                   {form->Open8onstart1, &TPlayer::OpenChunk},
                                   {form->Errorcorrection1, &TPlayer::ErrorCorrection},
                                   {form->Solveable1, &TPlayer::UseSolveable},
                                   {form->Noguessing1, &TPlayer::NoGuess}};
        for (const TOption& option : options) {
            const bool before = player.*option.Field;
            option.Item->trigger();
            QCOMPARE(player.*option.Field, !before);
            QCOMPARE(option.Item->isChecked(), !before);
            option.Item->trigger();
            QCOMPARE(player.*option.Field, before);
            QCOMPARE(option.Item->isChecked(), before);
        }
    }

    // "No guessing" makes the first release open an area on a board solved by deduction, and
    // "Replay this board" starts the same board again with that release made.
    void noGuessingAndReplayFromTheMenu() {
        TShownWindow form;
        TGame& game = form->game();
        form->Game1->popup(QPoint(0, 0));  // no board yet: not offered
        QVERIFY(!form->Replaythisboard1->isEnabled());
        form->Game1->hide();
        QVERIFY(!form->players().CurrentPlayer->NoGuess);
        form->Noguessing1->trigger();
        QVERIFY(form->players().CurrentPlayer->NoGuess);
        form->Expert1->trigger();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(16 * 3 + 8, 16 * 4 + 8));
        QCOMPARE(game.Cell(3, 4).Image, static_cast<std::uint8_t>(Tile::Empty));
        QVERIFY(!game.BoardMayNeedGuess());
        QVERIFY(!game.NotSolvable());
        std::vector<int> mines;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 30; ++c)
                if (game.Cell(c, r).Mine) mines.push_back(r * 30 + c);
        QCOMPARE(static_cast<int>(mines.size()), 99);

        form->Game1->popup(QPoint(0, 0));
        QVERIFY(form->Replaythisboard1->isEnabled());
        form->Game1->hide();
        QTest::keyClick(form.Form.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(game.IsReplay());
        QCOMPARE(form->sbarMain->PanelText(1), QStringLiteral("Replay"));
        QVERIFY(!game.ClockRunning());
        QCOMPARE(game.Cell(3, 4).Image, static_cast<std::uint8_t>(Tile::Empty));
        std::vector<int> again;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 30; ++c)
                if (game.Cell(c, r).Mine) again.push_back(r * 30 + c);
        QCOMPARE(again, mines);
        form->New1->trigger();  // an ordinary game shows the best time again
        QVERIFY(!game.IsReplay());
        QVERIFY(form->sbarMain->PanelText(1) != QStringLiteral("Replay"));
    }

    void alwaysOnTopAndCentring() {
        TShownWindow form;
        form->Alwaysontop1->trigger();
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->isVisible());
        form->Alwaysontop1->trigger();
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        form->move(3, 4);
        form->Centerwindow1->trigger();
        const QRect screen = form->screen()->geometry();
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
        form->move(3, 4);
        form->New1->trigger();  // every new game goes back to the centre
        QCOMPARE(form->frameGeometry().left(), (screen.width() - frame.width()) / 2);
    }

    void levelShortcutsAndF2() {
        TShownWindow form;
        TGame& game = form->game();
        QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
        struct TKey {
            QKeyCombination Key;
            int Width, Height, Mines;
            QAction* Checked;
        };
        const TKey keys[] = {{Qt::CTRL | Qt::Key_E, 30, 16, 99, form->Expert1},
                             {Qt::CTRL | Qt::Key_I, 16, 16, 40, form->Intermediate1},
                             {Qt::CTRL | Qt::Key_B, 8, 8, 10, form->Beginner1}};
        for (const TKey& key : keys) {
            QTest::keyClick(form.Form.get(), key.Key.key(), key.Key.keyboardModifiers());
            QCOMPARE(game.FieldWidth(), key.Width);
            QCOMPARE(game.FieldHeight(), key.Height);
            QCOMPARE(game.MinesLeft(), key.Mines);
            QVERIFY(key.Checked->isChecked());
            for (QAction* level :
                 {form->Beginner1, form->Intermediate1, form->Expert1, form->Custom1})
                QCOMPARE(level->isChecked(), level == key.Checked);
            QCOMPARE(form->game().Player().LastSize,
                     static_cast<std::uint8_t>(key.Checked == form->Expert1         ? 2
                                               : key.Checked == form->Intermediate1 ? 1
                                                                                    : 0));
        }
        // F2 replaces a game in progress by a fresh one.
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(game.ClockRunning());
        QTest::keyClick(form.Form.get(), Qt::Key_F2);
        QVERIFY(!game.ClockRunning());
        QCOMPARE(game.GameState(), gsPlaying);
        for (int c = 0; c < game.FieldWidth(); ++c)
            for (int r = 0; r < game.FieldHeight(); ++r)
                QCOMPARE(game.Cells()[c][r].Image, Tile::Covered);
        // The face button starts a new game as well.
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseClick(form->btnStart, Qt::LeftButton);
        QVERIFY(!game.ClockRunning());
    }

    void escapeMinimisesAndPausesTheClock() {
        TShownWindow form;
        TGame& game = form->game();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(game.ClockRunning());
        QTest::keyClick(form->pbGame, Qt::Key_Escape);  // the form sees its controls' keys first
        QVERIFY(form->isMinimized());
        QVERIFY(!game.ClockRunning());
        form->showNormal();
        QVERIFY(game.ClockRunning());
        // Before the first release the clock stays stopped across a minimise.
        form->New1->trigger();
        form->showMinimized();
        form->showNormal();
        QVERIFY(!game.ClockRunning());
    }

    void escapeInsideTheMenuOnlyLeavesTheMenu() {
        // Escape closes an open menu, and a second one leaves the menu bar's keyboard mode;
        // neither reaches the window, which stays up with its clock running.
        TShownWindow form;
        TGame& game = form->game();
        QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(game.ClockRunning());
        QTest::keyClick(form.Form.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), form->menuBar());
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        QVERIFY(!form->isMinimized());
        QVERIFY(game.ClockRunning());
        // With the menu left, Escape is the window's again.
        QTest::keyClick(form->pbGame, Qt::Key_Escape);
        QVERIFY(form->isMinimized());
    }

    // Once the menu bar has left its keyboard mode the keys are the window's again: Escape
    // minimises it and a plain letter opens no menu. Keys go where the keyboard would send them.
    void theMenuBarLeftFromTheKeyboardGivesTheKeysBack() {
        TShownWindow form;
        QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target) target = QApplication::focusWidget();
            if (!target) target = form.Form.get();
            QTest::keyClick(target, key, modifiers);
        };
        const struct {
            const char* Way;
            std::function<void()> Enter;
        } ways[] = {
            {"a tap of Alt", [&] { press(Qt::Key_Alt, Qt::AltModifier); }},
            {"Alt+G, then Escape out of the menu",
             [&] {
                 press(Qt::Key_G, Qt::AltModifier);
                 QTRY_VERIFY(QApplication::activePopupWidget());
                 press(Qt::Key_Escape);
                 QTRY_VERIFY(!QApplication::activePopupWidget());
             }},
        };
        for (const auto& way : ways) {
            way.Enter();
            QVERIFY2(QApplication::focusWidget() == form->menuBar(), way.Way);
            press(Qt::Key_Escape);  // leaves the menu bar, not the window
            QVERIFY2(!form->isMinimized(), way.Way);
            QVERIFY2(QApplication::focusWidget() != form->menuBar(), way.Way);
            press(Qt::Key_G);
            QVERIFY2(!QApplication::activePopupWidget(), way.Way);
            QVERIFY2(!form->menuBar()->activeAction(), way.Way);
            press(Qt::Key_Escape);
            QVERIFY2(form->isMinimized(), way.Way);
            form->showNormal();
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.Form.get()));
        }
    }

    void dumpCommandWritesTheFieldAndReportsFailures() {
        TShownWindow form;
        form->game().SeedRandom(3);
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        const QString path =
            QString::fromStdString(WritableDataDir()) + QStringLiteral("DEBUG.BIN");
        QDir().rmdir(path);  // left by an earlier run that failed halfway
        QFile::remove(path);
        form->DumpDEBUGfile1->trigger();
        QFile dump(path);
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray bytes = dump.readAll();
        QCOMPARE(bytes.size(), 8 * 8 * 24);
        // The record of the clicked cell (2, 2) holds no mine and an open image.
        const auto value = [&](int offset) {
            return qFromLittleEndian<qint32>(bytes.constData() + offset);
        };
        const int record = (2 * 8 + 2) * 24;
        QCOMPARE(value(record + 16), 0);
        QCOMPARE(value(record + 20), int(form->game().Cells()[2][2].Image));
        QVERIFY(!Tile::IsHidden(value(record + 20)));
        dump.close();

        // A dump that cannot be written ends in one error box at the handler's own edge: nothing
        // unwinds through Qt's dispatch of the menu command, and the game goes on.
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
        try {
            form->DumpDEBUGfile1->trigger();
        } catch (...) {
            QFAIL("the error went on through the menu command");
        }
        QCOMPARE(form.Messages.size(), 1);
        QVERIFY2(form.Messages[0].contains(QStringLiteral("DEBUG.BIN")),
                 qPrintable(form.Messages[0]));
        QVERIFY(QDir().rmdir(path));
        QCOMPARE(form->game().GameState(), gsPlaying);
    }

    void handlersReportWhatTheyThrowAtTheirEdge() {
        TShownWindow form;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, form.Form.get(),
                         Guarded(form.Form.get(), [] { throw std::runtime_error("disk full"); }));
        timer.start(0);
        QTRY_COMPARE(form.Messages, QStringList{"disk full"});
        Guarded<int>(nullptr, [](int) { throw 42; })(1);
        QCOMPARE(form.Messages.last(), QStringLiteral("An unexpected error occurred."));

        // What no guard caught still ends in the application's error box, as the last resort.
        struct TThrowing : QObject {
            bool event(QEvent* e) override {
                if (e->type() == QEvent::User) throw std::runtime_error("missed by the guards");
                return QObject::event(e);
            }
        } receiver;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QTRY_COMPARE(form.Messages.last(), QStringLiteral("missed by the guards"));
    }

    // The other windows are made when first opened, not with the main window; each then opens
    // from its menu item, belongs to the main window and shows the current player's settings.
    void otherWindowsAreMadeWhenTheirMenuItemFirstOpensThem() {
        TShownWindow form;
        QVERIFY(form->findChildren<QDialog*>().isEmpty());
        TPlayer& player = *form->Current();
        player.SoundON = false;
        player.CustomWidth = 17;
        player.DisplayStatus = false;

        struct TCase {
            QAction* Item;
            const char* Window;
            std::function<bool(QWidget*)> ShowsThePlayer;
        };
        const TCase cases[] = {
            {form->Besttimes1, "TfrmScore",
             [](QWidget* w) {
                 return Probe(*static_cast<TfrmScore*>(w)).cmbPlayer->findText("Player") >= 0;
             }},
            {form->Changeplayer1, "TfrmSelect",
             [](QWidget* w) {
                 return Probe(*static_cast<TfrmSelect*>(w)).cmbPlayer->findText("Player") >= 0;
             }},
            {form->Custom1, "TfrmCustom",
             [](QWidget* w) {
                 return Probe(*static_cast<TfrmCustom*>(w)).edtWidth->AsInteger() == 17;
             }},
            {form->Skins1, "TfrmSkins",
             [](QWidget* w) {
                 return Probe(*static_cast<TfrmSkins*>(w)).cmbSkins->currentText() == "<Default>";
             }},
            {form->Sound1, "TfrmSound",
             [](QWidget* w) { return !Probe(*static_cast<TfrmSound*>(w)).chkSounds->isChecked(); }},
            {form->Systemtray1, "TfrmSystemtray",
             [](QWidget* w) {
                 return !Probe(*static_cast<TfrmSystemtray*>(w)).chkDisplayStatus->isChecked();
             }},
            {form->AboutKestrove1, "TfrmAbout",
             [](QWidget* w) { return Probe(*static_cast<TfrmAbout*>(w)).ListBox1->count() > 0; }},
        };
        for (const TCase& c : cases) {
            bool shown = false;
            QTimer::singleShot(0, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY2(modal, c.Window);
                QCOMPARE(modal->metaObject()->className(), c.Window);
                QCOMPARE(modal->parentWidget(), form.Form.get());
                QVERIFY2(c.ShowsThePlayer(modal), c.Window);
                shown = true;
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            c.Item->trigger();
            QVERIFY2(shown, c.Window);
        }
        // One window each, and nothing else made on the way.
        QCOMPARE(form->findChildren<QDialog*>().size(), std::size(cases));
    }

    void clockTicksRepaintTheTimeCounter() {
        TShownWindow form;
        TGame& game = form->game();
        QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        if (game.GameState() != gsPlaying) QSKIP("the first release won the game");
        QTRY_VERIFY_WITH_TIMEOUT(game.ElapsedSeconds() >= 1, 3000);
        game.StopClock();
        QCoreApplication::processEvents();  // the tick's repaint is queued to this thread
        const int seconds = game.ElapsedSeconds();
        QCOMPARE(form->pbTime->Canvas.copy(26, 0, 13, 23),
                 BuiltInImages().imgNumbers.Image(11 - seconds % 10));
    }
};

// The program's own application object, as the game runs with it.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MainWindowTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "MainWindowTest.moc"
