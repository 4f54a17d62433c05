// SPDX-License-Identifier: GPL-3.0-or-later
// A players data file as "Import players data" takes it: the INI text read, its players merged
// into a list of two players (one of them in use), and every player the import reached stored.
// Everything happens in memory, the store included (a registry held as text), so each input costs
// no file at all. It reads the seeds of ini_import, whose target merges the same files without
// the store, many times faster.
//
// Besides not failing, each input must keep three promises: an INI file that is only read comes
// out of the writer as the very text it was, the store the import wrote reads back undamaged,
// and the players it holds then can be exported again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ImportInput.h"
#include "platform/IniFile.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string store;  // an empty store: what the import writes is all it holds

    std::optional<TIniFile> ini = ReadImportInput(input);
    if (!ini) return 0;  // refused as a whole, as the import refuses it

    {
        // Ann in use with a setting of her own and "bob" listed, in a store that holds nothing
        // yet: what it holds afterwards is what the import wrote, Ann at least. An empty store
        // gives a new player's record, so both are made as such, without reading it.
        TPlayerList list(&store);
        TPlayer& ann = list.AddPlayer(std::make_unique<TPlayer>("Ann"));
        ann.CustomWidth = 40;
        list.CurrentPlayer = &ann;
        list.AddPlayer(std::make_unique<TPlayer>("bob"));
        try {
            ImportPlayers(list, *ini);
        } catch (const EIniFileException&) {
            return 0;
        }
        const std::string damage = list.TakeDamageReport();
        if (!damage.empty()) Broken("the import left the store complaining: " + damage);
    }

    TPlayerList reloaded(&store);
    reloaded.LoadPlayers();
    const std::string damage = reloaded.TakeDamageReport();
    if (!damage.empty()) Broken("the store the import wrote reads back damaged: " + damage);
    if (!reloaded.FindPlayer("Ann")) Broken("the import did not store the player in use");
    try {
        TIniFile out("export.ini", "");
        ExportPlayers(reloaded, out);
        out.Text();
    } catch (const EIniFileException& e) {
        Broken(std::string("imported players cannot be exported: ") + e.what() + " " + e.Reason());
    }
    return 0;
}
