// SPDX-License-Identifier: GPL-3.0-or-later
// New games, the first release with its mine placement, and the flood fill.
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "EngineFixture.h"
#include "GameProbe.h"

namespace {

using NewGameTest = EngineTest;

// Records the order of the host calls New1Click makes, with the state each one sees.
class TLogHost : public TRecorderHost {
public:
    TGame* Game = nullptr;
    std::vector<std::string> Log;
    void PlaySoundEvent(int event) override {
        Log.push_back("sound" + std::to_string(event));
        TRecorderHost::PlaySoundEvent(event);
    }
    void LayoutWindow() override {
        Log.push_back("layout " + std::to_string(Game->UnresolvedCount()));
        TRecorderHost::LayoutWindow();
    }
    void ShowFace(int face) override {
        Log.push_back("face" + std::to_string(face));
        TRecorderHost::ShowFace(face);
    }
    void StopGameClock() override {
        Log.push_back("stop");
        TRecorderHost::StopGameClock();
    }
    void RepaintField() override {
        Log.push_back("field " + std::to_string(Game->GameState()) + " " +
                      std::to_string(Game->SafeLeft()));
        TRecorderHost::RepaintField();
    }
    void RepaintMines() override {
        Log.push_back("mines " + std::to_string(Game->MinesLeft()));
        TRecorderHost::RepaintMines();
    }
    void RepaintTime() override {
        Log.push_back("time " + std::to_string(Game->ElapsedSeconds()));
        TRecorderHost::RepaintTime();
    }
};

int MinesOnFieldOf(const TGame& game) {
    int n = 0;
    for (int c = 0; c < game.FieldWidth(); ++c)
        for (int r = 0; r < game.FieldHeight(); ++r) n += game.Cells()[c][r].Mine;
    return n;
}

TEST(NewGame, StepsRunInOrderAndTheEndingGameIsMeasuredFirst) {
    TLogHost host;
    TGame game(host);
    host.Game = &game;
    TPlayer player("Ann");
    host.Player = &player;
    game.Beginner1Click();
    game.pbGameMouseDown(ssLeft, 0, 0);
    game.pbGameMouseUp(0, 0, 0);
    ASSERT_TRUE(game.ClockRunning());

    // The game now ending: 3 useful of 4 releases, 5 of 10 mines flagged after 20 s.
    TGameProbe::UsefulClicks(game) = 3;
    TGameProbe::ReleaseCount(game) = 4;
    TGameProbe::MinesLeft(game) = 5;
    TGameProbe::ElapsedSeconds(game) = 20;
    TGameProbe::PostLossClicks(game) = 1;
    TGameProbe::NotSolvable(game) = true;
    TGameProbe::SolveReason(game) = 2;
    TGameProbe::PressedCell(game) = {3, 3};
    host.Log.clear();
    game.New1Click();

    EXPECT_EQ(game.PrevEfficiency(), 75);
    EXPECT_EQ(game.PrevTimeEstimate(), 40);
    EXPECT_EQ(game.ReleaseCount(), 1);
    EXPECT_EQ(game.UsefulClicks(), 0);
    EXPECT_EQ(game.PostLossClicks(), 0);
    EXPECT_FALSE(game.NotSolvable());
    EXPECT_EQ(game.SolveReason(), 0);
    EXPECT_TRUE(game.PressedCell().IsNone());
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
    EXPECT_EQ(MinesOnFieldOf(game), 0);
    // The layout sees the cleared field; the repaints come last and see the new game's counters.
    ASSERT_GE(host.Log.size(), 6u);
    EXPECT_EQ(host.Log.front(), "sound0");
    EXPECT_EQ(host.Log[1], "layout 64");
    EXPECT_EQ(host.Log[2], "face0");
    const std::vector<std::string> tail(host.Log.end() - 3, host.Log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"field 1 54", "mines 10", "time 0"}));
    EXPECT_NE(std::find(host.Log.begin(), host.Log.end(), "stop"), host.Log.end());
}

using FirstReleaseTest = EngineTest;

