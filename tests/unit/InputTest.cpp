// SPDX-License-Identifier: GPL-3.0-or-later
// Press, move and release on the field: the buttons held decide, and the state moves with them.
#include <map>

#include "EngineFixture.h"
#include "GameProbe.h"

namespace {

using InputTest = EngineTest;

// A started game: the clock counts as running, so no release here is a first release.
const std::vector<std::string> Field = {"*1...", "11...", "...?.", ".f...", "....*"};

TEST_F(InputTest, ASinglePressFollowsThePointerOverCoveredCellsOnly) {
    LoadBoard(game, Field);
    host.Forget();
    game.pbGameMouseDown(ssLeft, 2, 2);
    EXPECT_EQ(game.GameState(), gsSinglePress);
    EXPECT_EQ(host.Faces, std::vector<int>{Face::Pressed});
    EXPECT_EQ(game.PressedCell(), (TCellPos{2, 2}));

    struct Step {
        int C, R;
        std::vector<TDrawnTile> Drawn;
        TCellPos Pressed;
    };
    const Step steps[] = {
        {2, 2, {{2, 2, Tile::Covered, false}, {2, 2, Tile::Empty, false}}, {2, 2}},
        {3, 2, {{2, 2, Tile::Covered, false}, {3, 2, Tile::QuestionPressed, false}}, {3, 2}},
        {1, 1, {{3, 2, Tile::Question, false}}, {}},  // an open cell is never pressed
        {1, 3, {}, {}},                               // nor a flag
        {-1, 2, {}, {}},                              // nor a position outside the field
        {9, 9, {}, {}},
        {4, 3, {{4, 3, Tile::Empty, false}}, {4, 3}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.C) + "," + std::to_string(s.R));
        host.Drawn.clear();
        game.pbGameMouseMove(ssLeft, s.C, s.R);
        EXPECT_EQ(host.Drawn, s.Drawn);
        EXPECT_EQ(game.PressedCell(), s.Pressed);
    }
    const auto before = Picture();
    game.pbGameMouseUp(0, 4, 3);
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_EQ(host.Faces.back(), Face::Normal);
    EXPECT_EQ(game.Cells()[4][3].Image, 15 - 1);
    EXPECT_NE(Picture(), before);
    EXPECT_TRUE(game.PressedCell().IsNone());
}

TEST_F(InputTest, AReleaseWithoutAPressedCellDoesNothingButCount) {
    for (auto [c, r] :
         {std::pair{1, 3}, {1, 1}, {-3, 2}, {2, 40}}) {  // flag, open, outside, outside
        SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
        LoadBoard(game, Field);
        const auto before = Picture();
        const int releases = game.ReleaseCount();
        game.pbGameMouseDown(ssLeft, 2, 2);
        game.pbGameMouseMove(ssLeft, c, r);
        host.Forget();
        ArmAnalysisProbe();
        game.pbGameMouseUp(0, c, r);
        EXPECT_EQ(Picture(), before);
        EXPECT_TRUE(host.Sounds.empty());
        EXPECT_TRUE(host.Drawn.empty());
        EXPECT_FALSE(AnalysisRan());
        EXPECT_EQ(game.ReleaseCount(), releases + 1);
        EXPECT_EQ(game.GameState(), gsPlaying);
    }
}

TEST_F(InputTest, ErrorCorrectionDecidesWhetherASlidPressOpens) {
    for (bool correction : {false, true}) {
        SCOPED_TRACE(correction);
        player.ErrorCorrection = correction;
        LoadBoard(game, Field);
        game.pbGameMouseDown(ssLeft, 2, 2);
        game.pbGameMouseMove(ssLeft, 4, 3);
        host.Forget();
        ArmAnalysisProbe();
        game.pbGameMouseUp(0, 4, 3);
        if (correction) {
            EXPECT_EQ(game.Cells()[4][3].Image, Tile::Covered);
            EXPECT_EQ(host.Drawn, (std::vector<TDrawnTile>{{4, 3, Tile::Covered, false}}));
            EXPECT_TRUE(host.Sounds.empty());
            EXPECT_FALSE(AnalysisRan());
            EXPECT_EQ(game.PressOrigin(), (TCellPos{2, 2}));
            // Pressed and released on the same cell, it opens.
            LeftClick(4, 3);
        } else {
            EXPECT_TRUE(AnalysisRan());
            EXPECT_EQ(game.PressOrigin(), TCellPos{});  // recorded only while the option is on
        }
        EXPECT_EQ(game.Cells()[4][3].Image, 15 - 1);
        EXPECT_EQ(game.Cells()[2][2].Image, Tile::Covered);
    }
}

