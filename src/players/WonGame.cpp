// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/WonGame.h"

#include "engine/Game.h"
#include "platform/Translate.h"

std::string CongratulationText(int place) {
    if (place < 1 || place > ScoreTableSize) return {};
    //: %1: the place (1 to 10) in the level's best times.
    return KsArg(KsTr("TfrmMain", "Congratulations!\r\nYou have a hi score no. %1"),
                 {std::to_string(place)});
}

int RecordWonGame(TGame& game, TPlayer* player, double date, const TSaveRecordPicture& savePicture,
                  const std::function<void(const std::string&)>& reportError) {
    TGameHost& host = game.Host();
    host.RaiseSoundEvent(seVictory);
    // Custom, and any level without a table, enters nothing.
    if (!player || player->LastSize > LevelExpert) return 0;
    const int level = player->LastSize;
    std::string pictureError;
    const int place =
        AddScore(*player, level, game.ElapsedSeconds(), date, true, savePicture, &pictureError);
    if (!pictureError.empty() && reportError) reportError(pictureError);
    const std::string congratulation = CongratulationText(place);
    if (!congratulation.empty()) host.ShowInfo(congratulation);
    game.ShowBestTime(level);
    return place;
}
