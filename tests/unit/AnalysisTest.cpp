// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction analysis: verdicts on small positions, and the pass compared, list by list, with a
// plain transcription of its steps on many random positions.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"
#include "analysis/AnalysisLists.h"

namespace {
constexpr int Unchanged = -7;  // hint value set before a pass, to see that the pass left it

struct TVerdictCase {
    const char* Name;
    std::vector<std::string> Board;
    bool NotSolvable;
    int SolveReason;
    int HintX, HintY;       // Unchanged when the pass must not touch them
    int MinesLeft = -1000;  // a mines counter to put in place of the board's, when not -1000
};

void PrintTo(const TVerdictCase& c, std::ostream* out) {
    *out << c.Name;
}

class AnalysisVerdict : public ::testing::TestWithParam<TVerdictCase> {};

TEST_P(AnalysisVerdict, OnBoard) {
    const TVerdictCase& tc = GetParam();
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    host.Player = &player;
    LoadBoard(game, tc.Board);
    if (tc.MinesLeft != -1000) TGameProbe::MinesLeft(game) = tc.MinesLeft;
    TGameProbe::HintX(game) = TGameProbe::HintY(game) = Unchanged;
    TGameProbe::NotSolvable(game) = !tc.NotSolvable;
    TGameProbe::SolveReason(game) = 9;

    game.AnalyseField();

    EXPECT_EQ(game.NotSolvable(), tc.NotSolvable);
    EXPECT_EQ(game.SolveReason(), tc.SolveReason);
    EXPECT_EQ(game.HintX(), tc.HintX);
    EXPECT_EQ(game.HintY(), tc.HintY);
}

// The position with an interior of five cells in column 5 (behind a wall of flags) and a frontier
// of four hidden cells (two of them mines) where neither rule 1 nor rule 2 finds anything.
std::vector<std::string> WithInterior(const std::string& column5) {
    std::vector<std::string> rows = {"*..*F", "F22FF", "    F", "    F", "    F"};
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r].push_back(column5[r]);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisVerdict,
    ::testing::Values(
        // Column 0 is scanned first: its 1 sees the single hidden mine.
        TVerdictCase{"DirectRuleNamesTheNumber", {"*1 ", "11 "}, false, 1, 0, 1},
        TVerdictCase{"TwoFlagsAroundATwoLeaveNoMine", {"F1", "2.", "F1"}, false, 1, 0, 1},
        // One of the two flags is wrong; more flags than the digit still count as "no mine left".
        TVerdictCase{"MoreFlagsThanTheDigit", {"f ", "1.", "F1"}, false, 1, 0, 1},
        TVerdictCase{"NoHiddenNeighbourAnywhere", {"F1", "11"}, false, 0, Unchanged, Unchanged},
        // N = (0,1) sees p, q; A = (1,1) sees p, q, r: r is safe. N comes first in the edge list
        // and gives nothing, so the hint at A also shows that the pair seen from N fails.
        TVerdictCase{"SubsetNamesTheLargerNumber", {".*.", "111", "000"}, false, 2, 1, 1},
        TVerdictCase{
            "OverlapWithoutContainment", {"*..*", "F22F", "1111"}, true, 0, Unchanged, Unchanged},
        // No interior: rule 3 never applies, whatever the mines counter says.
        TVerdictCase{
            "NoInteriorCounterZero", {"*..*", "F22F", "1111"}, true, 0, Unchanged, Unchanged, 0},
        TVerdictCase{"NoInteriorCounterAtFrontier",
                     {"*..*", "F22F", "1111"},
                     true,
                     0,
                     Unchanged,
                     Unchanged,
                     4},
        TVerdictCase{"InteriorAllSafe", WithInterior("....."), false, 3, Unchanged, Unchanged},
        TVerdictCase{"InteriorAllMines", WithInterior("*****"), false, 3, Unchanged, Unchanged},
        TVerdictCase{"InteriorMixed", WithInterior("*.*.."), true, 0, Unchanged, Unchanged},
        // Flags wall the hidden cells off from every number: nothing to examine, and rule 3 is not
        // reached even though the whole interior is safe.
        TVerdictCase{
            "FrontierEnclosedByFlags", {"  F.", "  F.", "  F."}, false, 0, Unchanged, Unchanged},
        // Row order would find the 1 at (3, 0) first; columns come first.
        TVerdictCase{"LowestColumnThenTopRowWins",
                     {"    *", "     ", "     ", "     ", "  *  ", "     "},
                     false,
                     1,
                     1,
                     3},
        // After a loss by chording, a shown mine is examined like a number: it has no mine around.
        TVerdictCase{"LossImagesAreExamined", {"m.", "  "}, false, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Analysis, FrontierCountsTrueMinesOfDistinctHiddenCells) {
    TRecorderHost host;
    TGame game(host);
    LoadBoard(game, WithInterior("*.*.."));
    game.AnalyseField();
    EXPECT_EQ(game.FrontierCells(), 4);
    EXPECT_EQ(game.FrontierMines(), 2);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(game.Cells()[c][r].Frontier, r == 0 && c < 4 ? 1 : 0) << c << "," << r;
    ASSERT_EQ(TGameProbe::Lists(game).EdgeList.Count(), 2);
    EXPECT_EQ(TGameProbe::Lists(game).EdgeList.Items(0).X, 1);
    EXPECT_EQ(TGameProbe::Lists(game).EdgeList.Items(1).X, 2);
}

TEST(Analysis, PairSeenFromTheSmallerNumberGivesNothing) {
    TRecorderHost host;
    TGame game(host);
    LoadBoard(game, {".*.", "111", "000"});
    game.AnalyseField();
    ASSERT_EQ(game.SolveReason(), 2);
    TGameProbe::HintX(game) = TGameProbe::HintY(game) = Unchanged;
    EXPECT_FALSE(game.CheckRelations(0, 1));
    EXPECT_FALSE(game.CheckRelations(2, 1));
    EXPECT_EQ(game.HintX(), Unchanged);
    EXPECT_TRUE(game.CheckRelations(1, 1));
    EXPECT_EQ(game.HintX(), 1);
    EXPECT_EQ(game.HintY(), 1);
}

TEST(Analysis, OptionOffRunsNoPassAndNewGameResetsTwoResults) {
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    host.Player = &player;
    LoadBoard(game, WithInterior("*.*.."));
    game.AnalyseField();
    ASSERT_TRUE(game.NotSolvable());

    player.UseSolveable = false;
    LoadBoard(game, {"*1 ", "11 "});
    TGameProbe::HintX(game) = 4;
    TGameProbe::HintY(game) = 5;
    game.AnalyseField();
    game.pbGameMouseDown(ssRight, 2, 1);  // a release on an open cell ends with the pass, if any
    game.pbGameMouseUp(0, 2, 1);
    EXPECT_TRUE(game.NotSolvable());
    EXPECT_EQ(game.SolveReason(), 0);
    EXPECT_EQ(game.HintX(), 4);
    EXPECT_EQ(game.HintY(), 5);
    EXPECT_EQ(game.FrontierCells(), 4);

    game.New1Click();
    EXPECT_FALSE(game.NotSolvable());
    EXPECT_EQ(game.SolveReason(), 0);
    EXPECT_EQ(game.HintX(), 4);  // a new game keeps the hint
}

// ---- the pass beside a plain transcription of its steps ----

struct TReference {
    bool NotSolvable = false;
    int SolveReason = 0, HintX = 0, HintY = 0, FrontierCells = 0, FrontierMines = 0;
    std::vector<std::vector<TRelation>> Lists;  // by c * height + r
    std::vector<int> Frontier;
    std::vector<std::pair<int, int>> Edge;
    std::vector<TRelation> Tally;
};

TReference ReferencePass(const TGame& g) {
    const int w = g.FieldWidth(), h = g.FieldHeight();
    TReference ref;
    ref.HintX = g.HintX();
    ref.HintY = g.HintY();
    ref.Lists.assign(static_cast<std::size_t>(w * h), {});
    ref.Frontier.assign(static_cast<std::size_t>(w * h), 0);
    auto list = [&](int c, int r) -> std::vector<TRelation>& {
        return ref.Lists[static_cast<std::size_t>(c * h + r)];
    };
    auto checkCell = [&](int x, int y) {
        const int image = g.Cells()[x][y].Image;
        if (image == 0 || image == 1 || image == 2 || image == 15) return true;
        const int c0 = x - 1 < 0 ? 0 : x - 1, c1 = x + 1 == w ? w - 1 : x + 1;
        const int r0 = y - 1 < 0 ? 0 : y - 1, r1 = y + 1 == h ? h - 1 : y + 1;
        int hidden = 0, flags = 0;
        for (int u = c0; u <= c1; ++u)
            for (int v = r0; v <= r1; ++v) {
                hidden += g.Cells()[u][v].Image == 0 || g.Cells()[u][v].Image == 2;
                flags += g.Cells()[u][v].Image == 1;
            }
        const int m = g.AdjacentMines(x, y) - flags;
        if (hidden == 0) return true;
        if (m == hidden || m <= 0) {
            ref.HintX = x;
            ref.HintY = y;
            return false;
        }
        list(x, y).push_back({-1, hidden, m});
        ref.Edge.push_back({x, y});
        for (int u = c0; u <= c1; ++u)
            for (int v = r0; v <= r1; ++v) {
                if (!(g.Cells()[u][v].Image == 0 || g.Cells()[u][v].Image == 2)) continue;
                list(u, v).push_back({g.Cells()[x][y].CellId, hidden, m});
                list(x, y).push_back({-1, u, v});
                if (ref.Frontier[static_cast<std::size_t>(u * h + v)] == 0) {
                    ref.Frontier[static_cast<std::size_t>(u * h + v)] = 1;
                    ++ref.FrontierCells;
                    ref.FrontierMines += g.Cells()[u][v].Mine;
                }
            }
        return true;
    };
    auto checkRelations = [&](int x, int y) {
        ref.Tally.clear();
        const int idA = g.Cells()[x][y].CellId;
        const auto& own = list(x, y);
        const int hidden = own[0].Hidden, m = own[0].Mines;
        for (std::size_t i = 1; i < own.size(); ++i)
            for (const TRelation& r : list(own[i].Hidden, own[i].Mines)) {
                if (r.Key == idA) continue;
                std::size_t t = 0;
                while (t < ref.Tally.size() && ref.Tally[t].Key != r.Key) ++t;
                if (t == ref.Tally.size()) ref.Tally.push_back({r.Key, 0, 0});
                ++ref.Tally[t].Hidden;
                if (ref.Tally[t].Hidden == r.Hidden) {
                    const int rest = hidden - ref.Tally[t].Hidden, restMines = m - r.Mines;
                    if (rest > 0 && (restMines == rest || restMines == 0)) {
                        ref.HintX = x;
                        ref.HintY = y;
                        return true;
                    }
                }
            }
        return false;
    };

    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (!checkCell(x, y)) {
                ref.SolveReason = 1;
                return ref;
            }
    for (const auto& [x, y] : ref.Edge) {
        ref.NotSolvable = !checkRelations(x, y);
        if (!ref.NotSolvable) {
            ref.SolveReason = 2;
            break;
        }
    }
    if (!ref.NotSolvable) return ref;
    const int cells = g.UnresolvedCount() - ref.FrontierCells,
              mines = g.MinesLeft() - ref.FrontierMines;
    const bool solvable = cells != 0 && (mines == 0 || mines == cells);
    ref.NotSolvable = !solvable;
    if (solvable) ref.SolveReason = 3;
    return ref;
}

// A random position: opened safe cells, right and wrong flags, "?" marks, now and then the images
// of a loss; in half of them every direct deduction is played first (with right flags only), so
// that the later rules have work.
void RandomPosition(TGame& g, std::mt19937& random) {
    auto chance = [&](double p) {
        return std::uniform_real_distribution<double>(0, 1)(random) < p;
    };
    const int w = std::uniform_int_distribution<int>(1, 12)(random);
    const int h = std::uniform_int_distribution<int>(1, 12)(random);
    g.SetFieldSize(w, h);
    g.ClearField();
    const double density = std::uniform_real_distribution<double>(0, 0.45)(random);
    const double open = std::uniform_real_distribution<double>(0, 0.9)(random);
    const bool closure = chance(0.5);
    const bool lossImages = !closure && chance(0.15);
    int mines = 0;
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            TGameProbe::Cells(g)[c][r].Mine = chance(density);
            mines += g.Cells()[c][r].Mine;
        }
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            TFieldCell& cell = TGameProbe::Cells(g)[c][r];
            if (!cell.Mine && chance(open))
                cell.Image = static_cast<std::uint8_t>(15 - g.AdjacentMines(c, r));
            else if (chance(0.2) && (cell.Mine || !closure))
                cell.Image = Tile::Flag;
            else if (chance(0.1))
                cell.Image = Tile::Question;
            if (lossImages && chance(0.2)) {
                if (cell.Mine && Tile::IsHidden(cell.Image))
                    cell.Image = chance(0.5) ? Tile::Mine : Tile::Exploded;
                if (!cell.Mine && cell.Image == Tile::Flag) cell.Image = Tile::WrongFlag;
            }
        }
    for (bool changed = closure; changed;) {
        changed = false;
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r) {
                if (!Tile::IsNumber(g.Cells()[c][r].Image)) continue;
                int hidden = 0;
                for (int u = c - 1; u <= c + 1; ++u)
                    for (int v = r - 1; v <= r + 1; ++v)
                        hidden += g.Inside(u, v) && Tile::IsHidden(g.Cells()[u][v].Image);
                const int left = g.AdjacentMines(c, r) - g.AdjacentFlags(c, r);
                if (hidden == 0 || (left != 0 && left != hidden)) continue;
                for (int u = c - 1; u <= c + 1; ++u)
                    for (int v = r - 1; v <= r + 1; ++v)
                        if (g.Inside(u, v) && Tile::IsHidden(g.Cells()[u][v].Image))
                            TGameProbe::Cells(g)[u][v].Image =
                                left ? Tile::Flag
                                     : static_cast<std::uint8_t>(15 - g.AdjacentMines(u, v));
                changed = true;
            }
    }
    int flags = 0, unresolved = 0;
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            flags += g.Cells()[c][r].Image == Tile::Flag;
            unresolved += Tile::IsHidden(g.Cells()[c][r].Image);
        }
    g.SetMineCount(mines);
    // The mines counter as the game keeps it, or off by a little (as after wrong flags).
    TGameProbe::MinesLeft(g) =
        mines - flags + (chance(0.3) ? std::uniform_int_distribution<int>(-2, 2)(random) : 0);
    TGameProbe::UnresolvedCount(g) = unresolved;
}

