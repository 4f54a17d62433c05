#include "players/uPlayer.h"

#include <utility>

TMouseMetrics StartupMouseMetrics{6, 10, 1};

void ReadStartupMouseMetrics() {
    StartupMouseMetrics = SystemMouseParams().Get();
}

TPlayer::TPlayer(std::string name) : Name(std::move(name)) {
    for (int level = 0; level < 3; ++level) ResetScores(level);
}

void TPlayer::ResetScores(int level) {
    if (level < 0 || level > 2) return;
    TScoreList& table = BestTimes[level];
    table.clear();
    table.reserve(ScoreTableSize);
    for (int i = 0; i < ScoreTableSize; ++i) table.push_back(std::make_shared<TScore>());
}

const TScore* GetScore(const TPlayer* player, int level, int index) {
    if (!player || level < 0 || level > 2) return nullptr;
    const TScoreList& table = player->BestTimes[level];
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[index].get();
}

bool IsValidPlayerName(const std::string& name) {
    return !name.empty() && name != OverallName &&
           name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}
