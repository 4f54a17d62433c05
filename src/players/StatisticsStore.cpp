// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/StatisticsStore.h"

#include <cstring>

#include "platform/Registry.h"

namespace {
constexpr std::size_t GameBytes = 16;

std::string BucketKey(const std::string& playerKey, int bucket) {
    return playerKey + "\\Statistics\\" + StatBucketName(bucket);
}

std::int32_t ReadCount(TRegistry& reg, const char* name, std::int32_t def) {
    try {
        return reg.ValueExists(name) ? reg.ReadInteger(name) : def;
    } catch (const ERegistryException&) {
        return def;
    }
}

void PutLE(std::uint8_t* out, std::uint64_t v, int bytes) {
    for (int b = 0; b < bytes; ++b) out[b] = static_cast<std::uint8_t>(v >> (8 * b));
}

std::uint64_t GetLE(const std::uint8_t* in, int bytes) {
    std::uint64_t v = 0;
    for (int b = bytes - 1; b >= 0; --b) v = (v << 8) | in[b];
    return v;
}

TLevelStats ReadBucket(TRegistry& reg, const std::string& playerKey, int bucket) {
    TLevelStats s;
    if (!reg.OpenKey(BucketKey(playerKey, bucket), false)) return s;
    s.Played = ReadCount(reg, "Played", 0);
    s.Won = ReadCount(reg, "Won", 0);
    s.CurrentStreak = ReadCount(reg, "CurrentStreak", 0);
    s.LongestStreak = ReadCount(reg, "LongestStreak", 0);
    s.BestTime = ReadCount(reg, "BestTime", -1);
    std::uint8_t sum[8] = {};
    try {
        if (reg.ReadBinaryData("WonSeconds", sum, sizeof sum) == sizeof sum)
            s.WonSeconds = static_cast<std::int64_t>(GetLE(sum, 8));
    } catch (const ERegistryException&) {
    }
    std::vector<std::uint8_t> bytes(GameBytes * MaxKeptGames);
    std::size_t size = 0;
    try {
        size = reg.ReadBinaryData("Games", bytes.data(), bytes.size());
    } catch (const ERegistryException&) {
        size = 0;  // of another type or larger than any game writes: no games
    }
    for (std::size_t at = 0; at + GameBytes <= size; at += GameBytes) {
        TWonGame g;
        g.Seconds = static_cast<std::int32_t>(GetLE(&bytes[at], 4));
        const std::uint64_t date = GetLE(&bytes[at + 4], 8);
        std::memcpy(&g.Date, &date, sizeof g.Date);
        g.ThreeBV = static_cast<std::int32_t>(GetLE(&bytes[at + 12], 4));
        s.Games.push_back(g);
    }
    s.Bound();
    return s;
}

void WriteBucket(TRegistry& reg, const std::string& playerKey, int bucket, const TLevelStats& s) {
    reg.OpenKey(BucketKey(playerKey, bucket), true);
    reg.WriteInteger("Played", s.Played);
    reg.WriteInteger("Won", s.Won);
    reg.WriteInteger("CurrentStreak", s.CurrentStreak);
    reg.WriteInteger("LongestStreak", s.LongestStreak);
    reg.WriteInteger("BestTime", s.BestTime);
    std::uint8_t sum[8];
    PutLE(sum, static_cast<std::uint64_t>(s.WonSeconds), 8);
    reg.WriteBinaryData("WonSeconds", sum, sizeof sum);
    std::vector<std::uint8_t> bytes(GameBytes * s.Games.size());
    for (std::size_t i = 0; i < s.Games.size(); ++i) {
        const TWonGame& g = s.Games[i];
        std::uint64_t date;
        std::memcpy(&date, &g.Date, sizeof date);
        PutLE(&bytes[i * GameBytes], static_cast<std::uint32_t>(g.Seconds), 4);
        PutLE(&bytes[i * GameBytes + 4], date, 8);
        PutLE(&bytes[i * GameBytes + 12], static_cast<std::uint32_t>(g.ThreeBV), 4);
    }
    reg.WriteBinaryData("Games", bytes.data(), bytes.size());
}
}  // namespace

void ReadStatistics(TRegistry& reg, const std::string& playerKey, TPlayerStatistics& stats) {
    for (int b = 0; b < StatBucketCount; ++b) stats.Levels[b] = ReadBucket(reg, playerKey, b);
}

void StoreStatistics(TRegistry& reg, const std::string& playerKey, TPlayerStatistics& stats) {
    for (int b = 0; b < StatBucketCount; ++b) {
        stats.Staged[b] = false;
        if (stats.Pending[b].empty() && !stats.Imported[b] && !stats.ResetPending[b]) continue;
        TLevelStats stored = stats.ResetPending[b] ? TLevelStats{} : ReadBucket(reg, playerKey, b);
        if (stats.Imported[b]) stored = MergeImported(stored, stats.Levels[b]);
        for (const TGameResult& g : stats.Pending[b]) stored.Add(g);
        WriteBucket(reg, playerKey, b, stored);
        stats.StagedLevels[b] = std::move(stored);
        stats.Staged[b] = true;
    }
}
