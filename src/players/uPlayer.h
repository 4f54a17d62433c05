#pragma once
// One player's settings and best-time tables.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MouseParams.h"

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

// The pointer parameters found at program start: every new player's default, restored at exit.
extern TMouseMetrics StartupMouseMetrics;
void ReadStartupMouseMetrics();

class TPlayer {
public:
    explicit TPlayer(std::string name);

    std::array<TScoreList, 3> BestTimes;  // by level: Beginner, Intermediate, Expert
    std::array<bool, 8> Sound{true, true, true, true,
                              true, true, true, true};  // Sound0..Sound7, by sound event
    bool SoundON = true;
    std::int32_t CustomHeight = 8;
    std::int32_t CustomWidth = 8;
    std::int32_t CustomNum = 10;
    std::string Name;
    std::uint8_t LastSize = LevelBeginner;
    bool CenterWindow = false;
    bool Marks = false;
    bool AlwaysOnTop = false;
    std::string SkinName = "<Default>";
    std::string WADDir;
    std::string IconModule;
    bool ClickStartsNewGame = true;
    bool StatusBar = false;
    bool OpenChunk = false;
    bool ErrorCorrection = false;
    bool UseSolveable = true;
    bool DisplayStatus = true;
    bool RightClose = false;
    bool UseDefaultIcon = true;
    TMouseMetrics MouseMetrics = StartupMouseMetrics;

    // Replaces the table of the level (0..2) by ten fresh default entries.
    void ResetScores(int level);
};

// The name under which the best-times window shows every player's times together.
inline constexpr const char* OverallName = "<Overall>";

// A name that may create a new player: it is a registry key name and part of a file name, so it
// is not empty, not OverallName, and holds none of \ / : * ? " < > |.
bool IsValidPlayerName(const std::string& name);

// The entry at 0-based index of the player's table for the level, or nullptr without a player
// (or for an index the table does not hold).
const TScore* GetScore(const TPlayer* player, int level, int index);
