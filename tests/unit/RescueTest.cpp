// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue and the loss report, driven through the press and release handling.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"

namespace {
struct TTable {
    TRecorderHost Host;
    TGame Game{Host};
    TPlayer Player{"Ann"};
    TTable() { Host.Player = &Player; }

    // Loads the board and runs the pass the release that led to it would have run.
    void Load(const std::vector<std::string>& board) {
        LoadBoard(Game, board);
        Game.AnalyseField();
        Host.Forget();
    }
    void Click(int c, int r) {
        Game.pbGameMouseDown(ssLeft, c, r);
        Game.pbGameMouseUp(0, c, r);
    }
};

// Not solvable: rules 1 and 2 find nothing and the interior of column 5 holds 2 mines in 5 cells.
// (0, 0) is a covered mine on the frontier; "!" puts a "?" on it instead.
std::vector<std::string> Guess(char corner = '*') {
    return {std::string(1, corner) + "..*F*", "F22FF.", "    F*", "    F.", "    F."};
}

// The first deducible number stands at column 2, row 5 (next to the mine at (3, 6)); the mine at
// (3, 0) is walled in by flags, so no number borders it.
const std::vector<std::string> HintAt2x5 = {"  F*", "  FF", "    ", "    ", "    ", "    ", "   *"};
// The same walls with nothing else hidden: no number borders a hidden cell.
const std::vector<std::string> NothingToExamine = {"  F*", "  FF", "    ", "    ",
                                                   "    ", "    ", "    "};

TEST(Rescue, CoveredMineBecomesAFlagAndTheGameGoesOn) {
    TTable t;
    t.Load(Guess());
    ASSERT_TRUE(t.Game.NotSolvable());
    const int minesLeft = t.Game.MinesLeft(), unresolved = t.Game.UnresolvedCount(),
              useful = t.Game.UsefulClicks();

    t.Click(0, 0);

    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Flag);
    EXPECT_EQ(t.Game.GameState(), gsPlaying);
    EXPECT_EQ(t.Game.MinesLeft(), minesLeft - 1);
    EXPECT_EQ(t.Game.UnresolvedCount(), unresolved - 1);
    EXPECT_EQ(t.Game.UsefulClicks(), useful + 1);
    EXPECT_EQ(t.Host.Sounds, std::vector<int>{seSetMine});
    EXPECT_EQ(t.Host.Faces.back(), Face::Normal);
    EXPECT_TRUE(t.Game.ClockRunning());
    EXPECT_TRUE(t.Host.ClockRunning);
    EXPECT_TRUE(t.Host.Infos.empty());
    // The pass that ends the release sees the new flag: the 2 at (1, 1) now has no mine left.
    EXPECT_EQ(t.Game.SolveReason(), 1);
    EXPECT_EQ(t.Game.HintX(), 1);
    EXPECT_EQ(t.Game.HintY(), 1);
}

TEST(Rescue, OptionOffLoses) {
    TTable t;
    t.Load(Guess());
    ASSERT_TRUE(t.Game.NotSolvable());
    t.Player.UseSolveable = false;

    t.Click(0, 0);

    EXPECT_EQ(t.Game.GameState(), gsLost);
    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Exploded);
    EXPECT_EQ(t.Host.Sounds, std::vector<int>{seDeath});
    EXPECT_FALSE(t.Host.ClockRunning);
    EXPECT_TRUE(t.Host.Infos.empty());
    EXPECT_EQ(t.Host.Status[0], "L:0");
}

TEST(Rescue, QuestionMarkIsTakenOffFirstThenTheMineIsFlagged) {
    TTable t;
    t.Load(Guess('!'));
    ASSERT_TRUE(t.Game.NotSolvable());

    t.Click(0, 0);
    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Covered);
    EXPECT_EQ(t.Game.Cells()[0][0].QuestionMark, 0);
    EXPECT_TRUE(t.Host.Sounds.empty());
    EXPECT_EQ(t.Game.GameState(), gsPlaying);
    ASSERT_TRUE(t.Game.NotSolvable());

    t.Click(0, 0);
    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Flag);
    EXPECT_EQ(t.Host.Sounds, std::vector<int>{seSetMine});
}

// The mine test is made on the pressed cell; a release reported over another cell must flag that
// mine, not the other cell.
TEST(Rescue, FlagsThePressedMineWhenTheReleaseComesElsewhere) {
    TTable t;
    t.Load(Guess());
    t.Game.pbGameMouseDown(ssLeft, 0, 0);
    t.Game.pbGameMouseUp(0, 1, 0);
    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Flag);
    EXPECT_EQ(t.Game.Cells()[1][0].Image, Tile::Covered);
    EXPECT_EQ(t.Game.GameState(), gsPlaying);
}

