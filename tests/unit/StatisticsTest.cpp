// SPDX-License-Identifier: GPL-3.0-or-later
// Efficiency, time estimate, the run clock and the status texts made from them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"

namespace {
struct TStats {
    TRecorderHost Host;
    TGame Game{Host};
    TPlayer Player{"Ann"};
    TStats() { Host.Player = &Player; }
};

TEST(Statistics, EfficiencyRoundsHalfToEven) {
    struct {
        int Useful, Releases, Expected;
    } const cases[] = {
        {0, 1, 0},      // a fresh game
        {1, 2, 50},     // won with one opening release
        {1, 8, 12},     // 12.5
        {27, 200, 14},  // 13.5
        {4, 7, 57},
        {3, 2, 150},  // a chord opening several cells
        // Exact halves that a division in floating point misses by a hair.
        {23, 40, 58},                 // 57.5
        {9, 40, 22},                  // 22.5
        {7, 40, 18},                  // 17.5
        {2147483647, 1, 2147483647},  // far beyond 32 bits: the largest value
    };
    TStats s;
    for (const auto& c : cases) {
        TGameProbe::UsefulClicks(s.Game) = c.Useful;
        TGameProbe::ReleaseCount(s.Game) = c.Releases;
        EXPECT_EQ(s.Game.Efficiency(), c.Expected) << c.Useful << "/" << c.Releases;
    }
}

TEST(Statistics, TimeEstimateProjectsTheFlagRate) {
    struct {
        int Mines, MinesLeft, Seconds, Expected;
    } const cases[] = {
        {10, 10, 50, 0},   // no flag on the field
        {10, 6, 3, 8},     // 10 / 4 * 3 = 7.5
        {99, 93, 1, 16},   // 99 / 6 = 16.5
        {10, 0, 42, 42},   // at victory: the game time
        {10, -2, 30, 25},  // more flags than mines: less than the time spent
        {10, 6, 5, 12},    // 12.5
        {99, 53, 23, 50},  // 49.5, which the division first and in floating point makes 49.49...
        {1, 3, 5, -2},     // counters no game reaches: -2.5
        {2147483647, -2147483647 - 1, 2147483647, 1073741823},  // no overflow on the way
    };
    TStats s;
    for (const auto& c : cases) {
        s.Game.SetMineCount(c.Mines);
        TGameProbe::MinesLeft(s.Game) = c.MinesLeft;
        TGameProbe::ElapsedSeconds(s.Game) = c.Seconds;
        EXPECT_EQ(s.Game.TimeEstimate(), c.Expected)
            << c.Mines << " " << c.MinesLeft << " " << c.Seconds;
    }
}

TEST(Statistics, NewGameKeepsThePreviousValuesBeforeResetting) {
    TStats s;
    s.Game.Beginner1Click();
    TGameProbe::UsefulClicks(s.Game) = 1;
    TGameProbe::ReleaseCount(s.Game) = 2;
    TGameProbe::MinesLeft(s.Game) = 6;
    TGameProbe::ElapsedSeconds(s.Game) = 3;
    s.Game.New1Click();
    EXPECT_EQ(s.Game.PrevEfficiency(), 50);
    EXPECT_EQ(s.Game.PrevTimeEstimate(), 8);
    EXPECT_EQ(s.Game.Efficiency(), 0);
    EXPECT_EQ(s.Game.TimeEstimate(), 0);

    // A level change sets the new mine count first: 99 / (99 - 6) * 10 = 10.6.
    TGameProbe::MinesLeft(s.Game) = 6;
    TGameProbe::ElapsedSeconds(s.Game) = 10;
    s.Game.Expert1Click();
    EXPECT_EQ(s.Game.PrevTimeEstimate(), 11);
}

TEST(Statistics, ReleasesAfterVictoryLowerTheEfficiency) {
    TStats s;
    LoadBoard(s.Game, {"*.", "11"});
    s.Game.pbGameMouseDown(ssLeft, 1, 0);
    s.Game.pbGameMouseUp(0, 1, 0);
    ASSERT_EQ(s.Game.GameState(), gsWon);
    EXPECT_EQ(s.Game.Efficiency(), 50);
    s.Game.pbGameMouseDown(ssLeft, 1, 1);
    s.Game.pbGameMouseUp(0, 1, 1);
    EXPECT_EQ(s.Game.Efficiency(), 33);
}

TEST(Statistics, PlayTimerWritesPanelsTwoToFour) {
    TStats s;
    TGameProbe::RunMinutes(s.Game) = 59;
    TGameProbe::RunSeconds(s.Game) = 58;
    TGameProbe::UsefulClicks(s.Game) = 4;
    TGameProbe::ReleaseCount(s.Game) = 7;
    TGameProbe::PrevEfficiency(s.Game) = 63;
    s.Game.SetMineCount(10);
    TGameProbe::MinesLeft(s.Game) = 0;
    TGameProbe::ElapsedSeconds(s.Game) = 42;
    TGameProbe::PrevTimeEstimate(s.Game) = 118;
    s.Game.PlayTimerTimer();
    EXPECT_EQ(s.Host.Status[2], "00:59:59");
    EXPECT_EQ(s.Host.Status[3], "Eff: 57% (63)");
    EXPECT_EQ(s.Host.Status[4], "ETA: 042 (118)");
    s.Game.PlayTimerTimer();
    EXPECT_EQ(s.Host.Status[2], "01:00:00");

    TGameProbe::RunHours(s.Game) = 99;
    TGameProbe::RunMinutes(s.Game) = 59;
    TGameProbe::RunSeconds(s.Game) = 59;
    TGameProbe::ElapsedSeconds(s.Game) = 1234;
    TGameProbe::MinesLeft(s.Game) = 10;  // no flag: the estimate is 0
    s.Game.PlayTimerTimer();
    EXPECT_EQ(s.Host.Status[2], "100:00:00");
    EXPECT_EQ(s.Host.Status[4], "ETA: 000 (118)");
    TGameProbe::MinesLeft(s.Game) = 0;
    s.Game.PlayTimerTimer();
    EXPECT_EQ(s.Host.Status[4], "ETA: 1234 (118)");
}

// A panel that cannot be set ends the refresh; the panels after it keep their texts.
TEST(Statistics, PlayTimerStopsQuietlyAtAFailingPanel) {
    struct TFailingHost : TRecorderHost {
        void SetStatusText(int panel, const std::string& text) override {
            if (panel == 3) throw std::runtime_error("panel gone");
            TRecorderHost::SetStatusText(panel, text);
        }
    } host;
    TGame game(host);
    host.Status[4] = "ETA: 999";
    EXPECT_NO_THROW(game.PlayTimerTimer());
    EXPECT_EQ(host.Status[2], "00:00:01");
    EXPECT_EQ(host.Status[4], "ETA: 999");
}

TEST(Statistics, TrayText) {
    TStats s;
    TGameProbe::ElapsedSeconds(s.Game) = 42;
    s.Game.SetMineCount(10);
    TGameProbe::MinesLeft(s.Game) = 7;
    TGameProbe::UsefulClicks(s.Game) = 12;
    TGameProbe::ReleaseCount(s.Game) = 19;
    EXPECT_EQ(s.Game.TrayStatusText(), "Ann - Time :42 Mines: 7 Eff: 63 ETA: 140");
}

TEST(Statistics, Padding) {
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(PadLeft("1234", 3, '0'), "1234");
    EXPECT_EQ(PadLeft("", 2, ' '), "  ");
    EXPECT_EQ(IntToPadded(5, 0, '0'), "5");
    EXPECT_EQ(IntToPadded(-5, 3, '0'), "0-5");  // the sign counts in the length
}
}  // namespace
