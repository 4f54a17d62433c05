// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayersIni.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/CaseFold.h"
#include "platform/MouseParams.h"
#include "platform/RegText.h"
#include "platform/Translate.h"
#include "players/NumberedName.h"
#include "players/Scores.h"
#include "players/StatisticsIni.h"

namespace {

constexpr const char* PlayersSection = "Players";
constexpr const char* LevelSections[3] = {"HiScoreBeginner", "HiScoreIntermediate",
                                          "HiScoreExpert"};
constexpr const char* OptionsSection = "Options";
constexpr std::int32_t DefaultDay = 36424;

bool SameAsciiLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A name that ends in a number, as the reading looks names up: the letters before it and the
// number, in its plain decimal spelling (no leading zero) and within 32 bits.
struct TSplitName {
    std::string_view Prefix;
    std::int32_t Number;
};
std::optional<TSplitName> SplitNumber(std::string_view name) {
    std::size_t at = name.size();
    while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
    const std::string_view digits = name.substr(at);
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    std::int64_t n = 0;
    for (const char c : digits) n = n * 10 + (c - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return TSplitName{name.substr(0, at), static_cast<std::int32_t>(n)};
}

constexpr const char* SoundKeys[8] = {"Sound0", "Sound1", "Sound2", "Sound3",
                                      "Sound4", "Sound5", "Sound6", "Sound7"};
constexpr const char* MouseMetricsKeys[3] = {"MouseMetrics1", "MouseMetrics2", "MouseMetrics3"};
constexpr const char* ScoreKeys[] = {"Score0", "Score1", "Score2", "Score3", "Score4",
                                     "Score5", "Score6", "Score7", "Score8", "Score9"};
constexpr const char* DateKeys[] = {"Date0", "Date1", "Date2", "Date3", "Date4",
                                    "Date5", "Date6", "Date7", "Date8", "Date9"};
static_assert(std::size(ScoreKeys) == ScoreTableSize && std::size(DateKeys) == ScoreTableSize);

void WriteOptions(TIniFile& ini, std::string_view section, const TPlayer& p) {
    for (int i = 0; i < 8; ++i) ini.WriteBool(section, SoundKeys[i], p.Sound[i]);
    ini.WriteBool(section, "SoundON", p.SoundON);
    ini.WriteInteger(section, "CustomHeight", p.CustomHeight);
    ini.WriteInteger(section, "CustomWidth", p.CustomWidth);
    ini.WriteInteger(section, "CustomNum", p.CustomNum);
    ini.WriteInteger(section, "LastSize", p.LastSize);
    ini.WriteBool(section, "CenterWindow", p.CenterWindow);
    ini.WriteBool(section, "Marks", p.Marks);
    ini.WriteBool(section, "AlwaysOnTop", p.AlwaysOnTop);
    ini.WriteString(section, "SkinName", p.SkinName);
    ini.WriteString(section, "WADDir", p.WADDir);
    ini.WriteString(section, "IconModule", p.IconModule);
    ini.WriteBool(section, "ClickStartsNewGame", p.ClickStartsNewGame);
    ini.WriteBool(section, "OpenChunk", p.OpenChunk);
    ini.WriteBool(section, "StatusBar", p.StatusBar);
    ini.WriteBool(section, "ErrorCorrection", p.ErrorCorrection);
    ini.WriteBool(section, "UseSolveable", p.UseSolveable);
    ini.WriteBool(section, "DisplayStatus", p.DisplayStatus);
    ini.WriteBool(section, "RightClose", p.RightClose);
    ini.WriteBool(section, "UseDefaultIcon", p.UseDefaultIcon);
    for (int i = 0; i < 3; ++i) ini.WriteInteger(section, MouseMetricsKeys[i], p.MouseMetrics[i]);
    ini.WriteBool(section, "NoGuess", p.NoGuess);
    ini.WriteInteger(section, "Zoom", p.Zoom);
}

// The keys of one section, each read from the file or, for an absent key or an absent section,
// its default; a section the file lacks costs no lookups.
class TSectionReader {
public:
    TSectionReader(const TIniFile& ini, std::string_view section) : In(ini.Section(section)) {}
    bool Bool(const char* key, bool def) const { return In.Exists() ? In.ReadBool(key, def) : def; }
    std::int32_t Integer(const char* key, std::int32_t def) const {
        return In.Exists() ? In.ReadInteger(key, def) : def;
    }
    // A text, or def where it holds a carriage return (a line ends only at a line feed, so one
    // can stand inside a value): no INI file can hold such a text again, and a player imported
    // with it could not be exported.
    std::string Text(const char* key, const char* def) const {
        if (!In.Exists()) return def;
        std::string text = In.ReadString(key, def);
        return text.find_first_of("\r\n") == std::string::npos ? text : def;
    }

private:
    TIniSection In;
};

// Every field is overwritten; an absent key gives the import default, which for the custom field
// is 0 and for "OpenChunk" and "StatusBar" is on. Bounds are applied where a value is used, as
// for values from the store.
void ReadOptions(const TIniFile& ini, std::string_view section, TPlayer& p) {
    const TSectionReader in(ini, section);
    for (int i = 0; i < 8; ++i) p.Sound[i] = in.Bool(SoundKeys[i], p.Sound[i]);
    p.SoundON = in.Bool("SoundON", true);
    p.CustomHeight = in.Integer("CustomHeight", 0);
    p.CustomWidth = in.Integer("CustomWidth", 0);
    p.CustomNum = in.Integer("CustomNum", 0);
    p.LastSize = static_cast<std::uint8_t>(in.Integer("LastSize", 0));
    p.CenterWindow = in.Bool("CenterWindow", false);
    p.Marks = in.Bool("Marks", false);
    p.AlwaysOnTop = in.Bool("AlwaysOnTop", false);
    p.SkinName = in.Text("SkinName", "<Default>");
    p.WADDir = in.Text("WADDir", "");
    p.IconModule = in.Text("IconModule", "");
    p.ClickStartsNewGame = in.Bool("ClickStartsNewGame", true);
    p.OpenChunk = in.Bool("OpenChunk", true);
    p.StatusBar = in.Bool("StatusBar", true);
    p.ErrorCorrection = in.Bool("ErrorCorrection", false);
    p.UseSolveable = in.Bool("UseSolveable", true);
    p.DisplayStatus = in.Bool("DisplayStatus", true);
    p.RightClose = in.Bool("RightClose", false);
    p.UseDefaultIcon = in.Bool("UseDefaultIcon", true);
    for (int i = 0; i < 3; ++i)
        p.MouseMetrics[i] = in.Integer(MouseMetricsKeys[i], StartupMouseMetrics[i]);
    p.NoGuess = in.Bool("NoGuess", false);  // files from before it: off
    p.Zoom = in.Integer("Zoom", 100);       // and 100%
}

// Enters imported times as AddScore does (an entry equal in time, date and name to one in the
// table is not added again), but sorts each table once, when the import is over: a file may
// bring thousands of times for one player, and sorting after each would take minutes.
class TImportedTimes {
public:
    TImportedTimes() = default;
    TImportedTimes(const TImportedTimes&) = delete;
    TImportedTimes& operator=(const TImportedTimes&) = delete;
    // Also when the import fails half way: no table is left out of order.
    ~TImportedTimes() {
        for (auto& [where, table] : Tables_)
            if (table.Added) SortScores(where.first->BestTimes[where.second]);
    }

    void Add(TPlayer& player, int level, std::int32_t seconds, double date) {
        TTable& table = Tables_[{&player, level}];
        TScoreList& entries = player.BestTimes[level];
        if (!table.Known) {
            // Only entries in the player's name can match a new one.
            for (const TScoreRef& e : entries)
                if (e->Name == player.Name) table.Present.emplace(e->Score, e->Date);
            table.Known = true;
        }
        if (!table.Present.emplace(seconds, date).second) return;
        auto entry = std::make_shared<TScore>();
        entry->Score = seconds;
        entry->Name = player.Name;
        entry->Date = date;
        entries.push_back(std::move(entry));
        table.Added = true;
    }

private:
    struct TTable {
        std::set<std::pair<std::int32_t, double>> Present;  // time and date
        bool Known = false, Added = false;
    };
    std::map<std::pair<TPlayer*, int>, TTable> Tables_;
};

// The players an import reaches, worked on as copies: the list and the store change only when
// the whole file has been read, so a cancelled import leaves both as they were. Names are found
// through maps made once, so each name of the file costs the same however many players the list
// holds.
class TImportStage {
public:
    TImportStage(TPlayerList& list, const TPlayerList::TStoredPlayers& stored)
        : List(list), Stored(stored) {}

    // The player a name from the file reaches, or nullptr when the name is skipped.
    TPlayer* PlayerFor(const std::string& name) {
        if (name == OverallName) return nullptr;
        if (!ListIndexed) {
            // At the first name, so a file that names nobody costs no maps; the listed players
            // come before any new one, so a folded name finds the listed player first.
            for (const auto& p : List.Items()) Index(*p, p.get());
            ListIndexed = true;
        }
        if (const auto it = Exact.find(name); it != Exact.end()) return Work(it->second);
        if (!IsValidPlayerName(name) || !registry::NameProblem(name, true).empty()) return nullptr;
        // A name that differs from a listed one only in letter case names that player's key.
        if (const auto it = Folded.find(text::FoldCase(name)); it != Folded.end())
            return Work(it->second);
        Staged.push_back({nullptr, Stored(name)});
        Index(*Staged.back().Work, nullptr, Staged.size() - 1);
        return Staged.back().Work.get();
    }

    // Puts the worked copies in place of the listed players and appends the new ones; returns
    // the players reached, in the order they were first reached.
    std::vector<TPlayer*> Commit() {
        std::vector<TPlayer*> reached;
        for (TStaged& s : Staged) {
            if (s.Listed) {
                *s.Listed = std::move(*s.Work);
                reached.push_back(s.Listed);
            } else {
                reached.push_back(&List.AddPlayer(std::move(s.Work)));
            }
        }
        Staged.clear();
        return reached;
    }

private:
    struct TStaged {
        TPlayer* Listed;  // nullptr for a new player
        std::unique_ptr<TPlayer> Work;
    };
    // A listed player, or staged player `staged` when listed is nullptr.
    struct TEntry {
        TPlayer* Listed;
        std::size_t Staged;
    };
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    TPlayerList& List;
    const TPlayerList::TStoredPlayers& Stored;
    std::vector<TStaged> Staged;
    std::unordered_map<std::string, TEntry> Exact, Folded;
    std::unordered_map<TPlayer*, std::size_t> CopyOf;
    bool ListIndexed = false;

    void Index(const TPlayer& p, TPlayer* listed, std::size_t staged = None) {
        Exact.emplace(p.Name, TEntry{listed, staged});
        Folded.emplace(text::FoldCase(p.Name), TEntry{listed, staged});  // the first one stays
    }
    TPlayer* Work(const TEntry& e) {
        if (!e.Listed) return Staged[e.Staged].Work.get();
        const auto [it, added] = CopyOf.emplace(e.Listed, Staged.size());
        if (added) Staged.push_back({e.Listed, std::make_unique<TPlayer>(*e.Listed)});
        return Staged[it->second].Work.get();
    }
};

// The player numbers an import visits: every number below count that the file mentions (as a
// "Player" key or in a section name), and one number of each run of numbers it does not mention.
// All of a run read alike (no name, so the default player, and nothing but defaults) and reading
// one again changes nothing, so one stands for the run: a "Count" of two thousand million costs
// no more than the file's own lines.
std::vector<std::int32_t> NumbersToVisit(const TIniFile& ini, std::int32_t count) {
    std::vector<std::int32_t> mentioned;  // sorted and each once when all are in
    const auto note = [&](std::int32_t n) {
        if (n >= count) return;
        if (mentioned.empty()) mentioned.reserve(16);
        mentioned.push_back(n);
    };
    // The prefixes end in letters, so the number is the whole run of digits at the end.
    ini.ForEachKey(PlayersSection, [&](std::string_view key) {
        const auto split = SplitNumber(key);
        if (split && SameAsciiLetters(split->Prefix, "Player")) note(split->Number);
    });
    ini.ForEachSectionName([&](std::string_view section) {
        const auto split = SplitNumber(section);
        if (!split) return;
        for (const char* prefix : LevelSections)
            if (SameAsciiLetters(split->Prefix, prefix)) note(split->Number);
        if (SameAsciiLetters(split->Prefix, OptionsSection)) note(split->Number);
    });
    std::sort(mentioned.begin(), mentioned.end());
    mentioned.erase(std::unique(mentioned.begin(), mentioned.end()), mentioned.end());
    if (mentioned.size() > static_cast<std::size_t>(MaxImportedPlayers))
        //: %1: the file's name; %2: the most players an import takes.
        throw EIniFileException(
            KsArg(KsTr("PlayersIni",
                       "The file \"%1\" numbers more than %2 players; nothing was imported."),
                  {ini.FileName().string(), std::to_string(MaxImportedPlayers)}));
    std::vector<std::int32_t> visit;
    std::int64_t next = 0;
    for (const std::int32_t n : mentioned) {
        if (n > next) visit.push_back(static_cast<std::int32_t>(next));
        visit.push_back(n);
        next = std::int64_t{n} + 1;
    }
    if (count > next) visit.push_back(static_cast<std::int32_t>(next));
    return visit;
}

}  // namespace

std::int32_t ExportedDay(double date) {
    if (!DateOfDayCount(date).Valid) return DefaultDay;
    double day = std::floor(date);
    const double fraction = date - day;  // exact: both lie within one unit of each other
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(day, 2.0) != 0.0)) day += 1.0;
    return static_cast<std::int32_t>(day);
}