TEST(LossReport, ReportsTheDirectDeductionBeforeTheRepaintAndMarksItsCell) {
    TTable t;
    t.Load(HintAt2x5);
    ASSERT_EQ(t.Game.SolveReason(), 1);

    t.Click(3, 0);

    EXPECT_EQ(t.Game.GameState(), gsLost);
    ASSERT_EQ(t.Host.Infos,
              std::vector<std::string>{"NOT SAVED - The field is actually solved [2, 5]"});
    EXPECT_GT(t.Host.FieldRepaints, t.Host.FieldRepaintsAtInfo[0]);  // the mines show after OK
    EXPECT_EQ(t.Host.Sounds.front(), seDeath);
    EXPECT_EQ(t.Host.Faces.back(), Face::Lost);
    EXPECT_TRUE(t.Game.HintMarkShown());
    t.Host.Drawn.clear();
    t.Game.DrawCell(0, 0, t.Game.Cells()[0][0].Image);
    ASSERT_EQ(t.Host.Drawn.size(), 2u);
    EXPECT_EQ(t.Host.Drawn[1], (TDrawnTile{2, 5, t.Game.Cells()[2][5].Image, true}));
}

TEST(LossReport, ReportTextsByReason) {
    TTable t;
    TGameProbe::HintX(t.Game) = 4;
    TGameProbe::HintY(t.Game) = 2;
    const std::string expected[4] = {"", "NOT SAVED - The field is actually solved [4, 2]",
                                     "NOT SAVED - You could solve indirectly [4, 2]",
                                     "NOT SAVED - You could solve using the number of mines left"};
    for (int reason = 0; reason < 4; ++reason) {
        TGameProbe::SolveReason(t.Game) = reason;
        EXPECT_EQ(t.Game.LossReportText(), expected[reason]);
    }
}

TEST(LossReport, AfterAPassWithNothingToExamineNoBoxButTheOlderHintIsMarked) {
    TTable t;
    t.Load(HintAt2x5);
    ASSERT_EQ(t.Game.HintX(), 2);
    t.Load(NothingToExamine);
    ASSERT_FALSE(t.Game.NotSolvable());
    ASSERT_EQ(t.Game.SolveReason(), 0);

    t.Click(3, 0);

    EXPECT_EQ(t.Game.GameState(), gsLost);
    EXPECT_TRUE(t.Host.Infos.empty());
    t.Host.Drawn.clear();
    t.Game.DrawCell(0, 0, t.Game.Cells()[0][0].Image);
    ASSERT_EQ(t.Host.Drawn.size(), 2u);
    EXPECT_EQ(t.Host.Drawn[1], (TDrawnTile{2, 5, t.Game.Cells()[2][5].Image, true}));
}

TEST(LossReport, HintMarkOnlyWhileLostWithAVerdictAndTheHintInside) {
    TTable t;
    t.Load(HintAt2x5);
    EXPECT_FALSE(t.Game.HintMarkShown());  // not lost yet
    t.Click(3, 0);
    ASSERT_TRUE(t.Game.HintMarkShown());
    TGameProbe::NotSolvable(t.Game) = true;
    EXPECT_FALSE(t.Game.HintMarkShown());
    TGameProbe::NotSolvable(t.Game) = false;
    for (const TCellPos outside : {TCellPos{-1, -1}, TCellPos{4, 0}, TCellPos{0, 7}}) {
        TGameProbe::HintX(t.Game) = outside.X;
        TGameProbe::HintY(t.Game) = outside.Y;
        EXPECT_FALSE(t.Game.HintMarkShown()) << outside.X << "," << outside.Y;
        t.Host.Drawn.clear();
        t.Game.DrawCell(0, 0, 0);
        EXPECT_EQ(t.Host.Drawn.size(), 1u);
    }
}

TEST(LossReport, OptionOffFromTheStartShowsNoBoxAndNoMark) {
    TTable t;
    t.Load(HintAt2x5);  // leaves a hint from an earlier game
    t.Player.UseSolveable = false;
    t.Game.New1Click();
    LoadBoard(t.Game, HintAt2x5);
    t.Host.Forget();

    t.Click(3, 0);

    EXPECT_EQ(t.Game.GameState(), gsLost);
    EXPECT_TRUE(t.Host.Infos.empty());
    EXPECT_FALSE(t.Game.HintMarkShown());
    t.Host.Drawn.clear();
    t.Game.DrawCell(0, 0, 0);
    EXPECT_EQ(t.Host.Drawn.size(), 1u);
}

