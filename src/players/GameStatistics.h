// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an ended game leaves in the player's statistics: its bucket (its level, or the replay or
// map bucket) and its result, with the 3BV of its board.
#include "players/PlayerList.h"

class TGame;

// The result of the game that just ended (won or lost), made at date.
TGameResult EndedGameResult(const TGame& game, bool won, double date);
// The bucket of the game that just ended.
int EndedGameBucket(TGame& game);
// Enters the ended game into the current player's statistics and the store; nothing without a
// current player. The store's failures are thrown (the game is kept for the next write).
void RecordEndedGame(TPlayerList& list, TGame& game, bool won, double date);
