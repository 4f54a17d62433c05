// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the player store: start-up, changing players, the best-times window, close.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QtTest>

#include "ScoreProbe.h"
#include "SelectProbe.h"
#include "UiFixture.h"
#include "WhenModal.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uSelect.h"
#include "platform/MouseParams.h"
#include "widgets/StatusBar.h"

namespace {
QString StoreFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kestrove 2000/registry.reg");
}

QByteArray StoreText() {
    QFile f(StoreFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PlayersWindowTest : public QObject {
    Q_OBJECT

private slots:
    void closingStoresTheLastPlayerAndItsSettings() {
        {
            TShownWindow form;
            QCOMPARE(form->windowTitle(), QStringLiteral("Player - Kestrove"));
            QVERIFY(form->players().CurrentPlayer);
            form->Expert1->trigger();
            form->Marks1->trigger();
            form->Exit1->trigger();
        }
        const QByteArray text = StoreText();
        QVERIFY(text.contains("\"LastPlayer\"=\"Player\""));
        QVERIFY(
            text.contains("[HKEY_CURRENT_USER\\Software\\Kestrove "
                          "2000\\Players\\Player]\n\"LastSize\"=dword:00000002"));
        QVERIFY(text.contains("\"Marks\"=dword:00000001"));
    }

    // Selecting a player puts each of its settings in force: check marks, always-on-top, the
    // status bar, the level (a new game), the caption and the pointer parameters.
    void selectingAStoredPlayerAppliesItsSettings() {
        TShownWindow form;
        TPlayer stored("Bob");
        stored.Marks = stored.AlwaysOnTop = stored.StatusBar = stored.OpenChunk = true;
        stored.ErrorCorrection = stored.CenterWindow = true;
        stored.ClickStartsNewGame = stored.UseSolveable = false;
        stored.LastSize = LevelExpert;
        TPlayer& bob = form->players().AddPlayer(std::make_unique<TPlayer>(stored));
        bob.MouseMetrics = {3, 7, 2};

        QVERIFY(form->SelectPlayer("Bob"));
        QCOMPARE(form->players().CurrentPlayer, &bob);
        QCOMPARE(form->game().CurrentPlayer(), &bob);
        for (QAction* on : {form->Marks1, form->Alwaysontop1, form->Showstatusbar1,
                            form->Open8onstart1, form->Errorcorrection1, form->Centerwindow1})
            QVERIFY2(on->isChecked(), qPrintable(on->objectName()));
        QVERIFY(!form->Clicknew1->isChecked());
        QVERIFY(!form->Solveable1->isChecked());
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->sbarMain->isVisible());
        QVERIFY(form->Expert1->isChecked());
        QCOMPARE(form->game().FieldWidth(), 30);
        QCOMPARE(form->game().GameState(), std::uint8_t(gsPlaying));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bob - Kestrove"));
        QCOMPARE(SystemMouseParams().Get(), (TMouseMetrics{3, 7, 2}));

        // A name that selects nobody changes nothing.
        QVERIFY(!form->SelectPlayer("<Overall>"));
        QVERIFY(!form->SelectPlayer("BOB"));
        QCOMPARE(form->players().CurrentPlayer, &bob);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bob - Kestrove"));
    }

    void changePlayerSavesTheOneLeftAndAppliesTheNewOne() {
        TShownWindow form;
        form->Expert1->trigger();
        WhenModal([](QWidget* modal) {
            auto* select = qobject_cast<TfrmSelect*>(modal);
            QVERIFY(select);
            QCOMPARE(Probe(*select).cmbPlayer->currentText(), QStringLiteral("Player"));
            Probe(*select).cmbPlayer->setEditText(QStringLiteral("Ann"));
            select->accept();
        });
        form->Changeplayer1->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Ann - Kestrove"));
        QCOMPARE(form->game().CurrentPlayer(), form->players().CurrentPlayer);
        QCOMPARE(form->game().FieldWidth(), 8);  // a new player plays Beginner
        QVERIFY(form->Beginner1->isChecked());
        QVERIFY(StoreText().contains("Players\\Player]\n\"LastSize\"=dword:00000002"));
    }

    void bestTimesShowsTheCurrentPlayersLevel() {
        TShownWindow form;
        form->Intermediate1->trigger();
        AddScore(*form->players().CurrentPlayer, LevelIntermediate, 77, 45000.0, false);
        QString shownPlayer;
        int shownTab = -1;
        WhenModal([&](QWidget* modal) {
            auto* score = qobject_cast<TfrmScore*>(modal);
            QVERIFY(score);
            shownPlayer = Probe(*score).cmbPlayer->currentText();
            shownTab = Probe(*score).tabScore->TabIndex();
            score->accept();
        });
        form->Besttimes1->trigger();
        QCOMPARE(shownPlayer, QStringLiteral("Player"));
        QCOMPARE(shownTab, 1);
    }

    void aDamagedStoreIsReportedOnceAndThePlayerChooses() {
        SeedPlayerStore();
        QFile store(StoreFile());
        QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        store.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000\n");
        store.close();

        QStringList messages;
        SetMessageBoxHook([&](TMessageKind, QWidget*, const QString&, const QString& text) {
            messages << text;
            return true;
        });
        bool asked = false;
        TMainWindowProbe form;
        QVERIFY(!form.players().CurrentPlayer);
        QCOMPARE(form.windowTitle(), QStringLiteral("Kestrove"));
        QTimer::singleShot(50, [&] {
            if (auto* select = qobject_cast<TfrmSelect*>(QApplication::activeModalWidget())) {
                asked = true;
                Probe(*select).cmbPlayer->setEditText(QStringLiteral("Bo"));
                select->accept();
            }
        });
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(asked);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains("damaged"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Bo - Kestrove"));
        // Later activations say nothing more.
        form.FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), 1);
        SetMessageBoxHook({});
    }
};

QTEST_MAIN(PlayersWindowTest)
#include "PlayersWindowTest.moc"