TEST_F(FirstReleaseTest, NeverOpensAMineOnAnyLevel) {
    void (TGame::*levels[])() = {&TGame::Beginner1Click, &TGame::Intermediate1Click,
                                 &TGame::Expert1Click};
    std::mt19937 where(3);
    for (auto level : levels)
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            game.SeedRandom(seed);
            (game.*level)();
            // Corners first, then anywhere.
            const int corners[4][2] = {{0, 0},
                                       {game.FieldWidth() - 1, 0},
                                       {0, game.FieldHeight() - 1},
                                       {game.FieldWidth() - 1, game.FieldHeight() - 1}};
            int c = 0, r = 0;
            if (seed < 4) {
                c = corners[seed][0];
                r = corners[seed][1];
            } else {
                c = static_cast<int>(where() % game.FieldWidth());
                r = static_cast<int>(where() % game.FieldHeight());
            }
            SCOPED_TRACE(std::to_string(game.FieldWidth()) + " seed " + std::to_string(seed));
            ArmAnalysisProbe();
            LeftClick(c, r);
            ASSERT_EQ(game.Cells()[c][r].Mine, 0);
            ASSERT_GE(game.Cells()[c][r].Image, Tile::Eight);
            ASSERT_EQ(MinesOnField(), game.MineCount());
            ASSERT_TRUE(game.GameState() == gsPlaying || game.GameState() == gsWon);
            ASSERT_TRUE(game.ClockRunning() || game.GameState() == gsWon);
            const int open = OpenCells();
            ASSERT_EQ(static_cast<int>(game.OpenList().size()), open);
            ASSERT_EQ(game.SafeLeft(),
                      game.FieldWidth() * game.FieldHeight() - game.MineCount() - open);
            ASSERT_EQ(game.UnresolvedCount(), game.FieldWidth() * game.FieldHeight() - open);
            ASSERT_EQ(game.UsefulClicks(), 1);
            ASSERT_EQ(game.ElapsedSeconds(), 0);
            ASSERT_TRUE(AnalysisRan());
        }
}

TEST_F(FirstReleaseTest, AFirstCellShowingThreeIsCountedOnce) {
    game.Beginner1Click();
    for (std::uint64_t seed = 0;; ++seed) {
        ASSERT_LT(seed, 5000u) << "no first release showed a 3";
        game.SeedRandom(seed);
        game.New1Click();
        host.Forget();
        LeftClick(4, 4);
        if (game.Cells()[4][4].Image != 15 - 3) continue;
        EXPECT_EQ(game.SafeLeft(), 64 - 10 - 1);
        EXPECT_EQ(game.UnresolvedCount(), 63);
        EXPECT_EQ(host.Sounds, std::vector<int>{seSingleClick});
        // The placement drew the open list, the face on the field, then repainted field and
        // counters.
        EXPECT_EQ(host.Drawn.back(), (TDrawnTile{4, 4, 12, false}));
        EXPECT_EQ(host.FacesOnField.size(), 1u);
        EXPECT_EQ(host.FacesOnField[0].C, 4);
        EXPECT_EQ(host.FacesOnField[0].R, 4);
        EXPECT_GE(host.FacesOnField[0].Tile, 0);
        EXPECT_LT(host.FacesOnField[0].Tile, 4);
        EXPECT_GE(host.FieldRepaints, 1);
        EXPECT_GE(host.TimeRepaints, 1);
        break;
    }
}

TEST_F(FirstReleaseTest, FlagsAndMarksPlacedBeforeItDisappear) {
    player.Marks = true;
    game.Beginner1Click();
    RightClick(0, 0);
    RightClick(1, 0);
    RightClick(2, 0);
    RightClick(2, 0);  // flag -> "?"
    EXPECT_EQ(game.MinesLeft(), 8);
    EXPECT_EQ(game.UnresolvedCount(), 62);
    EXPECT_EQ(Count(host.Sounds, seSetMine), 3);
    EXPECT_FALSE(game.ClockRunning());  // right presses do not start the game

    const int minesRepaints = host.MinesRepaints;
    LeftClick(5, 5);
    EXPECT_EQ(game.MinesLeft(), 10);
    EXPECT_GT(host.MinesRepaints, minesRepaints);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            EXPECT_NE(game.Cells()[c][r].Image, Tile::Flag);
            EXPECT_NE(game.Cells()[c][r].Image, Tile::Question);
            EXPECT_EQ(game.Cells()[c][r].QuestionMark, 0);
        }
    EXPECT_EQ(game.UnresolvedCount(), 64 - OpenCells());
}

