// SPDX-License-Identifier: GPL-3.0-or-later
// The first release's placement on a board that never needs a guess, beside the plain
// placement measured in the same run, through the engine's own first release (PlaceMines).
//
// BM_NoGuessExpert: 1,000 seeds on Expert, each a first release at a cell that moves with the
// seed (corners and edges included). Limits: median <= 15 ms (`median_ratio` = median / 15 ms)
// and the slowest <= 150 ms (`max_ratio` = slowest / 150 ms). `plain_ratio` is the no-guess
// median over the plain placement's median for the same first releases, timed in the same
// loop. `sure` is the share of boards that came out guess-free (1 expected).
//
// BM_NoGuess100: 100 x 100 with 2,000 mines (20 %), 60 seeds. Limit: median <= 300 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Game.h"
#include "engine/NullHost.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

struct TFirstRelease {
    double NoGuess, Plain;
    bool Sure;
};

// One first release with the option on and one with it off, on the same field and cell.
TFirstRelease Measure(TGame& game, TPlayerSettings& player, std::uint64_t seed, int c, int r) {
    TFirstRelease m{};
    player.NoGuess = true;
    game.SeedRandom(seed);
    game.New1Click();
    auto t0 = Clock::now();
    game.PlaceMines(c, r);
    m.NoGuess = std::chrono::duration<double>(Clock::now() - t0).count();
    m.Sure = !game.BoardMayNeedGuess();
    player.NoGuess = false;
    game.New1Click();
    t0 = Clock::now();
    game.PlaceMines(c, r);
    m.Plain = std::chrono::duration<double>(Clock::now() - t0).count();
    return m;
}

void Report(benchmark::State& state, const std::vector<TFirstRelease>& runs, double medianLimit,
            double maxLimit) {
    std::vector<double> noGuess, plain;
    int sure = 0;
    for (const TFirstRelease& m : runs) {
        noGuess.push_back(m.NoGuess);
        plain.push_back(m.Plain);
        sure += m.Sure;
    }
    const double median = Median(noGuess),
                 slowest = *std::max_element(noGuess.begin(), noGuess.end());
    state.counters["median_ms"] = median * 1e3;
    state.counters["max_ms"] = slowest * 1e3;
    state.counters["median_ratio"] = median / medianLimit;
    if (maxLimit > 0) state.counters["max_ratio"] = slowest / maxLimit;
    state.counters["plain_median_us"] = Median(plain) * 1e6;
    state.counters["plain_ratio"] = median / Median(plain);
    state.counters["sure"] = static_cast<double>(sure) / static_cast<double>(runs.size());
}

void BM_NoGuessExpert(benchmark::State& state) {
    TNullHost host;
    auto game = std::make_unique<TGame>(host);
    TPlayerSettings player("Bench");
    host.Player = &player;
    game->Expert1Click();
    std::vector<TFirstRelease> runs;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const TFirstRelease m = Measure(*game, player, seed, (seed * 7) % 30, (seed * 5) % 16);
        ++seed;
        state.SetIterationTime(m.NoGuess);
        runs.push_back(m);
    }
    Report(state, runs, 0.015, 0.150);
}

void BM_NoGuess100(benchmark::State& state) {
    TNullHost host;
    auto game = std::make_unique<TGame>(host);
    TPlayerSettings player("Bench");
    player.CustomWidth = player.CustomHeight = 100;
    player.CustomNum = 2000;
    host.Player = &player;
    game->ApplyCustomLevel();
    std::vector<TFirstRelease> runs;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const TFirstRelease m = Measure(*game, player, seed, (seed * 37) % 100, (seed * 53) % 100);
        ++seed;
        state.SetIterationTime(m.NoGuess);
        runs.push_back(m);
    }
    Report(state, runs, 0.300, 0);
}
// One iteration per seed. KESTROVE_BENCH_SEEDS caps the seeds for a quick smoke run.
int Seeds(int wanted) {
    const char* cap = std::getenv("KESTROVE_BENCH_SEEDS");
    return cap && std::atoi(cap) > 0 ? std::min(wanted, std::atoi(cap)) : wanted;
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("BM_NoGuessExpert", BM_NoGuessExpert)
        ->Iterations(Seeds(1000))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NoGuess100", BM_NoGuess100)
        ->Iterations(Seeds(60))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