TEST_F(InputTest, ErrorCorrectionOnTheFirstReleaseLeavesThePlacementStanding) {
    player.ErrorCorrection = true;
    game.SeedRandom(1);
    game.Intermediate1Click();
    game.pbGameMouseDown(ssLeft, 3, 3);
    game.pbGameMouseMove(ssLeft, 8, 8);
    host.Forget();
    game.pbGameMouseUp(0, 8, 8);
    EXPECT_EQ(MinesOnField(), 40);
    EXPECT_EQ(game.Cells()[8][8].Mine, 0);
    EXPECT_GE(game.Cells()[8][8].Image, Tile::Eight);
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_EQ(game.UsefulClicks(), 0);  // the ordinary steps were cancelled: no sound, no click
    EXPECT_EQ(Count(host.Sounds, seSingleClick) + Count(host.Sounds, seDoubleClick), 0);
    EXPECT_EQ(game.SafeLeft(), 256 - 40 - OpenCells());

    // The next release is an ordinary one.
    const auto layout = MineLayout();
    for (int c = 0; c < 16; ++c)
        if (!game.Cells()[c][0].Mine && Tile::IsHidden(game.Cells()[c][0].Image)) {
            LeftClick(c, 0);
            break;
        }
    EXPECT_EQ(MineLayout(), layout);
    EXPECT_EQ(game.UsefulClicks(), 1);
}

// When the cancelled first release has opened every safe cell there is no move left to make:
// the game is won there and then instead of standing solved and unfinished.
TEST_F(InputTest, ACancelledFirstReleaseThatClearedTheFieldStillWins) {
    player.ErrorCorrection = true;
    player.CustomWidth = player.CustomHeight = 5;
    player.CustomNum = 1;
    game.ApplyCustomLevel();
    bool found = false;
    for (std::uint64_t seed = 0; seed < 200 && !found; ++seed) {
        game.SeedRandom(seed);
        game.New1Click();
        game.pbGameMouseDown(ssLeft, 0, 0);
        game.pbGameMouseMove(ssLeft, 2, 2);
        game.pbGameMouseUp(0, 2, 2);
        if (game.SafeLeft() != 0) {
            EXPECT_EQ(game.GameState(), gsPlaying);
            continue;
        }
        found = true;
        EXPECT_EQ(game.GameState(), gsWon);
        EXPECT_EQ(host.Faces.back(), Face::Won);
        EXPECT_EQ(host.BestTimeRecords, 1);
    }
    EXPECT_TRUE(found);
}

TEST_F(InputTest, BothButtonsOrTheMiddleAloneMakeAChordPress) {
    // The safe cell at the right edge is walled in by mines, so the chord cannot win.
    const std::vector<std::string> board = {"F1..*", "11.*.", "....*"};
    struct Case {
        const char* What;
        std::vector<TShiftState> Presses;
    };
    const Case cases[] = {
        {"left then right", {ssLeft, ssLeft | ssRight}},
        {"right then left", {ssRight, ssRight | ssLeft}},
        {"middle alone", {ssMiddle}},
        {"left and right at once", {ssLeft | ssRight}},
        {"middle added to a chord", {ssLeft | ssRight, ssLeft | ssRight | ssMiddle}},
    };
    std::vector<std::string> expected;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        LoadBoard(game, board);
        host.Forget();
        for (TShiftState shift : k.Presses) game.pbGameMouseDown(shift, 1, 1);
        EXPECT_EQ(game.GameState(), gsChordPress);
        EXPECT_EQ(host.Faces.back(), Face::Pressed);
        EXPECT_EQ(game.PressedCell(), (TCellPos{1, 1}));
        // Records (i + 1) * 3 + (j + 1): the flag and the open cells hold no pressed cell.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                const TPreviewCell& p = game.PreviewCells()[(i + 1) * 3 + (j + 1)];
                if (i == 1 || j == 1) {
                    EXPECT_EQ(p.Col, 1 + i);
                    EXPECT_EQ(p.Row, 1 + j);
                    EXPECT_EQ(p.Image, Tile::Covered);
                } else {
                    EXPECT_EQ(p.Image, -1) << i << "," << j;
                }
            }
        game.pbGameMouseUp(0, 1, 1);
        EXPECT_EQ(game.GameState(), gsPlaying);
        EXPECT_EQ(host.Faces.back(), Face::Normal);
        EXPECT_TRUE(game.PressedCell().IsNone());
        if (expected.empty()) expected = Picture();
        EXPECT_EQ(Picture(), expected);
        EXPECT_EQ(Count(host.Sounds, seDoubleClick), 5);

        // Releasing the other button afterwards is a release in state 1: analysis only.
        const auto after = Picture();
        ArmAnalysisProbe();
        const int releases = game.ReleaseCount();
        game.pbGameMouseUp(0, 1, 1);
        EXPECT_EQ(Picture(), after);
        EXPECT_TRUE(AnalysisRan());
        EXPECT_EQ(game.ReleaseCount(), releases + 1);
    }
    EXPECT_EQ(expected, (std::vector<std::string>{"F11.*", "111*.", "  1.*"}));
}

