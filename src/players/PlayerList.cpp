// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/MouseParams.h"
#include "platform/RegText.h"
#include "platform/Registry.h"
#include "platform/Translate.h"
#include "players/Scores.h"
#include "players/StatisticsStore.h"

namespace {
constexpr const char* LevelKeyNames[3] = {"Beginner", "Intermediate", "Expert"};

std::string PlayerKey(const std::string& name) {
    return PlayersKey + name;
}

std::string LevelKey(const std::string& name, int level) {
    return PlayerKey(name) + "\\" + LevelKeyNames[level];
}

// The zero values a record keeps for the fields a damaged key no longer reaches.
void ZeroFields(TPlayer& p) {
    p.Sound.fill(false);
    p.SoundON = false;
    p.CustomHeight = p.CustomWidth = p.CustomNum = 0;
    p.LastSize = 0;
    p.CenterWindow = p.Marks = p.AlwaysOnTop = false;
    p.SkinName.clear();
    p.WADDir.clear();
    p.IconModule.clear();
    p.ClickStartsNewGame = p.StatusBar = p.OpenChunk = p.ErrorCorrection = p.UseSolveable = false;
    p.DisplayStatus = p.RightClose = p.UseDefaultIcon = false;
    p.NoGuess = false;
    p.Zoom = 100;
    p.MouseMetrics = {0, 0, 0};
}

void MetricsToBytes(const TMouseMetrics& m, std::uint8_t* out) {
    for (int i = 0; i < 3; ++i)
        for (int b = 0; b < 4; ++b)
            out[i * 4 + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(m[i]) >> (8 * b));
}

TMouseMetrics MetricsFromBytes(const std::uint8_t* in) {
    TMouseMetrics m{};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b) v = (v << 8) | in[i * 4 + b];
        m[i] = static_cast<std::int32_t>(v);
    }
    return m;
}

// The values of a player's key, in the order they are written, each with its place in the order
// they are read (reading stops at the first value that is absent or of another type).
using TPlayerMember =
    std::variant<std::uint8_t TPlayer::*, std::int32_t TPlayer::*, bool TPlayer::*,
                 std::string TPlayer::*, TMouseMetrics TPlayer::*>;
struct TPlayerValue {
    const char* Name;
    int ReadPosition;
    TPlayerMember Member;
};
const TPlayerValue PlayerValues[] = {
    {"LastSize", 0, &TPlayer::LastSize},  // a DWORD, kept in its low byte
    {"CenterWindow", 4, &TPlayer::CenterWindow},
    {"Marks", 5, &TPlayer::Marks},
    {"AlwaysOnTop", 6, &TPlayer::AlwaysOnTop},
    {"ClickStartsNewGame", 10, &TPlayer::ClickStartsNewGame},
    {"OpenChunk", 12, &TPlayer::OpenChunk},
    {"SkinName", 7, &TPlayer::SkinName},
    {"WADDir", 8, &TPlayer::WADDir},
    {"IconModule", 9, &TPlayer::IconModule},
    {"CustomWidth", 2, &TPlayer::CustomWidth},
    {"CustomHeight", 1, &TPlayer::CustomHeight},
    {"CustomNum", 3, &TPlayer::CustomNum},
    {"SoundON", 11, &TPlayer::SoundON},
    {"StatusBar", 13, &TPlayer::StatusBar},
    {"ErrorCorrection", 14, &TPlayer::ErrorCorrection},
    {"UseSolveable", 15, &TPlayer::UseSolveable},
    {"DisplayStatus", 16, &TPlayer::DisplayStatus},
    {"RightClose", 17, &TPlayer::RightClose},
    {"UseDefaultIcon", 18, &TPlayer::UseDefaultIcon},
    // Binary; an absent value leaves the field as it is and reading goes on.
    {"MouseMetrics", 19, &TPlayer::MouseMetrics},
};
constexpr int PlayerValueCount = static_cast<int>(std::size(PlayerValues));
// Sound0..Sound7 follow, read and written last.
constexpr const char* SoundValuePrefix = "Sound";
// Values added after those, each read on its own: a key stored without one reads it as off,
// and the reading of the others never ends at it.
const std::pair<const char*, bool TPlayer::*> AddedValues[] = {{"NoGuess", &TPlayer::NoGuess}};
// The window's zoom in percent, added after them as an integer; absent reads as 100.
constexpr const char* ZoomValue = "Zoom";

