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

int ZoomFactor(const TPlayer& player) {
    const int zoom = player.Zoom;
    return zoom == 100 || zoom == 200 || zoom == 300 || zoom == 400 ? zoom / 100 : 1;
}
