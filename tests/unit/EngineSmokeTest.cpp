#include <gtest/gtest.h>

#include "support/Board.h"
#include "support/RecorderHost.h"

TEST(EngineSmoke, FirstReleaseOnBeginnerNeverOpensAMine) {
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    game.CurrentPlayer = &player;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        game.SeedRandom(seed);
        game.Beginner1Click();
        game.pbGameMouseDown(ssLeft, 3, 4);
        game.pbGameMouseUp(0, 3, 4);
        ASSERT_EQ(game.Cells[3][4].Mine, 0);
        ASSERT_NE(game.GameState, gsLost);
        ASSERT_TRUE(game.ClockRunning());
    }
}
