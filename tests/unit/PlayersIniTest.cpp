// SPDX-License-Identifier: GPL-3.0-or-later
// Players exported to and imported from INI files, against real INI and registry files in a
// temporary folder: the file's layout, what an import takes and skips, what it stores, and files
// that are damaged or hostile.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TextFiles.h"
#include "engine/Game.h"
#include "engine/NullHost.h"
#include "platform/IniFile.h"
#include "platform/MouseParams.h"
#include "platform/Registry.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"
#include "players/Scores.h"

namespace fs = std::filesystem;

namespace {

// "Score" + std::to_string(k) draws a false -Wrestrict warning from g++ 12.
std::string Numbered(std::string prefix, int n) {
    return prefix.append(std::to_string(n));
}

// The times of a table that are not default entries, as (seconds, date).
std::vector<std::pair<int, double>> RealTimes(const TPlayer& p, int level) {
    std::vector<std::pair<int, double>> times;
    for (const TScoreRef& e : p.BestTimes[level])
        if (e->Score != 999) times.emplace_back(e->Score, e->Date);
    return times;
}

class PlayersIni : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Temp.Path();
        Ini = Dir / "players.ini";
        Mouse.Value = {4, 8, 2};
        InstallSystemMouseParams(&Mouse);
        StartupMouseMetrics = {6, 10, 1};
    }
    void TearDown() override { InstallSystemMouseParams(nullptr); }
    // A store of its own in the folder; each name is another installation.
    std::unique_ptr<TPlayerList> Store(const std::string& name) {
        auto list = std::make_unique<TPlayerList>(Dir / name / "registry.reg");
        list->LoadPlayers();
        return list;
    }
    TPlayer& Add(TPlayerList& list, const std::string& name) {
        return list.AddPlayer(list.LoadPlayer(name));
    }

    TTempFolder Temp{"ini-players"};
    fs::path Dir, Ini;
    TMemoryMouseParams Mouse;
};

