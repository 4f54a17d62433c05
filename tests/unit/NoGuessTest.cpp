// SPDX-License-Identifier: GPL-3.0-or-later
// Boards that never need a guess: the generator's promise checked by a solver of this file's
// own (not the generator's), the game's analysis on such boards played to the end, and the
// replay of a board.
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "EngineFixture.h"
#include "analysis/DeductionSolver.h"
#include "engine/NoGuessPlacement.h"

namespace {

// What a player sees of a field: per cell (row * width + column) a number 0..8 when open,
// Flagged, or Hidden.
constexpr int Hidden = -1, Flagged = -2;
struct TView {
    int Width, Height, Mines;
    std::vector<int> Shown;
};

struct TFound {
    std::set<int> Safe, Mines;
};

struct TNeighbours {
    int Cells[8];
    int Count = 0;
    const int* begin() const { return Cells; }
    const int* end() const { return Cells + Count; }
};

TNeighbours Around(const TView& v, int cell) {
    TNeighbours out;
    const int c = cell % v.Width, r = cell / v.Width;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = c + dx, y = r + dy;
            if ((dx || dy) && x >= 0 && y >= 0 && x < v.Width && y < v.Height)
                out.Cells[out.Count++] = y * v.Width + x;
        }
    return out;
}

// Everything the rules decide in one look at the view, written as plainly as possible: each
// open number is a constraint (its hidden neighbours as a sorted set, the mines still to find);
// a constraint decides its set alone when those mines are none or all; a constraint that holds
// another's whole set decides the difference when the difference of mines is none or all; and
// the mines counter, flags taken as mines, decides every hidden cell when no mine or as many
// mines as hidden cells are left. The counter is asked only when the numbers decide nothing.
// `numbers` lists the open cells to take as constraints (every open number with a hidden
// neighbour must be among them); without it every cell is looked at.
TFound Deduce(const TView& v, const std::vector<int>* numbers = nullptr) {
    struct TConstraint {
        std::vector<int> Cells;
        int Mines;
    };
    std::vector<TConstraint> constraints;
    std::unordered_map<int, std::vector<int>> byCell;  // hidden cell -> constraints holding it
    std::vector<int> all;
    if (!numbers) {
        for (int cell = 0; cell < static_cast<int>(v.Shown.size()); ++cell) all.push_back(cell);
        numbers = &all;
    }
    for (int cell : *numbers) {
        if (v.Shown[cell] < 0) continue;
        TConstraint k{{}, v.Shown[cell]};
        for (int n : Around(v, cell)) {
            if (v.Shown[n] == Hidden) k.Cells.push_back(n);
            if (v.Shown[n] == Flagged) --k.Mines;
        }
        if (k.Cells.empty()) continue;
        std::sort(k.Cells.begin(), k.Cells.end());
        for (int n : k.Cells) byCell[n].push_back(static_cast<int>(constraints.size()));
        constraints.push_back(k);
    }
    TFound found;
    auto decide = [&](const std::vector<int>& cells, bool mines) {
        for (int n : cells) (mines ? found.Mines : found.Safe).insert(n);
    };
    for (const TConstraint& a : constraints) {
        if (a.Mines == 0 || a.Mines == static_cast<int>(a.Cells.size()))
            decide(a.Cells, a.Mines > 0);
        std::set<int> partners;
        for (int n : a.Cells)
            for (int k : byCell[n]) partners.insert(k);
        for (int k : partners) {
            const TConstraint& b = constraints[k];
            if (b.Cells.size() >= a.Cells.size() ||
                !std::includes(a.Cells.begin(), a.Cells.end(), b.Cells.begin(), b.Cells.end()))
                continue;
            std::vector<int> rest;
            std::set_difference(a.Cells.begin(), a.Cells.end(), b.Cells.begin(), b.Cells.end(),
                                std::back_inserter(rest));
            const int restMines = a.Mines - b.Mines;
            if (restMines == 0 || restMines == static_cast<int>(rest.size()))
                decide(rest, restMines > 0);
        }
    }
    if (found.Safe.empty() && found.Mines.empty()) {
        const int flags = static_cast<int>(std::count(v.Shown.begin(), v.Shown.end(), Flagged));
        std::vector<int> hidden;
        for (int cell = 0; cell < static_cast<int>(v.Shown.size()); ++cell)
            if (v.Shown[cell] == Hidden) hidden.push_back(cell);
        const int left = v.Mines - flags;
        if (!hidden.empty() && (left == 0 || left == static_cast<int>(hidden.size())))
            decide(hidden, left > 0);
    }
    return found;
}

int MinesAround(const TView& v, const std::vector<std::uint8_t>& mines, int cell) {
    int n = 0;
    for (int a : Around(v, cell)) n += mines[a];
    return n;
}

