// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Players moved between installations through an INI file: every player with all settings and
// best times written out, and the players of such a file merged into the list.
//
//   [Players]                 Count, then Player0, Player1, ... (names in list order)
//   [HiScoreBeginner0]        Score0, Date0, Score1, Date1, ... for every entry of the table
//   [HiScoreIntermediate0]    (dates as whole day counts since 1899-12-30)
//   [HiScoreExpert0]
//   [Options0]                every setting of player 0 (see ImportPlayers for the defaults)
//   [StatisticsBeginner0]     player 0's statistics, one section per bucket with games
//                             (players/StatisticsIni.h)
//   ...                       the same sections for player 1, 2, ...
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "players/PlayerList.h"

// The name of a player whose "Player" key is absent, and the player every import ends with.
inline constexpr const char* ImportDefaultName = "DefaultPlayer";
// A file that numbers more players than this is refused as a whole before anything changes.
inline constexpr int MaxImportedPlayers = 1000;

// The day a date is exported as: the day count to the nearest whole number, a half to the even
// one (18:00 gives the next day, 09:00 the same day). Counts that are no day of the calendar
// (not finite, beyond the years 1..9999) give the default entry's day 36424.
std::int32_t ExportedDay(double date);

// Told how far an export or import is, in players of the list or numbers of the file: done of
// total, from 0 to total; returns false to cancel it.
using TPlayersProgress = std::function<bool(int done, int total)>;

// Thrown where a progress callback cancelled: the store and the file are as they were.
class EPlayersCancelled : public std::runtime_error {
public:
    EPlayersCancelled() : std::runtime_error("cancelled") {}
};

// Writes every listed player, in list order, into the file over what it holds: keys and sections
// the export does not write stay as they were. The whole file is written in one step; nothing at
// all for an empty list. Throws EIniFileException ("Unable to write to <path>") and leaves the
// file as it was when the file cannot be read or written, or is write-protected. Returns a notice
// for the player when the file was written but could not keep its group, "" otherwise. Throws
// EPlayersCancelled, writing nothing, when progress cancels.
std::string ExportPlayers(const TPlayerList& list, const std::filesystem::path& path,
                          const TPlayersProgress& progress = {});
// The same writes into an INI file in memory, which the caller writes out (or not).
void ExportPlayers(const TPlayerList& list, TIniFile& ini, const TPlayersProgress& progress = {});

// Merges the players of the file into the list: a listed player takes the file's settings and
// best times, a new name creates its player (from its store key when there is one); names that
// are neither listed nor valid new names are skipped, and a name that differs from a listed
// player's only in letter case goes to that player, whose store key it names. Of the best times,
// the first ten entries of each table are read; 999 seconds and negative times are never taken,
// and an entry equal in time, day and name to one already there is not added again. Every setting
// is overwritten, an absent key taking the import default (the eight sound switches keep theirs),
// as does a text holding a carriage return, which no INI file could hold again on export.
// Then every player the import reached and the player in use are stored, in one read and one write
// of the store under one lock (the player in use with its imported pointer parameters put in
// force), and ImportDefaultName (or the listed player whose name differs from it only in letter
// case) is selected and returned, for the main window to apply. A store that cannot be written
// gets nothing, the player having been told so once (TPlayerList::TakeDamageReport), and the
// import ends the same way. A missing file, or one without "Count", imports nothing but still
// ends in that selection. Throws, changing nothing, for a file that cannot be read or numbers
// more than MaxImportedPlayers players, and EPlayersCancelled when progress cancels.
TPlayer* ImportPlayers(TPlayerList& list, const std::filesystem::path& path,
                       const TPlayersProgress& progress = {});
// The same from a file already read.
TPlayer* ImportPlayers(TPlayerList& list, const TIniFile& ini,
                       const TPlayersProgress& progress = {});

// The merge ImportPlayers makes inside its batch of the store, on its own: the players of the
// file merged into the list, new names taking their records from stored, and nothing stored,
// selected or put in force. Returns the players the import reached, in the order it first
// reached them. Throws as ImportPlayers does, leaving the list as it was.
std::vector<TPlayer*> MergeImportedPlayers(TPlayerList& list, const TIniFile& ini,
                                           const TPlayerList::TStoredPlayers& stored,
                                           const TPlayersProgress& progress = {});