TEST_F(PlayersIni, TwoPlayersWithRealTimesMoveToAnEmptyStoreIntact) {
    auto from = Store("from");
    TPlayer& alice = Add(*from, "Alice");
    TPlayer& bob = Add(*from, "bob");
    const double day = DayCountOf(2024, 3, 10);              // an odd day count
    AddScore(alice, LevelBeginner, 31, day + 0.75, false);   // 18:00: exported as the next day
    AddScore(alice, LevelBeginner, 45, day + 0.375, false);  // 09:00: that same day
    AddScore(alice, LevelExpert, 240, day + 0.5, false);     // noon, an odd day: the next one
    AddScore(bob, LevelIntermediate, 77, day + 1.5, false);  // noon, an even day: that day
    alice.Sound = {true, false, true, false, true, false, true, false};
    alice.SoundON = false;
    alice.CustomHeight = 20, alice.CustomWidth = 30, alice.CustomNum = 99;
    alice.LastSize = LevelCustom;
    alice.CenterWindow = alice.Marks = alice.AlwaysOnTop = true;
    alice.SkinName = "  Dark Ice ";
    alice.WADDir = "/home/alice/wads";
    alice.IconModule = "/usr/share/icons/mine.png";
    alice.ClickStartsNewGame = alice.UseSolveable = alice.DisplayStatus = false;
    alice.StatusBar = alice.OpenChunk = alice.ErrorCorrection = alice.RightClose = true;
    alice.UseDefaultIcon = false;
    alice.NoGuess = true;
    alice.MouseMetrics = {3, 7, 0};
    bob.MouseMetrics = {-1, 2147483647, 5};
    ExportPlayers(*from, Ini);

    // The layout: the players first, then the four sections of each player in turn.
    const TIniFile file(Ini);
    EXPECT_EQ(file.ReadSections(),
              (std::vector<std::string>{"Players", "HiScoreBeginner0", "HiScoreIntermediate0",
                                        "HiScoreExpert0", "Options0", "HiScoreBeginner1",
                                        "HiScoreIntermediate1", "HiScoreExpert1", "Options1"}));
    EXPECT_EQ(file.ReadSection("Players"),
              (std::vector<std::string>{"Count", "Player0", "Player1"}));
    EXPECT_EQ(file.ReadInteger("Players", "Count", 0), 2);
    EXPECT_EQ(file.ReadString("Players", "Player1", ""), "bob");
    std::vector<std::string> scoreKeys;
    for (int k = 0; k < 12; ++k) {
        scoreKeys.push_back(Numbered("Score", k));
        scoreKeys.push_back(Numbered("Date", k));
    }
    EXPECT_EQ(file.ReadSection("HiScoreBeginner0"), scoreKeys);  // twelve entries: all written
    scoreKeys.resize(20);                                        // ten entries
    EXPECT_EQ(file.ReadSection("HiScoreBeginner1"), scoreKeys);
    EXPECT_EQ(file.ReadInteger("HiScoreBeginner0", "Score0", 0), 31);
    EXPECT_EQ(file.ReadInteger("HiScoreBeginner0", "Date0", 0), day + 1);
    EXPECT_EQ(file.ReadInteger("HiScoreBeginner0", "Date1", 0), day);
    EXPECT_EQ(file.ReadInteger("HiScoreBeginner0", "Date2", 0), 36424);
    EXPECT_EQ(file.ReadSection("Options1").front(), "Sound0");
    EXPECT_EQ(file.ReadSection("Options1").back(), "NoGuess");  // after the classic keys
    EXPECT_EQ(file.ReadSection("Options1").size(), 31u);

    auto to = Store("to");
    const TPlayer* selected = ImportPlayers(*to, Ini);
    ASSERT_EQ(to->Count(), 3);  // Alice, bob and the closing DefaultPlayer
    EXPECT_EQ(selected, to->FindPlayer("DefaultPlayer"));
    EXPECT_EQ(to->CurrentPlayer, selected);
    // Read back from the store, as the next start finds them.
    auto reloaded = Store("to");
    for (const char* name : {"Alice", "bob"}) {
        SCOPED_TRACE(name);
        const TPlayer& a = *from->FindPlayer(name);
        const TPlayer* b = reloaded->FindPlayer(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Sound, a.Sound);
        EXPECT_EQ(b->SoundON, a.SoundON);
        EXPECT_EQ(b->CustomHeight, a.CustomHeight);
        EXPECT_EQ(b->CustomWidth, a.CustomWidth);
        EXPECT_EQ(b->CustomNum, a.CustomNum);
        EXPECT_EQ(b->LastSize, a.LastSize);
        EXPECT_EQ(b->CenterWindow, a.CenterWindow);
        EXPECT_EQ(b->Marks, a.Marks);
        EXPECT_EQ(b->AlwaysOnTop, a.AlwaysOnTop);
        EXPECT_EQ(b->SkinName, a.SkinName);
        EXPECT_EQ(b->WADDir, a.WADDir);
        EXPECT_EQ(b->IconModule, a.IconModule);
        EXPECT_EQ(b->ClickStartsNewGame, a.ClickStartsNewGame);
        EXPECT_EQ(b->StatusBar, a.StatusBar);
        EXPECT_EQ(b->OpenChunk, a.OpenChunk);
        EXPECT_EQ(b->ErrorCorrection, a.ErrorCorrection);
        EXPECT_EQ(b->UseSolveable, a.UseSolveable);
        EXPECT_EQ(b->DisplayStatus, a.DisplayStatus);
        EXPECT_EQ(b->RightClose, a.RightClose);
        EXPECT_EQ(b->UseDefaultIcon, a.UseDefaultIcon);
        EXPECT_EQ(b->NoGuess, a.NoGuess);
        EXPECT_EQ(b->MouseMetrics, a.MouseMetrics);
        for (int level = 0; level < 3; ++level) EXPECT_EQ(b->BestTimes[level].size(), 10u);
    }
    const TPlayer& a = *reloaded->FindPlayer("Alice");
    EXPECT_EQ(RealTimes(a, LevelBeginner),
              (std::vector<std::pair<int, double>>{{31, day + 1}, {45, day}}));
    EXPECT_EQ(RealTimes(a, LevelIntermediate).size(), 0u);
    EXPECT_EQ(RealTimes(a, LevelExpert), (std::vector<std::pair<int, double>>{{240, day + 1}}));
    EXPECT_EQ(RealTimes(*reloaded->FindPlayer("bob"), LevelIntermediate),
              (std::vector<std::pair<int, double>>{{77, day + 1}}));
    EXPECT_EQ(a.BestTimes[LevelBeginner][0]->Name, "Alice");
}

