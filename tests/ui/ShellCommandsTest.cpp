// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tray, custom field, help, mouse settings and About commands.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>

#include "CustomProbe.h"
#include "UiFixture.h"
#include "WhenModal.h"
#include "dialogs/uCustom.h"
#include "platform/HelpFile.h"
#include "platform/MouseParams.h"
#include "platform/Paths.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramIcon.h"
#include "shell/ShellOpen.h"
#include "shell/TrayIcon.h"
#include "widgets/NumEdit.h"
#include "widgets/PaintBox.h"

namespace {
QImage Drawn(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
}

// A desktop with a tray for the length of a test.
struct TWithTray {
    TWithTray() {
        TTrayIcon::SetAvailableHook([this] { return Available; });
    }
    ~TWithTray() { TTrayIcon::SetAvailableHook({}); }
    bool Available = true;
};

// Opens the first cell of an Expert game, so the clock runs.
void StartAGame(TShownWindow& form) {
    form->Expert1->trigger();
    form->game().SeedRandom(11);
    QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(form->game().ClockRunning());
}
}  // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void escapeHidesIntoTheTrayAndAClickBringsTheGameBack() {
        TWithTray tray;
        TShownWindow form;
        TGame& game = form.Form->game();
        StartAGame(form);
        const std::string status = game.TrayStatusText();
        QTest::keyClick(form->pbGame, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(form->trayicon->Active());
        QVERIFY(!game.ClockRunning());
        QCOMPARE(form->trayicon->Hint(), QString::fromStdString(status));
        QVERIFY(status.rfind("Player - Time :", 0) == 0);
        QCOMPARE(Drawn(form->trayicon->Icon()), Drawn(ProgramIcon()));

        form->trayiconClick(Qt::LeftButton);
        QVERIFY(form->isVisible());
        QVERIFY(!form->trayicon->Active());
        QVERIFY(game.ClockRunning());

        // A finished game's clock stays stopped across the tray.
        game.StopClock();
        QTest::keyClick(form->pbGame, Qt::Key_Escape);
        form->trayiconClick(Qt::LeftButton);
        QVERIFY(form->isVisible());
        QVERIFY(!game.ClockRunning());
    }

    void trayOptionsTakeEffectAtTheNextHide() {
        TWithTray tray;
        TShownWindow form;
        TPlayer& player = *form->Current();
        QTemporaryDir dir;
        QImage green(16, 16, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("green.png"));
        QVERIFY(green.save(png));

        player.DisplayStatus = false;
        player.UseDefaultIcon = false;
        player.IconModule = png.toStdString();
        form->HideToTray();
        QCOMPARE(form->trayicon->Hint(), QString());
        QCOMPARE(Drawn(form->trayicon->Icon()), Drawn(ExtractIcon(png)));
        // A right click without "Right click closes" brings the game back like a left one.
        form->trayiconClick(Qt::RightButton);
        QVERIFY(form->isVisible());

        // A file without an icon, or none chosen: the program's icon, so the game can come back.
        for (const std::string& module : {std::string("/no/such/icon.ico"), std::string()}) {
            player.IconModule = module;
            form->HideToTray();
            QCOMPARE(Drawn(form->trayicon->Icon()), Drawn(ProgramIcon()));
            form->trayiconClick(Qt::MiddleButton);
            QVERIFY(form->isVisible());
        }
    }

    void aRightClickEndsTheGameWhenAskedTo() {
        TWithTray tray;
        TShownWindow form;
        form->Current()->RightClose = true;
        StartAGame(form);
        form->HideToTray();
        form->trayiconClick(Qt::RightButton);
        QVERIFY(!form->trayicon->Active());
        QVERIFY(!form->PlayTimer->isActive());  // closed as by Exit: the player was saved
        QVERIFY(!form->isVisible());
    }

    void theGameComesBackWhenTheTrayGoesAway() {
        TWithTray tray;
        TShownWindow form;
        StartAGame(form);
        form->HideToTray();
        form->WatchTray();
        QVERIFY(!form->isVisible());
        tray.Available = false;
        form->WatchTray();
        QVERIFY(form->isVisible());
        QVERIFY(form->game().ClockRunning());
    }

    void withoutATrayEscapeMinimises() {
        TWithTray tray;
        tray.Available = false;
        TShownWindow form;
        StartAGame(form);
        QTest::keyClick(form->pbGame, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(form->isMinimized());
        QVERIFY(!form->trayicon->Active());
        QVERIFY(!form->game().ClockRunning());
    }

    void customFieldWindowStartsTheCustomLevel() {
        TShownWindow form;
        TGame& game = form.Form->game();
        auto fill = [](int w, int h, int n) {
            return [w, h, n](QWidget* modal) {
                auto* custom = qobject_cast<TfrmCustom*>(modal);
                QVERIFY(custom);
                Probe(*custom).edtWidth->SetValue(w);
                Probe(*custom).edtHeight->SetValue(h);
                Probe(*custom).edtNum->SetValue(n);
                QTest::mouseClick(Probe(*custom).btnOK, Qt::LeftButton);
            };
        };
        WhenModal(fill(10, 12, 20));
        form->Custom1->trigger();
        QCOMPARE((std::tuple{game.FieldWidth(), game.FieldHeight(), game.MineCount()}),
                 (std::tuple{10, 12, 20}));
        QVERIFY(form->Custom1->isChecked() && !form->Beginner1->isChecked());
        QCOMPARE(int(form->Current()->LastSize), LevelCustom);

        // Cancelled: the level and its check mark stay.
        form->Intermediate1->trigger();
        WhenModal([](QWidget* modal) { modal->close(); });
        form->Custom1->trigger();
        QVERIFY(form->Intermediate1->isChecked() && !form->Custom1->isChecked());
        QCOMPARE(game.FieldWidth(), 16);

        // A preset's values play as the preset.
        WhenModal(fill(8, 8, 10));
        form->Custom1->trigger();
        QVERIFY(form->Beginner1->isChecked() && !form->Custom1->isChecked());
        QCOMPARE(int(form->Current()->LastSize), LevelBeginner);
    }

    void helpTextIsLookedForHereThenBesideTheGame() {
        TShownWindow form;
        QStringList opened;
        bool opens = true;
        SetShellOpenHook([&](const QString& file) {
            opened << file;
            return opens;
        });
        const QString name = QString::fromStdString(HelpFileName());
        QCOMPARE(name, QCoreApplication::applicationName() + QStringLiteral(".txt"));
        QTemporaryDir cwd;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        const QString beside = QString::fromStdString(ExeDir()) + name;
        QFile::remove(beside);

        form->HelpTopics1->trigger();
        QVERIFY(opened.isEmpty());
        QCOMPARE(form.Messages.size(), 1);
        QVERIFY(form.Messages.back().contains(name));

        QFile(beside).open(QIODevice::WriteOnly);
        form->HelpTopics1->trigger();
        QCOMPARE(opened, QStringList{beside});
        QFile(cwd.filePath(name)).open(QIODevice::WriteOnly);
        form->HelpTopics1->trigger();
        QCOMPARE(opened.back(), name);
        QCOMPARE(form.Messages.size(), 1);

        // A desktop that cannot show it: the game's own window shows the whole text.
        {
            QFile here(cwd.filePath(name));
            QVERIFY(here.open(QIODevice::WriteOnly));
            here.write("First line\nlast line\n");
        }
        QVERIFY(!form->helpWindow().isVisible());
        opens = false;
        form->HelpTopics1->trigger();
        QCOMPARE(form.Messages.size(), 1);
        QVERIFY(form->helpWindow().isVisible());
        QCOMPARE(form->helpWindow().memText->toPlainText(),
                 QStringLiteral("First line\nlast line\n"));
        form->helpWindow().close();

        QFile::remove(beside);
        QDir::setCurrent(saved);
        SetShellOpenHook({});
    }

    // While the settings program runs the window takes no input and no close, but paints; once
    // it ends, the pointer parameters then in force are the player's.
    void mouseSettingsAreWaitedForAndTakenIntoThePlayer() {
        TShownWindow form;
        TGame& game = form.Form->game();
        form->Beginner1->trigger();
        SystemMouseParams().Set({6, 10, 1});
        form->FindMouseSettings = [] { return std::vector<std::string>{"sh", "-c", "sleep 0.4"}; };
        int paints = 0;
        struct TPaintCounter : QObject {
            int& Count;
            explicit TPaintCounter(int& count) : Count(count) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++Count;
                return false;
            }
        } counter(paints);
        form->pbGame->installEventFilter(&counter);
        QTimer::singleShot(150, [&] {
            SystemMouseParams().Set({2, 4, 2});  // as the settings program would
            QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
            QTest::keyClick(form.Form.get(), Qt::Key_E, Qt::ControlModifier);
            form->pbGame->update();
            form->close();
        });
        form->Configuremouse1->trigger();
        QCOMPARE(form->Current()->MouseMetrics, (TMouseMetrics{2, 4, 2}));
        QVERIFY(!game.ClockRunning());  // neither the click nor the shortcut reached the game
        QCOMPARE(game.FieldWidth(), 8);
        QVERIFY(paints > 0);
        QVERIFY(form->isVisible());
        QTRY_VERIFY(!form->isVisible());  // the close asked for meanwhile, carried out after
        form->pbGame->removeEventFilter(&counter);
        QVERIFY(form.Messages.isEmpty());
    }

    void mouseSettingsThatCannotRunAreReported() {
        TShownWindow form;
        SystemMouseParams().Set({3, 5, 1});
        form->FindMouseSettings = [] { return std::vector<std::string>{}; };
        form->Configuremouse1->trigger();
        QCOMPARE(form.Messages.size(), 1);
        QVERIFY(form.Messages.back().startsWith(QStringLiteral("No mouse settings program")));
        form->FindMouseSettings = [] {
            return std::vector<std::string>{"no-such-settings-program"};
        };
        form->Configuremouse1->trigger();
        QCOMPARE(form.Messages.size(), 2);
        QVERIFY(form.Messages.back().contains(QStringLiteral("no-such-settings-program")));
        QCOMPARE(form->Current()->MouseMetrics, (TMouseMetrics{3, 5, 1}));
    }

    void trayOptionsAndAboutOpenModally() {
        TShownWindow form;
        const std::pair<QAction*, const char*> commands[] = {
            {form->Systemtray1, "System tray options"},
            {form->AboutKestrove1, "About Kestrove 2000"},
        };
        for (const auto& [action, title] : commands) {
            QString seen;
            WhenModal([&seen](QWidget* modal) {
                seen = modal->windowTitle();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            action->trigger();
            QCOMPARE(seen, QString::fromLatin1(title));
        }
    }
};

QTEST_MAIN(ShellCommandsTest)
#include "ShellCommandsTest.moc"
