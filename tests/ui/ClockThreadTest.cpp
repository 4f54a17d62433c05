// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock's thread against the window thread, with the real window: ticks arrive from
// another thread while the player starts games, clicks and the window repaints. Under the
// thread sanitizer this is where a tick touching a widget or a half-drawn canvas shows.
#include <QtTest/QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "UiFixture.h"
#include "app/Application.h"
#include "widgets/PaintBox.h"

class ClockThreadTest : public QObject {
    Q_OBJECT

private slots:
    void ticksFromTheClockThreadWhileThePlayerPlays() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(3);
        std::atomic<bool> stop{false};
        std::atomic<int> ticks{0};
        // As the timer's thread calls it, only much faster.
        std::thread clock([&] {
            while (!stop.load()) {
                game.ClockTick();
                ticks.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
        for (int round = 0; round < 24; ++round) {
            form->New1->trigger();
            const int c = round % 8, r = (round / 3) % 8;
            QTest::mouseClick(form->pbGame, Qt::LeftButton, {}, QPoint(16 * c + 8, 16 * r + 8));
            QTest::mouseClick(form->pbGame, Qt::RightButton, {}, QPoint(16 * r + 8, 16 * c + 8));
            QCoreApplication::processEvents();
            form->repaint();
            form->pbTime->grab();
        }
        // Ticks after the last game's first release, however slowly the clock thread was run
        // while the player played.
        const int played = ticks.load();
        while (ticks.load() < played + 50) QCoreApplication::processEvents();
        stop = true;
        clock.join();
        game.StopClock();
        QCoreApplication::processEvents();  // the repaints the last ticks queued

        // After the last tick the time counter shows the count, units in the third place.
        const int seconds = game.ElapsedSeconds();
        QVERIFY(seconds > 0);
        const int shown = seconds > 999 ? 999 : seconds;
        QCOMPARE(form->pbTime->Canvas.copy(26, 0, 13, 23),
                 BuiltInImages().imgNumbers.Image(11 - shown % 10));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ClockThreadTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "ClockThreadTest.moc"