void ExportPlayers(const TPlayerList& list, TIniFile& ini, const TPlayersProgress& progress) {
    for (int n = 0; n < list.Count(); ++n) {
        if (progress && !progress(n, list.Count())) throw EPlayersCancelled();
        const TPlayer& p = *list.Items()[static_cast<std::size_t>(n)];
        ini.WriteInteger(PlayersSection, "Count", list.Count());
        ini.WriteString(PlayersSection, TNumberedName({"Player"}, n), p.Name);
        for (int level = 0; level < 3; ++level) {
            const TNumberedName section({LevelSections[level]}, n);
            const TScoreList& table = p.BestTimes[level];
            for (std::size_t k = 0; k < table.size(); ++k) {
                const auto key = static_cast<std::int64_t>(k);
                ini.WriteInteger(section, TNumberedName({"Score"}, key), table[k]->Score);
                ini.WriteInteger(section, TNumberedName({"Date"}, key),
                                 ExportedDay(table[k]->Date));
            }
        }
        WriteOptions(ini, TNumberedName({OptionsSection}, n), p);
        WriteStatisticsSections(ini, n, p);
    }
    // The last chance to cancel: the file is replaced in one step, or not at all.
    if (progress && !progress(list.Count(), list.Count())) throw EPlayersCancelled();
}

