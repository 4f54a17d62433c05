// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/StatisticsIni.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "players/NumberedName.h"

namespace {
template <typename T>
bool ParseField(std::string_view& text, T& out, bool last) {
    const std::size_t end = last ? text.size() : text.find(',');
    if (end == std::string_view::npos) return false;
    const std::string_view field = text.substr(0, end);
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    if (ec != std::errc() || ptr != field.data() + field.size() || field.empty()) return false;
    text.remove_prefix(last ? end : end + 1);
    return true;
}

std::int64_t ReadInt64(const TIniSection& in, const char* key) {
    const std::string text = in.ReadString(key, "0");
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size() ? v : 0;
}
}  // namespace

void WriteStatisticsSections(TIniFile& ini, int n, const TPlayer& player) {
    for (int b = 0; b < StatBucketCount; ++b) {
        const TLevelStats s = player.Statistics.Shown(b);
        if (s.Empty()) continue;
        const TNumberedName section({"Statistics", StatBucketName(b)}, n);
        ini.WriteInteger(section, "Played", s.Played);
        ini.WriteInteger(section, "Won", s.Won);
        ini.WriteInteger(section, "CurrentStreak", s.CurrentStreak);
        ini.WriteInteger(section, "LongestStreak", s.LongestStreak);
        ini.WriteInteger(section, "BestTime", s.BestTime);
        ini.WriteString(section, "WonSeconds", std::to_string(s.WonSeconds));
        ini.WriteInteger(section, "Count", static_cast<std::int32_t>(s.Games.size()));
        for (std::size_t k = 0; k < s.Games.size(); ++k) {
            const TWonGame& g = s.Games[k];
            char date[64];
            const auto res = std::to_chars(date, date + sizeof date, g.Date);  // exact, any locale
            std::string value = std::to_string(g.Seconds);
            value.append(",").append(date, res.ptr).append(",").append(std::to_string(g.ThreeBV));
            ini.WriteString(section, TNumberedName({"Game"}, static_cast<std::int64_t>(k)), value);
        }
    }
}

void ReadStatisticsSections(const TIniFile& ini, int n, TPlayer& player) {
    for (int b = 0; b < StatBucketCount; ++b) {
        const TIniSection in = ini.Section(TNumberedName({"Statistics", StatBucketName(b)}, n));
        if (!in.Exists()) continue;
        TLevelStats s;
        s.Played = in.ReadInteger("Played", 0);
        s.Won = in.ReadInteger("Won", 0);
        s.CurrentStreak = in.ReadInteger("CurrentStreak", 0);
        s.LongestStreak = in.ReadInteger("LongestStreak", 0);
        s.BestTime = in.ReadInteger("BestTime", -1);
        s.WonSeconds = ReadInt64(in, "WonSeconds");
        const std::int32_t count = std::clamp(in.ReadInteger("Count", 0), 0, MaxKeptGames);
        for (std::int32_t k = 0; k < count; ++k) {
            const std::string value = in.ReadString(TNumberedName({"Game"}, k), "");
            std::string_view text = value;
            TWonGame g;
            if (ParseField(text, g.Seconds, false) && ParseField(text, g.Date, false) &&
                ParseField(text, g.ThreeBV, true))
                s.Games.push_back(g);
        }
        s.Bound();
        TPlayerStatistics& stats = player.Statistics;
        stats.Levels[b] = MergeImported(stats.ResetPending[b] ? TLevelStats{} : stats.Levels[b], s);
        stats.Imported[b] = true;
    }
}
