// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best-time tables: their order, entering a time, the average, and dates as day counts.
#include <cstdint>
#include <functional>
#include <string>

#include "players/RecordPicture.h"
#include "players/uPlayer.h"

// Negative when a ranks before b: the smaller time first; of two equal times the later date.
int CompareScores(const TScore& a, const TScore& b);
void SortScores(TScoreList& table);

// Writes the record picture for (name, level, seconds): the window grabs its client area and
// hands it to SaveRecordPicture. Throws when the picture cannot be written.
using TSaveRecordPicture =
    std::function<void(const std::string& name, int level, std::int32_t seconds)>;

// Enters seconds (made at date) into the player's table of the level (0..2) and returns the entry's
// 1-based place; an entry with the same time, date and name already there is not added twice.
// With makePicture, a new first place writes the record picture through savePicture.
// A picture that cannot be written never takes the entry back out of the table: its message goes
// to pictureError when given, otherwise the error is thrown after the table has been updated.
// Levels without a table (Custom) add nothing and give 0.
int AddScore(TPlayer& player, int level, std::int32_t seconds, double date, bool makePicture,
             const TSaveRecordPicture& savePicture = nullptr, std::string* pictureError = nullptr);

// Whole-second average of places 1 to 10 (remainder dropped).
std::int32_t TableAverage(const TScoreList& table);

// A day count since 1899-12-30 (fraction: time of day) split into its calendar date.
struct TCalendarDate {
    int Year = 0, Month = 0, Day = 0;
    bool Valid = false;  // false for counts beyond the years 1..9999 and for non-numbers
};
TCalendarDate DateOfDayCount(double date);
// The local time now as a day count.
double NowAsDayCount();
// The day count of a calendar date at midnight.
double DayCountOf(int year, int month, int day);