// Plays the layout from the first cell with Deduce alone; returns the cells left hidden.
int HiddenAfterDeduction(int width, int height, const std::vector<std::uint8_t>& mines, int first) {
    TView v{width, height, static_cast<int>(std::count(mines.begin(), mines.end(), 1)),
            std::vector<int>(mines.size(), Hidden)};
    EXPECT_EQ(mines[first], 0);
    v.Shown[first] = MinesAround(v, mines, first);
    // The open cells that may still have hidden neighbours: a number without any stays so.
    std::vector<int> numbers{first};
    for (;;) {
        const TFound found = Deduce(v, &numbers);
        if (found.Safe.empty() && found.Mines.empty()) break;
        for (int cell : found.Safe) {
            EXPECT_EQ(mines[cell], 0) << "the rules opened a mine";
            v.Shown[cell] = MinesAround(v, mines, cell);
            numbers.push_back(cell);
        }
        for (int cell : found.Mines) {
            EXPECT_EQ(mines[cell], 1) << "the rules flagged a safe cell";
            v.Shown[cell] = Flagged;
        }
        std::erase_if(numbers, [&](int cell) {
            const TNeighbours around = Around(v, cell);
            return std::none_of(around.begin(), around.end(),
                                [&](int n) { return v.Shown[n] == Hidden; });
        });
    }
    return static_cast<int>(std::count(v.Shown.begin(), v.Shown.end(), Hidden));
}

TNoGuessResult Generate(int width, int height, int mines, int col, int row, std::uint64_t seed,
                        int target = 0) {
    TNoGuessRequest q;
    q.Width = width;
    q.Height = height;
    q.Mines = mines;
    q.Col = col;
    q.Row = row;
    q.Seed = seed;
    q.OpenTarget = target;
    return PlaceMinesWithoutGuessing(q);
}

struct TLevelCase {
    int Width, Height, Mines, Seeds;
};

void ExpectClearedByDeduction(const TLevelCase& k) {
    for (int seed = 0; seed < k.Seeds; ++seed) {
        const int col = seed * 7 % k.Width, row = seed * 5 % k.Height;
        const TNoGuessResult b = Generate(k.Width, k.Height, k.Mines, col, row, seed);
        SCOPED_TRACE(::testing::Message()
                     << k.Width << "x" << k.Height << " " << k.Mines << " seed " << seed);
        ASSERT_TRUE(b.Guaranteed);
        ASSERT_EQ(std::count(b.Mines.begin(), b.Mines.end(), 1), k.Mines);
        TView v{k.Width, k.Height, k.Mines, {}};
        const int first = row * k.Width + col;
        ASSERT_EQ(b.Mines[first] + MinesAround(v, b.Mines, first), 0) << "no empty first cell";
        ASSERT_EQ(HiddenAfterDeduction(k.Width, k.Height, b.Mines, first), 0);
    }
}

// Every level, the three presets and Custom fields up to 22 %, from first cells all over the
// field (corners and edges included).
TEST(NoGuessBoard, EveryLevelIsClearedByDeductionFromTheFirstCell) {
    const TLevelCase cases[] = {{8, 8, 10, 300},  {16, 16, 40, 200}, {30, 16, 99, 200},
                                {5, 5, 5, 100},   {5, 5, 16, 50},    {9, 40, 79, 50},
                                {64, 20, 281, 20}};
    for (const TLevelCase& k : cases) ExpectClearedByDeduction(k);
}

TEST(NoGuessBoard, TheLargestFieldsAtTheHighestSureDensity) {
    ExpectClearedByDeduction({128, 128, 3604, 1});
    ExpectClearedByDeduction({201, 201, 8888, 1});
}

TEST(NoGuessBoard, SeedsGiveTheirOwnBoardsAndTheSameSeedTheSameBoard) {
    // Boards kept as strings: a set of byte vectors trips a false -Wstringop-overread in g++ 12.
    std::set<std::string> boards;
    for (int seed = 0; seed < 40; ++seed) {
        const std::vector<std::uint8_t> mines = Generate(30, 16, 99, 15, 8, seed).Mines;
        boards.emplace(mines.begin(), mines.end());
    }
    EXPECT_EQ(boards.size(), 40u);
    EXPECT_EQ(Generate(30, 16, 99, 3, 4, 77).Mines, Generate(30, 16, 99, 3, 4, 77).Mines);
}

TEST(NoGuessBoard, TheFirstOpeningKeepsTheOpenShare) {
    TView v{30, 16, 99, std::vector<int>(480, Hidden)};
    for (int seed = 0; seed < 50; ++seed) {
        const TNoGuessResult b = Generate(30, 16, 99, 0, 0, seed, 24);
        ASSERT_TRUE(b.Guaranteed);
        // The flood fill from the corner.
        std::vector<int> todo{0};
        std::set<int> opened{0};
        while (!todo.empty()) {
            const int cell = todo.back();
            todo.pop_back();
            if (MinesAround(v, b.Mines, cell) > 0) continue;
            for (int n : Around(v, cell))
                if (opened.insert(n).second) todo.push_back(n);
        }
        EXPECT_GT(opened.size(), 24u) << seed;
    }
}

