// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a won game into the current player's best times.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"
#include "players/WonGame.h"

namespace {
// A host whose victory enters the time the way the main window does.
class TWinHost : public TRecorderHost {
public:
    TGame* Game = nullptr;
    TPlayer* Winner = nullptr;
    TSaveRecordPicture Save;
    std::vector<std::string> Errors;
    int Place = -1;
    void RecordBestTime() override {
        ++BestTimeRecords;
        Place = RecordWonGame(*Game, Winner, 45100.0, Save,
                              [this](const std::string& e) { Errors.push_back(e); });
    }
};

void SetTimes(TPlayer& p, int level, std::initializer_list<int> times) {
    int i = 0;
    for (int t : times) {
        p.BestTimes[level][i]->Score = t;
        p.BestTimes[level][i]->Name = p.Name;
        p.BestTimes[level][i]->Date = 45000.0 + i;
        ++i;
    }
    SortScores(p.BestTimes[level]);
}

struct TWin {
    TWinHost Host;
    TGame Game{Host};
    TPlayer Player{"Ann"};
    int Pictures = 0;

    TWin() {
        Host.Game = &Game;
        Host.Winner = &Player;
        Host.Player = &Player;
        Host.Save = [this](const std::string&, int, std::int32_t) { ++Pictures; };
    }
    // Wins a one-mine board in one release with the clock at seconds.
    void WinAt(std::int32_t seconds) {
        LoadBoard(Game, {"*1."});
        TGameProbe::ElapsedSeconds(Game) = seconds;
        Host.Status[1] = "untouched";
        Host.Sounds.clear();
        Game.pbGameMouseDown(ssLeft, 2, 0);
        Game.pbGameMouseUp(0, 2, 0);
    }
};

struct TEntryCase {
    const char* What;
    int LastSize;
    int Seconds;
    int Place;
    const char* Message;
    const char* BestTime;
};

class WonGame : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(WonGame, EntersCongratulatesAndRefreshesTheBestTime) {
    const TEntryCase& c = GetParam();
    TWin w;
    for (int level = 0; level < 3; ++level)
        SetTimes(w.Player, level, {30, 50, 60, 70, 80, 90, 100, 110, 120, 130});
    w.Player.LastSize = static_cast<std::uint8_t>(c.LastSize);
    w.WinAt(c.Seconds);

    EXPECT_EQ(w.Game.GameState(), gsWon);
    EXPECT_EQ(w.Host.BestTimeRecords, 1);
    EXPECT_NE(std::find(w.Host.Sounds.begin(), w.Host.Sounds.end(), seVictory),
              w.Host.Sounds.end());
    EXPECT_EQ(w.Host.Place, c.Place);
    if (*c.Message) {
        ASSERT_EQ(w.Host.Infos.size(), 1u);
        EXPECT_EQ(w.Host.Infos[0], c.Message);
    } else {
        EXPECT_TRUE(w.Host.Infos.empty());
    }
    EXPECT_EQ(w.Host.Status[1], c.BestTime);
    EXPECT_EQ(w.Pictures, c.Place == 1 ? 1 : 0);
    const int tables = c.LastSize <= LevelExpert ? 1 : 0;
    int grown = 0;
    for (int level = 0; level < 3; ++level) grown += w.Player.BestTimes[level].size() == 11u;
    EXPECT_EQ(grown, tables);
    EXPECT_TRUE(w.Host.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, WonGame,
    ::testing::Values(TEntryCase{"place2", LevelBeginner, 42, 2,
                                 "Congratulations!\r\nYou have a hi score no. 2", "H:30"},
                      TEntryCase{"place1", LevelIntermediate, 5, 1,
                                 "Congratulations!\r\nYou have a hi score no. 1", "H:5"},
                      TEntryCase{"place10", LevelExpert, 125, 10,
                                 "Congratulations!\r\nYou have a hi score no. 10", "H:30"},
                      // Entered, yet beyond the table that is shown: no words.
                      TEntryCase{"place11", LevelExpert, 500, 11, "", "H:30"},
                      // Custom has no table; the best-time panel is left alone.
                      TEntryCase{"custom", LevelCustom, 5, 0, "", "untouched"},
                      TEntryCase{"unknownLevel", 200, 5, 0, "", "untouched"}),
    [](const auto& info) { return std::string(info.param.What); });

TEST(WonGameEntry, AFailedRecordPictureDoesNotCutTheVictoryShort) {
    TWin w;
    w.Host.Save = [](const std::string&, int, std::int32_t) {
        throw std::runtime_error(
            "The record picture could not be written to \"/ro/P0.bmp\": Read-only file system");
    };
    w.WinAt(7);

    ASSERT_EQ(w.Host.Errors.size(), 1u);
    EXPECT_NE(w.Host.Errors[0].find("Read-only file system"), std::string::npos);
    ASSERT_EQ(w.Host.Infos.size(), 1u);
    EXPECT_EQ(w.Host.Infos[0], "Congratulations!\r\nYou have a hi score no. 1");
    EXPECT_EQ(w.Host.Status[1], "H:7");
    EXPECT_EQ(w.Game.GameState(), gsWon);
    EXPECT_EQ(w.Player.BestTimes[0][0]->Score, 7);
}

TEST(WonGameEntry, WithoutAPlayerOnlyVictorySounds) {
    TWin w;
    w.Host.Winner = nullptr;
    w.Host.Player = nullptr;
    w.WinAt(7);
    EXPECT_EQ(w.Host.Place, 0);
    EXPECT_EQ(std::count(w.Host.Sounds.begin(), w.Host.Sounds.end(), seVictory), 1);
    EXPECT_EQ(w.Host.Status[1], "untouched");
    EXPECT_TRUE(w.Host.Infos.empty());
    EXPECT_EQ(w.Pictures, 0);
}
}  // namespace