TEST_F(PlayersIni, ExportedDays) {
    const double day = DayCountOf(2024, 3, 10);  // an odd day count
    ASSERT_EQ(std::fmod(day, 2.0), 1.0);
    const std::pair<double, double> cases[] = {
        {day + 0.75, day + 1},
        {day + 0.375, day},
        {day + 0.5, day + 1},
        {day + 1.5, day + 1},
        {day + 0.4999999, day},
        {day, day},
        {36424.0, 36424},
        {-1.75, -2},
        {-0.5, 0},
        {std::nan(""), 36424},
        {std::numeric_limits<double>::infinity(), 36424},
        {1e300, 36424},
        {-1e300, 36424},
    };
    for (const auto& [date, exported] : cases) EXPECT_EQ(ExportedDay(date), exported) << date;
}

TEST_F(PlayersIni, ASmallerExportKeepsWhatTheLargerOneWroteAndTheFilesOwnLines) {
    auto list = Store("a");
    for (const char* name : {"Ann", "Ben", "Cy"}) Add(*list, name);
    ExportPlayers(*list, Ini);
    WriteText(Ini, "; kept by hand\n[Notes]\nwho=everyone\n\n" + ReadText(Ini));
    auto fewer = Store("b");
    Add(*fewer, "Dee").Marks = true;
    Add(*fewer, "Eve");
    ExportPlayers(*fewer, Ini);

    const TIniFile file(Ini);
    EXPECT_EQ(file.ReadInteger("Players", "Count", 0), 2);
    EXPECT_EQ(file.ReadString("Players", "Player0", ""), "Dee");
    EXPECT_EQ(file.ReadString("Players", "Player2", ""), "Cy");
    EXPECT_TRUE(file.SectionExists("HiScoreExpert2"));
    EXPECT_TRUE(file.SectionExists("Options2"));
    EXPECT_TRUE(file.ReadBool("Options0", "Marks", false));
    EXPECT_EQ(file.ReadString("Notes", "who", ""), "everyone");
    EXPECT_EQ(ReadText(Ini).rfind("; kept by hand\n[Notes]\n", 0), 0u);

    auto to = Store("c");
    ImportPlayers(*to, Ini);
    EXPECT_NE(to->FindPlayer("Dee"), nullptr);
    EXPECT_NE(to->FindPlayer("Eve"), nullptr);
    EXPECT_EQ(to->FindPlayer("Cy"), nullptr);
}

TEST_F(PlayersIni, ImportingTheSameFileTwiceAddsNothingTheSecondTime) {
    auto list = Store("a");
    TPlayer& ann = Add(*list, "Ann");
    const double day = DayCountOf(2023, 1, 5);
    AddScore(ann, LevelBeginner, 20, day + 0.25, false);
    AddScore(ann, LevelBeginner, 25, day + 0.8, false);
    ExportPlayers(*list, Ini);

    ImportPlayers(*list, Ini);
    // Each real time once more, dated midnight of its exported day; 999 is never imported.
    EXPECT_EQ(RealTimes(ann, LevelBeginner),
              (std::vector<std::pair<int, double>>{
                  {20, day + 0.25}, {20, day}, {25, day + 1}, {25, day + 0.8}}));
    EXPECT_EQ(ann.BestTimes[LevelBeginner].size(), 14u);
    EXPECT_EQ(ann.BestTimes[LevelIntermediate].size(), 10u);

    ImportPlayers(*list, Ini);
    EXPECT_EQ(ann.BestTimes[LevelBeginner].size(), 14u);
    EXPECT_EQ(list->Count(), 2);  // Ann and DefaultPlayer
}

