// SPDX-License-Identifier: GPL-3.0-or-later
// Levels, the custom field and its stored values, the status texts and the neighbour counts.
#include <set>

#include "EngineFixture.h"
#include "GameProbe.h"

namespace {

using LevelTest = EngineTest;

TEST_F(LevelTest, PresetsSetSizeChecksLevelAndBestTimeThenStartAGame) {
    struct Case {
        void (TGame::*Click)();
        int Level, Width, Height, Mines;
    };
    const Case cases[] = {{&TGame::Beginner1Click, 0, 8, 8, 10},
                          {&TGame::Intermediate1Click, 1, 16, 16, 40},
                          {&TGame::Expert1Click, 2, 30, 16, 99}};
    player.LastSize = LevelCustom;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Level);
        player.BestTimes[k.Level][0]->Score = 50 + k.Level;
        host.Forget();
        (game.*k.Click)();
        EXPECT_EQ(host.CheckedLevel, k.Level);
        EXPECT_EQ(player.LastSize, k.Level);
        EXPECT_EQ(game.FieldWidth(), k.Width);
        EXPECT_EQ(game.FieldHeight(), k.Height);
        EXPECT_EQ(game.MineCount(), k.Mines);
        EXPECT_EQ(host.Status[1], "H:" + std::to_string(50 + k.Level));
        EXPECT_EQ(host.Sounds, std::vector<int>{seStartGame});
        EXPECT_EQ(game.SafeLeft(), k.Width * k.Height - k.Mines);
        EXPECT_EQ(game.MinesLeft(), k.Mines);
    }
}

TEST_F(LevelTest, ApplyCustomLevelUsesThePresetOnlyForAnExactMatch) {
    struct Case {
        int Width, Height, Mines;
        bool Preset;
        int Level;
    };
    const Case cases[] = {
        {8, 8, 10, true, LevelBeginner}, {16, 16, 40, true, LevelIntermediate},
        {30, 16, 99, true, LevelExpert}, {16, 30, 99, false, LevelCustom},
        {8, 8, 11, false, LevelCustom},  {9, 8, 10, false, LevelCustom},
    };
    player.BestTimes[LevelBeginner][0]->Score = 57;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Width) + "x" + std::to_string(k.Height) + "/" +
                     std::to_string(k.Mines));
        player.CustomWidth = k.Width;
        player.CustomHeight = k.Height;
        player.CustomNum = k.Mines;
        host.Status[1] = "stale";
        EXPECT_EQ(game.ApplyCustomLevel(), k.Preset);
        EXPECT_EQ(player.LastSize, k.Level);
        EXPECT_EQ(host.CheckedLevel, k.Level);
        EXPECT_EQ(game.FieldWidth(), k.Width);
        EXPECT_EQ(game.FieldHeight(), k.Height);
        EXPECT_EQ(game.MineCount(), k.Mines);
        EXPECT_EQ(game.GameState(), gsPlaying);
        if (k.Level == LevelBeginner) {
            EXPECT_EQ(host.Status[1], "H:57");
        }
        if (k.Level == LevelCustom) {
            EXPECT_EQ(host.Status[1], "");
        }
    }
}

// The store does not bound the custom values: the field must stay inside the grid and the
// first release must always find a free cell.
TEST_F(LevelTest, StoredCustomValuesAreClampedToWhatTheGridAndFieldHold) {
    struct Case {
        int Width, Height, Mines;
        int ExpectWidth, ExpectHeight, ExpectMines;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0},
        {-3, -3, -3, 1, 1, 0},
        {500, 500, 10, 201, 201, 10},
        {5, 5, 25, 5, 5, 24},
        {5, 5, 1000, 5, 5, 24},
        {10, 12, -1, 10, 12, 0},
        {201, 201, 40400, 201, 201, 40400},
        {202, 7, 3, 201, 7, 3},
        {1, 2, 5, 1, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Width) + "x" + std::to_string(k.Height) + "/" +
                     std::to_string(k.Mines));
        player.CustomWidth = k.Width;
        player.CustomHeight = k.Height;
        player.CustomNum = k.Mines;
        EXPECT_FALSE(game.ApplyCustomLevel());
        ASSERT_EQ(game.FieldWidth(), k.ExpectWidth);
        ASSERT_EQ(game.FieldHeight(), k.ExpectHeight);
        ASSERT_EQ(game.MineCount(), k.ExpectMines);
        EXPECT_EQ(game.SafeLeft(), k.ExpectWidth * k.ExpectHeight - k.ExpectMines);

        // A first release in the far corner places every mine elsewhere.
        const int c = game.FieldWidth() - 1, r = game.FieldHeight() - 1;
        LeftClick(c, r);
        EXPECT_EQ(MinesOnField(), k.ExpectMines);
        EXPECT_EQ(game.Cells()[c][r].Mine, 0);
        EXPECT_NE(game.GameState(), gsLost);
        if (k.ExpectMines == k.ExpectWidth * k.ExpectHeight - 1) {
            EXPECT_EQ(game.GameState(), gsWon);
        }
    }
}