// Denser than the generator serves, or too dense for an empty first cell: still the level's
// mines, never one under the first cell, and whether it may need a guess said truly.
TEST(NoGuessBoard, DenseFieldsKeepTheirMinesAndSayWhetherTheyNeedAGuess) {
    const TLevelCase cases[] = {{10, 10, 70, 1}, {30, 16, 240, 1}, {5, 5, 17, 1}, {5, 5, 24, 1}};
    for (const TLevelCase& k : cases) {
        TNoGuessRequest q;
        q.Width = k.Width;
        q.Height = k.Height;
        q.Mines = k.Mines;
        q.Col = q.Row = 2;
        q.WorkBudget = 300'000;
        const TNoGuessResult b = PlaceMinesWithoutGuessing(q);
        SCOPED_TRACE(k.Mines);
        EXPECT_EQ(std::count(b.Mines.begin(), b.Mines.end(), 1), k.Mines);
        EXPECT_EQ(b.Mines[2 * k.Width + 2], 0);
        if (b.Guaranteed)
            EXPECT_EQ(HiddenAfterDeduction(k.Width, k.Height, b.Mines, 2 * k.Width + 2), 0);
        else
            EXPECT_GT(HiddenAfterDeduction(k.Width, k.Height, b.Mines, 2 * k.Width + 2), 0);
    }
}

// The generator's solver reaches exactly what the rules reach on plain random layouts: the
// rules only ever add what they decide, so both must end on the same hidden cells.
TEST(DeductionSolver, StopsWhereTheRulesStop) {
    std::mt19937 random(5);
    int stuck = 0;
    for (int round = 0; round < 300; ++round) {
        const int width = 12 + round % 20, height = 8 + round % 9, cells = width * height;
        const int first = static_cast<int>(random() % cells);
        std::vector<std::uint8_t> mines(cells, 0);
        TView v{width, height, 0, {}};
        for (int placed = 0; placed < cells / 6;) {
            const int cell = static_cast<int>(random() % cells);
            const int dx = cell % width - first % width, dy = cell / width - first / width;
            if (mines[cell] || (std::abs(dx) <= 1 && std::abs(dy) <= 1)) continue;
            mines[cell] = 1;
            ++placed;
        }
        std::vector<std::uint8_t> copy = mines;
        TDeductionSolver solver(width, height, copy);
        solver.Start(first);
        const bool solved = solver.Run();
        const int hidden = HiddenAfterDeduction(width, height, mines, first);
        ASSERT_EQ(solver.HiddenCells(), hidden) << round;
        EXPECT_EQ(solved, hidden == 0);
        stuck += !solved;
    }
    EXPECT_GT(stuck, 30);  // plain layouts often need a guess: the comparison saw both outcomes
}

TEST(DeductionSolver, TheMinesCounterDecidesOnlyWhereItAloneDoes) {
    // The first cell (0, 0) opens the two top rows, above a wall of mines; the cells below
    // the wall border no open number, so once the wall is known only the counter can decide
    // them, and it does only when no mine is left for them:
    //   . . . .
    //   . . . .
    //   * * * *
    //   * . . .      (the first layout; the second has no mine in the last row)
    std::vector<std::uint8_t> mines = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    TDeductionSolver solver(4, 4, mines);
    solver.Start(0);
    EXPECT_FALSE(solver.Run());  // four wall mines known; one mine left among four cells
    EXPECT_EQ(solver.HiddenCells(), 4);
    EXPECT_EQ(HiddenAfterDeduction(4, 4, mines, 0), 4);

    std::vector<std::uint8_t> none = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    TDeductionSolver counted(4, 4, none);
    counted.Start(0);
    EXPECT_TRUE(counted.Run());  // no mine left below the wall: all of it is safe
}

