// SPDX-License-Identifier: GPL-3.0-or-later
// AnalyseField on mid-game positions, beside a limit proxy measured in the same run: one pass that
// reads every cell's Image and the images of its eight neighbours, the least any analysis of the
// position has to look at.
//
// The positions are the ones where the pass matters most and costs most: about half of the safe
// cells open and every deduction of the direct and indirect rules already played, so no rule ends
// the pass early and it examines the whole field (the player now faces a guess, and the verdict
// decides whether opening a mine is forgiven).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "GameProbe.h"
#include "engine/Game.h"
#include "engine/NullHost.h"

// ---- heap allocations, counted only while a measured pass runs ----
namespace {
std::atomic<bool> CountAllocations{false};
std::atomic<long> Allocations{0};

void* CountedAlloc(std::size_t size) {
    if (CountAllocations.load(std::memory_order_relaxed))
        Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct TNumberView {
    int Hidden = 0, Left = 0;  // hidden neighbours, mines still to find among them
    unsigned Mask = 0;         // hidden neighbours as bits (i + 1) * 3 + (j + 1)
};

// The position generator's player: plays what the direct and indirect rules allow until neither
// allows anything, as a careful player would. Works from a queue of numbers to look at, so a
// move costs only the numbers near it.
class TCarefulPlayer {
public:
    explicit TCarefulPlayer(TGame& game)
        : Game(game), Queued(static_cast<std::size_t>(game.FieldWidth()) * game.FieldHeight(), 0) {}

    // Looks again at the numbers whose verdict the cell (c, r) can change.
    void Touch(int c, int r) {
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) Enqueue(c + i, r + j);
    }

    void PlayOut() {
        while (!Queue.empty() && Game.GameState() == gsPlaying) {
            const int id = Queue.back();
            Queue.pop_back();
            Queued[id] = 0;
            LookAt(id / Game.FieldHeight(), id % Game.FieldHeight());
        }
    }

private:
    void Enqueue(int c, int r) {
        if (!Game.Inside(c, r) || !Tile::IsNumber(Game.Cells()[c][r].Image)) return;
        const int id = c * Game.FieldHeight() + r;
        if (Queued[id]) return;
        Queued[id] = 1;
        Queue.push_back(id);
    }

    TNumberView View(int c, int r) const {
        TNumberView v;
        int flags = 0;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                const int x = c + i, y = r + j;
                if (!Game.Inside(x, y)) continue;
                const int image = Game.Cells()[x][y].Image;
                if (Tile::IsHidden(image)) {
                    ++v.Hidden;
                    v.Mask |= 1u << ((i + 1) * 3 + (j + 1));
                } else if (image == Tile::Flag) {
                    ++flags;
                }
            }
        v.Left = Game.AdjacentMines(c, r) - flags;
        return v;
    }

    // Opens (safe) or flags (mines) the cells of mask around (c, r).
    void Play(int c, int r, unsigned mask, bool mines) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                if (!(mask & 1u << ((i + 1) * 3 + (j + 1)))) continue;
                const int x = c + i, y = r + j;
                if (!Tile::IsHidden(Game.Cells()[x][y].Image)) continue;
                if (mines) {
                    if (Game.Cells()[x][y].Image == Tile::Question) Game.CycleMark(x, y);
                    Game.CycleMark(x, y);
                    Touch(x, y);
                } else {
                    TGameProbe::OpenList(Game).clear();
                    Game.OpenCell(x, y);
                    Touch(x, y);
                    for (const TMineDrawData& d : Game.OpenList()) Touch(d.Col, d.Row);
                }
            }
    }

    void LookAt(int c, int r) {
        if (!Tile::IsNumber(Game.Cells()[c][r].Image)) return;
        const TNumberView a = View(c, r);
        if (a.Hidden == 0) return;
        if (a.Left == 0 || a.Left == a.Hidden) return Play(c, r, a.Mask, a.Left != 0);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const int nc = c + dx, nr = r + dy;
                if ((dx == 0 && dy == 0) || !Game.Inside(nc, nr) ||
                    !Tile::IsNumber(Game.Cells()[nc][nr].Image))
                    continue;
                const TNumberView n = View(nc, nr);
                if (n.Hidden == 0 || n.Hidden >= a.Hidden) continue;
                // n's hidden cells in a's frame; all must be hidden cells of a.
                unsigned shifted = 0;
                bool inside = true;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j) {
                        if (!(n.Mask & 1u << ((i + 1) * 3 + (j + 1)))) continue;
                        const int ai = dx + i, aj = dy + j;
                        if (ai < -1 || ai > 1 || aj < -1 || aj > 1)
                            inside = false;
                        else
                            shifted |= 1u << ((ai + 1) * 3 + (aj + 1));
                    }
                if (!inside || (shifted & ~a.Mask)) continue;
                const int restMines = a.Left - n.Left;
                if (restMines == 0 || restMines == a.Hidden - n.Hidden)
                    return Play(c, r, a.Mask & ~shifted, restMines != 0);
            }
    }

    TGame& Game;
    std::vector<char> Queued;
    std::vector<int> Queue;
};