TEST_F(FirstReleaseTest, OpenChunkReachesTheMinimumOnEveryPreset) {
    struct Case {
        void (TGame::*Level)();
        int Minimum;
    };
    const Case cases[] = {
        {&TGame::Beginner1Click, 4}, {&TGame::Intermediate1Click, 14}, {&TGame::Expert1Click, 25}};
    std::mt19937 where(11);
    for (const Case& k : cases) {
        int belowWithoutOption = 0;
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            (game.*k.Level)();
            const int c = static_cast<int>(where() % game.FieldWidth());
            const int r = static_cast<int>(where() % game.FieldHeight());
            SCOPED_TRACE(std::to_string(k.Minimum) + " seed " + std::to_string(seed));
            player.OpenChunk = true;
            game.SeedRandom(seed);
            LeftClick(c, r);
            ASSERT_GE(OpenCells(), k.Minimum);
            ASSERT_GE(game.LastPlacementAttempts(), 1);
            ASSERT_EQ(game.Cells()[c][r].Mine, 0);
            ASSERT_EQ(MinesOnField(), game.MineCount());

            player.OpenChunk = false;
            game.New1Click();
            game.SeedRandom(seed);
            LeftClick(c, r);
            EXPECT_EQ(game.LastPlacementAttempts(), 1);
            belowWithoutOption += OpenCells() < k.Minimum;
        }
        EXPECT_GT(belowWithoutOption, 0) << "the option should have mattered on some first release";
    }
}

TEST_F(FirstReleaseTest, OpenChunkUnderCustomAcceptsTheFirstLayout) {
    player.OpenChunk = true;
    player.CustomWidth = 10;
    player.CustomHeight = 10;
    player.CustomNum = 40;
    game.ApplyCustomLevel();
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        game.SeedRandom(seed);
        game.New1Click();
        LeftClick(5, 5);
        ASSERT_EQ(game.LastPlacementAttempts(), 1) << seed;
    }
}

// On a field where no layout can open more than the clicked cell, the target drops by one
// after every 1,001 rejected attempts until the one opened cell is enough.
TEST_F(FirstReleaseTest, OpenChunkTargetDropsEvery1001Attempts) {
    player.OpenChunk = true;
    player.LastSize = LevelBeginner;  // a preset's target: round(64 * 5%) = 3
    game.SetFieldSize(8, 8);
    game.SetMineCount(63);
    game.New1Click();
    LeftClick(3, 3);
    EXPECT_EQ(game.LastPlacementAttempts(), 3 * 1001);
    EXPECT_EQ(game.GameState(), gsWon);
}

TEST_F(FirstReleaseTest, EveryPlacementIsAFreshLayoutAndASeedRepeatsOne) {
    game.Expert1Click();
    std::set<std::vector<int>> layouts;
    for (int i = 0; i < 20; ++i) {
        game.PlaceMines(10, 8);
        layouts.insert(MineLayout());
    }
    EXPECT_EQ(layouts.size(), 20u) << "placements in quick succession must not repeat a layout";

    auto layoutFor = [&](std::uint64_t seed) {
        game.SeedRandom(seed);
        game.New1Click();
        LeftClick(10, 8);
        return MineLayout();
    };
    const auto first = layoutFor(7);
    EXPECT_EQ(first.size(), 99u);
    EXPECT_EQ(layoutFor(7), first);
    EXPECT_NE(layoutFor(8), first);

    player.OpenChunk = true;
    const auto chunk = layoutFor(7);
    const int attempts = game.LastPlacementAttempts();
    EXPECT_EQ(layoutFor(7), chunk);
    EXPECT_EQ(game.LastPlacementAttempts(), attempts);
}

// Each remaining candidate must be equally likely: over many placements on a small field every
// cell but the clicked one holds a mine about MineCount / (cells - 1) of the time.
TEST_F(FirstReleaseTest, MinesAreSpreadEvenlyOverTheCandidates) {
    player.CustomWidth = 5;
    player.CustomHeight = 5;
    player.CustomNum = 6;
    game.ApplyCustomLevel();
    game.SeedRandom(2024);
    const int trials = 4800;
    std::map<int, int> hits;
    for (int t = 0; t < trials; ++t) {
        game.PlaceMines(1, 2);
        for (int cell : MineLayout()) ++hits[cell];
    }
    EXPECT_EQ(hits.count(2 * 5 + 1), 0u);
    EXPECT_EQ(hits.size(), 24u);
    const double expected = trials * 6.0 / 24.0;  // 1200; one standard deviation is about 30
    for (auto [cell, n] : hits) EXPECT_NEAR(n, expected, expected * 0.12) << "cell " << cell;
}

