// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock: the periodic timer, the timer wrapper that drops overlapping ticks, and the
// engine's tick with its repaint and "Best times" check. Real-time waits are short and bounded;
// nothing here depends on how precisely ticks are spaced.
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "EngineFixture.h"
#include "GameProbe.h"
#include "platform/uTimer.h"

namespace {

using namespace std::chrono_literals;

// Counts ticks and lets a test wait for a number of them.
struct TTickCounter {
    std::mutex Lock;
    std::condition_variable Changed;
    int Ticks = 0;
    void Tick() {
        std::lock_guard<std::mutex> guard(Lock);
        ++Ticks;
        Changed.notify_all();
    }
    bool WaitFor(int n) {
        std::unique_lock<std::mutex> guard(Lock);
        return Changed.wait_for(guard, 5s, [&] { return Ticks >= n; });
    }
    int Now() {
        std::lock_guard<std::mutex> guard(Lock);
        return Ticks;
    }
};

TEST(PeriodicTimer, RefusesAZeroPeriodOrNoTick) {
    TPeriodicTimer timer;
    EXPECT_FALSE(timer.Start(0ms, [] {}));
    EXPECT_FALSE(timer.Start(-5ms, [] {}));
    EXPECT_FALSE(timer.Start(5ms, nullptr));
    EXPECT_FALSE(timer.Running());
}

TEST(PeriodicTimer, TicksUntilStoppedAndCanStartAgain) {
    TTickCounter counter;
    TPeriodicTimer timer;
    ASSERT_TRUE(timer.Start(2ms, [&] { counter.Tick(); }));
    EXPECT_TRUE(timer.Running());
    ASSERT_TRUE(counter.WaitFor(3));
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    const int stopped = counter.Now();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(counter.Now(), stopped);

    ASSERT_TRUE(timer.Start(2ms, [&] { counter.Tick(); }));
    EXPECT_TRUE(counter.WaitFor(stopped + 2));
}

TEST(PeriodicTimer, StopWaitsForATickInProgress) {
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    std::atomic<int> calls{0};
    TPeriodicTimer timer;
    ASSERT_TRUE(timer.Start(1ms, [&] {
        if (calls.fetch_add(1) != 0) return;
        entered.set_value();
        std::this_thread::sleep_for(20ms);
        finished = true;
    }));
    entered.get_future().wait();
    timer.Stop();
    EXPECT_TRUE(finished);
}

// A tick may stop its own timer; the owner may then destroy the timer at once, and the tick's
// thread must not outlive it.
TEST(PeriodicTimer, AStopFromWithinATickIsSafe) {
    std::promise<void> stopped;
    std::atomic<int> calls{0};
    std::atomic<bool> tickReturned{false};
    auto timer = std::make_unique<TPeriodicTimer>();
    TPeriodicTimer* self = timer.get();
    ASSERT_TRUE(timer->Start(1ms, [&, self] {
        if (calls.fetch_add(1) != 0) return;
        self->Stop();
        stopped.set_value();
        std::this_thread::sleep_for(10ms);  // the owner destroys the timer meanwhile
        tickReturned = true;
    }));
    stopped.get_future().wait();
    EXPECT_FALSE(timer->Running());
    timer.reset();
    EXPECT_TRUE(tickReturned);
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(calls.load(), 1);
}

TEST(MMTimer, EnablingNeedsAHandlerAndTheIntervalIsFixedWhileRunning) {
    TTickCounter counter;
    TMMTimer timer;
    EXPECT_EQ(timer.GetInterval(), 1000u);
    EXPECT_FALSE(timer.GetEnabled());
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.GetEnabled());  // nothing to call yet

    timer.SetInterval(2);
    EXPECT_EQ(timer.GetInterval(), 2u);
    timer.SetOnTimer([&] { counter.Tick(); });
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.GetEnabled());
    timer.SetEnabled(true);  // already enabled: no second timer
    timer.SetInterval(500);
    EXPECT_EQ(timer.GetInterval(), 2u);
    ASSERT_TRUE(counter.WaitFor(3));

    timer.SetEnabled(false);
    EXPECT_FALSE(timer.GetEnabled());
    const int stopped = counter.Now();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(counter.Now(), stopped);
    timer.SetInterval(500);
    EXPECT_EQ(timer.GetInterval(), 500u);
}

TEST(MMTimer, ATickArrivingWhileTheLastIsHandledIsDropped) {
    std::atomic<int> entered{0};
    std::promise<void> inside, release;
    std::shared_future<void> released = release.get_future().share();
    TMMTimer timer;
    timer.SetOnTimer([&] {
        if (entered.fetch_add(1) == 0) {
            inside.set_value();
            released.wait();
        }
    });
    std::thread first([&] { timer.TimerCallback(); });
    inside.get_future().wait();
    std::thread second([&] { timer.TimerCallback(); });
    second.join();  // returns at once: its tick is dropped
    EXPECT_EQ(entered.load(), 1);
    release.set_value();
    first.join();
    timer.TimerCallback();  // the next tick is handled again
    EXPECT_EQ(entered.load(), 2);
}

TEST(MMTimer, DestroyingAnEnabledTimerStopsIt) {
    TTickCounter counter;
    auto timer = std::make_unique<TMMTimer>();
    timer->SetInterval(1);
    timer->SetOnTimer([&] { counter.Tick(); });
    timer->SetEnabled(true);
    ASSERT_TRUE(counter.WaitFor(1));
    timer.reset();
    const int stopped = counter.Now();
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(counter.Now(), stopped);
}

using ClockTickTest = EngineTest;