TEST_F(PlayersIni, NamesAreCheckedAndAnAbsentNameIsTheDefaultPlayer) {
    auto list = Store("a");
    Add(*list, "Zed");
    WriteText(Ini,
              "[Players]\n"
              "Count=8\n"
              "Player0=Ann\n"
              "Player1=<Overall>\n"
              "Player2=Bea\n"
              "Player3=a/b\n"
              "Player4=\n"
              "Player6=zED\n"  // Player5 is absent
              "Player7=" +
                  std::string(2000, 'n') +
                  "\n"
                  "[HiScoreBeginner1]\nScore0=5\n"
                  "[HiScoreBeginner5]\nScore0=6\nDate0=40000\n"
                  "[HiScoreBeginner6]\nScore0=7\n"
                  "[Options1]\nMarks=1\n");
    ImportPlayers(*list, Ini);
    std::vector<std::string> names;
    for (const auto& p : list->Items()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Ann", "Bea", "DefaultPlayer"}));
    EXPECT_FALSE(list->Overall().Marks);
    EXPECT_EQ(RealTimes(*list->FindPlayer("DefaultPlayer"), LevelBeginner),
              (std::vector<std::pair<int, double>>{{6, 40000}}));
    // A spelling of a listed name in other letter case names that player's key: it goes there.
    EXPECT_EQ(RealTimes(*list->FindPlayer("Zed"), LevelBeginner),
              (std::vector<std::pair<int, double>>{{7, 36424}}));
    EXPECT_EQ(list->FindPlayer("Zed")->BestTimes[LevelBeginner][0]->Name, "Zed");

    // So does the closing selection: no second record is made for one key.
    auto other = Store("b");
    TPlayer& listed = Add(*other, "DEFAULTPLAYER");
    EXPECT_EQ(ImportPlayers(*other, Dir / "absent.ini"), &listed);
    EXPECT_EQ(other->Count(), 1);
}

TEST_F(PlayersIni, AbsentOptionsTakeTheImportDefaults) {
    auto list = Store("a");
    TPlayer& ann = Add(*list, "Ann");
    ann.Sound.fill(false);
    ann.Sound[3] = true;
    ann.Marks = true;
    ann.SkinName = "<Doom>";
    ann.CustomWidth = ann.CustomHeight = 16;
    ann.NoGuess = true;
    WriteText(Ini, "[Players]\nCount=1\nPlayer0=Ann\n[Options0]\nSound1=1\nCustomHeight=8\n");
    ImportPlayers(*list, Ini);

    EXPECT_EQ(ann.Sound,
              (std::array<bool, 8>{false, true, false, true, false, false, false, false}));
    EXPECT_TRUE(ann.SoundON);
    EXPECT_TRUE(ann.OpenChunk);
    EXPECT_TRUE(ann.StatusBar);
    EXPECT_EQ(ann.CustomWidth, 0);
    EXPECT_EQ(ann.CustomHeight, 8);
    EXPECT_EQ(ann.CustomNum, 0);
    EXPECT_EQ(ann.LastSize, 0);
    EXPECT_FALSE(ann.Marks);
    EXPECT_FALSE(ann.CenterWindow);
    EXPECT_FALSE(ann.AlwaysOnTop);
    EXPECT_EQ(ann.SkinName, "<Default>");
    EXPECT_TRUE(ann.ClickStartsNewGame);
    EXPECT_FALSE(ann.ErrorCorrection);
    EXPECT_TRUE(ann.UseSolveable);
    EXPECT_TRUE(ann.DisplayStatus);
    EXPECT_FALSE(ann.RightClose);
    EXPECT_TRUE(ann.UseDefaultIcon);
    EXPECT_FALSE(ann.NoGuess);  // a file from before the option
    EXPECT_EQ(ann.MouseMetrics, StartupMouseMetrics);

    // A width of 0 becomes the narrowest field, with room for one free cell.
    TNullHost host;
    TGame game(host);
    host.Player = &ann;
    ann.CustomNum = 500;
    game.ApplyCustomLevel();
    EXPECT_EQ(game.FieldWidth(), 1);
    EXPECT_EQ(game.FieldHeight(), 8);
    EXPECT_EQ(game.MineCount(), 7);
}

// A carriage return inside a line is part of the value there, but no INI file can hold it again:
// such a text takes the default, and what was imported exports again.
TEST_F(PlayersIni, ATextWithACarriageReturnTakesTheDefaultSoTheImportExportsAgain) {
    auto list = Store("a");
    WriteText(Ini,
              "[Players]\r\nCount=1\r\nPlayer0=Ann\r\n[Options0]\r\n"
              "SkinName=\r'x'\r\nWADDir=/wads\rdoom\nIconModule=icon.ico\r\r\n");
    ImportPlayers(*list, Ini);

    const TPlayer& ann = *list->FindPlayer("Ann");
    EXPECT_EQ(ann.SkinName, "<Default>");
    EXPECT_EQ(ann.WADDir, "");
    EXPECT_EQ(ann.IconModule, "");
    ASSERT_NO_THROW(ExportPlayers(*list, Dir / "again.ini"));
    EXPECT_NE(ReadText(Dir / "again.ini").find("SkinName=<Default>"), std::string::npos);
}

TEST_F(PlayersIni, AHostileFileImportsWhatIsValidAndNothingElse) {
    auto list = Store("a");
    const std::string longSkin(60000, 's');
    WriteText(Ini,
              "[Players]\n"
              "Count=2147483647\n"
              "Player0=Ann\n"
              "Player1=" +
                  std::string(60000, 'x') +
                  "\n"
                  "Player2=A\x01"
                  "b\n"
                  "Player3=\xff\xfe\n"
                  "Player4=C:\\x\n"
                  "Player5=Bob\n"
                  "[HiScoreBeginner0]\n"
                  "Score0=99999999999999999999\n"
                  "Score1=-5\n"
                  "Score2=0x7FFFFFFF\nDate2=99999999999999999999\n"
                  "Score3=12\nDate3=1e400\n"
                  "Score4=13\nDate4=-2147483648\n"
                  "Score5=999\n"
                  "Score6=0\n"
                  "Score10=1\n"
                  "[HiScoreExpert5]\nScore9=300\nDate9=45000\n"
                  "[Options0]\n"
                  "CustomWidth=2147483647\nCustomHeight=-2147483648\nCustomNum=0xFFFFFFFF\n"
                  "LastSize=0x1FF\n"
                  "MouseMetrics1=99999999999\nMouseMetrics2=-2147483648\nMouseMetrics3=0x80000000\n"
                  "SkinName=" +
                  longSkin +
                  "\n"
                  "Marks=123456789012345\n"
                  "[Options5]\n"
                  "StatusBar=0\n");
    ImportPlayers(*list, Ini);

    std::vector<std::string> names;
    for (const auto& p : list->Items()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "DefaultPlayer"}));
    const TPlayer& ann = *list->FindPlayer("Ann");
    EXPECT_EQ(RealTimes(ann, LevelBeginner),
              (std::vector<std::pair<int, double>>{
                  {0, 36424}, {12, 36424}, {13, -2147483648.0}, {2147483647, 36424}}));
    EXPECT_EQ(ann.CustomWidth, 2147483647);
    EXPECT_EQ(ann.CustomHeight, -2147483648);
    EXPECT_EQ(ann.CustomNum, -1);
    EXPECT_EQ(ann.LastSize, 0xFF);
    EXPECT_EQ(ann.MouseMetrics, (TMouseMetrics{6, -2147483647 - 1, -2147483647 - 1}));
    EXPECT_EQ(ann.SkinName, longSkin);
    EXPECT_FALSE(ann.Marks);  // not a number: the default
    const TPlayer& bob = *list->FindPlayer("Bob");
    EXPECT_EQ(RealTimes(bob, LevelExpert), (std::vector<std::pair<int, double>>{{300, 45000}}));
    EXPECT_FALSE(bob.StatusBar);

    // Such values are bounded where they are used.
    TNullHost host;
    TGame game(host);
    host.Player = list->FindPlayer("Ann");
    game.ApplyCustomLevel();
    EXPECT_EQ(game.FieldWidth(), MaxFieldSize);
    EXPECT_EQ(game.FieldHeight(), 1);
    EXPECT_EQ(game.MineCount(), 0);

    // Everything reached the store and reads back.
    auto reloaded = Store("a");
    EXPECT_EQ(reloaded->Count(), 3);
    EXPECT_EQ(reloaded->FindPlayer("Ann")->SkinName, longSkin);
    // The slowest time ranks after the ten default entries: stores keep places 1 to 10.
    EXPECT_EQ(RealTimes(*reloaded->FindPlayer("Ann"), LevelBeginner).size(), 3u);
}