// A clock the platform cannot start leaves the counter standing, but the game has still begun.
TEST_F(FirstReleaseTest, AClockThatCannotStartDoesNotMakeTheNextReleaseAFirstOne) {
    host.ClockStarts = false;
    game.SeedRandom(5);
    game.Expert1Click();
    LeftClick(15, 8);
    ASSERT_FALSE(host.ClockRunning);
    const auto layout = MineLayout();
    ASSERT_EQ(layout.size(), 99u);
    for (int c = 0; c < 30 && game.GameState() == gsPlaying; ++c)
        for (int r = 0; r < 16 && game.GameState() == gsPlaying; ++r)
            if (!game.Cells()[c][r].Mine && Tile::IsHidden(game.Cells()[c][r].Image)) {
                const int facesBefore = static_cast<int>(host.FacesOnField.size());
                LeftClick(c, r);
                ASSERT_EQ(MineLayout(), layout);
                ASSERT_EQ(static_cast<int>(host.FacesOnField.size()), facesBefore)
                    << "mines placed again";
            }
    EXPECT_EQ(game.GameState(), gsWon);
}

// Minimising twice before restoring leaves the clock stopped for the rest of the game; the game
// itself must go on rather than have its mines placed afresh.
TEST_F(FirstReleaseTest, AClockLeftStoppedByTwoPausesDoesNotRestartTheGame) {
    game.SeedRandom(9);
    game.Expert1Click();
    LeftClick(15, 8);
    const auto layout = MineLayout();
    game.PauseClock();
    game.PauseClock();
    game.ResumeClock();
    EXPECT_FALSE(game.ClockRunning());
    const auto before = Picture();
    int next = 0;
    while (game.Cells()[next % 30][next / 30].Mine ||
           !Tile::IsHidden(game.Cells()[next % 30][next / 30].Image))
        ++next;
    LeftClick(next % 30, next / 30);
    EXPECT_EQ(MineLayout(), layout);
    EXPECT_GE(game.Cells()[next % 30][next / 30].Image, Tile::Eight);
    EXPECT_EQ(host.FacesOnField.size(), 1u) << "mines placed again";
    EXPECT_NE(Picture(), before);

    // A pause before the first release leaves the next game's first release a first release.
    game.New1Click();
    game.PauseClock();
    game.ResumeClock();
    EXPECT_FALSE(game.ClockRunning());
    LeftClick(0, 0);
    EXPECT_EQ(MineLayout().size(), 99u);
    EXPECT_TRUE(game.ClockRunning());
}

// ---- the flood fill ----

// The fill exactly as it reads: recursive, neighbours in a fixed order, each handled completely.
struct TReferenceFill {
    int W, H;
    std::vector<std::uint8_t> Mine, Image;
    std::vector<TMineDrawData> Opened;
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < W && r < H; }
    int Adjacent(int c, int r) const {
        int n = 0;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if ((i || j) && Inside(c + i, r + j)) n += Mine[(r + j) * W + c + i];
        return n;
    }
    void Fill(int c, int r) {
        if (!Inside(c, r)) return;
        std::uint8_t& image = Image[r * W + c];
        if (image != Tile::Covered && image != Tile::Question) return;
        const int n = Adjacent(c, r);
        image = static_cast<std::uint8_t>(15 - n);
        Opened.push_back({c, r, 15 - n});
        if (n > 0) return;
        Fill(c - 1, r - 1);
        Fill(c, r - 1);
        Fill(c + 1, r - 1);
        Fill(c - 1, r);
        Fill(c + 1, r);
        Fill(c - 1, r + 1);
        Fill(c, r + 1);
        Fill(c + 1, r + 1);
    }
};

using TOpened = std::tuple<int, int, int>;  // column, row, image
std::vector<TOpened> Opened(const std::vector<TMineDrawData>& list) {
    std::vector<TOpened> cells;
    for (const TMineDrawData& d : list) cells.emplace_back(d.Col, d.Row, d.Image);
    return cells;
}

using FloodFillTest = EngineTest;