TEST(Analysis, PassMatchesItsStepsOnRandomPositions) {
    TRecorderHost host;
    TGame game(host);  // one game for all positions, so every pass starts from the last one's lists
    std::mt19937 random(2024);
    int seen[5] = {};  // reasons 0 (not solvable), 0 (nothing to examine), 1, 2, 3
    for (int round = 0; round < 4000; ++round) {
        RandomPosition(game, random);
        TGameProbe::HintX(game) = round % 7 - 1;
        TGameProbe::HintY(game) = round % 5 - 1;
        const TReference ref = ReferencePass(game);
        game.AnalyseField();
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(game.NotSolvable(), ref.NotSolvable);
        ASSERT_EQ(game.SolveReason(), ref.SolveReason);
        ASSERT_EQ(game.HintX(), ref.HintX);
        ASSERT_EQ(game.HintY(), ref.HintY);
        ASSERT_EQ(game.FrontierCells(), ref.FrontierCells);
        ASSERT_EQ(game.FrontierMines(), ref.FrontierMines);
        const int h = game.FieldHeight();
        for (int c = 0; c < game.FieldWidth(); ++c)
            for (int r = 0; r < h; ++r) {
                ASSERT_EQ(game.Cells()[c][r].Frontier,
                          ref.Frontier[static_cast<std::size_t>(c * h + r)])
                    << c << "," << r;
                const auto& expected = ref.Lists[static_cast<std::size_t>(c * h + r)];
                TRelations list = TGameProbe::Lists(game).RelationGrid(c, r);
                ASSERT_EQ(list.Count(), static_cast<int>(expected.size())) << c << "," << r;
                for (int i = 0; i < list.Count(); ++i) {
                    ASSERT_EQ(list.Items(i).Key, expected[static_cast<std::size_t>(i)].Key);
                    ASSERT_EQ(list.Items(i).Hidden, expected[static_cast<std::size_t>(i)].Hidden);
                    ASSERT_EQ(list.Items(i).Mines, expected[static_cast<std::size_t>(i)].Mines);
                }
            }
        ASSERT_EQ(TGameProbe::Lists(game).EdgeList.Count(), static_cast<int>(ref.Edge.size()));
        for (int i = 0; i < TGameProbe::Lists(game).EdgeList.Count(); ++i) {
            ASSERT_EQ(TGameProbe::Lists(game).EdgeList.Items(i).X,
                      ref.Edge[static_cast<std::size_t>(i)].first);
            ASSERT_EQ(TGameProbe::Lists(game).EdgeList.Items(i).Y,
                      ref.Edge[static_cast<std::size_t>(i)].second);
        }
        if (game.SolveReason() != 1 && !ref.Edge.empty()) {
            TRelations tally = TGameProbe::Lists(game).RelationTally();
            ASSERT_EQ(tally.Count(), static_cast<int>(ref.Tally.size()));
            for (int i = 0; i < tally.Count(); ++i) {
                ASSERT_EQ(tally.Items(i).Key, ref.Tally[static_cast<std::size_t>(i)].Key);
                ASSERT_EQ(tally.Items(i).Hidden, ref.Tally[static_cast<std::size_t>(i)].Hidden);
                ASSERT_EQ(tally.Items(i).Mines, 0);
            }
        }
        const int kind = game.SolveReason() != 0 ? game.SolveReason() + 1
                         : game.NotSolvable()    ? 0
                                                 : 1;
        ++seen[kind];
    }
    for (int kind = 0; kind < 5; ++kind) EXPECT_GT(seen[kind], 20) << "verdict kind " << kind;
}