TEST_F(LevelTest, StatusTexts) {
    player.BestTimes[LevelExpert][0]->Score = 123;
    game.ShowBestTime(LevelExpert);
    EXPECT_EQ(host.Status[1], "H:123");
    game.ShowBestTime(LevelCustom);
    EXPECT_EQ(host.Status[1], "");

    // Without a player there is no table: the panel stays empty rather than failing.
    host.Player = nullptr;
    host.Status[1] = "stale";
    game.ShowBestTime(LevelBeginner);
    EXPECT_EQ(host.Status[1], "");

    TGameProbe::ElapsedSeconds(game) = 42;
    game.ShowLastTime();
    EXPECT_EQ(host.Status[0], "L:42");
    TGameProbe::ElapsedSeconds(game) = 0;
    game.ShowLastTime();
    EXPECT_EQ(host.Status[0], "L:0");
}

using NeighbourTest = EngineTest;

TEST_F(NeighbourTest, CornersEdgesAndInteriorOfAFullField) {
    // Every cell holds a mine and shows a flag: each count is the number of neighbours in the
    // field.
    game.SetFieldSize(5, 4);
    game.ClearField();
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) {
            TGameProbe::Cells(game)[c][r].Mine = 1;
            TGameProbe::Cells(game)[c][r].Image = Tile::Flag;
        }
    struct Case {
        int C, R, Expect;
    };
    const Case cases[] = {{0, 0, 3}, {4, 0, 3}, {0, 3, 3}, {4, 3, 3}, {2, 0, 5},
                          {2, 3, 5}, {0, 1, 5}, {4, 2, 5}, {2, 1, 8}, {3, 2, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.C) + "," + std::to_string(k.R));
        EXPECT_EQ(game.AdjacentMines(k.C, k.R), k.Expect);
        EXPECT_EQ(game.AdjacentFlags(k.C, k.R), k.Expect);
    }
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-1, -1}, {5, 4}, {200, 200}})
        EXPECT_EQ(game.AdjacentMines(c, r), -1) << c << "," << r;
}

TEST_F(NeighbourTest, ACellDoesNotCountItselfAndMixedNeighboursCountApart) {
    LoadBoard(game, {"*f*", "F*.", "..!"});
    EXPECT_EQ(game.AdjacentMines(1, 1), 4);  // (0,0), (2,0), (0,1) and the "?" mine (2,2)
    EXPECT_EQ(game.AdjacentFlags(1, 1), 2);  // the wrong flag counts as a flag too
    EXPECT_EQ(game.AdjacentMines(0, 1), 2);  // not itself
    EXPECT_EQ(game.AdjacentFlags(0, 1), 1);  // not itself
    EXPECT_EQ(game.AdjacentMines(1, 2), 3);
    EXPECT_EQ(game.AdjacentFlags(2, 1), 1);
}

// Cells beyond the field in use keep what a larger field left there; nothing may read them.
TEST_F(NeighbourTest, CellsLeftBehindByALargerFieldAreNeverCounted) {
    game.SetFieldSize(20, 20);
    game.ClearField();
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r) {
            TGameProbe::Cells(game)[c][r].Mine = 1;
            TGameProbe::Cells(game)[c][r].Image = Tile::Flag;
        }
    LoadBoard(game, {".....", ".....", "....*"});
    EXPECT_EQ(game.AdjacentMines(4, 0), 0);
    EXPECT_EQ(game.AdjacentFlags(4, 0), 0);
    EXPECT_EQ(game.AdjacentMines(3, 2), 1);
    EXPECT_EQ(game.AdjacentFlags(4, 2), 0);

    // A fill from the top-left corner opens the field in use and nothing beyond it.
    TGameProbe::OpenList(game).clear();
    game.OpenArea(0, 0);
    EXPECT_EQ(game.OpenList().size(), 14u);
    for (const TMineDrawData& d : game.OpenList()) EXPECT_TRUE(game.Inside(d.Col, d.Row));
    EXPECT_EQ(game.Cells()[5][0].Image, Tile::Flag);
}

TEST_F(NeighbourTest, CellIdsAreTheRowMajorNumbersOfTheCellsInUse) {
    game.Expert1Click();
    std::set<int> ids;
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 16; ++r) {
            EXPECT_EQ(game.Cells()[c][r].CellId, r * 30 + c);
            ids.insert(game.Cells()[c][r].CellId);
        }
    EXPECT_EQ(ids.size(), 480u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 479);
}

TEST(PixelToCell, TruncatesTowardZero) {
    EXPECT_EQ(PixelToCell(0), 0);
    EXPECT_EQ(PixelToCell(15), 0);
    EXPECT_EQ(PixelToCell(16), 1);
    EXPECT_EQ(PixelToCell(127), 7);
    EXPECT_EQ(PixelToCell(-1), 0);    // just left of the field still maps to column 0 ...
    EXPECT_EQ(PixelToCell(-16), -1);  // ... and only a whole cell further out leaves it
}

}  // namespace