int OpenSafeCells(const TGame& game) {
    return game.FieldWidth() * game.FieldHeight() - game.MineCount() - game.SafeLeft();
}

// A game opened from its centre, then played by the careful player, with a guess at a safe cell
// (drawn from a fixed seed) whenever it is stuck, until about half the safe cells are open. Ends
// on a position where it is stuck.
void MakeStuckPosition(TGame& game, TPlayerSettings& player, int width, int height, int mines,
                       std::uint64_t seed) {
    player.LastSize = LevelCustom;
    game.SetFieldSize(width, height);
    game.SetMineCount(mines);
    game.SeedRandom(seed);
    game.New1Click();
    game.pbGameMouseDown(ssLeft, width / 2, height / 2);
    game.pbGameMouseUp(0, width / 2, height / 2);

    TCarefulPlayer careful(game);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) careful.Touch(c, r);
    std::mt19937_64 guesses(seed);
    const int safe = width * height - mines;
    careful.PlayOut();
    std::vector<int> candidates;
    while (game.GameState() == gsPlaying && OpenSafeCells(game) * 2 < safe) {
        candidates.clear();
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r)
                if (!game.Cells()[c][r].Mine && Tile::IsHidden(game.Cells()[c][r].Image))
                    candidates.push_back(c * 256 + r);
        if (candidates.empty()) break;
        const int pick = candidates[std::uniform_int_distribution<std::size_t>(
            0, candidates.size() - 1)(guesses)];
        TGameProbe::OpenList(game).clear();
        game.OpenCell(pick / 256, pick % 256);
        careful.Touch(pick / 256, pick % 256);
        for (const TMineDrawData& d : game.OpenList()) careful.Touch(d.Col, d.Row);
        careful.PlayOut();
    }
}

// The limit proxy: every cell's Image and its eight neighbours' images, clipped to the field.
long ReadAllNeighbourhoods(const TGame& game) {
    long sum = 0;
    const int width = game.FieldWidth(), height = game.FieldHeight();
    for (int x = 0; x < width; ++x) {
        const int c0 = x > 0 ? x - 1 : 0, c1 = x + 1 < width ? x + 1 : width - 1;
        for (int y = 0; y < height; ++y) {
            const int r0 = y > 0 ? y - 1 : 0, r1 = y + 1 < height ? y + 1 : height - 1;
            for (int u = c0; u <= c1; ++u)
                for (int v = r0; v <= r1; ++v) sum += game.Cells()[u][v].Image;
        }
    }
    return sum;
}

using Clock = std::chrono::steady_clock;

void BM_AnalyseField(benchmark::State& state, int width, int height, int mines) {
    TNullHost host;
    auto game = std::make_unique<TGame>(host);
    TPlayerSettings player("Bench");
    host.Player = &player;
    MakeStuckPosition(*game, player, width, height, mines, 20000 + width);
    if (game->GameState() != gsPlaying) {
        state.SkipWithError("the position generator lost or won the game");
        return;
    }
    game->AnalyseField();
    if (game->SolveReason() == 1 || game->SolveReason() == 2) {
        state.SkipWithError("the position still offers a direct or indirect deduction");
        return;
    }

    // The proxy, measured on the same position just before the passes.
    long proxyPasses = 0;
    const auto proxyStart = Clock::now();
    do {
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(ReadAllNeighbourhoods(*game));
        proxyPasses += 100;
    } while (Clock::now() - proxyStart < std::chrono::milliseconds(50));
    const double proxySeconds =
        std::chrono::duration<double>(Clock::now() - proxyStart).count() / proxyPasses;

    long passes = 0;
    Allocations = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        CountAllocations = true;
        game->AnalyseField();
        CountAllocations = false;
        benchmark::DoNotOptimize(game->NotSolvable());
        benchmark::ClobberMemory();
        ++passes;
    }
    const double passSeconds =
        passes ? std::chrono::duration<double>(Clock::now() - start).count() / passes : 0;
    const int safe = width * height - game->MineCount();
    state.counters["ratio"] = proxySeconds > 0 ? passSeconds / proxySeconds : 0;
    state.counters["allocs"] = passes ? static_cast<double>(Allocations.load()) / passes : 0;
    state.counters["open"] = static_cast<double>(OpenSafeCells(*game)) / safe;
    state.counters["proxy_us"] = proxySeconds * 1e6;
    state.counters["reason"] = game->SolveReason();
}
}  // namespace

// Expert, and two large fields with a third of their cells mined: at Expert's density a careful
// player clears nearly all of a large field before a guess is left, at a third he is stuck with
// about half of it open.
BENCHMARK_CAPTURE(BM_AnalyseField, 30x16, 30, 16, 99);
BENCHMARK_CAPTURE(BM_AnalyseField, 128x128, 128, 128, 128 * 128 / 3);
BENCHMARK_CAPTURE(BM_AnalyseField, 201x201, 201, 201, 201 * 201 / 3);
