// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayerSettings.h"

#include <utility>

TPlayerSettings::TPlayerSettings(std::string name) : Name(std::move(name)) {
    for (int level = 0; level < 3; ++level) ResetScores(level);
}

void TPlayerSettings::ResetScores(int level) {
    if (level < 0 || level > 2) return;
    TScoreList& table = BestTimes[level];
    table.clear();
    table.reserve(ScoreTableSize);
    for (int i = 0; i < ScoreTableSize; ++i) table.push_back(std::make_shared<TScore>());
}

const TScore* GetScore(const TPlayerSettings* player, int level, int index) {
    if (!player || level < 0 || level > 2) return nullptr;
    const TScoreList& table = player->BestTimes[level];
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[index].get();
}