TEST_F(InputTest, MovingAChordPressMovesTheWholeBlock) {
    LoadBoard(game, Field);
    game.pbGameMouseDown(ssMiddle, 3, 3);
    host.Forget();
    game.pbGameMouseMove(ssMiddle, 4, 4);
    // The old block is drawn back as it was, then the new block is drawn pressed.
    std::vector<TDrawnTile> expected;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const int x = 3 + i, y = 3 + j;
            if (Tile::IsHidden(game.Cells()[x][y].Image))
                expected.push_back({x, y, game.Cells()[x][y].Image, false});
        }
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const int x = 4 + i, y = 4 + j;
            if (game.Inside(x, y) && Tile::IsHidden(game.Cells()[x][y].Image))
                expected.push_back({x, y,
                                    game.Cells()[x][y].Image == Tile::Question
                                        ? Tile::QuestionPressed
                                        : Tile::Empty,
                                    false});
        }
    EXPECT_EQ(host.Drawn, expected);
    EXPECT_EQ(game.PressedCell(), (TCellPos{4, 4}));
    // A centre outside the field is kept; only the cells inside are pressed.
    host.Forget();
    game.pbGameMouseMove(ssMiddle, 5, 5);
    EXPECT_EQ(game.PressedCell(), (TCellPos{5, 5}));
    EXPECT_EQ(host.Drawn.back(), (TDrawnTile{4, 4, Tile::Empty, false}));
}