// The lists are emptied at every clearing of the field, which runs at every placement attempt.
TEST(Analysis, ClearFieldEmptiesTheRelationLists) {
    TRecorderHost host;
    TGame game(host);
    LoadBoard(game, WithInterior("*.*.."));
    game.AnalyseField();
    ASSERT_GT(TGameProbe::Lists(game).RelationGrid.Count(1, 1), 0);
    game.ClearField();
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(TGameProbe::Lists(game).RelationGrid.Count(c, r), 0);
}

// The analysis needs no game: on a field model of its own it gives the verdict of the position,
// also when its lists last served a larger field.
TEST(Analysis, WorksOnAFieldModelOfItsOwn) {
    TCellGrid cells;
    TAnalysis analysis(cells);
    analysis.SizeTo(40, 30);  // every cell covered: nothing to examine
    analysis.AnalyseField(40 * 30, 10);
    EXPECT_FALSE(analysis.NotSolvable());
    EXPECT_EQ(analysis.SolveReason(), 0);

    // N = (0, 1) sees p, q; A = (1, 1) sees p, q, r: r is safe.
    const std::vector<std::string> board = {".*.", "111", "   "};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            TFieldCell& cell = cells[c][r];
            cell.Mine = board[r][c] == '*';
            cell.Image = board[r][c] == '1' ? Tile::One : board[r][c] == ' ' ? Tile::Empty : 0;
            cell.CellId = r * 3 + c;
        }
    analysis.SizeTo(3, 3);
    analysis.AnalyseField(3, 1);
    EXPECT_FALSE(analysis.NotSolvable());
    EXPECT_EQ(analysis.SolveReason(), 2);
    EXPECT_EQ(analysis.HintX(), 1);
    EXPECT_EQ(analysis.HintY(), 1);
    EXPECT_EQ(analysis.LossReportText(), "NOT SAVED - You could solve indirectly [1, 1]");
}
}  // namespace

