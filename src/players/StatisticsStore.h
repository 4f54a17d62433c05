// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's statistics in the store: one key per bucket below the player's key,
//   <player key>\Statistics\Beginner   (Intermediate, Expert, Custom, Replay, WAD)
// with the REG_DWORD values "Played", "Won", "CurrentStreak", "LongestStreak", "BestTime"
// (-1: none), the 8-byte REG_BINARY "WonSeconds" (little-endian) and the REG_BINARY "Games":
// 16 bytes per kept won game, oldest first (seconds and 3BV as little-endian 32-bit integers
// around the date as a little-endian IEEE double). A key that is absent reads as no games.
#include <string>

#include "players/Statistics.h"

class TRegistry;

// The statistics below the player key playerKey; values out of bounds are bounded.
void ReadStatistics(TRegistry& reg, const std::string& playerKey, TPlayerStatistics& stats);
// Call inside TRegistry::Update. For every bucket with changes, what the store holds now is read
// again and the changes are applied to it (a reset, an import's figures, the games ended since),
// so games that another running copy wrote meanwhile are kept; the result is written and staged
// in stats, to be committed once the write has reached the disk.
void StoreStatistics(TRegistry& reg, const std::string& playerKey, TPlayerStatistics& stats);