// A chord block is drawn pressed without changing any Image; whatever ends the chord press must
// draw every cell of it back, or covered cells go on looking open.
TEST_F(InputTest, NoPressedLookOutlivesAChordPress) {
    struct Event {
        enum { Down, Move, Up } Kind;
        TShiftState Shift;
        int C, R;
    };
    struct Case {
        const char* What;
        std::vector<Event> Events;
    };
    const Case cases[] = {
        {"left added to a middle chord",
         {{Event::Down, ssMiddle, 3, 3},
          {Event::Down, ssMiddle | ssLeft, 3, 3},
          {Event::Up, ssMiddle, 3, 3},
          {Event::Up, 0, 3, 3}}},
        {"right added to a middle chord",
         {{Event::Down, ssMiddle, 3, 3},
          {Event::Down, ssMiddle | ssRight, 3, 3},
          {Event::Up, ssMiddle, 3, 3},
          {Event::Up, 0, 3, 3}}},
        // At column -1 the centre reads as no pressed cell, but its block holds cells of column 0.
        {"centre dragged a whole cell left of the field",
         {{Event::Down, ssMiddle, 0, 2},
          {Event::Move, ssMiddle, -1, 2},
          {Event::Move, ssMiddle, -1, 3},
          {Event::Move, ssMiddle, -2, 3},
          {Event::Up, 0, -2, 3}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        LoadBoard(game, Field);
        host.Forget();
        for (const Event& e : k.Events) {
            if (e.Kind == Event::Down) game.pbGameMouseDown(e.Shift, e.C, e.R);
            if (e.Kind == Event::Move) game.pbGameMouseMove(e.Shift, e.C, e.R);
            if (e.Kind == Event::Up) game.pbGameMouseUp(e.Shift, e.C, e.R);
        }
        std::map<std::pair<int, int>, int> shown;  // the last tile drawn at each cell
        for (const TDrawnTile& d : host.Drawn) shown[{d.C, d.R}] = d.Tile;
        ASSERT_FALSE(shown.empty());
        for (const auto& [cell, tile] : shown)
            EXPECT_EQ(tile, game.Cells()[cell.first][cell.second].Image)
                << cell.first << "," << cell.second;
    }
}

TEST_F(InputTest, TheMiddleButtonDoesNotChangeALeftOrRightPress) {
    LoadBoard(game, Field);
    // Left held, middle added: the single press starts again on the same cell.
    game.pbGameMouseDown(ssLeft, 4, 3);
    game.pbGameMouseDown(ssLeft | ssMiddle, 4, 3);
    EXPECT_EQ(game.GameState(), gsSinglePress);
    EXPECT_EQ(game.PressedCell(), (TCellPos{4, 3}));
    game.pbGameMouseUp(ssMiddle, 4, 3);
    EXPECT_EQ(game.Cells()[4][3].Image, 15 - 1);

    // Right pressed with the middle held: a right press.
    game.pbGameMouseDown(ssRight | ssMiddle, 3, 3);
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_EQ(game.Cells()[3][3].Image, Tile::Flag);

    // Right pressed during a single press: a chord press over the pressed cell.
    game.pbGameMouseDown(ssLeft, 2, 2);
    game.pbGameMouseDown(ssLeft | ssRight, 2, 2);
    EXPECT_EQ(game.GameState(), gsChordPress);
    EXPECT_EQ(game.PressedCell(), (TCellPos{2, 2}));
}

TEST_F(InputTest, RightThenLeftFlagsFirstThenRefusesTheChordOnTheFlag) {
    LoadBoard(game, Field);
    host.Forget();
    game.pbGameMouseDown(ssRight, 2, 2);
    EXPECT_EQ(game.Cells()[2][2].Image, Tile::Flag);
    game.pbGameMouseDown(ssRight | ssLeft, 2, 2);
    EXPECT_EQ(game.GameState(), gsChordPress);
    game.pbGameMouseUp(ssRight, 2, 2);
    EXPECT_EQ(host.Sounds, (std::vector<int>{seSetMine, seNoWay}));
    EXPECT_EQ(game.Cells()[2][2].Image, Tile::Flag);
}

TEST_F(InputTest, MovesOutsideAPressChangeNothing) {
    LoadBoard(game, Field);
    for (std::uint8_t state : {gsPlaying, gsLost, gsWon, gsNone}) {
        TGameProbe::GameState(game) = state;
        host.Forget();
        game.pbGameMouseMove(ssLeft, 2, 2);
        EXPECT_TRUE(host.Drawn.empty()) << int(state);
    }
}

TEST_F(InputTest, BeforeTheFirstGameNothingHappensOnTheEmptyField) {
    ArmAnalysisProbe();
    game.pbGameMouseDown(ssRight, 0, 0);
    game.pbGameMouseUp(0, 0, 0);
    EXPECT_TRUE(AnalysisRan());
    game.pbGameMouseDown(ssLeft, 0, 0);
    game.pbGameMouseUp(0, 0, 0);
    game.pbGameMouseDown(ssMiddle, 0, 0);
    game.pbGameMouseUp(0, 0, 0);
    EXPECT_TRUE(host.Drawn.empty());
    EXPECT_FALSE(game.ClockRunning());
}

TEST_F(InputTest, AfterALossTheSecondPressStartsANewGameOnlyWithTheOption) {
    for (bool option : {true, false}) {
        SCOPED_TRACE(option);
        player.ClickStartsNewGame = option;
        LoadBoard(game, Field);
        TGameProbe::NotSolvable(game) =
            false;  // whatever the last analysis said, this mine is not forgiven
        LeftClick(0, 0);
        ASSERT_EQ(game.GameState(), gsLost);
        host.Forget();
        const int releases = game.ReleaseCount();

        game.pbGameMouseDown(ssLeft, 3, 3);  // the first press only counts
        EXPECT_EQ(game.PostLossClicks(), 1);
        game.pbGameMouseUp(0, 3, 3);
        EXPECT_EQ(game.ReleaseCount(), releases);
        EXPECT_TRUE(host.Sounds.empty());
        EXPECT_TRUE(host.Drawn.empty());

        game.pbGameMouseDown(ssRight, 3, 3);
        if (option) {
            EXPECT_EQ(host.Sounds, std::vector<int>{seStartGame});
            EXPECT_EQ(game.GameState(), gsPlaying);
            EXPECT_EQ(game.PostLossClicks(), 0);
            EXPECT_FALSE(game.ClockRunning());
            EXPECT_EQ(game.Cells()[3][3].Image,
                      Tile::Covered);  // the press started the game, nothing more
            game.pbGameMouseUp(0, 3, 3);
            EXPECT_EQ(game.ReleaseCount(), 2);
            // The next click is the new game's first release.
            game.SeedRandom(3);
            LeftClick(2, 2);
            EXPECT_EQ(MinesOnField(), game.MineCount());
            EXPECT_TRUE(game.ClockRunning() || game.GameState() == gsWon);
        } else {
            for (int i = 0; i < 3; ++i) game.pbGameMouseDown(i == 1 ? ssRight : ssLeft, 3, 3);
            EXPECT_TRUE(host.Sounds.empty());
            EXPECT_EQ(game.GameState(), gsLost);
            EXPECT_EQ(game.PostLossClicks(), 1);
            // Another way of starting a game still works.
            game.New1Click();
            EXPECT_EQ(game.GameState(), gsPlaying);
        }
    }
}

}  // namespace