void ReadPlayerValue(TRegistry& reg, TPlayer& p, const TPlayerValue& value) {
    std::visit(
        [&](auto member) {
            auto& field = p.*member;
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::uint8_t>) {
                field = static_cast<std::uint8_t>(reg.ReadInteger(value.Name));
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                field = reg.ReadInteger(value.Name);
            } else if constexpr (std::is_same_v<T, bool>) {
                field = reg.ReadBool(value.Name);
            } else if constexpr (std::is_same_v<T, std::string>) {
                field = reg.ReadString(value.Name);
            } else {
                std::uint8_t bytes[12];
                MetricsToBytes(field, bytes);
                if (reg.ReadBinaryData(value.Name, bytes, sizeof bytes) > 0)
                    field = MetricsFromBytes(bytes);
            }
        },
        value.Member);
}

// inUse: the mouse parameters written are those in force, taken into the player first.
void WritePlayerValue(TRegistry& reg, TPlayer& p, const TPlayerValue& value, bool inUse) {
    std::visit(
        [&](auto member) {
            auto& field = p.*member;
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int32_t>) {
                reg.WriteInteger(value.Name, field);
            } else if constexpr (std::is_same_v<T, bool>) {
                reg.WriteBool(value.Name, field);
            } else if constexpr (std::is_same_v<T, std::string>) {
                reg.WriteString(value.Name, field);
            } else {
                // What is in force now is what the player in use plays with (it may have been
                // changed through the mouse configuration while the game ran).
                if (inUse) field = SystemMouseParams().Get();
                std::uint8_t bytes[12];
                MetricsToBytes(field, bytes);
                reg.WriteBinaryData(value.Name, bytes, sizeof bytes);
            }
        },
        value.Member);
}

// Reads the values in their fixed order; the first that is absent or of another type ends it.
void ReadPlayerValues(TRegistry& reg, TPlayer& p) {
    try {
        for (int position = 0; position < PlayerValueCount; ++position)
            for (const TPlayerValue& value : PlayerValues)
                if (value.ReadPosition == position) ReadPlayerValue(reg, p, value);
        for (int i = 0; i < 8; ++i) p.Sound[i] = reg.ReadBool(SoundValuePrefix + std::to_string(i));
    } catch (const ERegistryException&) {
        p.LastSize = 0;
    }
    for (const auto& [name, field] : AddedValues) {
        try {
            p.*field = reg.ValueExists(name) && reg.ReadBool(name);
        } catch (const ERegistryException&) {
            p.*field = false;
        }
    }
    try {
        p.Zoom = reg.ValueExists(ZoomValue) ? reg.ReadInteger(ZoomValue) : 100;
    } catch (const ERegistryException&) {
        p.Zoom = 100;
    }
}

// The ten places of the open level key, each falling back on its own.
TScoreList ReadLevelEntries(TRegistry& reg, const std::string& name) {
    TScoreList table;
    for (int n = 1; n <= ScoreTableSize; ++n) {
        auto e = std::make_shared<TScore>();
        e->Name = name;
        try {
            e->Score = reg.ReadInteger(std::to_string(n));
        } catch (const ERegistryException&) {
            e->Score = 999;
        }
        try {
            e->Date = reg.ReadFloat("Date" + std::to_string(n));
        } catch (const ERegistryException&) {
            e->Date = 36424.0;
        }
        // A stored non-number would leave the table without an order to sort by.
        if (!std::isfinite(e->Date)) e->Date = 36424.0;
        table.push_back(std::move(e));
    }
    return table;
}

