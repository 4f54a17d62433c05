// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules read of the current player: the name, the level and Custom field, the options
// that change how the field plays, and the best-time tables. The player store's record derives
// from it and adds what only the windows, the sounds and the store use.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TScore {
    std::int32_t Score = 999;  // whole seconds
    std::string Name;
    double Date = 36424.0;  // days since 1899-12-30; 36424.0 is 1999-09-21 midnight
};

// Entries are shared so the overall pseudo-player can refer to the real players' entries
// without owning them.
using TScoreRef = std::shared_ptr<TScore>;
using TScoreList = std::vector<TScoreRef>;

constexpr int ScoreTableSize = 10;
constexpr int LevelBeginner = 0, LevelIntermediate = 1, LevelExpert = 2, LevelCustom = 3;

struct TPlayerSettings {
    explicit TPlayerSettings(std::string name = {});

    std::string Name;
    std::array<TScoreList, 3> BestTimes;  // by level: Beginner, Intermediate, Expert
    std::uint8_t LastSize = LevelBeginner;
    std::int32_t CustomHeight = 8;
    std::int32_t CustomWidth = 8;
    std::int32_t CustomNum = 10;
    bool Marks = false;
    bool ClickStartsNewGame = true;
    bool OpenChunk = false;
    bool ErrorCorrection = false;
    bool UseSolveable = true;
    bool NoGuess = false;  // boards that never need a guess (off for a store that lacks it)

    // Replaces the table of the level (0..2) by ten fresh default entries.
    void ResetScores(int level);
};

// The entry at 0-based index of the player's table for the level, or nullptr without a player
// (or for an index the table does not hold).
const TScore* GetScore(const TPlayerSettings* player, int level, int index);

// `player`, or a new player's defaults where nobody plays: for TPlayerSettings and the store's
// player alike, one set of defaults each, made at first use.
template <class TSettings>
const TSettings& PlayerOrDefaults(const TSettings* player) {
    static const TSettings defaults{std::string()};
    return player ? *player : defaults;
}
