// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's settings and best-time tables.
#include <array>
#include <cstdint>
#include <string>

#include "engine/PlayerSettings.h"
#include "platform/MouseParams.h"
#include "players/Statistics.h"

// The pointer parameters found at program start: every new player's default, restored at exit.
extern TMouseMetrics StartupMouseMetrics;
void ReadStartupMouseMetrics();

// The fields the rules read are TPlayerSettings'; the rest belong to the windows, the sounds and
// the store.
class TPlayer : public TPlayerSettings {
public:
    explicit TPlayer(std::string name);

    std::array<bool, 8> Sound{true, true, true, true,
                              true, true, true, true};  // Sound0..Sound7, by sound event
    bool SoundON = true;
    bool CenterWindow = false;
    bool AlwaysOnTop = false;
    std::string SkinName = "<Default>";
    std::string WADDir;
    std::string IconModule;
    bool StatusBar = false;
    bool DisplayStatus = true;
    bool RightClose = false;
    bool UseDefaultIcon = true;
    TMouseMetrics MouseMetrics = StartupMouseMetrics;
    // Kept beside the settings, in a key of its own (players/StatisticsStore.h).
    TPlayerStatistics Statistics;
};

// The name under which the best-times window shows every player's times together.
inline constexpr const char* OverallName = "<Overall>";

// A name that may create a new player: it is a registry key name and part of a file name, so it
// is not empty, not OverallName, and holds none of \ / : * ? " < > |.
bool IsValidPlayerName(const std::string& name);