void ReadLevelTables(TRegistry& reg, TPlayer& p) {
    for (int level = 0; level < 3; ++level) {
        if (!reg.OpenKey(LevelKey(p.Name, level), false)) continue;
        p.BestTimes[level] = ReadLevelEntries(reg, p.Name);
        SortScores(p.BestTimes[level]);
    }
}

// The places to store for a level: the player's own, joined by the times that another running
// copy of the game stored for the same player since this one loaded it. Everything this copy
// loaded or stored itself is in its table already (tables only grow), so an entry of the stored
// table that the player's table does not match is such a time, and it is kept rather than
// overwritten. Entries match by time and date, each entry at most once, so the ten default
// entries on both sides stay ten. The caller holds the file from this read to the write.
TScoreList TableToStore(TRegistry& reg, const TPlayer& p, int level) {
    const TScoreList& own = p.BestTimes[level];
    TScoreList table(own.begin(),
                     own.begin() + std::min<std::ptrdiff_t>(std::ssize(own), ScoreTableSize));
    if (reg.OpenKey(LevelKey(p.Name, level), false)) {
        std::vector<bool> matched(table.size(), false);
        const std::size_t ownCount = table.size();
        for (TScoreRef& stored : ReadLevelEntries(reg, p.Name)) {
            bool found = false;
            for (std::size_t i = 0; i < ownCount && !found; ++i)
                if (!matched[i] && table[i]->Score == stored->Score &&
                    table[i]->Date == stored->Date)
                    matched[i] = found = true;
            if (!found) table.push_back(std::move(stored));
        }
        SortScores(table);
    }
    return table;
}

std::unique_ptr<TPlayer> LoadPlayerFrom(TRegistry& reg, const std::string& name) {
    auto p = std::make_unique<TPlayer>(name);
    if (name.empty()) {
        ZeroFields(*p);
        return p;
    }
    if (!reg.OpenKey(PlayerKey(name), false)) return p;
    ZeroFields(*p);
    ReadPlayerValues(reg, *p);
    ReadLevelTables(reg, *p);
    ReadStatistics(reg, PlayerKey(name), p->Statistics);
    return p;
}

// Call inside TRegistry::Update, so that the stored tables read here are what the write replaces.
// inUse: the player's mouse parameters are those in force (see WritePlayerValue).
void SavePlayerTo(TRegistry& reg, TPlayer& p, bool inUse = true) {
    reg.OpenKey(PlayerKey(p.Name), true);
    for (const TPlayerValue& value : PlayerValues) WritePlayerValue(reg, p, value, inUse);
    for (int i = 0; i < 8; ++i) reg.WriteBool(SoundValuePrefix + std::to_string(i), p.Sound[i]);
    for (const auto& [name, field] : AddedValues) reg.WriteBool(name, p.*field);
    reg.WriteInteger(ZoomValue, p.Zoom);

    for (int level = 0; level < 3; ++level) {
        const TScoreList table = TableToStore(reg, p, level);
        reg.OpenKey(LevelKey(p.Name, level), true);
        for (int n = 1; n <= ScoreTableSize; ++n) {
            const TScore fallback;
            const TScore& e = n <= std::ssize(table) ? *table[n - 1] : fallback;
            reg.WriteInteger(std::to_string(n), e.Score);
            reg.WriteFloat("Date" + std::to_string(n), e.Date);
        }
    }
    if (p.Statistics.HasChanges()) StoreStatistics(reg, PlayerKey(p.Name), p.Statistics);
}

void DeleteTree(TRegistry& reg, const std::string& path) {
    if (!reg.KeyExists(path)) return;
    reg.OpenKey(path, false);
    for (const std::string& child : reg.GetKeyNames()) DeleteTree(reg, path + "\\" + child);
    reg.OpenKey("\\", false);
    reg.DeleteKey(path);
}
}  // namespace