TEST_F(PlayersIni, FilesThatAreRefusedChangeNothing) {
    auto list = Store("a");
    Add(*list, "Ann");
    std::string many = "[Players]\nCount=5000\n";
    for (int n = 0; n <= MaxImportedPlayers; ++n)
        many += Numbered("Player", n) + "=" + Numbered("P", n) + "\n";
    const std::string refused[] = {
        "[Players]\nCount=1\nPlayer0=Bea\n[Options0]\nSkinName=" + std::string(70000, 's') + "\n",
        many,
    };
    const char* messages[] = {"line longer than 64 KiB", "more than 1000 players"};
    for (int i = 0; i < 2; ++i) {
        WriteText(Ini, refused[i]);
        try {
            ImportPlayers(*list, Ini);
            ADD_FAILURE() << "imported " << messages[i];
        } catch (const EIniFileException& e) {
            EXPECT_NE(std::string(e.what()).find(messages[i]), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(Ini.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(list->Count(), 1);
        EXPECT_EQ(list->CurrentPlayer, nullptr);
    }
    // A missing file imports nothing, and the closing selection still follows.
    ImportPlayers(*list, Dir / "absent.ini");
    EXPECT_EQ(list->Count(), 2);
    ASSERT_NE(list->CurrentPlayer, nullptr);
    EXPECT_EQ(list->CurrentPlayer->Name, "DefaultPlayer");
    // A file that merely numbers players far apart costs only its own lines.
    WriteText(Ini, "[Players]\nCount=2147483647\nPlayer2147483646=Zoe\nPlayer0=DefaultPlayer\n");
    ImportPlayers(*list, Ini);
    EXPECT_NE(list->FindPlayer("Zoe"), nullptr);
}

TEST_F(PlayersIni, AFailedExportReportsThePathAndLeavesTheOldFile) {
    auto list = Store("a");
    Add(*list, "Ann");
    TPlayer& ben = Add(*list, "Ben");
    for (int i = 0; i < 300; ++i) AddScore(ben, LevelBeginner, i, 40000 + i, false);
    WriteText(Ini, "[Players]\nCount=1\nPlayer0=Old\n");
    const std::string expected = "Unable to write to " + Ini.string();
    {
        // The disk fills up half way (a file size limit, set in a child process).
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{2048, 2048};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                ExportPlayers(*list, Ini);
            } catch (const EIniFileException& e) {
                ::_exit(e.what() == expected ? 0 : 2);
            }
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // A value that cannot stand in an INI file stops the export before anything is written.
    ben.WADDir = "/two\nlines";
    try {
        ExportPlayers(*list, Ini);
        ADD_FAILURE() << "exported a line break";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_EQ(ReadText(Ini), "[Players]\nCount=1\nPlayer0=Old\n");
    for (const auto& entry : fs::directory_iterator(Dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();

    // A file its owner made read-only, in a folder that would let it be replaced: the export ends
    // with the message and the file keeps its text, mode and group.
    ben.WADDir.clear();
    ASSERT_EQ(::chmod(Ini.c_str(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(::stat(Ini.c_str(), &before), 0);
    try {
        ExportPlayers(*list, Ini);
        ADD_FAILURE() << "replaced a write-protected file";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.what(), expected);
    }
    struct stat after {};
    ASSERT_EQ(::stat(Ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(ReadText(Ini), "[Players]\nCount=1\nPlayer0=Old\n");

    // No players: nothing is written, not even a new file.
    auto empty = Store("b");
    ExportPlayers(*empty, Dir / "none.ini");
    EXPECT_FALSE(fs::exists(Dir / "none.ini"));
}

TEST_F(PlayersIni, ImportedPlayersAreStoredWhicheverPlayerIsInUse) {
    {
        auto list = Store("from");
        TPlayer& ann = Add(*list, "Ann");
        AddScore(ann, LevelBeginner, 30, 45000.2, false);
        ann.MouseMetrics = {1, 2, 0};
        ann.Marks = true;
        TPlayer& cy = Add(*list, "Cy");
        cy.MouseMetrics = {9, 18, 2};
        cy.LastSize = LevelExpert;
        ExportPlayers(*list, Ini);
    }
    {
        auto before = Store("to");
        before->SavePlayer(Add(*before, "Ann"));
    }
    auto list = Store("to");
    ASSERT_TRUE(list->SelectPlayer("Cy"));
    // Another running copy stores a time for Ann after this one loaded her.
    {
        auto other = Store("to");
        TPlayer& ann = *other->FindPlayer("Ann");
        AddScore(ann, LevelBeginner, 40, 45100, false);
        other->SavePlayer(ann);
    }
    ImportPlayers(*list, Ini);

    // Without any further selection or close, the next start finds both.
    auto reloaded = Store("to");
    const TPlayer* ann = reloaded->FindPlayer("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_TRUE(ann->Marks);
    EXPECT_EQ(ann->MouseMetrics, (TMouseMetrics{1, 2, 0}));  // its own, not those in force
    EXPECT_EQ(RealTimes(*ann, LevelBeginner),
              (std::vector<std::pair<int, double>>{{30, 45000}, {40, 45100}}));
    // Cy was in use: its imported settings, pointer parameters included, are what is stored.
    const TPlayer* cy = reloaded->FindPlayer("Cy");
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->MouseMetrics, (TMouseMetrics{9, 18, 2}));
    EXPECT_EQ(cy->LastSize, LevelExpert);
}

}  // namespace

namespace {
// Three players in a store, one of them in use, and a file of two more.
class PlayersIniBatch : public PlayersIni {
protected:
    void SetUp() override {
        PlayersIni::SetUp();
        {
            auto seed = Store("store");
            seed->SavePlayers({&Add(*seed, "Ann"), &Add(*seed, "Ben")});
        }
        WriteText(Ini,
                  "[Players]\nCount=3\nPlayer0=Ann\nPlayer1=Cy\nPlayer2=Dee\n[Options0]\n"
                  "Marks=1\n[HiScoreExpert1]\nScore0=77\nDate0=45000\n");
        StoreFile = Dir / "store" / "registry.reg";
    }
    fs::path StoreFile;
};

TEST_F(PlayersIniBatch, AWriteProtectedStoreIsToldOnceAndTheImportEndsAsUsual) {
    auto list = Store("store");
    ASSERT_TRUE(list->SelectPlayer("Ben"));
    list->TakeDamageReport();
    ASSERT_EQ(::chmod(StoreFile.c_str(), 0444), 0);
    const std::string before = ReadText(StoreFile);
    TPlayer* selected = nullptr;
    ASSERT_NO_THROW(selected = ImportPlayers(*list, Ini));
    // Imported in memory, then the closing switch to the default player.
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Name, ImportDefaultName);
    EXPECT_EQ(list->CurrentPlayer, selected);
    ASSERT_NE(list->FindPlayer("Cy"), nullptr);
    EXPECT_EQ(list->FindPlayer("Cy")->BestTimes[LevelExpert][0]->Score, 77);
    EXPECT_TRUE(list->FindPlayer("Ann")->Marks);
    EXPECT_NE(list->FindPlayer("Dee"), nullptr);
    const std::string report = list->TakeDamageReport();
    EXPECT_NE(report.find("write-protected"), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), std::string::npos) << "told more than once: " << report;
    EXPECT_EQ(ReadText(StoreFile), before);
    // A second import says nothing more.
    ImportPlayers(*list, Ini);
    EXPECT_EQ(list->TakeDamageReport(), "");
}

TEST_F(PlayersIniBatch, ACancelledImportOrExportLeavesStoreFileAndListAsTheyWere) {
    auto list = Store("store");
    ASSERT_TRUE(list->SelectPlayer("Ben"));
    const std::string store = ReadText(StoreFile);
    const int count = list->Count();
    for (const int cancelAt : {0, 2, 3}) {
        int calls = 0;
        EXPECT_THROW(ImportPlayers(*list, Ini,
                                   [&](int done, int total) {
                                       EXPECT_EQ(total, 3);
                                       EXPECT_EQ(done, calls++);
                                       return done < cancelAt;
                                   }),
                     EPlayersCancelled);
        EXPECT_EQ(ReadText(StoreFile), store) << cancelAt;
        EXPECT_EQ(list->Count(), count) << cancelAt;
        EXPECT_FALSE(list->FindPlayer("Ann")->Marks) << cancelAt;
        EXPECT_EQ(list->CurrentPlayer, list->FindPlayer("Ben"));
    }
    const std::string file = ReadText(Ini);
    EXPECT_THROW(ExportPlayers(*list, Ini, [](int done, int total) { return done < total; }),
                 EPlayersCancelled);
    EXPECT_EQ(ReadText(Ini), file);
    // Let through, both run to their end, the import counting every number of the file.
    int last = -1;
    ImportPlayers(*list, Ini, [&](int done, int) { return last = done, true; });
    EXPECT_EQ(last, 3);
    EXPECT_TRUE(list->FindPlayer("Ann")->Marks);
    EXPECT_NE(ReadText(StoreFile), store);
}
}  // namespace