std::string ExportPlayers(const TPlayerList& list, const std::filesystem::path& path,
                          const TPlayersProgress& progress) {
    if (list.Count() == 0) return {};
    TIniFile ini(path);
    ExportPlayers(list, ini, progress);
    ini.UpdateFile();
    return ini.WriteNotice();
}

TPlayer* ImportPlayers(TPlayerList& list, const std::filesystem::path& path,
                       const TPlayersProgress& progress) {
    const TIniFile ini(path);
    return ImportPlayers(list, ini, progress);
}

namespace {
// The merge of an import: the players of the visited numbers read into copies, which replace
// the listed players and join the list only once the whole file has been read. Returns the
// players reached, in the order they were first reached.
std::vector<TPlayer*> MergeNumbers(TPlayerList& list, const TIniFile& ini,
                                   const std::vector<std::int32_t>& numbers,
                                   const TPlayerList::TStoredPlayers& stored,
                                   const TPlayersProgress& progress) {
    TImportStage stage(list, stored);
    {
        TImportedTimes times;
        int done = 0;
        for (const std::int32_t n : numbers) {
            if (progress && !progress(done, static_cast<int>(numbers.size())))
                throw EPlayersCancelled();
            ++done;
            const std::string name =
                ini.ReadString(PlayersSection, TNumberedName({"Player"}, n), ImportDefaultName);
            TPlayer* player = stage.PlayerFor(name);
            if (!player) continue;
            for (int level = 0; level < 3; ++level) {
                const TIniSection in = ini.Section(TNumberedName({LevelSections[level]}, n));
                if (!in.Exists()) continue;  // its times would all read as 999
                for (int k = 0; k < ScoreTableSize; ++k) {
                    const std::int32_t score = in.ReadInteger(ScoreKeys[k], 999);
                    const std::int32_t day = in.ReadInteger(DateKeys[k], DefaultDay);
                    if (score == 999 || score < 0) continue;
                    times.Add(*player, level, score, static_cast<double>(day));
                }
            }
            ReadOptions(ini, TNumberedName({OptionsSection}, n), *player);
            ReadStatisticsSections(ini, n, *player);
        }
        if (progress && !progress(done, static_cast<int>(numbers.size())))
            throw EPlayersCancelled();
    }
    return stage.Commit();
}
}  // namespace

