// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a WAD map for the field, beside reading the bytes it needs.
//
// BM_OpenWadMap: open freedoom2.wad (28 MB), list its maps, decode MAP01's THINGS, VERTEXES and
// BLOCKMAP and shape a new game at the map's own size. The limit proxy is reading the very byte
// ranges the reader read (the header, the directory and the three lumps) with plain seeks and
// reads into one buffer, timed in the same iteration right after. The reported time is the
// reader's; `ratio` is reader time / proxy time over all iterations, `bytes` what the reader read
// (it must stay well under 1 MB), `file_bytes` the file's size. Most of the reader's time goes
// into making the 3,649 directory entries, which the proxy only copies. Goal: ratio <= 15,
// bytes < 1 MB.
// Skipped when the freedoom package is not installed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/NullHost.h"
#include "wad/MapField.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const Freedoom2 = "/usr/share/games/doom/freedoom2.wad";

class TMapHost : public TNullHost {
public:
    TOpenMap Map;
    bool WadOpen() const override { return Map.WadOpen; }
    void ShapeFieldFromMap(TGame& game) override { Map.Shape(game); }
};

// The byte ranges an open of MAP01 reads: header, directory, and the three lumps.
std::vector<std::pair<long, long>> RangesOf(const TWad& wad) {
    std::vector<std::pair<long, long>> ranges = {{0, 12}, {wad.DirOffset, 16L * wad.LumpCount}};
    for (const auto& lump : wad.Lumps)
        if (lump.Data) ranges.push_back({lump.FilePos, lump.Size});
    return ranges;
}

void BM_OpenWadMap(benchmark::State& state) {
    if (!std::filesystem::exists(Freedoom2)) {
        state.SkipWithError("freedoom2.wad is not installed");
        return;
    }
    TMapHost host;
    auto game = std::make_unique<TGame>(host);
    TPlayerSettings player("Bench");
    host.Player = &player;
    auto pickFirst = [](const std::vector<std::string>& names, std::string& chosen) {
        chosen = names.front();
        return true;
    };

    std::vector<std::pair<long, long>> ranges;
    std::vector<char> buffer;
    double reader = 0, proxy = 0;
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        host.Map.Open(Freedoom2, pickFirst);
        std::vector<std::string> names;
        host.Map.CurrentWad->ListMaps(names);
        benchmark::DoNotOptimize(names.data());
        game->SetFieldSize(std::min<int>(host.Map.MapBlockMap->Columns, MaxFieldSize),
                           std::min<int>(host.Map.MapBlockMap->Rows, MaxFieldSize));
        game->ClearField();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        if (ranges.empty()) {
            ranges = RangesOf(*host.Map.CurrentWad);
            long largest = 0;
            for (const auto& r : ranges) largest = std::max(largest, r.second);
            buffer.resize(static_cast<std::size_t>(largest));
        }
        bytes = host.Map.CurrentWad->BytesRead();
        host.Map.Release();

        const auto t2 = Clock::now();
        std::FILE* file = std::fopen(Freedoom2, "rb");
        for (const auto& r : ranges) {
            fseek(file, r.first, SEEK_SET);
            benchmark::DoNotOptimize(std::fread(buffer.data(), 1, r.second, file));
        }
        std::fclose(file);
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();

        const double t = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(t);
        reader += t;
        proxy += std::chrono::duration<double>(t3 - t2).count();
    }
    if (game->MineCount() == 0) state.SkipWithError("MAP01 shaped no mines");
    state.counters["ratio"] = proxy > 0 ? reader / proxy : 0;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(Freedoom2));
}
BENCHMARK(BM_OpenWadMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
