// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's statistics in the players data file: one section per bucket that has games,
// "Statistics" + bucket name + n (StatisticsBeginner0, ..., StatisticsReplay0, StatisticsWAD0),
// with "Played", "Won", "CurrentStreak", "LongestStreak", "BestTime", "WonSeconds", "Count" and
// "Game" k = "seconds,date,3BV" for the kept won games, oldest first (the date a day count with
// its time of day). Files without these sections import as before.
#include "platform/IniFile.h"
#include "players/uPlayer.h"

void WriteStatisticsSections(TIniFile& ini, int n, const TPlayer& player);
// Merges the file's figures of player n into the player (MergeImported), bounded; the store
// takes them at the player's next save.
void ReadStatisticsSections(const TIniFile& ini, int n, TPlayer& player);
