// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's statistics: per level the games played, won and lost, the winning streaks, the
// winning times and, for each won game kept, its time, date and 3BV. Replayed boards and games
// on a WAD map have buckets of their own, so they never enter a level's figures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Buckets: the four levels by their codes, then replays and map games.
enum TStatBucket : int {
    sbBeginner = 0,
    sbIntermediate = 1,
    sbExpert = 2,
    sbCustom = 3,
    sbReplay = 4,
    sbWad = 5,
};
inline constexpr int StatBucketCount = 6;
// "Beginner", "Intermediate", "Expert", "Custom", "Replay", "WAD".
const char* StatBucketName(int bucket);
// Where a game goes: a replay or a map game to its own bucket, otherwise its level (a level
// code out of range counts as Beginner, as it plays).
int StatBucketOf(int lastSize, bool replay, bool wadMap);

// The won games kept per bucket: the oldest go first. The counters keep counting all games.
inline constexpr int MaxKeptGames = 1000;

// One ended game (counted once its first release was made).
struct TGameResult {
    bool Won = false;
    std::int32_t Seconds = 0;
    double Date = 0;  // day count since 1899-12-30, the fraction the time of day
    std::int32_t ThreeBV = 0;
};

// One won game kept in the record.
struct TWonGame {
    std::int32_t Seconds = 0;
    double Date = 0;
    std::int32_t ThreeBV = 0;
    // 3BV per second; a game won within its first second counts as one second.
    double ThreeBVPerSecond() const;
    bool operator==(const TWonGame&) const = default;
};

class TLevelStats {
public:
    std::int32_t Played = 0;
    std::int32_t Won = 0;
    std::int32_t CurrentStreak = 0;
    std::int32_t LongestStreak = 0;
    std::int64_t WonSeconds = 0;  // all won games' times together, for the average
    std::int32_t BestTime = -1;   // -1 until a game is won
    std::vector<TWonGame> Games;  // oldest first, at most MaxKeptGames

    std::int32_t Lost() const { return Played - Won; }
    double WinRate() const;      // percent; 0 without games
    double AverageTime() const;  // seconds; 0 without wins
    bool Empty() const { return Played == 0; }

    void Add(const TGameResult& game);
    // Puts values from outside (store, file) in bounds: counts not negative, no more won than
    // played, streaks within the wins, times and dates that can be shown.
    void Bound();
    bool operator==(const TLevelStats&) const = default;
};

// What an import makes of a player's figures and a file's: the side that counted more games
// gives the counters (an export of the same player taken later), and the kept won games are
// joined, each once, in date order. Importing the same file again changes nothing.
TLevelStats MergeImported(const TLevelStats& own, const TLevelStats& imported);

// A player's statistics in memory, with what is still to reach the store.
struct TPlayerStatistics {
    std::array<TLevelStats, StatBucketCount> Levels;
    // Games ended since the last write that reached the store, applied to what the store holds
    // at the next write (so a second running copy's games are kept).
    std::array<std::vector<TGameResult>, StatBucketCount> Pending;
    // Figures an import brought, merged with the store's at the next write.
    std::array<bool, StatBucketCount> Imported{};
    // A reset not yet written.
    std::array<bool, StatBucketCount> ResetPending{};

    // What a write computed, taken over once the write reached the store (CommitStaged).
    std::array<bool, StatBucketCount> Staged{};
    std::array<TLevelStats, StatBucketCount> StagedLevels;

    bool HasChanges() const;
    // The figures as the player has played them: the stored ones with the games not yet written.
    TLevelStats Shown(int bucket) const;
    void CommitStaged();
};