TEST_F(ClockTickTest, CountsOnTheClockThreadAndRepaintsOnTheWindowThread) {
    game.Beginner1Click();
    LeftClick(0, 0);
    host.Forget();
    game.ClockTick();
    game.ClockTick();
    EXPECT_EQ(game.ElapsedSeconds(), 2);
    EXPECT_EQ(host.TimeRepaints, 0);  // nothing is painted from the clock's thread
    EXPECT_EQ(host.Posted.size(), 2u);
    host.RunPosted();
    EXPECT_EQ(host.TimeRepaints, 2);
}

TEST_F(ClockTickTest, BestTimesSoundsAtPlacesOneAndTenButNotUnderCustom) {
    struct Case {
        int Level;
        int From;  // ElapsedSeconds before the tick
        bool Sound;
    };
    const Case cases[] = {
        {LevelBeginner, 29, true},  {LevelBeginner, 30, false},    {LevelBeginner, 49, true},
        {LevelBeginner, 48, false}, {LevelIntermediate, 99, true}, {LevelIntermediate, 29, false},
        {LevelExpert, 199, true},   {LevelExpert, 120, true},      {LevelExpert, 121, false},
        {LevelExpert, 998, false},
    };
    player.BestTimes[LevelBeginner][0]->Score = 30;
    player.BestTimes[LevelBeginner][9]->Score = 50;
    player.BestTimes[LevelIntermediate][0]->Score = 100;
    player.BestTimes[LevelExpert][0]->Score = 121;
    player.BestTimes[LevelExpert][9]->Score = 200;
    void (TGame::*levels[])() = {&TGame::Beginner1Click, &TGame::Intermediate1Click,
                                 &TGame::Expert1Click};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Level) + " at " + std::to_string(k.From + 1));
        (game.*levels[k.Level])();
        TGameProbe::ElapsedSeconds(game) = k.From;
        host.Forget();
        game.ClockTick();
        host.RunPosted();
        EXPECT_EQ(Count(host.Sounds, seBestTimes), k.Sound ? 1 : 0);
    }

    // A fresh table holds 999 in both places: one sound, not two.
    player.ResetScores(LevelBeginner);
    game.Beginner1Click();
    TGameProbe::ElapsedSeconds(game) = 998;
    host.Forget();
    game.ClockTick();
    host.RunPosted();
    EXPECT_EQ(Count(host.Sounds, seBestTimes), 1);

    // Under Custom there is no table to reach, even with Beginner's size and times.
    player.CustomWidth = player.CustomHeight = 9;
    player.CustomNum = 10;
    game.ApplyCustomLevel();
    for (int from : {29, 49, 998}) {
        TGameProbe::ElapsedSeconds(game) = from;
        game.ClockTick();
    }
    host.Forget();
    host.RunPosted();
    EXPECT_TRUE(host.Sounds.empty());
}

TEST_F(ClockTickTest, ATickOfAReplacedGameIsIgnored) {
    player.BestTimes[LevelBeginner][0]->Score = 5;
    game.Beginner1Click();
    TGameProbe::ElapsedSeconds(game) = 4;
    game.ClockTick();  // reaches the best time, but the game ends before the window handles it
    game.New1Click();
    host.Forget();
    host.RunPosted();
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_EQ(game.ElapsedSeconds(), 0);
}

TEST_F(ClockTickTest, PauseAndResumeKeepTheRunningState) {
    game.Beginner1Click();
    game.PauseClock();
    game.ResumeClock();
    EXPECT_FALSE(game.ClockRunning());  // a game not yet started stays stopped

    LeftClick(0, 0);
    ASSERT_TRUE(host.ClockRunning);
    TGameProbe::ElapsedSeconds(game) = 7;
    game.PauseClock();
    EXPECT_FALSE(host.ClockRunning);
    game.ResumeClock();
    EXPECT_TRUE(host.ClockRunning);
    EXPECT_EQ(game.ElapsedSeconds(), 7);

    // Two pauses in a row forget that the clock ran.
    game.PauseClock();
    game.PauseClock();
    game.ResumeClock();
    EXPECT_FALSE(host.ClockRunning);
}

// The engine's clock on a real timer thread while the window thread starts new games.
TEST_F(ClockTickTest, ANewGameResetsTheCounterDespiteTicksInFlight) {
    TMMTimer timer;
    timer.SetInterval(1);
    // The recorder's queue is not thread-safe; ticks here post into their own.
    struct TQueueHost : TRecorderHost {
        std::mutex Lock;
        TMMTimer* Timer = nullptr;
        bool StartGameClock() override {
            Timer->SetEnabled(true);
            return true;
        }
        void StopGameClock() override { Timer->SetEnabled(false); }
        void PostToWindowThread(std::function<void()> fn) override {
            std::lock_guard<std::mutex> guard(Lock);
            Posted.push_back(std::move(fn));
        }
    };
    TQueueHost queue;
    queue.Timer = &timer;
    TGame clocked(queue);
    queue.Player = &player;
    timer.SetOnTimer([&] { clocked.ClockTick(); });
    clocked.Beginner1Click();
    for (int round = 0; round < 5; ++round) {
        clocked.pbGameMouseDown(ssLeft, 0, 0);
        clocked.pbGameMouseUp(0, 0, 0);
        std::this_thread::sleep_for(3ms);
        clocked.New1Click();
        EXPECT_EQ(clocked.ElapsedSeconds(), 0);
        std::this_thread::sleep_for(2ms);
        EXPECT_EQ(clocked.ElapsedSeconds(), 0);  // no tick after the clock stopped
    }
    std::lock_guard<std::mutex> guard(queue.Lock);
    queue.Posted.clear();
}

}  // namespace
