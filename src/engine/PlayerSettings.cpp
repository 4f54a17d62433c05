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
    // One allocation for the ten (every player and every copy of one starts with thirty); each
    // is still an entry of its own, and the block lives as long as any of them is referred to.
    const auto block = std::make_shared<std::array<TScore, ScoreTableSize>>();
    for (TScore& entry : *block) table.emplace_back(block, &entry);
}

const TScore* GetScore(const TPlayerSettings* player, int level, int index) {
    if (!player || level < 0 || level > 2) return nullptr;
    const TScoreList& table = player->BestTimes[level];
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[index].get();
}