// One use of the registry file: its notice about a damaged file, and the first notice that it
// cannot be written, are collected for the player.
class TPlayerList::TRegistryUse {
public:
    explicit TRegistryUse(TPlayerList& list)
        : List(list),
          Reg(list.MemoryStore ? std::make_unique<TRegistry>(list.MemoryStore)
                               : std::make_unique<TRegistry>(list.StoreFile)) {}
    ~TRegistryUse() {
        try {
            List.AddNotice(Reg->TakeDamageReport());
            if (List.ReadOnlyTold) return;
            if (const std::string reason = Reg->ReadOnlyReason(); !reason.empty()) {
                List.ReadOnlyTold = true;
                List.AddNotice(reason + " " +
                               KsTr("TPlayerList",
                                    "You can play on, but players, settings and "
                                    "best times cannot be saved."));
            }
        } catch (...) {
            // Reading the file failed already where it mattered, and was reported there.
        }
    }
    TRegistry& operator*() { return *Reg; }

private:
    TPlayerList& List;
    std::unique_ptr<TRegistry> Reg;
};

int ComparePlayerNames(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;  // memcmp compares unsigned bytes
    if (c != 0) return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

TPlayerList::TPlayerList(std::filesystem::path fileName)
    : StoreFile(fileName.empty() ? TRegistry::DefaultFileName() : std::move(fileName)) {}

TPlayerList::TPlayerList(std::string* registryText)
    : StoreFile("(memory)"), MemoryStore(registryText) {}

TPlayer& TPlayerList::Overall() {
    if (!OverallPlayer) {
        OverallPlayer = std::make_unique<TPlayer>("");
        ZeroFields(*OverallPlayer);
    }
    return *OverallPlayer;
}

TPlayerList::~TPlayerList() = default;

int TPlayerList::IndexOf(const TPlayer* player) const {
    for (std::size_t i = 0; i < Players.size(); ++i)
        if (Players[i].get() == player) return static_cast<int>(i);
    return -1;
}

void TPlayerList::LoadPlayers() {
    CurrentPlayer = nullptr;
    for (auto& p : Players) RemovedPlayers.push_back(std::move(p));
    Players.clear();
    OverallPlayer = LoadPlayer("");
    try {
        TRegistryUse reg(*this);
        if ((*reg).OpenKey(PlayersKey, false)) {
            for (const std::string& name : (*reg).GetKeyNames())
                Players.push_back(LoadPlayerFrom(*reg, name));
        }
    } catch (const std::exception&) {
        // A store that cannot be listed gives the players loaded so far.
    }
    std::stable_sort(Players.begin(), Players.end(), [](const auto& a, const auto& b) {
        return ComparePlayerNames(a->Name, b->Name) < 0;
    });
}

std::unique_ptr<TPlayer> TPlayerList::LoadPlayer(const std::string& name) {
    if (name.empty()) {
        auto p = std::make_unique<TPlayer>(name);
        ZeroFields(*p);
        return p;
    }
    TRegistryUse reg(*this);
    return LoadPlayerFrom(*reg, name);
}

TPlayer& TPlayerList::AddPlayer(std::unique_ptr<TPlayer> player) {
    Players.push_back(std::move(player));
    return *Players.back();
}

void TPlayerList::SavePlayer(TPlayer& player) {
    if (player.Name.empty()) return;  // the overall pseudo-player is never stored
    TRegistryUse reg(*this);
    try {
        (*reg).Update([&] { SavePlayerTo(*reg, player); });
        (*reg).CloseKey();
        player.Statistics.CommitStaged();
    } catch (const ERegistryReadOnly&) {
        // The player has been told once that nothing can be saved; the record lives on in memory.
    }
}

void TPlayerList::SavePlayers(const std::vector<TPlayer*>& players) {
    UpdatePlayers([&](const TStoredPlayers&) { return players; });
}

void TPlayerList::UpdatePlayers(
    const std::function<std::vector<TPlayer*>(const TStoredPlayers&)>& change) {
    TRegistryUse reg(*this);
    const TStoredPlayers stored = [&](const std::string& name) {
        return LoadPlayerFrom(*reg, name);
    };
    const auto store = [&](const std::vector<TPlayer*>& players) {
        for (TPlayer* p : players)
            if (p && !p->Name.empty()) SavePlayerTo(*reg, *p, p == CurrentPlayer);
    };
    std::vector<TPlayer*> written;
    bool changed = false;
    try {
        (*reg).Update([&] {
            changed = true;
            written = change(stored);
            store(written);
        });
        (*reg).CloseKey();
        // The statistics written are the players' own now.
        for (TPlayer* p : written)
            if (p) p->Statistics.CommitStaged();
    } catch (const ERegistryReadOnly&) {
        // Nothing can be saved: the change is made in memory only, and the player has been told
        // once that nothing can be saved (TRegistryUse).
        if (!changed) change(stored);
    }
}

void TPlayerList::RecordGame(TPlayer& player, int bucket, const TGameResult& game) {
    if (bucket < 0 || bucket >= StatBucketCount) return;
    player.Statistics.Pending[bucket].push_back(game);
    WriteStatistics(player);
}

void TPlayerList::ResetStatistics(TPlayer& player, int bucket) {
    if (bucket < 0 || bucket >= StatBucketCount) return;
    TPlayerStatistics& stats = player.Statistics;
    stats.Pending[bucket].clear();
    stats.Levels[bucket] = {};
    stats.Imported[bucket] = false;
    stats.ResetPending[bucket] = true;
    WriteStatistics(player);
}

// Only below a key the store holds already: a key made for the statistics alone would list a
// player with none of its settings at the next start.
void TPlayerList::WriteStatistics(TPlayer& player) {
    if (player.Name.empty()) return;
    player.Statistics.Staged.fill(false);
    TRegistryUse reg(*this);
    try {
        (*reg).Update([&] {
            if ((*reg).KeyExists(PlayerKey(player.Name)))
                StoreStatistics(*reg, PlayerKey(player.Name), player.Statistics);
        });
        (*reg).CloseKey();
        player.Statistics.CommitStaged();
    } catch (const ERegistryReadOnly&) {
        // Kept in memory; the player has been told once that nothing can be saved.
    }
}

TPlayer* TPlayerList::FindPlayer(const std::string& name) {
    if (name == OverallName) {
        TPlayer& overall = Overall();
        for (int level = 0; level < 3; ++level) {
            overall.ResetScores(level);
            TScoreList& table = overall.BestTimes[level];
            for (const auto& p : Players) {
                const TScoreList& own = p->BestTimes[level];
                const std::size_t n = std::min<std::size_t>(own.size(), ScoreTableSize);
                table.insert(table.end(), own.begin(),
                             own.begin() + static_cast<std::ptrdiff_t>(n));
            }
            SortScores(table);
        }
        return &overall;
    }
    for (const auto& p : Players)
        if (p->Name == name) return p.get();
    return nullptr;
}

TPlayer* TPlayerList::FindPlayerIgnoringCase(const std::string& name) const {
    const std::string folded = text::FoldCase(name);
    for (const auto& p : Players)
        if (text::FoldCase(p->Name) == folded) return p.get();
    return nullptr;
}

TNameUse TPlayerList::ClassifyName(const std::string& name, const TPlayer** sameKey) const {
    if (name == OverallName) return TNameUse::Invalid;
    for (const auto& p : Players)
        if (p->Name == name) return TNameUse::Listed;
    if (!IsValidPlayerName(name) || !registry::NameProblem(name, true).empty())
        return TNameUse::Invalid;
    if (const TPlayer* other = FindPlayerIgnoringCase(name)) {
        if (sameKey) *sameKey = other;
        return TNameUse::SameKeyAsListed;
    }
    return TNameUse::New;
}

TPlayer* TPlayerList::SelectPlayer(const std::string& name) {
    const TNameUse use = ClassifyName(name);
    if (use != TNameUse::Listed && use != TNameUse::New) return nullptr;
    if (CurrentPlayer) SavePlayer(*CurrentPlayer);
    TPlayer* player = FindPlayer(name);
    if (!player) player = &AddPlayer(LoadPlayer(name));
    CurrentPlayer = player;
    return player;
}

void TPlayerList::DeletePlayer(const std::string& name) {
    auto it = std::find_if(Players.begin(), Players.end(),
                           [&](const auto& p) { return p->Name == name; });
    if (it == Players.end() || name == OverallName)
        throw std::out_of_range(
            KsArg(KsTr("TPlayerList", "There is no player named \"%1\" to delete."), {name}));
    // The player in use would write its key again at the next save; the player switches first.
    if (it->get() == CurrentPlayer) throw std::runtime_error(InUseDeletionMessage(name));
    // The key goes first: when that write fails, the player stays listed and nothing is lost.
    DeleteKeyTree(PlayerKey(name));
    RemovedPlayers.push_back(std::move(*it));
    Players.erase(it);
}

void TPlayerList::DeleteKeyTree(const std::string& path) {
    std::string key = path;
    while (key.size() > 1 && key.back() == '\\') key.pop_back();
    TRegistryUse reg(*this);
    DeleteTree(*reg, key);
    (*reg).CloseKey();
}

bool TPlayerList::StartUp() {
    LastPlayerChoiceNeeded = true;
    LoadPlayers();
    std::exception_ptr failure;
    std::string last;
    try {
        TRegistryUse reg(*this);
        (*reg).OpenKey(GameKey, true);
        try {
            last = (*reg).ReadString("LastPlayer");
        } catch (const ERegistryException&) {
            last.clear();  // a value of another type is no name
        }
        (*reg).CloseKey();
    } catch (const ERegistryReadOnly&) {
        // The key is missing from a store that cannot be written: nothing to read or keep.
    } catch (...) {
        failure = std::current_exception();
    }
    if (!last.empty()) {
        const TPlayer* sameKey = nullptr;
        const TNameUse use = ClassifyName(last, &sameKey);
        // A spelling of a listed player's name in other letter case addresses that player's key.
        if (use == TNameUse::SameKeyAsListed) last = sameKey->Name;
        if (use != TNameUse::Invalid) {
            try {
                SelectPlayer(last);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    LastPlayerChoiceNeeded = CurrentPlayer == nullptr;
    if (failure) std::rethrow_exception(failure);
    return LastPlayerChoiceNeeded;
}

void TPlayerList::Close() {
    if (!CurrentPlayer) return;
    TRegistryUse reg(*this);
    try {
        (*reg).Update([&] {
            (*reg).OpenKey(GameKey, true);
            (*reg).WriteString("LastPlayer", CurrentPlayer->Name);
            SavePlayerTo(*reg, *CurrentPlayer);
        });
        (*reg).CloseKey();
        CurrentPlayer->Statistics.CommitStaged();
    } catch (const ERegistryReadOnly& e) {
        throw ERegistryReadOnly(e.Reason(),
                                KsTr("TPlayerList", "The changes of this run were not saved."));
    }
}

std::string TPlayerList::TakeDamageReport() {
    return std::exchange(DamageNotices, {});
}

void TPlayerList::AddNotice(const std::string& notice) {
    if (notice.empty()) return;
    if (!DamageNotices.empty()) DamageNotices += '\n';
    DamageNotices += notice;
}

std::string InUseDeletionMessage(const std::string& name) {
    //: %1: a player's name.
    return KsArg(KsTr("TPlayerList",
                      "\"%1\" is the player in use and cannot be deleted. Choose "
                      "another player first, then delete this one."),
                 {name});
}

std::string SameKeyMessage(const std::string& name, const std::string& listedName) {
    //: %1: the name typed; %2: the stored player's name, which differs only in letter case.
    return KsArg(KsTr("TPlayerList",
                      "The name \"%1\" differs from the player \"%2\" only in "
                      "letter case, and the two cannot be stored apart. Choose "
                      "\"%2\" or another name."),
                 {name, listedName});
}
