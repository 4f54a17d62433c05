// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/uPlayer.h"

#include <utility>

TMouseMetrics StartupMouseMetrics{6, 10, 1};

void ReadStartupMouseMetrics() {
    StartupMouseMetrics = SystemMouseParams().Get();
}

TPlayer::TPlayer(std::string name) : TPlayerSettings(std::move(name)) {}

bool IsValidPlayerName(const std::string& name) {
    return !name.empty() && name != OverallName &&
           name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}