namespace {
// A random position: a fifth of the cells mines, the given share of the safe cells opened with
// their true counts, some flags on mines and a few on safe cells.
std::vector<std::string> RandomBoard(std::mt19937& random, int width, int height, double opened) {
    std::vector<std::string> rows(height, std::string(width, '.'));
    std::bernoulli_distribution mine(0.2), open(opened), flag(0.3);
    for (auto& row : rows)
        for (char& ch : row) ch = mine(random) ? '*' : '.';
    std::vector<std::string> board = rows;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (rows[r][c] == '*') {
                if (flag(random)) board[r][c] = 'F';
                continue;
            }
            if (open(random)) {
                int n = 0;
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr) {
                        const int x = c + dc, y = r + dr;
                        n += x >= 0 && y >= 0 && x < width && y < height && rows[y][x] == '*';
                    }
                board[r][c] = static_cast<char>('0' + n);
            } else if (flag(random) && flag(random)) {
                board[r][c] = 'f';
            }
        }
    return board;
}
}  // namespace

// The analysis pass runs the direct rule as one sweep; it must find what emptying the lists and
// asking CheckCell of every cell in turn (columns outer, rows inner) finds.
TEST(AnalysisDirectRule, AgreesWithCheckCellCellByCell) {
    std::mt19937 random(2024);
    int decided = 0;
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> board = RandomBoard(random, 12, 9, 0.01 + 0.001 * round);
        TRecorderHost host;
        TPlayer player("Ann");
        host.Player = &player;
        TGame pass(host), oracle(host);
        LoadBoard(pass, board);
        LoadBoard(oracle, board);

        pass.AnalyseField();
        oracle.ClearRelationGrid();
        TCellPos hint;
        for (int c = 0; c < oracle.FieldWidth() && hint.IsNone(); ++c)
            for (int r = 0; r < oracle.FieldHeight(); ++r)
                if (!oracle.CheckCell(c, r)) {
                    hint = {oracle.HintX(), oracle.HintY()};
                    break;
                }

        SCOPED_TRACE(::testing::PrintToString(board));
        if (!hint.IsNone()) {
            ++decided;
            EXPECT_EQ(pass.SolveReason(), 1);
            EXPECT_EQ((TCellPos{pass.HintX(), pass.HintY()}), hint);
        } else {
            EXPECT_NE(pass.SolveReason(), 1);
        }
    }
    EXPECT_GT(decided, 30);  // the boards exercise both outcomes
    EXPECT_LT(decided, 290);
}