TEST(LossReport, ChordIsNeverRescued) {
    TTable t;
    // The 1 at (1, 1) has its one flag, but the flag is wrong: the chord opens the mine at (0, 0).
    LoadBoard(t.Game, {"*f.", " 1 ", "   "});
    TGameProbe::NotSolvable(t.Game) = true;  // as a pass that found no safe move would have left it
    TGameProbe::SolveReason(t.Game) = 0;
    TGameProbe::FrontierCells(t.Game) = -5;
    t.Host.Forget();

    t.Game.pbGameMouseDown(ssLeft | ssRight, 1, 1);
    t.Game.pbGameMouseUp(0, 1, 1);

    EXPECT_EQ(t.Game.GameState(), gsLost);
    EXPECT_EQ(t.Game.Cells()[0][0].Image, Tile::Exploded);
    EXPECT_EQ(t.Game.Cells()[1][0].Image, Tile::WrongFlag);
    EXPECT_EQ(t.Game.Cells()[2][0].Image, Tile::Empty);  // the safe neighbour opened all the same
    EXPECT_TRUE(t.Host.Infos.empty());
    EXPECT_NE(t.Game.FrontierCells(), -5);  // a chord release ends with the pass even after a loss
}

TEST(LossReport, RevealsMinesAndWrongFlagsOnly) {
    TTable t;
    const std::vector<std::string> board = {"F*!", "f. ", "  *"};
    LoadBoard(t.Game, board);
    const int opened = t.Game.Cells()[2][1].Image;
    t.Game.LoseGame(2, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int image = t.Game.Cells()[c][r].Image;
            switch (board[r][c]) {
                case 'F':
                    EXPECT_EQ(image, Tile::Flag);
                    break;
                case 'f':
                    EXPECT_EQ(image, Tile::WrongFlag);
                    break;
                case '.':
                    EXPECT_EQ(image, Tile::Covered);
                    break;
                case '*':
                case '!':
                    EXPECT_EQ(image, c == 2 && r == 2 ? Tile::Exploded : Tile::Mine);
                    break;
                default:
                    break;
            }
        }
    EXPECT_EQ(t.Game.Cells()[2][1].Image, opened);
    EXPECT_EQ(t.Game.GameState(), gsLost);
}

// Which releases end with a pass: a sentinel in FrontierCells survives only when none ran.
struct TPassCase {
    const char* Name;
    std::vector<std::string> Board;
    std::function<void(TTable&)> Play;
    bool PassRuns;
};

void PrintTo(const TPassCase& c, std::ostream* out) {
    *out << c.Name;
}

class ReleasePass : public ::testing::TestWithParam<TPassCase> {};

TEST_P(ReleasePass, RunsOrNot) {
    const TPassCase& tc = GetParam();
    TTable t;
    t.Load(tc.Board);
    TGameProbe::FrontierCells(t.Game) = -5;
    tc.Play(t);
    EXPECT_EQ(t.Game.FrontierCells() != -5, tc.PassRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleasePass,
    ::testing::Values(TPassCase{"SafeOpening", Guess(), [](TTable& t) { t.Click(1, 0); }, true},
                      TPassCase{"Rescue", Guess(), [](TTable& t) { t.Click(0, 0); }, true},
                      TPassCase{"LossIsNotFollowedByAPass", HintAt2x5,
                                [](TTable& t) { t.Click(3, 0); }, false},
                      TPassCase{"ReleaseWhileLost", HintAt2x5,
                                [](TTable& t) {
                                    t.Click(3, 0);
                                    TGameProbe::FrontierCells(t.Game) = -5;
                                    const int releases = t.Game.ReleaseCount();
                                    t.Game.pbGameMouseUp(0, 0, 2);
                                    EXPECT_EQ(t.Game.ReleaseCount(), releases);
                                },
                                false},
                      TPassCase{"LeftReleaseWithoutPressedCell", Guess(),
                                [](TTable& t) { t.Click(0, 3); }, false},
                      TPassCase{"CancelledByErrorCorrection", Guess(),
                                [](TTable& t) {
                                    t.Player.ErrorCorrection = true;
                                    t.Game.pbGameMouseDown(ssLeft, 1, 0);
                                    t.Game.pbGameMouseMove(ssLeft, 2, 0);
                                    t.Game.pbGameMouseUp(0, 2, 0);
                                    EXPECT_EQ(t.Game.Cells()[2][0].Image, Tile::Covered);
                                },
                                false},
                      TPassCase{"RightRelease", Guess(),
                                [](TTable& t) {
                                    t.Game.pbGameMouseDown(ssRight, 5, 4);
                                    t.Game.pbGameMouseUp(0, 5, 4);
                                },
                                true},
                      TPassCase{"RefusedChord", Guess(),
                                [](TTable& t) {
                                    t.Game.pbGameMouseDown(ssMiddle, 1, 1);
                                    t.Game.pbGameMouseUp(0, 1, 1);
                                },
                                true},
                      TPassCase{"ReleaseAfterVictory",
                                {"*1", "11"},
                                [](TTable& t) {
                                    t.Game.WinGame();
                                    TGameProbe::FrontierCells(t.Game) = -5;
                                    t.Game.pbGameMouseDown(ssLeft, 1, 1);
                                    t.Game.pbGameMouseUp(0, 1, 1);
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
