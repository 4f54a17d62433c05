// SPDX-License-Identifier: GPL-3.0-or-later
// What the game stores and writes (the registry file, the players' INI export with its
// statistics, DEBUG.BIN) is the same byte for byte under every locale, and what it reads back
// from files written under C reads the same. The program runs with setlocale(LC_ALL, "") in
// effect (the application object sets it), so each locale is taken the same way here: from the
// environment, compiled into the build tree (LOCPATH) by the locales_build fixture.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "Board.h"
#include "RecorderHost.h"
#include "TempFolder.h"
#include "TextFiles.h"
#include "engine/Game.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"
#include "players/Scores.h"

namespace {
namespace fs = std::filesystem;

// setlocale(LC_ALL, "") with LC_ALL set to the name, for the life of the object.
class TProcessLocale {
public:
    explicit TProcessLocale(const std::string& name) {
        ::setenv("LC_ALL", name.c_str(), 1);
        const char* taken = std::setlocale(LC_ALL, "");
        Ok = taken && name == taken;
    }
    ~TProcessLocale() {
        ::unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }
    bool Ok = false;

private:
    TProcessLocale(const TProcessLocale&) = delete;
};

// A player whose every kind of stored value is one a locale could write otherwise: dates with a
// time of day, times and counts of more than three digits, a name beyond ASCII.
void FillPlayer(TPlayerList& list, const std::string& name, int seed) {
    TPlayer& p = *list.SelectPlayer(name);
    p.CustomWidth = 30 + seed;
    p.CustomHeight = 24;
    p.CustomNum = 1234 + seed;
    p.LastSize = LevelIntermediate;
    for (int level = 0; level < 3; ++level)
        for (int i = 0; i < 4; ++i) {
            p.BestTimes[level][i]->Score = 5 + 97 * i + seed;
            p.BestTimes[level][i]->Name = name;
            p.BestTimes[level][i]->Date = 38719.75 + 1234.5678 * i + level;  // 18:00 and 13:37
        }
    for (int level = 0; level < 3; ++level) SortScores(p.BestTimes[level]);
    list.RecordGame(p, sbBeginner, TGameResult{true, 1234, 45000.5, 1000});
    list.RecordGame(p, sbBeginner, TGameResult{false, 3, 45001.25, 2});
    list.RecordGame(p, sbExpert, TGameResult{true, 999, 36424.000123, 12345});
    list.RecordGame(p, sbIntermediate, TGameResult{true, 1, 45002.999, 7});
}

struct TWritten {
    std::map<std::string, std::string> Files;  // name -> bytes
};

// Writes everything under the current locale into the folder: the store and the export of the
// players in memory, what a fresh list loads from the store given (the C run's, or its own),
// what an import of the INI file given makes of a fresh store, and DEBUG.BIN.
TWritten WriteAll(const fs::path& dir, const TWritten* readFrom) {
    {
        TPlayerList list(dir / "registry.reg");
        FillPlayer(list, "Ann", 0);
        FillPlayer(list, "B\xC3\xA4rbel \xD9\x85\xD9\x8A", 1);  // "Bärbel مي"
        list.SelectPlayer("Ann");
        list.Close();
        ExportPlayers(list, dir / "players.ini");
    }
    if (readFrom) {
        WriteText(dir / "read.reg", readFrom->Files.at("registry.reg"));
        WriteText(dir / "read.ini", readFrom->Files.at("players.ini"));
    } else {
        fs::copy_file(dir / "registry.reg", dir / "read.reg");
        fs::copy_file(dir / "players.ini", dir / "read.ini");
    }
    {
        TPlayerList loaded(dir / "read.reg");
        loaded.LoadPlayers();
        ExportPlayers(loaded, dir / "loaded.ini");
    }
    {
        TPlayerList imported(dir / "imported.reg");
        ImportPlayers(imported, dir / "read.ini");
        imported.Close();
        for (const auto& p : imported.Items()) imported.SavePlayer(*p);
        ExportPlayers(imported, dir / "imported.ini");
    }
    {
        TRecorderHost host;
        TPlayer player("Ann");
        host.Player = &player;
        TGame game(host);
        game.Beginner1Click();
        LoadBoard(game, {"1*1     ", "111  f  ", "        ", "    ?   ", "        ", "       *",
                         "        ", "*       "});
        game.DumpDebugFile((dir / "DEBUG.BIN").string());
    }
    TWritten out;
    for (const char* name :
         {"registry.reg", "players.ini", "loaded.ini", "imported.reg", "imported.ini", "DEBUG.BIN"})
        out.Files[name] = ReadText(dir / name);
    return out;
}
}  // namespace

TEST(StoredFormats, TheSameUnderEveryLocale) {
    TTempFolder temp("locale");
    TWritten c;
    {
        const TProcessLocale locale("C");
        ASSERT_TRUE(locale.Ok);
        fs::create_directory(temp.Path() / "C");
        c = WriteAll(temp.Path() / "C", nullptr);
    }
    // The values that a locale would change are there to be changed.
    EXPECT_NE(c.Files["players.ini"].find("45000.5"), std::string::npos);
    EXPECT_NE(c.Files["players.ini"].find("1234"), std::string::npos);
    EXPECT_EQ(c.Files["DEBUG.BIN"].size(), 64u * 24u);

    for (const std::string name : {"de_DE.UTF-8", "ar_EG.UTF-8"}) {
        SCOPED_TRACE(name);
        const TProcessLocale locale(name);
        if (!locale.Ok)
            GTEST_SKIP() << "the locale " << name << " is not available: LOCPATH="
                         << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "(unset)")
                         << " (the locales_build fixture compiles it with localedef)";
        if (name.starts_with("de_DE")) {  // the C library formats with its decimal comma now
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        }
        fs::create_directory(temp.Path() / name);
        const TWritten written = WriteAll(temp.Path() / name, &c);
        for (const auto& [file, bytes] : c.Files) EXPECT_EQ(written.Files.at(file), bytes) << file;
    }
}
