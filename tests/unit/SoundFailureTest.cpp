// SPDX-License-Identifier: GPL-3.0-or-later
// Sound that fails (no memory for a huge wave, a broken device) never changes the game: every
// rule that raises a sound event completes as if the sound had played.
#include <gtest/gtest.h>

#include <new>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"
#include "players/WonGame.h"

namespace {
class TFailingSoundHost : public TRecorderHost {
public:
    TGame* Game = nullptr;
    TPlayer* Winner = nullptr;
    int Place = -1;
    void PlaySoundEvent(int event) override {
        TRecorderHost::PlaySoundEvent(event);
        throw std::bad_alloc();
    }
    void RecordBestTime() override {
        ++BestTimeRecords;
        Place = RecordWonGame(*Game, Winner, 45100.0, {}, {});
    }
};

struct TTable {
    TFailingSoundHost Host;
    TGame Game{Host};
    TPlayer Player{"Ann"};
    TTable() {
        Host.Player = &Player;
        Host.Game = &Game;
        Host.Winner = &Player;
    }
    void Release(int shift, int c, int r) {
        Game.pbGameMouseDown(shift, c, r);
        Game.pbGameMouseUp(0, c, r);
    }
};

TEST(SoundFailure, AFlagIsDrawnAndCountedOnce) {
    TTable t;
    LoadBoard(t.Game, {"*1.", "11."});
    const int minesLeft = t.Game.MinesLeft();
    t.Release(ssRight, 0, 0);
    EXPECT_EQ(t.Host.Sounds, std::vector<int>{seSetMine});
    EXPECT_EQ(t.Game.Cell(0, 0).Image, Tile::Flag);
    EXPECT_EQ(t.Game.MinesLeft(), minesLeft - 1);
    ASSERT_FALSE(t.Host.Drawn.empty());
    EXPECT_EQ(t.Host.Drawn.back(), (TDrawnTile{0, 0, Tile::Flag, false}));
    EXPECT_GT(t.Host.MinesRepaints, 0);
}

TEST(SoundFailure, ALossIsRevealedAndReported) {
    TTable t;
    t.Player.UseSolveable = false;
    LoadBoard(t.Game, {"*1.", "12.", "..*"});
    t.Release(ssLeft, 0, 0);
    EXPECT_EQ(t.Game.GameState(), gsLost);
    EXPECT_EQ(t.Game.Cell(0, 0).Image, Tile::Exploded);
    EXPECT_EQ(t.Game.Cell(2, 2).Image, Tile::Mine);
    EXPECT_GT(t.Host.FieldRepaints, 0);
    EXPECT_EQ(t.Host.Faces.back(), Face::Lost);
}

TEST(SoundFailure, AWonGameEntersItsTime) {
    TTable t;
    LoadBoard(t.Game, {"*1."});
    TGameProbe::ElapsedSeconds(t.Game) = 7;
    t.Release(ssLeft, 2, 0);
    EXPECT_EQ(t.Game.GameState(), gsWon);
    EXPECT_EQ(t.Host.Place, 1);
    EXPECT_EQ(t.Player.BestTimes[LevelBeginner][0]->Score, 7);
    ASSERT_EQ(t.Host.Infos.size(), 1u);
    EXPECT_EQ(t.Host.Status[1], "H:7");
}

TEST(SoundFailure, ANewGameStillStarts) {
    TTable t;
    t.Game.New1Click();
    EXPECT_EQ(t.Host.Sounds.front(), seStartGame);
    EXPECT_EQ(t.Game.MinesLeft(), t.Game.MineCount());
    EXPECT_EQ(t.Host.Faces.back(), Face::Normal);
}
}  // namespace
