// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The won game's entry into the current player's best times: which table, which place, the
// record picture and the words the player is given. The window only takes the picture and shows
// the messages.
#include <cstdint>
#include <functional>
#include <string>

#include "players/Scores.h"

class TGame;

// The congratulation for a place of the table (1 to 10), or "" for a place that is not shown.
std::string CongratulationText(int place);

// Raises "Victory"; without a player, on Custom or any other level without a table nothing
// more happens. Otherwise enters the
// game's ElapsedSeconds (made at date) into the player's table of its LastSize, writing the record
// picture through savePicture for a new first place; congratulates places 1 to 10 through the
// game's host and shows the level's best time. A picture that cannot be written goes to
// reportError and the victory completes: the time stays in the table. Returns the place, 0 when
// nothing was entered.
int RecordWonGame(TGame& game, TPlayer* player, double date, const TSaveRecordPicture& savePicture,
                  const std::function<void(const std::string&)>& reportError);
