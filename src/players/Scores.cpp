// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/Scores.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>

int CompareScores(const TScore& a, const TScore& b) {
    // Only the sign matters; a plain difference could overflow for stored extremes.
    if (a.Score != b.Score) return a.Score < b.Score ? -1 : 1;
    if (a.Date == b.Date) return 0;
    return b.Date > a.Date ? 1 : -1;
}

void SortScores(TScoreList& table) {
    std::sort(table.begin(), table.end(),
              [](const TScoreRef& a, const TScoreRef& b) { return CompareScores(*a, *b) < 0; });
}

int AddScore(TPlayer& player, int level, std::int32_t seconds, double date, bool makePicture,
             const TSaveRecordPicture& savePicture, std::string* pictureError) {
    if (level < LevelBeginner || level > LevelExpert) return 0;
    TScoreList& table = player.BestTimes[level];
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TScore& e = *table[i];
        if (e.Score == seconds && e.Date == date && e.Name == player.Name)
            return static_cast<int>(i) + 1;
    }
    auto entry = std::make_shared<TScore>();
    entry->Score = seconds;
    entry->Name = player.Name;
    entry->Date = date;
    table.push_back(entry);
    SortScores(table);
    const int place =
        static_cast<int>(std::find(table.begin(), table.end(), entry) - table.begin()) + 1;

    if (makePicture && place == 1 && savePicture) {
        try {
            savePicture(player.Name, level, seconds);
        } catch (const std::exception& e) {
            if (!pictureError) throw;
            *pictureError = e.what();
        }
    }
    return place;
}

std::int32_t TableAverage(const TScoreList& table) {
    std::int64_t sum = 0;
    const std::size_t n = std::min<std::size_t>(table.size(), ScoreTableSize);
    for (std::size_t i = 0; i < n; ++i) sum += table[i]->Score;
    return static_cast<std::int32_t>(sum / ScoreTableSize);
}

namespace {
// Day 0 is 1899-12-30; days_from_civil counts from 1970-01-01, which is day 25569.
constexpr std::int64_t kUnixEpochDay = 25569;

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}
}  // namespace

TCalendarDate DateOfDayCount(double date) {
    TCalendarDate out;
    // The date part is the count truncated toward zero; a negative count's fraction is the time
    // of that same day. Bounds keep the conversion well away from overflow.
    if (!std::isfinite(date) || date < -693593.0 || date >= 2958466.0) return out;
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(static_cast<std::int64_t>(std::trunc(date)) - kUnixEpochDay, y, m, d);
    if (y < 1 || y > 9999) return out;
    out.Year = static_cast<int>(y);
    out.Month = static_cast<int>(m);
    out.Day = static_cast<int>(d);
    out.Valid = true;
    return out;
}

double DayCountOf(int year, int month, int day) {
    return static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDay);
}

double NowAsDayCount() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = now - std::chrono::time_point_cast<std::chrono::seconds>(now);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                           std::chrono::duration<double>(sinceSecond).count();
    return DayCountOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + seconds / 86400.0;
}
