// SPDX-License-Identifier: GPL-3.0-or-later
// The sound options window, on its own and from the main window's menu, and the main window's
// sound events reaching the sound output.
#include <dlfcn.h>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QtTest>
#include <functional>

#include "RecordingOutput.h"
#include "SoundProbe.h"
#include "UiFixture.h"
#include "WhenModal.h"
#include "dialogs/SoundOptions.h"
#include "players/uPlayer.h"
#include "widgets/PaintBox.h"

namespace {
QStringList Labels(const QListWidget& list) {
    QStringList labels;
    for (int i = 0; i < list.count(); ++i) labels << list.item(i)->text();
    return labels;
}

QList<bool> Checks(const QListWidget& list) {
    QList<bool> checks;
    for (int i = 0; i < list.count(); ++i) checks << (list.item(i)->checkState() == Qt::Checked);
    return checks;
}

}  // namespace

class SoundOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing in this process has asked for a sound: under "<Default>", and with the
    // sound off, a game played with the mouse never loads the sound library; once a wave can be
    // heard, the first press loads it.
    void nothingToHearLoadsNoSoundLibrary() {
        const auto loaded = [] {
            void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
            if (sdl) dlclose(sdl);
            return sdl != nullptr;
        };
        QVERIFY(!loaded());
        TShownWindow form;
        QTest::qWait(600);  // past the window's first paint, which lets waiting sounds load it
        for (const bool doom : {false, true}) {
            form->Current()->SkinName = doom ? "<Doom>" : "<Default>";
            form->Current()->SoundON = !doom;
            form->ApplySkin();
            form->New1Click();
            for (const QPoint at : {QPoint(40, 40), QPoint(8, 8), QPoint(100, 60)}) {
                QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, at);
                QTest::mouseClick(form->pbGame, Qt::RightButton, {}, at);
            }
            QTest::qWait(100);
            QVERIFY2(!loaded(), doom ? "with the sound off" : "under <Default>");
        }
        form->Current()->SoundON = true;
        form->New1Click();
        QTest::mousePress(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
        QTest::mouseRelease(form->pbGame, Qt::LeftButton, {}, QPoint(40, 40));
    }

    void showsThePlayersOptions() {
        TPlayer player("Ann");
        player.SoundON = false;
        player.Sound[2] = false;
        player.Sound[7] = false;
        TfrmSound form([&] { return &player; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QCOMPARE(form.windowTitle(), QStringLiteral("Sound"));
        QCOMPARE(Probe(form).chkSounds->text(), QStringLiteral("Enable sounds"));
        QCOMPARE(Labels(*Probe(form).clbSounds),
                 (QStringList{"Start game", "No way", "Set mine", "Single click", "Double click",
                              "Death", "Best times", "Victory"}));
        QCOMPARE(Probe(form).Button1->text(), QStringLiteral("OK"));
        QVERIFY(Probe(form).Button1->isDefault());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Probe(form).clbSounds->verticalScrollBar()->maximum(),
                 0);  // all eight rows in view

        QVERIFY(!Probe(form).chkSounds->isChecked());
        QVERIFY(!Probe(form).clbSounds->isEnabled());  // greyed, checks kept
        QCOMPARE(Checks(*Probe(form).clbSounds),
                 (QList<bool>{true, true, false, true, true, true, true, false}));
        form.close();
    }

    // Switching sounds off greys the list without touching its checks; on again, they are back.
    void enableSoundsGreysTheListAndKeepsItsChecks() {
        TPlayer player("Ann");
        player.Sound[4] = false;
        TfrmSound form([&] { return &player; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(Probe(form).clbSounds->isEnabled());
        const QList<bool> before = Checks(*Probe(form).clbSounds);

        QTest::mouseClick(Probe(form).chkSounds, Qt::LeftButton, {},
                          QPoint(6, Probe(form).chkSounds->height() / 2));
        QVERIFY(!Probe(form).chkSounds->isChecked());
        QVERIFY(!Probe(form).clbSounds->isEnabled());
        QCOMPARE(Checks(*Probe(form).clbSounds), before);
        QTest::mouseClick(Probe(form).chkSounds, Qt::LeftButton, {},
                          QPoint(6, Probe(form).chkSounds->height() / 2));
        QVERIFY(Probe(form).clbSounds->isEnabled());
        QCOMPARE(Checks(*Probe(form).clbSounds), before);
        form.close();
    }

    // OK, Escape and the close box all store what the window shows, and all end as OK.
    void everyWayOfClosingStoresTheOptions_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Return") << "return";
        QTest::newRow("close box") << "close";
    }
    void everyWayOfClosingStoresTheOptions() {
        QFETCH(QString, way);
        TPlayer player("Ann");
        TfrmSound form([&] { return &player; });
        WhenModal([&](QWidget* modal) {
            QCOMPARE(modal, &form);
            Probe(form).chkSounds->setChecked(false);
            Probe(form).clbSounds->item(0)->setCheckState(Qt::Unchecked);
            Probe(form).clbSounds->item(6)->setCheckState(Qt::Unchecked);
            if (way == "ok")
                QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
            else if (way == "escape")
                QTest::keyClick(&form, Qt::Key_Escape);
            else if (way == "return")
                QTest::keyClick(Probe(form).clbSounds, Qt::Key_Return);
            else
                form.close();
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY(!player.SoundON);
        QCOMPARE(player.Sound,
                 (std::array<bool, 8>{false, true, true, true, true, true, false, true}));
    }

    void withoutAPlayerNothingIsStored() {
        TfrmSound form([]() -> TPlayer* { return nullptr; });
        form.show();
        QVERIFY(Probe(form).chkSounds->isChecked());  // a new player's defaults
        QCOMPARE(Checks(*Probe(form).clbSounds), QList<bool>(8, true));
        form.close();  // and no crash
    }

    // "Soun&d..." shows the window for the current player; what it stores is the next event's rule.
    void theMenuItemOpensTheWindowAndEventsFollowItsOptions() {
        TRecordingOutput output;
        SetSystemSoundOutput(&output);
        {
            TShownWindow form;
            // Read from the resources once "<Doom>" is applied, not before.
            QCOMPARE(form->wlDoom.Count(), 0);

            // A new player's "<Default>" skin plays no wave.
            form->New1Click();
            QVERIFY(output.Calls.empty());
            form->Current()->SkinName = "<Doom>";
            form->ApplySkin();
            QCOMPARE(form->CurrentWaveList, &form->wlDoom);
            QCOMPARE(form->wlDoom.Count(), 8);
            form->New1Click();
            QCOMPARE(output.Calls, (std::vector<std::string>{"play 17911"}));  // "start"

            bool shown = false;
            WhenModal([&](QWidget* modal) {
                auto* sound = qobject_cast<TfrmSound*>(modal);
                QVERIFY(sound);
                shown = true;
                Probe(*sound).clbSounds->item(0)->setCheckState(Qt::Unchecked);
                QTest::keyClick(sound, Qt::Key_Escape);
            });
            form->Sound1->trigger();
            QVERIFY(shown);
            QVERIFY(!form->Player().Sound[0]);
            output.Calls.clear();
            form->New1Click();  // "Start game" off: the running sound is silenced instead
            QCOMPARE(output.Calls, (std::vector<std::string>{"stop"}));
        }
        SetSystemSoundOutput(nullptr);
    }
};

QTEST_MAIN(SoundOptionsTest)
#include "SoundOptionsTest.moc"
