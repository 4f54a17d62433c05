// SPDX-License-Identifier: GPL-3.0-or-later
// Flags and marks, chords, and the ends of a game: victory, loss by a release, loss in a chord.
#include "EngineFixture.h"
#include "GameProbe.h"

namespace {

using MarkTest = EngineTest;

TEST_F(MarkTest, RightPressesCycleWithMarksOnAndOff) {
    struct Step {
        int Image, QuestionMark, MinesLeft, Unresolved;
    };
    struct Case {
        bool Marks;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {true,
         {{Tile::Flag, 0, 9, 63},
          {Tile::Question, 1, 10, 64},
          {Tile::Covered, 0, 10, 64},
          {Tile::Flag, 0, 9, 63}}},
        {false, {{Tile::Flag, 0, 9, 63}, {Tile::Covered, 0, 10, 64}, {Tile::Flag, 0, 9, 63}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Marks ? "marks on" : "marks off");
        player.Marks = k.Marks;
        game.Beginner1Click();
        host.Forget();
        for (const Step& s : k.Steps) {
            const int minesRepaints = host.MinesRepaints;
            game.pbGameMouseDown(ssRight, 2, 3);  // the cycle takes effect on the press
            EXPECT_EQ(game.Cells()[2][3].Image, s.Image);
            EXPECT_EQ(game.Cells()[2][3].QuestionMark, s.QuestionMark);
            EXPECT_EQ(game.MinesLeft(), s.MinesLeft);
            EXPECT_EQ(game.UnresolvedCount(), s.Unresolved);
            EXPECT_EQ(host.Drawn.back(), (TDrawnTile{2, 3, s.Image, false}));
            EXPECT_EQ(host.MinesRepaints, minesRepaints + 1);
            game.pbGameMouseUp(0, 2, 3);
        }
        // Only placing a flag plays a sound and counts as useful.
        const int flagsPlaced = 2;
        EXPECT_EQ(Count(host.Sounds, seSetMine), flagsPlaced);
        EXPECT_EQ(static_cast<int>(host.Sounds.size()), flagsPlaced);
        EXPECT_EQ(game.UsefulClicks(), flagsPlaced);
        EXPECT_EQ(game.ReleaseCount(), 1 + static_cast<int>(k.Steps.size()));
    }
}

TEST_F(MarkTest, ARightPressOnAnOpenCellChangesNothingButTheState) {
    LoadBoard(game, {"1*", ".."});
    TGameProbe::GameState(game) = gsSinglePress;  // as if a left press were held
    host.Forget();
    game.pbGameMouseDown(ssRight, 0, 0);
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_EQ(game.Cells()[0][0].Image, 15 - 1);
    EXPECT_TRUE(host.Drawn.empty());
    EXPECT_EQ(host.MinesRepaints, 0);
    EXPECT_TRUE(host.Sounds.empty());
    // Outside the field the press only sets the state.
    game.pbGameMouseDown(ssRight, 5, 5);
    EXPECT_TRUE(host.Drawn.empty());
}

TEST_F(MarkTest, TurningMarksOffLeavesExistingMarks) {
    player.Marks = true;
    game.Beginner1Click();
    RightClick(1, 1);
    RightClick(1, 1);
    ASSERT_EQ(game.Cells()[1][1].Image, Tile::Question);
    player.Marks = false;
    EXPECT_EQ(game.Cells()[1][1].Image, Tile::Question);
    RightClick(1, 1);  // "?" -> covered whatever the option
    EXPECT_EQ(game.Cells()[1][1].Image, Tile::Covered);
}

TEST_F(MarkTest, MoreFlagsThanMinesTakeTheCounterBelowZero) {
    game.Beginner1Click();
    for (int c = 0; c < 8; ++c) RightClick(c, 0);
    for (int c = 0; c < 4; ++c) RightClick(c, 1);
    EXPECT_EQ(game.MinesLeft(), -2);
}

using ChordTest = EngineTest;

TEST_F(ChordTest, CorrectFlagsOpenEveryOtherNeighbourInColumnOrder) {
    // A ring of flagged mines round a 3 x 3 block whose centre is open: the eight neighbours
    // are numbers, so each record opens exactly its own cell, in the visiting order.
    LoadBoard(game, {"FFFFF", "F...F", "F. .F", "F?..F", "FFFFF"});
    host.Forget();
    const int useful = game.UsefulClicks();
    ChordClick(2, 2);
    std::vector<TDrawnTile> opened(host.Drawn.end() - 8, host.Drawn.end());
    const std::vector<std::pair<int, int>> order = {{1, 1}, {1, 2}, {1, 3}, {2, 1},
                                                    {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(opened[i].C, order[i].first) << i;
        EXPECT_EQ(opened[i].R, order[i].second) << i;
        EXPECT_EQ(opened[i].Tile, game.Cells()[order[i].first][order[i].second].Image);
    }
    EXPECT_EQ(Count(host.Sounds, seDoubleClick), 8);
    EXPECT_EQ(game.UsefulClicks(), useful + 8);
    // Those were the last safe cells.
    EXPECT_EQ(game.GameState(), gsWon);
    EXPECT_EQ(host.BestTimeRecords, 1);
}

TEST_F(ChordTest, ARecordOpenedByAnEarlierFillIsStillVisited) {
    LoadBoard(game, {".....", ".1...", "F..2*", "...*."});
    ChordClick(1, 1);
    // (0,0) opens the empty area; (0,1), (1,0), (1,2), (2,0), (2,1), (2,2) were already open.
    EXPECT_EQ(Count(host.Sounds, seDoubleClick), 7);
    EXPECT_EQ(game.Cells()[0][0].Image, Tile::Empty);
    EXPECT_EQ(game.Cells()[4][3].Image, Tile::Covered);  // the pocket behind the numbers stays
    EXPECT_EQ(game.GameState(), gsPlaying);
}

TEST_F(ChordTest, TheVictoryInAColumnEndsTheChord) {
    // The first record is empty: its fill opens every safe cell, and the later records are
    // not visited.
    LoadBoard(game, {"....", "....", "..1.", "...F"});
    host.Forget();
    ChordClick(2, 2);
    EXPECT_EQ(game.GameState(), gsWon);
    EXPECT_EQ(host.Sounds, (std::vector<int>{seDoubleClick, seVictory}));
}

TEST_F(ChordTest, RefusedChordsSayNoWayAndRestoreTheLook) {
    struct Case {
        const char* What;
        std::vector<std::string> Board;
        int C, R;
    };
    const Case cases[] = {
        {"too few flags", {"...", ".2.", "*f*"}, 1, 1},
        {"too many flags", {"ff.", ".1.", "*.."}, 1, 1},
        {"covered centre", {"...", "...", "*.."}, 1, 1},
        {"flagged centre", {"...", ".F.", "..."}, 1, 1},
        {"question centre", {"...", ".?.", "*.."}, 1, 1},
        {"centre outside", {"..*", "...", "..."}, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        LoadBoard(game, k.Board);
        const auto before = Picture();
        ArmAnalysisProbe();
        game.pbGameMouseDown(ssMiddle, k.C, k.R);
        std::vector<TDrawnTile> pressed = host.Drawn;
        host.Forget();
        game.pbGameMouseUp(0, k.C, k.R);
        EXPECT_EQ(host.Sounds, std::vector<int>{seNoWay});
        EXPECT_EQ(Picture(), before);
        // Every cell shown pressed is drawn again with its own image.
        ASSERT_EQ(host.Drawn.size(), pressed.size());
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            const TDrawnTile& d = host.Drawn[i];
            EXPECT_EQ(d.Tile, game.Cells()[d.C][d.R].Image);
            EXPECT_EQ(d.C, pressed[i].C);
            EXPECT_EQ(d.R, pressed[i].R);
        }
        EXPECT_EQ(game.GameState(), gsPlaying);
        EXPECT_TRUE(AnalysisRan());
        host.Forget();
    }
}

TEST_F(ChordTest, ErrorCorrectionCancelsAChordReleasedAwayFromItsPress) {
    player.ErrorCorrection = true;
    LoadBoard(game, {"F1.", "11.", "..."});
    const auto before = Picture();
    game.pbGameMouseDown(ssLeft | ssRight, 1, 1);
    game.pbGameMouseMove(ssLeft | ssRight, 1, 0);
    host.Forget();
    game.pbGameMouseUp(ssRight, 1, 0);
    EXPECT_TRUE(host.Sounds.empty());  // cancelled, not refused
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(host.Drawn.empty());
    for (const TDrawnTile& d : host.Drawn) EXPECT_EQ(d.Tile, game.Cells()[d.C][d.R].Image);

    // The refusal comes first: a wrongly counted centre still says "No way".
    game.pbGameMouseDown(ssMiddle, 1, 1);
    game.pbGameMouseMove(ssMiddle, 2, 2);
    host.Forget();
    game.pbGameMouseUp(0, 2, 2);
    EXPECT_EQ(host.Sounds, std::vector<int>{seNoWay});

    // Released where it began, the chord opens.
    ChordClick(1, 1);
    EXPECT_EQ(game.GameState(), gsWon);
}

using GameEndTest = EngineTest;

TEST_F(GameEndTest, AWholeGameWonByReleases) {
    player.Marks = true;
    game.SeedRandom(17);
    game.Beginner1Click();
    LeftClick(0, 0);
    // A flag and a "?" on mines: the victory shows a flag on every mine.
    std::vector<int> mines = MineLayout();
    RightClick(mines[0] % 8, mines[0] / 8);
    RightClick(mines[1] % 8, mines[1] / 8);
    RightClick(mines[1] % 8, mines[1] / 8);
    ASSERT_EQ(game.Cells()[mines[1] % 8][mines[1] / 8].Image, Tile::Question);
    TGameProbe::ElapsedSeconds(game) = 37;
    host.Forget();
    int releases = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (!game.Cells()[c][r].Mine && Tile::IsHidden(game.Cells()[c][r].Image)) {
                ASSERT_EQ(game.GameState(), gsPlaying);
                LeftClick(c, r);
                ++releases;
            }
    ASSERT_GT(releases, 0);
    EXPECT_EQ(game.GameState(), gsWon);
    EXPECT_EQ(host.Faces.back(), Face::Won);
    EXPECT_EQ(host.BestTimeRecords, 1);
    EXPECT_EQ(Count(host.Sounds, seVictory), 1);
    EXPECT_EQ(game.MinesLeft(), 0);
    EXPECT_EQ(game.SafeLeft(), 0);
    EXPECT_EQ(host.Status[0], "L:37");
    // Written once the clock has stopped, so no tick can put the counter past the "L:" time.
    EXPECT_FALSE(host.ClockRunningAtStatus[0]);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
    EXPECT_GE(host.FieldRepaints, 1);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            if (game.Cells()[c][r].Mine)
                EXPECT_EQ(game.Cells()[c][r].Image, Tile::Flag);
            else
                EXPECT_GE(game.Cells()[c][r].Image, Tile::Eight);
        }

    // Presses after the victory do nothing; a release still counts and runs the analysis.
    host.Forget();
    const int releaseCount = game.ReleaseCount();
    const auto after = Picture();
    ArmAnalysisProbe();
    game.pbGameMouseDown(ssLeft, 3, 3);
    game.pbGameMouseDown(ssRight, mines[2] % 8, mines[2] / 8);
    game.pbGameMouseDown(ssMiddle, 3, 3);
    game.pbGameMouseUp(0, 3, 3);
    EXPECT_EQ(game.GameState(), gsWon);
    EXPECT_EQ(Picture(), after);
    EXPECT_TRUE(host.Drawn.empty());
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_EQ(game.ReleaseCount(), releaseCount + 1);
    EXPECT_TRUE(AnalysisRan());
    EXPECT_EQ(host.BestTimeRecords, 1);
}

TEST_F(GameEndTest, AGameLostByASingleRelease) {
    LoadBoard(game, {"..*.", "f.F.", "*..*"});
    TGameProbe::ElapsedSeconds(game) = 12;
    host.Forget();
    ArmAnalysisProbe();
    const int releases = game.ReleaseCount();
    LeftClick(3, 2);
    EXPECT_EQ(game.GameState(), gsLost);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..m.", "w.F.", "m..X"}));
    EXPECT_EQ(host.Sounds, std::vector<int>{seDeath});
    EXPECT_EQ(host.Faces.back(), Face::Lost);
    EXPECT_EQ(host.Status[0], "L:12");
    EXPECT_FALSE(host.ClockRunningAtStatus[0]);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
    EXPECT_TRUE(game.PressedCell().IsNone());
    EXPECT_FALSE(AnalysisRan());
    EXPECT_EQ(game.ReleaseCount(), releases + 1);
    EXPECT_EQ(host.BestTimeRecords, 0);

    // Releases of a lost game are ignored altogether.
    game.pbGameMouseUp(0, 0, 0);
    EXPECT_EQ(game.ReleaseCount(), releases + 1);
}

TEST_F(GameEndTest, AForcedGuessIsForgivenOnlyWithTheOptionOn) {
    for (bool option : {true, false}) {
        SCOPED_TRACE(option);
        player.UseSolveable = option;
        LoadBoard(game, {"1*", ".."});
        TGameProbe::NotSolvable(game) = true;
        LeftClick(1, 0);
        if (option) {
            EXPECT_EQ(game.GameState(), gsPlaying);
            EXPECT_EQ(game.Cells()[1][0].Image, Tile::Flag);
            EXPECT_EQ(game.MinesLeft(), 0);
        } else {
            EXPECT_EQ(game.GameState(), gsLost);
        }
    }
}

TEST_F(GameEndTest, AChordOverAWrongFlagLosesAndStillOpensTheOtherNeighbours) {
    LoadBoard(game, {"*...", "11..", "f...", "...."});
    host.Forget();
    ChordClick(1, 1);
    EXPECT_EQ(game.GameState(), gsLost);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"X1  ", "11  ", "w   ", "    "}));
    EXPECT_EQ(Count(host.Sounds, seDeath), 1);
    EXPECT_EQ(host.Faces.back(), Face::Lost);
    EXPECT_EQ(host.BestTimeRecords, 0);
    EXPECT_FALSE(game.ClockRunning());

    // Two unflagged mines among the neighbours: the loss routine runs for each.
    LoadBoard(game, {"*.*", "f2f", "..."});
    host.Forget();
    ChordClick(1, 1);
    EXPECT_EQ(Count(host.Sounds, seDeath), 2);
    EXPECT_EQ(game.GameState(), gsLost);
    EXPECT_EQ(game.Cells()[1][0].Image, 15 - 2);
    EXPECT_EQ(game.Cells()[1][2].Image, Tile::Empty);
}

// In play a wrong flag keeps its own cell covered, so a losing chord rarely leaves no safe
// cell; the count is forced to reach zero here. A lost game must never turn into a won one.
TEST_F(GameEndTest, AChordThatLosesWhileOpeningTheLastSafeCellsNeverWins) {
    LoadBoard(game, {"*...", "11..", "f...", "...."});
    TGameProbe::SafeLeft(game) -= 1;  // the wrong flag's cell
    host.Forget();
    ChordClick(1, 1);
    EXPECT_EQ(game.SafeLeft(), 0);
    EXPECT_EQ(game.GameState(), gsLost);
    EXPECT_EQ(host.BestTimeRecords, 0);
    EXPECT_EQ(Count(host.Sounds, seVictory), 0);
    EXPECT_EQ(Count(host.Faces, Face::Won), 0);
    EXPECT_EQ(game.Cells()[3][3].Image, Tile::Empty);  // the scan went on and opened the rest
}

}  // namespace
