// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/Statistics.h"

#include <algorithm>
#include <cmath>

#include "platform/Translate.h"

namespace {
// The stored names of the buckets, in English; the statistics window shows them translated.
constexpr const char* BucketNames[StatBucketCount] = {
    KS_TRANSLATE_NOOP("TfrmStatistics", "Beginner"),
    KS_TRANSLATE_NOOP("TfrmStatistics", "Intermediate"),
    KS_TRANSLATE_NOOP("TfrmStatistics", "Expert"),
    KS_TRANSLATE_NOOP("TfrmStatistics", "Custom"),
    KS_TRANSLATE_NOOP("TfrmStatistics", "Replay"),
    KS_TRANSLATE_NOOP("TfrmStatistics", "WAD")};
// Dates within the years 1..9999, as the best times show them.
constexpr double FirstDay = -693593.0, LastDay = 2958465.0;
constexpr std::int32_t MaxSeconds = 999999;
}  // namespace

const char* StatBucketName(int bucket) {
    return bucket >= 0 && bucket < StatBucketCount ? BucketNames[bucket] : "";
}

int StatBucketOf(int lastSize, bool replay, bool wadMap) {
    if (wadMap) return sbWad;
    if (replay) return sbReplay;
    return lastSize >= sbBeginner && lastSize <= sbCustom ? lastSize : sbBeginner;
}

double TWonGame::ThreeBVPerSecond() const {
    return ThreeBV / static_cast<double>(std::max<std::int32_t>(Seconds, 1));
}

double TLevelStats::WinRate() const {
    return Played > 0 ? 100.0 * Won / Played : 0.0;
}

double TLevelStats::AverageTime() const {
    return Won > 0 ? static_cast<double>(WonSeconds) / Won : 0.0;
}

void TLevelStats::Add(const TGameResult& game) {
    ++Played;
    if (!game.Won) {
        CurrentStreak = 0;
        return;
    }
    ++Won;
    LongestStreak = std::max(LongestStreak, ++CurrentStreak);
    WonSeconds += game.Seconds;
    if (BestTime < 0 || game.Seconds < BestTime) BestTime = game.Seconds;
    Games.push_back(TWonGame{game.Seconds, game.Date, game.ThreeBV});
    if (Games.size() > static_cast<std::size_t>(MaxKeptGames))
        Games.erase(Games.begin(), Games.end() - MaxKeptGames);
}

void TLevelStats::Bound() {
    Played = std::max(Played, 0);
    Won = std::clamp(Won, 0, Played);
    LongestStreak = std::clamp(LongestStreak, 0, Won);
    CurrentStreak = std::clamp(CurrentStreak, 0, LongestStreak);
    WonSeconds = std::clamp<std::int64_t>(WonSeconds, 0, std::int64_t{Won} * MaxSeconds);
    std::erase_if(Games, [](const TWonGame& g) {
        return !std::isfinite(g.Date) || g.Date < FirstDay || g.Date > LastDay || g.Seconds < 0 ||
               g.Seconds > MaxSeconds || g.ThreeBV < 0 || g.ThreeBV > 201 * 201;
    });
    if (Games.size() > static_cast<std::size_t>(MaxKeptGames))
        Games.erase(Games.begin(), Games.end() - MaxKeptGames);
    // No more kept games than won ones.
    if (static_cast<std::size_t>(Won) < Games.size()) Games.erase(Games.begin(), Games.end() - Won);
    if (Won == 0 || BestTime < 0 || BestTime > MaxSeconds) BestTime = -1;
    for (const TWonGame& g : Games)
        if (BestTime < 0 || g.Seconds < BestTime) BestTime = g.Seconds;
}

TLevelStats MergeImported(const TLevelStats& own, const TLevelStats& imported) {
    TLevelStats merged = imported.Played > own.Played ? imported : own;
    std::vector<TWonGame> games = own.Games;
    for (const TWonGame& g : imported.Games)
        if (std::find(games.begin(), games.end(), g) == games.end()) games.push_back(g);
    std::stable_sort(games.begin(), games.end(),
                     [](const TWonGame& a, const TWonGame& b) { return a.Date < b.Date; });
    merged.Games = std::move(games);
    // The joined games may be more than either side counted.
    merged.Won = std::max<std::int32_t>(merged.Won, static_cast<std::int32_t>(std::min<std::size_t>(
                                                        merged.Games.size(), MaxKeptGames)));
    merged.Played = std::max(merged.Played, merged.Won);
    if (own.BestTime >= 0 && (merged.BestTime < 0 || own.BestTime < merged.BestTime))
        merged.BestTime = own.BestTime;
    if (imported.BestTime >= 0 && (merged.BestTime < 0 || imported.BestTime < merged.BestTime))
        merged.BestTime = imported.BestTime;
    merged.Bound();
    return merged;
}

bool TPlayerStatistics::HasChanges() const {
    for (int b = 0; b < StatBucketCount; ++b)
        if (!Pending[b].empty() || Imported[b] || ResetPending[b]) return true;
    return false;
}

TLevelStats TPlayerStatistics::Shown(int bucket) const {
    TLevelStats shown = ResetPending[bucket] ? TLevelStats{} : Levels[bucket];
    for (const TGameResult& g : Pending[bucket]) shown.Add(g);
    return shown;
}

void TPlayerStatistics::CommitStaged() {
    for (int b = 0; b < StatBucketCount; ++b) {
        if (!Staged[b]) continue;
        Levels[b] = std::move(StagedLevels[b]);
        StagedLevels[b] = {};
        Pending[b].clear();
        Imported[b] = ResetPending[b] = Staged[b] = false;
    }
}