// A player who opens only cells the rules prove safe (and flags what they prove to be mines)
// meets no position the game's own analysis calls not solvable, to the victory.
class NoGuessGameTest : public EngineTest {
protected:
    TView View() const {
        TView v{game.FieldWidth(), game.FieldHeight(), game.MineCount(), {}};
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c) {
                const int image = game.Cell(c, r).Image;
                v.Shown.push_back(image == Tile::Flag     ? Flagged
                                  : Tile::IsHidden(image) ? Hidden
                                  : image == Tile::Empty  ? 0
                                                          : 15 - image);
            }
        return v;
    }

    // Plays the current game to its end; returns the releases made.
    // Each round flags what the rules prove to be mines, then opens what they prove safe (a cell
    // an earlier opening of the round uncovered already is passed over), one release at a time.
    void PlayByDeduction() {
        int releases = 0;
        const int w = game.FieldWidth();
        while (game.GameState() == gsPlaying) {
            const TFound found = Deduce(View());
            if (found.Safe.empty() && found.Mines.empty()) {
                ADD_FAILURE() << "the rules found nothing in a running game";
                return;
            }
            auto release = [&](int cell, bool right) {
                if (game.GameState() != gsPlaying ||
                    !Tile::IsHidden(game.Cell(cell % w, cell / w).Image))
                    return;
                right ? RightClick(cell % w, cell / w) : LeftClick(cell % w, cell / w);
                ++releases;
                if (game.GameState() == gsPlaying) {
                    EXPECT_FALSE(game.NotSolvable()) << releases;
                }
            };
            for (int cell : found.Mines) release(cell, true);
            for (int cell : found.Safe) release(cell, false);
        }
        EXPECT_EQ(game.GameState(), gsWon);
    }
};

TEST_F(NoGuessGameTest, TheAnalysisFindsAMoveAtEveryStepToTheVictory) {
    player.NoGuess = true;
    player.UseSolveable = true;
    const TLevelCase cases[] = {
        {8, 8, 10, 20}, {16, 16, 40, 10}, {30, 16, 99, 10}, {40, 25, 220, 3}};
    for (const TLevelCase& k : cases)
        for (int seed = 0; seed < k.Seeds; ++seed) {
            player.CustomWidth = k.Width;
            player.CustomHeight = k.Height;
            player.CustomNum = k.Mines;
            game.ApplyCustomLevel();
            game.SeedRandom(seed);
            const int col = seed * 3 % k.Width, row = seed * 7 % k.Height;
            LeftClick(col, row);
            ASSERT_FALSE(game.BoardMayNeedGuess());
            ASSERT_EQ(game.Cell(col, row).Image, Tile::Empty);
            ASSERT_EQ(MinesOnField(), k.Mines);
            EXPECT_FALSE(game.NotSolvable());
            PlayByDeduction();
        }
}

TEST_F(NoGuessGameTest, OffTheOptionThePlainPlacementStands) {
    player.NoGuess = false;
    game.Expert1Click();
    game.SeedRandom(3);
    LeftClick(0, 0);
    EXPECT_FALSE(game.BoardMayNeedGuess());
    EXPECT_EQ(MinesOnField(), 99);
}

TEST_F(NoGuessGameTest, ADenseCustomFieldSaysItMayNeedAGuess) {
    player.NoGuess = true;
    player.CustomWidth = player.CustomHeight = 5;
    player.CustomNum = 20;  // too dense for an empty first cell
    game.ApplyCustomLevel();
    game.SeedRandom(1);
    LeftClick(2, 2);
    EXPECT_TRUE(game.BoardMayNeedGuess());
    EXPECT_EQ(MinesOnField(), 20);
    EXPECT_EQ(host.Status[1], "Guess?");
    game.New1Click();
    EXPECT_EQ(host.Status[1], "");  // Custom shows no best time
}

// The replay: the same mines, the first release made on the same cell, the clock waiting for
// the next release, and no best time at the end.
TEST_F(NoGuessGameTest, ReplayStartsTheSameBoardAgain) {
    player.NoGuess = true;
    game.Beginner1Click();
    EXPECT_FALSE(game.CanReplay());
    LeftClick(3, 4);
    const std::vector<int> layout = MineLayout();
    const std::vector<std::string> opened = Picture();
    ASSERT_TRUE(game.CanReplay());  // during the game

    // Lose it: open a mine.
    const int mine = layout.front();
    LeftClick(mine % 8, mine / 8);
    ASSERT_EQ(game.GameState(), gsLost);
    ASSERT_TRUE(game.CanReplay());

    game.ReplayBoard();
    EXPECT_TRUE(game.IsReplay());
    EXPECT_EQ(MineLayout(), layout);
    EXPECT_EQ(Picture(), opened);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(host.Status[1], "Replay");
    const int scoresBefore = host.BestTimeRecords;
    host.Sounds.clear();

    PlayByDeduction();
    EXPECT_TRUE(game.ClockRunning() || game.GameState() == gsWon);
    EXPECT_EQ(game.GameState(), gsWon);
    EXPECT_EQ(host.BestTimeRecords, scoresBefore);  // not ranked
    EXPECT_EQ(Count(host.Sounds, seVictory), 1);

    // Won, it can be replayed again; a new game on another level cannot.
    EXPECT_TRUE(game.CanReplay());
    game.Expert1Click();
    EXPECT_FALSE(game.CanReplay());
    EXPECT_FALSE(game.IsReplay());
}

}  // namespace