std::vector<TPlayer*> MergeImportedPlayers(TPlayerList& list, const TIniFile& ini,
                                           const TPlayerList::TStoredPlayers& stored,
                                           const TPlayersProgress& progress) {
    const std::int32_t count = ini.ReadInteger(PlayersSection, "Count", 0);
    return MergeNumbers(list, ini, NumbersToVisit(ini, count), stored, progress);
}

TPlayer* ImportPlayers(TPlayerList& list, const TIniFile& ini, const TPlayersProgress& progress) {
    const std::int32_t count = ini.ReadInteger(PlayersSection, "Count", 0);
    // Refused before the store is touched.
    const std::vector<std::int32_t> numbers = NumbersToVisit(ini, count);
    TPlayer* closing = nullptr;
    // One read of the store and one write, under one lock: new players come from that read, and
    // every player the import reached is stored, not only once it is next in use, so that
    // nothing imported is lost at the end of the run. The closing selection saves the player in
    // use before it, in the same write.
    list.UpdatePlayers([&](const TPlayerList::TStoredPlayers& stored) {
        std::vector<TPlayer*> save = MergeNumbers(list, ini, numbers, stored, progress);
        // The player in use is stored with the pointer parameters in force, so its imported ones
        // are put in force first.
        TPlayer* const inUse = list.CurrentPlayer;
        if (inUse && std::find(save.begin(), save.end(), inUse) != save.end())
            SystemMouseParams().Set(inUse->MouseMetrics);
        else if (inUse)
            save.push_back(inUse);
        // A listed player whose name differs only in letter case has the default player's key.
        std::string name = ImportDefaultName;
        const TPlayer* sameKey = nullptr;
        if (list.ClassifyName(name, &sameKey) == TNameUse::SameKeyAsListed) name = sameKey->Name;
        closing = list.FindPlayer(name);
        if (!closing) closing = &list.AddPlayer(stored(name));
        return save;
    });
    list.CurrentPlayer = closing;
    return closing;
}
