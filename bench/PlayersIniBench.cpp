// SPDX-License-Identifier: GPL-3.0-or-later
// The players data import at the largest files it takes, beside its limit proxy measured in the
// same iteration: reading and indexing the same file (TIniFile) plus the store's one write of the
// players the import reached (SavePlayers into a fresh store), the two things any import does.
// Manual time: the import's time is reported; `ratio` is import time / proxy time summed over all
// iterations. Goal: ratio <= 5 (the import looks up some sixty keys for each player number, the
// proxy indexes each line once).
//
// BM_ImportOnePlayerEverywhere: the most times one file can bring to one player: all of the 1000
// numbers name "Ann", each with ten distinct times on each level (30000 entries).
// BM_ImportManyPlayers: 1000 new players with full tables, into an empty store.
//
// BM_ImportIntoLargeStore/N: the same 1000 new players into a store of N players (1000: 2.6 MB,
// 5000: 13 MB) with full tables, one of them in use. Its proxy is reading and writing that store
// once (one read-modify-write of the registry under its lock), so `ratio` stays about the same
// whatever N is when the import's cost grows with the sizes of the two files and not with their
// product. Goal: ratio <= 5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "TempFolder.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"
#include "players/Scores.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string Numbered(std::string prefix, int n) {
    return prefix.append(std::to_string(n));
}

// count numbered players, named by name(n), each with ten times per level.
void WriteFile(const fs::path& file, int count, std::string (*name)(int)) {
    std::ofstream out(file, std::ios::binary);
    out << "[Players]\nCount=" << count << "\n";
    for (int n = 0; n < count; ++n) out << "Player" << n << "=" << name(n) << "\n";
    const char* levels[] = {"HiScoreBeginner", "HiScoreIntermediate", "HiScoreExpert"};
    for (int n = 0; n < count; ++n) {
        for (int level = 0; level < 3; ++level) {
            out << "\n[" << levels[level] << n << "]\n";
            for (int k = 0; k < 10; ++k)
                out << "Score" << k << "=" << 10 + k + level << "\nDate" << k << "="
                    << 40000 + n * 10 + k << "\n";
        }
        out << "\n[Options" << n << "]\nMarks=1\nCustomWidth=30\nSkinName=<Default>\n";
    }
}

void RunImport(benchmark::State& state, std::string (*name)(int), std::size_t expectedTimes) {
    const TTempFolder dir("bench");
    const fs::path file = dir.Path() / "players.ini";
    WriteFile(file, MaxImportedPlayers, name);
    double import = 0, proxy = 0;
    int store = 0;
    for (auto _ : state) {
        TPlayerList list(dir.Path() / Numbered("store", store++) / "registry.reg");
        list.LoadPlayers();
        const auto t0 = Clock::now();
        ImportPlayers(list, file);
        const auto t1 = Clock::now();
        // A section's keys are indexed when it is first looked into: one look into each.
        const TIniFile ini(file);
        ini.ForEachSectionName([&](std::string_view section) {
            benchmark::DoNotOptimize(ini.ValueExists(section, "-"));
        });
        std::vector<TPlayer*> players;
        for (const auto& p : list.Items()) players.push_back(p.get());
        TPlayerList again(dir.Path() / Numbered("store", store++) / "registry.reg");
        again.SavePlayers(players);
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        import += Seconds(t1 - t0);
        proxy += Seconds(t2 - t1);
        std::size_t times = 0;
        for (const auto& p : list.Items()) times += p->BestTimes[0].size();
        if (times != expectedTimes) state.SkipWithError("not every time was imported");
    }
    state.counters["ratio"] = proxy > 0 ? import / proxy : 0;
}

void BM_ImportOnePlayerEverywhere(benchmark::State& state) {
    // Ann's ten default entries and ten times from each number, and DefaultPlayer's ten.
    RunImport(
        state, [](int) { return std::string("Ann"); }, 20 + 10 * MaxImportedPlayers);
}
BENCHMARK(BM_ImportOnePlayerEverywhere)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportManyPlayers(benchmark::State& state) {
    RunImport(
        state, [](int n) { return Numbered("P", n); }, 10 + 20 * MaxImportedPlayers);
}
BENCHMARK(BM_ImportManyPlayers)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportIntoLargeStore(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    const TTempFolder dir("bench");
    const fs::path file = dir.Path() / "players.ini";
    WriteFile(file, MaxImportedPlayers, [](int n) { return Numbered("P", n); });
    const fs::path seed = dir.Path() / "seed" / "registry.reg";
    {
        TPlayerList list(seed);
        list.LoadPlayers();
        std::vector<TPlayer*> players;
        for (int n = 0; n < stored; ++n) {
            TPlayer& p = list.AddPlayer(list.LoadPlayer(Numbered("Stored", n)));
            for (int level = 0; level < 3; ++level)
                for (int k = 0; k < 10; ++k) AddScore(p, level, 20 + k, 40000 + n + k, false);
            players.push_back(&p);
        }
        list.SavePlayers(players);
    }
    double import = 0, proxy = 0;
    int round = 0;
    for (auto _ : state) {
        const fs::path store = dir.Path() / Numbered("store", round++) / "registry.reg";
        fs::create_directories(store.parent_path());
        fs::copy_file(seed, store);
        TPlayerList list(store);
        list.LoadPlayers();
        list.CurrentPlayer = list.FindPlayer("Stored0");
        const auto t0 = Clock::now();
        ImportPlayers(list, file);
        const auto t1 = Clock::now();
        fs::copy_file(seed, store, fs::copy_options::overwrite_existing);
        {
            TRegistry reg(store);
            reg.Update([&] {
                reg.OpenKey(GameKey, true);
                reg.WriteString("LastPlayer", "Stored1");
            });
        }
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        import += Seconds(t1 - t0);
        proxy += Seconds(t2 - t1);
        if (list.Count() != stored + MaxImportedPlayers + 1)
            state.SkipWithError("not every player was imported");
        fs::remove_all(store.parent_path());
    }
    state.counters["ratio"] = proxy > 0 ? import / proxy : 0;
    state.counters["players"] = stored;
}
BENCHMARK(BM_ImportIntoLargeStore)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