TEST_F(FloodFillTest, OpensInTheOrderOfTheRecursiveFill) {
    struct Case {
        int W, H, MinesPercent, MarksPercent;
        unsigned Seed;
    };
    const Case cases[] = {{30, 16, 8, 6, 1},
                          {40, 30, 5, 10, 2},
                          {64, 64, 0, 0, 3},
                          {64, 64, 2, 3, 4},
                          {7, 50, 10, 5, 5},
                          {1, 40, 5, 5, 6},
                          {2, 30, 5, 5, 7},
                          {40, 2, 5, 5, 8},
                          {3, 3, 0, 0, 9},
                          // large areas, which the fill goes on over its compact copy of the field
                          {201, 201, 3, 2, 10},
                          {201, 201, 0, 0, 11},
                          {201, 21, 2, 2, 12},
                          {21, 201, 2, 1, 13},
                          {201, 201, 1, 1, 14},
                          {201, 201, 0, 2, 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.W) + "x" + std::to_string(k.H) + " seed " +
                     std::to_string(k.Seed));
        std::mt19937 rng(k.Seed);
        TReferenceFill ref{k.W,
                           k.H,
                           std::vector<std::uint8_t>(k.W * k.H),
                           std::vector<std::uint8_t>(k.W * k.H),
                           {}};
        game.SetFieldSize(k.W, k.H);
        game.ClearField();
        for (int r = 0; r < k.H; ++r)
            for (int c = 0; c < k.W; ++c) {
                const bool mine = static_cast<int>(rng() % 100) < k.MinesPercent;
                const int mark = static_cast<int>(rng() % 100);
                std::uint8_t image = Tile::Covered;
                if (mark < k.MarksPercent)
                    image = Tile::Flag;
                else if (mark < 2 * k.MarksPercent)
                    image = Tile::Question;
                ref.Mine[r * k.W + c] = TGameProbe::Cells(game)[c][r].Mine = mine;
                ref.Image[r * k.W + c] = TGameProbe::Cells(game)[c][r].Image = image;
                TGameProbe::Cells(game)[c][r].QuestionMark = image == Tile::Question;
            }
        // Start from the first covered safe cell without adjacent mines in a random sweep.
        int start = -1;
        for (int tries = 0; tries < 10000 && start < 0; ++tries) {
            const int cell = static_cast<int>(rng() % (k.W * k.H));
            const int c = cell % k.W, r = cell / k.W;
            if (!ref.Mine[cell] && ref.Image[cell] == Tile::Covered && ref.Adjacent(c, r) == 0)
                start = cell;
        }
        ASSERT_GE(start, 0);
        TGameProbe::SafeLeft(game) = 100000;
        TGameProbe::UnresolvedCount(game) = 100000;
        TGameProbe::OpenList(game).clear();
        game.OpenArea(start % k.W, start / k.W);
        ref.Fill(start % k.W, start / k.W);

        EXPECT_GT(ref.Opened.size(), 1u);
        ASSERT_EQ(Opened(game.OpenList()), Opened(ref.Opened));
        EXPECT_EQ(game.SafeLeft(), 100000 - static_cast<int>(ref.Opened.size()));
        EXPECT_EQ(game.UnresolvedCount(), 100000 - static_cast<int>(ref.Opened.size()));
        for (int r = 0; r < k.H; ++r)
            for (int c = 0; c < k.W; ++c)
                ASSERT_EQ(game.Cells()[c][r].Image, ref.Image[r * k.W + c]) << c << "," << r;
    }
}

TEST_F(FloodFillTest, OpensQuestionMarksAndLeavesFlagsAlone) {
    // The two cells at the bottom left are reachable only through flags.
    LoadBoard(game, {"..?..", "ff...", ".f...", ".f..*"});
    const int safe = game.SafeLeft();
    TGameProbe::OpenList(game).clear();
    game.OpenArea(4, 0);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"     ", "ff   ", ".f 11", ".f 1*"}));
    EXPECT_EQ(game.OpenList().size(), 13u);
    EXPECT_EQ(game.SafeLeft(), safe - 13);
}

TEST_F(FloodFillTest, DoesNothingOutsideTheFieldOrOnAnOpenCell) {
    LoadBoard(game, {"1*", ".."});
    TGameProbe::OpenList(game).clear();
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {0, 0}, {1, 5}})
        game.OpenArea(c, r);
    EXPECT_TRUE(game.OpenList().empty());
    EXPECT_EQ(game.SafeLeft(), 2);
}

// The largest grid as one empty area must not exhaust the call stack.
TEST_F(FloodFillTest, OpensAWholeEmptyGridOfTheLargestSize) {
    game.SetFieldSize(MaxFieldSize, MaxFieldSize);
    game.SetMineCount(0);
    game.New1Click();
    TGameProbe::OpenList(game).clear();
    game.OpenArea(100, 100);
    ASSERT_EQ(game.OpenList().size(), static_cast<std::size_t>(MaxFieldSize * MaxFieldSize));
    EXPECT_EQ(game.SafeLeft(), 0);
    const auto opened = Opened(game.OpenList());
    EXPECT_EQ(opened[0], TOpened(100, 100, 15));
    EXPECT_EQ(opened[1], TOpened(99, 99, 15));  // north-west first, all the way to the corner
    EXPECT_EQ(opened[100], TOpened(0, 0, 15));
    std::set<int> cells;
    for (const TMineDrawData& d : game.OpenList()) cells.insert(d.Row * MaxFieldSize + d.Col);
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(MaxFieldSize * MaxFieldSize));
}

}  // namespace
