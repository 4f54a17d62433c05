// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's two heavy loops, each beside its limit proxy measured in the same run.
//
// BM_OpenArea/N: the flood fill on an N x N field that is one single empty area (no mines), the
// worst case for the fill. Its limit proxy is one plain loop that writes Image of every cell of the
// same field. Both are timed inside the same iteration with a steady clock (manual time): the fill
// first, then the proxy, whose writes also cover the field again for the next fill. The reported
// time is the fill's; the counter `ratio` is fill time / proxy time summed over all iterations, so
// both see the same cache state and the same machine load. Goal: ratio <= 8.
//
// BM_PlaceMines: one first release's placement on Expert with "Open 5% on start" on, attempts
// included. Every call's time is kept: `median_us` is their median, `attempts` the mean number of
// layouts drawn per first release, `attempt_us` the mean cost of one attempt. The limit proxy is
// ClearField plus building the candidate list once (0 .. cells - 1 without the clicked cell), timed
// after the measured loop in the same run; `ratio` is one attempt's cost / (4 x that proxy).
// Goal: ratio <= 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameProbe.h"
#include "engine/Game.h"
#include "engine/NullHost.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_OpenArea(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    TNullHost host;
    auto game = std::make_unique<TGame>(host);  // the grid is too large for the stack
    game->SetFieldSize(size, size);
    game->SetMineCount(0);
    game->ClearField();
    TGameProbe::OpenList(*game).reserve(static_cast<std::size_t>(size) * size);

    double fill = 0, proxy = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TGameProbe::OpenList(*game).clear();
        game->OpenArea(size / 2, size / 2);
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        for (int c = 0; c < size; ++c)
            for (int r = 0; r < size; ++r) TGameProbe::Cells(*game)[c][r].Image = Tile::Covered;
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        fill += Seconds(t1 - t0);
        proxy += Seconds(t2 - t1);
    }
    if (game->OpenList().size() != static_cast<std::size_t>(size) * size)
        state.SkipWithError("the fill did not open the whole field");
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = fill / proxy;
    state.counters["proxy_us"] = proxy / n * 1e6;
    state.counters["cells"] = static_cast<double>(game->OpenList().size());
}
BENCHMARK(BM_OpenArea)->Arg(201)->Arg(128)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlaceMines(benchmark::State& state) {
    TNullHost host;
    auto game = std::make_unique<TGame>(host);
    TPlayerSettings player("Bench");
    player.OpenChunk = true;
    host.Player = &player;
    game->Expert1Click();
    game->SeedRandom(20000);
    const int c = 15, r = 8;

    std::vector<double> calls;
    long attempts = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game->PlaceMines(c, r);
        benchmark::ClobberMemory();
        const double t = Seconds(Clock::now() - t0);
        state.SetIterationTime(t);
        calls.push_back(t);
        total += t;
        attempts += game->LastPlacementAttempts();
    }

    // The proxy: clear the field and build the candidate list, as one attempt must at least do.
    const int cells = game->FieldWidth() * game->FieldHeight(),
              clicked = r * game->FieldWidth() + c;
    std::vector<std::int32_t> candidates;
    candidates.reserve(cells);
    const int reps = 4000;
    const auto p0 = Clock::now();
    for (int i = 0; i < reps; ++i) {
        game->ClearField();
        candidates.clear();
        for (int k = 0; k < cells; ++k)
            if (k != clicked) candidates.push_back(k);
        benchmark::DoNotOptimize(candidates.data());
        benchmark::ClobberMemory();
    }
    const double proxy = Seconds(Clock::now() - p0) / reps;

    std::nth_element(calls.begin(), calls.begin() + calls.size() / 2, calls.end());
    const double perAttempt = total / static_cast<double>(attempts);
    state.counters["median_us"] = calls[calls.size() / 2] * 1e6;
    state.counters["attempts"] =
        static_cast<double>(attempts) / static_cast<double>(state.iterations());
    state.counters["attempt_us"] = perAttempt * 1e6;
    state.counters["proxy_us"] = proxy * 1e6;
    state.counters["ratio"] = perAttempt / (4 * proxy);
}
BENCHMARK(BM_PlaceMines)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
