// SPDX-License-Identifier: GPL-3.0-or-later
// A players data file as "Import players data" reads it: the INI text read, and its players
// merged into a list of two players (Ann, in use, and "bob") as the import merges them, through
// every name, best time, setting and statistics section the file holds. Nothing is stored: the
// store's part of the import has a target of its own (ini_import_store.cpp), so that each input
// here costs only the reading and the merge.
//
// Besides not failing, each input must keep its promises: an INI file that is only read comes
// out of the writer as the very text it was, and the merged list holds valid names only, no two
// of them under one store key, and no more players than the import may add.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ImportInput.h"
#include "platform/CaseFold.h"
#include "platform/IniFile.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"

namespace {

// The two players every input starts from, made once: each list holds copies.
const TPlayer& Prototype(bool ann) {
    static const TPlayer annPlayer = [] {
        TPlayer p("Ann");
        p.CustomWidth = 40;  // a setting of her own, which the file's may replace
        return p;
    }();
    static const TPlayer bobPlayer("bob");
    return ann ? annPlayer : bobPlayer;
}

// A name the store does not hold gets a new player's record, as from an empty store: a copy of
// one made once, which is the same record as TPlayer(name) and shares its default entries.
std::unique_ptr<TPlayer> NewPlayer(const std::string& name) {
    static const TPlayer fresh{std::string()};
    auto player = std::make_unique<TPlayer>(fresh);
    player->Name = name;
    return player;
}

// The list every input starts from: Ann, in use, and bob. The merge changes a list only by
// putting back the players it reached and appending new ones, so after an input that reached
// nobody the list is as it was and serves the next input; after any other it is made again.
class TStartList {
public:
    TPlayerList& Get() {
        if (!List) {
            List = std::make_unique<TPlayerList>(&Store);
            TPlayer& ann = List->AddPlayer(std::make_unique<TPlayer>(Prototype(true)));
            List->CurrentPlayer = &ann;
            List->AddPlayer(std::make_unique<TPlayer>(Prototype(false)));
        }
        return *List;
    }
    void Changed() { List.reset(); }
    const std::string& StoreText() const { return Store; }

private:
    std::string Store;  // never read or written: the merge takes new players from NewPlayer
    std::unique_ptr<TPlayerList> List;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::optional<TIniFile> ini = ReadImportInput(input);
    if (!ini) return 0;  // refused as a whole, as the import refuses it

    static TStartList start;
    TPlayerList& list = start.Get();
    std::vector<TPlayer*> reached;
    try {
        reached = MergeImportedPlayers(list, *ini, NewPlayer);
    } catch (const EIniFileException&) {
        if (list.Count() != 2) Broken("a refused file changed the list");
        start.Changed();  // refused half way: the next input starts from a list made again
        return 0;
    }
    if (reached.empty()) {
        if (list.Count() != 2) Broken("the import added players it did not reach");
        return 0;  // the list the checks below passed when it was made
    }

    // One new player for each number the file mentions, and the default name for those it does
    // not, at most.
    if (list.Count() > 2 + MaxImportedPlayers + 1)
        Broken("the import added more players than it may");
    std::vector<std::string> keys;
    keys.reserve(list.Items().size());
    for (const auto& p : list.Items()) {
        if (!IsValidPlayerName(p->Name)) Broken("the import listed an invalid name: " + p->Name);
        keys.push_back(text::FoldCase(p->Name));
    }
    std::sort(keys.begin(), keys.end());
    if (const auto twice = std::adjacent_find(keys.begin(), keys.end()); twice != keys.end())
        Broken("two listed players share the store key " + *twice);
    if (!start.StoreText().empty()) Broken("the merge wrote to the store");
    start.Changed();  // the next input starts from a list made again
    return 0;
}
