// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/GameStatistics.h"

#include "engine/Game.h"
#include "players/ThreeBV.h"

TGameResult EndedGameResult(const TGame& game, bool won, double date) {
    const int w = game.FieldWidth(), h = game.FieldHeight();
    std::vector<std::uint8_t> mines(static_cast<std::size_t>(w) * h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            mines[static_cast<std::size_t>(r) * w + c] = game.Cell(c, r).Mine ? 1 : 0;
    return TGameResult{won, game.ElapsedSeconds(), date, BoardThreeBV(w, h, mines)};
}

int EndedGameBucket(TGame& game) {
    return StatBucketOf(game.Player().LastSize, game.IsReplay(), game.Host().WadOpen());
}

void RecordEndedGame(TPlayerList& list, TGame& game, bool won, double date) {
    if (!list.CurrentPlayer) return;
    list.RecordGame(*list.CurrentPlayer, EndedGameBucket(game), EndedGameResult(game, won, date));
}
