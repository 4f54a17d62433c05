// SPDX-License-Identifier: GPL-3.0-or-later
// A players data file as "Import players data" takes it: the INI file read, its players merged
// into a store that already lists two players (one of them in use), and every player the import
// reached stored. The store is a registry file of its own in the fuzz folder.
//
// Besides not failing, each input must keep three promises: an INI file that is only read comes
// out of the writer as the very text it was, the store the import wrote reads back undamaged,
// and the players it holds then can be exported again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/FuzzFolder.h"
#include "platform/IniFile.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"

namespace {
[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The registry file of a store listing "Ann" (with a best time) and "bob".
const std::string& StartingStore() {
    static const std::string text = [] {
        const std::filesystem::path file = fuzz::TFolder::Path() / "start.reg";
        {
            TPlayerList list(file);
            list.LoadPlayers();
            TPlayer& ann = list.AddPlayer(list.LoadPlayer("Ann"));
            TPlayer& bob = list.AddPlayer(list.LoadPlayer("bob"));
            ann.CustomWidth = 40;
            list.SavePlayers({&ann, &bob});
        }
        return ReadText(file);
    }();
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string& start = StartingStore();
    const std::string iniFile = fuzz::TFolder::Write("players.ini", input);
    const std::string storeFile = fuzz::TFolder::Write("registry.reg", start);
    fuzz::TFolder::Remove("export.ini");

    try {
        const TIniFile ini(iniFile);
        if (ini.Text() != input) Broken("an INI file read and not changed is written differently");
    } catch (const EIniFileException&) {
        // refused as a whole: the import below must refuse it too
    }

    {
        TPlayerList list(storeFile);
        list.LoadPlayers();
        if (!list.SelectPlayer("Ann")) Broken("the starting store has no player Ann");
        try {
            ImportPlayers(list, iniFile);
        } catch (const EIniFileException&) {
            return 0;
        }
        list.Close();
        const std::string damage = list.TakeDamageReport();
        if (!damage.empty()) Broken("the import left the store complaining: " + damage);
    }

    TPlayerList reloaded(storeFile);
    reloaded.LoadPlayers();
    const std::string damage = reloaded.TakeDamageReport();
    if (!damage.empty()) Broken("the store the import wrote reads back damaged: " + damage);
    if (reloaded.Count() < 2) Broken("the import lost a stored player");
    try {
        ExportPlayers(reloaded, fuzz::TFolder::Path() / "export.ini");
    } catch (const EIniFileException& e) {
        Broken(std::string("imported players cannot be exported: ") + e.what() + " " + e.Reason());
    }
    return 0;
}
