// SPDX-License-Identifier: GPL-3.0-or-later
// The player store against real registry files in a temporary configuration folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "platform/MouseParams.h"
#include "platform/RegText.h"
#include "platform/Registry.h"
#include "players/PlayerList.h"
#include "players/Scores.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "REGEDIT4\n\n";
const std::string kPlayersKey = "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\";

// One value line of a key: "name"=data.
std::string ValueLine(const std::string& name, const std::string& data) {
    std::string line;
    line.append("\"").append(name).append("\"=").append(data).append("\n");
    return line;
}

std::string Dword(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "dword:%08x", v);
    return buf;
}

std::string Hex(const void* data, std::size_t n) {
    std::string out = "hex:";
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02x", b[i]);
        if (i) out += ',';
        out += buf;
    }
    return out;
}

std::string HexDouble(double d) {
    return Hex(&d, 8);
}

class PlayerStore : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Temp.Path();
        const char* old = std::getenv("XDG_CONFIG_HOME");
        HadConfig = old != nullptr;
        if (old) OldConfig = old;
        setenv("XDG_CONFIG_HOME", Dir.c_str(), 1);
        File = Dir / "Kestrove 2000" / "registry.reg";
        Mouse.Value = {4, 8, 2};
        InstallSystemMouseParams(&Mouse);
    }
    void TearDown() override {
        InstallSystemMouseParams(nullptr);
        if (HadConfig)
            setenv("XDG_CONFIG_HOME", OldConfig.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    void WriteStore(const std::string& body) {
        fs::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << kHeader << body;
    }
    std::string StoreText() const {
        std::ifstream in(File, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The stored key below "\Software\Kestrove 2000", or nullptr.
    const registry::TRegKey* StoredKey(const std::string& relative) {
        Parsed = registry::ParseRegText(StoreText());
        std::vector<std::string> path{"Software", "Kestrove 2000"};
        std::stringstream ss(relative);
        for (std::string part; std::getline(ss, part, '\\');) path.push_back(part);
        return registry::FindKey(*Parsed, path);
    }
    std::vector<std::string> ValueNames(const std::string& relative) {
        std::vector<std::string> names;
        if (const auto* key = StoredKey(relative))
            for (const auto& v : key->Values.Items()) names.push_back(v->Name);
        return names;
    }

    TTempFolder Temp{"players"};
    fs::path Dir, File;
    bool HadConfig = false;
    std::string OldConfig;
    TMemoryMouseParams Mouse;
    std::unique_ptr<registry::TRegKey> Parsed;
};

std::vector<std::string> Names(const TPlayerList& list) {
    std::vector<std::string> out;
    for (const auto& p : list.Items()) out.push_back(p->Name);
    return out;
}

}  // namespace

TEST_F(PlayerStore, ListOrderIsBytewiseAndLaterPlayersAreAppended) {
    std::vector<std::string> names{"bob", "alice", "Alice", "Zed", "\xc3\x89mile", "aaron"};
    std::sort(names.begin(), names.end(),
              [](auto& a, auto& b) { return ComparePlayerNames(a, b) < 0; });
    EXPECT_EQ(names,
              (std::vector<std::string>{"Alice", "Zed", "aaron", "alice", "bob", "\xc3\x89mile"}));

    // The registry holds one key for Alice and alice (key names ignore case): the first spelling
    // stays and the two blocks merge.
    WriteStore(kPlayersKey + "bob]\n\n" + kPlayersKey + "Alice]\n\"Marks\"=dword:00000001\n\n" +
               kPlayersKey + "alice]\n\"LastSize\"=dword:00000001\n\n" + kPlayersKey + "Zed]\n\n");
    TPlayerList list;
    list.LoadPlayers();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Alice", "Zed", "bob"}));
    EXPECT_EQ(list.CurrentPlayer, nullptr);

    ASSERT_TRUE(list.SelectPlayer("Aaron"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Alice", "Zed", "bob", "Aaron"}));
}

TEST_F(PlayerStore, AKeyWithOnlyLastSizeStopsReadingAtTheFirstAbsentValue) {
    WriteStore(kPlayersKey + "Ann]\n\"LastSize\"=dword:00000002\n\n");
    TPlayerList list;
    list.LoadPlayers();
    ASSERT_EQ(list.Count(), 1);
    const TPlayer& p = *list.Items()[0];
    EXPECT_EQ(p.LastSize, 0);
    EXPECT_EQ(p.CustomHeight, 0);
    EXPECT_EQ(p.CustomWidth, 0);
    EXPECT_EQ(p.CustomNum, 0);
    EXPECT_EQ(p.SkinName, "");
    EXPECT_EQ(p.MouseMetrics, (TMouseMetrics{0, 0, 0}));
    EXPECT_FALSE(p.SoundON || p.ClickStartsNewGame || p.UseSolveable || p.DisplayStatus ||
                 p.UseDefaultIcon);
    for (bool s : p.Sound) EXPECT_FALSE(s);
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(p.BestTimes[level].size(), 10u);
        EXPECT_EQ(p.BestTimes[level][0]->Score, 999);
    }
}

TEST_F(PlayerStore, AValueOfAnotherTypeEndsReadingWhereItStands) {
    const std::string head =
        "\"LastSize\"=dword:00000002\n\"CustomHeight\"=dword:00000011\n"
        "\"CustomWidth\"=dword:00000012\n\"CustomNum\"=dword:00000013\n"
        "\"CenterWindow\"=dword:00000001\n";
    const std::string rest =
        "\"AlwaysOnTop\"=dword:00000001\n\"SkinName\"=\"Moss\"\n\"WADDir\"=\"/w\"\n"
        "\"IconModule\"=\"i\"\n\"ClickStartsNewGame\"=dword:00000001\n\"SoundON\"=dword:00000001\n"
        "\"OpenChunk\"=dword:00000001\n\"StatusBar\"=dword:00000001\n"
        "\"ErrorCorrection\"=dword:00000001\n\"UseSolveable\"=dword:00000001\n"
        "\"DisplayStatus\"=dword:00000001\n\"RightClose\"=dword:00000001\n"
        "\"UseDefaultIcon\"=dword:00000001\n";
    std::string sounds;
    for (int i = 0; i < 8; ++i) sounds += "\"Sound" + std::to_string(i) + "\"=dword:00000001\n";
    const std::uint8_t six[12] = {6, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0};
    const std::uint8_t thirteen[13] = {};
    const std::uint8_t four[4] = {7, 0, 0, 0};

    struct Case {
        const char* What;
        std::string Marks, Metrics;
        int LastSize;
        bool SkinRead, SoundsRead;
        TMouseMetrics Expect;
    };
    const Case cases[] = {
        {"all values", "dword:00000001", Hex(six, 12), 2, true, true, {6, 9, 3}},
        {"Marks as a string", "\"yes\"", Hex(six, 12), 0, false, false, {0, 0, 0}},
        {"MouseMetrics absent", "dword:00000001", "", 2, true, true, {0, 0, 0}},
        {"MouseMetrics of 13 bytes",
         "dword:00000001",
         Hex(thirteen, 13),
         0,
         true,
         false,
         {0, 0, 0}},
        {"MouseMetrics as a dword", "dword:00000001", "dword:00000006", 0, true, false, {0, 0, 0}},
        {"MouseMetrics of 4 bytes", "dword:00000001", Hex(four, 4), 2, true, true, {7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string key = head + "\"Marks\"=" + c.Marks + "\n" + rest;
        if (!c.Metrics.empty()) key += "\"MouseMetrics\"=" + c.Metrics + "\n";
        WriteStore(kPlayersKey + "Ann]\n" + key + sounds + "\n");
        TPlayerList list;
        auto p = list.LoadPlayer("Ann");
        EXPECT_EQ(p->LastSize, c.LastSize);
        EXPECT_EQ(p->CustomHeight, 0x11);
        EXPECT_EQ(p->CustomWidth, 0x12);
        EXPECT_EQ(p->CustomNum, 0x13);
        EXPECT_TRUE(p->CenterWindow);
        EXPECT_EQ(p->SkinName, c.SkinRead ? "Moss" : "");
        EXPECT_EQ(p->UseDefaultIcon, c.SkinRead);
        EXPECT_EQ(p->MouseMetrics, c.Expect);
        EXPECT_EQ(p->Sound[7], c.SoundsRead);
    }
}

// "NoGuess" came after the classic values: it is read on its own, absent or unreadable it is
// off, and it neither ends the reading of the others nor depends on where that reading ended.
TEST_F(PlayerStore, NoGuessIsReadOnItsOwn) {
    std::string classic =
        "\"LastSize\"=dword:00000002\n\"CustomHeight\"=dword:00000011\n"
        "\"CustomWidth\"=dword:00000012\n\"CustomNum\"=dword:00000013\n"
        "\"CenterWindow\"=dword:00000001\n\"AlwaysOnTop\"=dword:00000001\n"
        "\"SkinName\"=\"Moss\"\n\"WADDir\"=\"/w\"\n\"IconModule\"=\"i\"\n"
        "\"ClickStartsNewGame\"=dword:00000001\n\"SoundON\"=dword:00000001\n"
        "\"OpenChunk\"=dword:00000001\n\"StatusBar\"=dword:00000001\n"
        "\"ErrorCorrection\"=dword:00000001\n\"UseSolveable\"=dword:00000001\n"
        "\"DisplayStatus\"=dword:00000001\n\"RightClose\"=dword:00000001\n"
        "\"UseDefaultIcon\"=dword:00000001\n";
    for (int i = 0; i < 8; ++i) classic += "\"Sound" + std::to_string(i) + "\"=dword:00000001\n";
    struct Case {
        const char* What;
        std::string Marks, NoGuess;
        bool Expect, ClassicRead;
    };
    const Case cases[] = {
        {"absent", "dword:00000001", "", false, true},
        {"on", "dword:00000001", "\"NoGuess\"=dword:00000001\n", true, true},
        {"off", "dword:00000001", "\"NoGuess\"=dword:00000000\n", false, true},
        {"as a string", "dword:00000001", "\"NoGuess\"=\"yes\"\n", false, true},
        {"on after an unreadable Marks", "\"yes\"", "\"NoGuess\"=dword:00000001\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteStore(kPlayersKey + "Ann]\n\"Marks\"=" + c.Marks + "\n" + classic + c.NoGuess + "\n");
        TPlayerList list;
        auto p = list.LoadPlayer("Ann");
        EXPECT_EQ(p->NoGuess, c.Expect);
        EXPECT_EQ(p->LastSize, c.ClassicRead ? 2 : 0);
        EXPECT_EQ(p->Sound[7], c.ClassicRead);
    }
}

TEST_F(PlayerStore, ReadingStopsAtAnUnreadableValueWhereverItStands) {
    const std::uint8_t metrics[12] = {6, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0};
    struct Value {
        const char* Name;
        std::string Stored;
        std::function<bool(const TPlayer&)> Read;  // whether the field holds the stored value
    };
    const std::string number = "\"7\"";  // a string where a DWORD belongs
    // In the order they are read.
    const Value values[] = {
        {"LastSize", "dword:00000001", nullptr},  // 0 whenever reading ends early
        {"CustomHeight", "dword:00000011", [](auto& p) { return p.CustomHeight == 17; }},
        {"CustomWidth", "dword:00000012", [](auto& p) { return p.CustomWidth == 18; }},
        {"CustomNum", "dword:00000013", [](auto& p) { return p.CustomNum == 19; }},
        {"CenterWindow", "dword:00000001", [](auto& p) { return p.CenterWindow; }},
        {"Marks", "dword:00000001", [](auto& p) { return p.Marks; }},
        {"AlwaysOnTop", "dword:00000001", [](auto& p) { return p.AlwaysOnTop; }},
        {"SkinName", "\"Moss\"", [](auto& p) { return p.SkinName == "Moss"; }},
        {"WADDir", "\"/w\"", [](auto& p) { return p.WADDir == "/w"; }},
        {"IconModule", "\"i\"", [](auto& p) { return p.IconModule == "i"; }},
        {"ClickStartsNewGame", "dword:00000001", [](auto& p) { return p.ClickStartsNewGame; }},
        {"SoundON", "dword:00000001", [](auto& p) { return p.SoundON; }},
        {"OpenChunk", "dword:00000001", [](auto& p) { return p.OpenChunk; }},
        {"StatusBar", "dword:00000001", [](auto& p) { return p.StatusBar; }},
        {"ErrorCorrection", "dword:00000001", [](auto& p) { return p.ErrorCorrection; }},
        {"UseSolveable", "dword:00000001", [](auto& p) { return p.UseSolveable; }},
        {"DisplayStatus", "dword:00000001", [](auto& p) { return p.DisplayStatus; }},
        {"RightClose", "dword:00000001", [](auto& p) { return p.RightClose; }},
        {"UseDefaultIcon", "dword:00000001", [](auto& p) { return p.UseDefaultIcon; }},
        {"MouseMetrics", Hex(metrics, 12),
         [](auto& p) {
             return p.MouseMetrics == TMouseMetrics{6, 9, 3};
         }},
        {"Sound0", "dword:00000001", [](auto& p) { return p.Sound[0]; }},
    };
    for (std::size_t bad = 0; bad < std::size(values); ++bad) {
        SCOPED_TRACE(values[bad].Name);
        std::string key;
        for (std::size_t i = 0; i < std::size(values); ++i) {
            const bool text = values[i].Stored.front() == '"';
            const std::string unreadable = text || i == 19 ? "dword:00000001" : number;
            key += ValueLine(values[i].Name, i == bad ? unreadable : values[i].Stored);
        }
        WriteStore(kPlayersKey + "Ann]\n" + key + "\n");
        TPlayerList list;
        list.LoadPlayers();
        ASSERT_EQ(list.Count(), 1);
        const TPlayer& p = *list.Items()[0];
        EXPECT_EQ(p.LastSize, 0);
        for (std::size_t i = 1; i < std::size(values); ++i)
            EXPECT_EQ(values[i].Read(p), i < bad) << values[i].Name;
    }
}

TEST_F(PlayerStore, LevelTablesFallBackPlaceByPlace) {
    std::string beginner;
    for (int n = 1; n <= 10; ++n) beginner.append(ValueLine(std::to_string(n), Dword(100 - n)));
    std::string expert;
    for (int n = 1; n <= 10; ++n)
        if (n != 7) expert.append(ValueLine(std::to_string(n), Dword(10 * n)));
    const double nan = std::nan("");
    expert += "\"Date1\"=" + HexDouble(45000.0) + "\n\"Date2\"=hex:01,02\n\"Date3\"=" + Dword(5) +
              "\n\"Date4\"=" + HexDouble(nan) + "\n\"5\"=\"fast\"\n";
    WriteStore(kPlayersKey + "Ann]\n\"LastSize\"=dword:00000001\n\n" + kPlayersKey +
               "Ann\\Beginner]\n" + beginner + "\n" + kPlayersKey + "Ann\\Expert]\n" + expert +
               "\n");
    TPlayerList list;
    auto p = list.LoadPlayer("Ann");

    // No dates at all: ten times, each dated 21 September 1999, sorted.
    const TScoreList& b = p->BestTimes[LevelBeginner];
    ASSERT_EQ(b.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b[i]->Score, 90 + i);
        EXPECT_EQ(b[i]->Date, 36424.0);
        EXPECT_EQ(b[i]->Name, "Ann");
    }
    // Without a subkey the level keeps its defaults.
    EXPECT_EQ(p->BestTimes[LevelIntermediate][0]->Score, 999);
    EXPECT_EQ(p->BestTimes[LevelIntermediate][0]->Name, "");

    // A missing or mistyped place is a 999; a date of the wrong size, type or a non-number is the
    // default date.
    std::vector<int> scores;
    for (const auto& e : p->BestTimes[LevelExpert]) {
        scores.push_back(e->Score);
        if (e->Score != 10) {
            EXPECT_EQ(e->Date, 36424.0) << e->Score;
        }
    }
    EXPECT_EQ(scores, (std::vector<int>{10, 20, 30, 40, 60, 80, 90, 100, 999, 999}));
    EXPECT_EQ(p->BestTimes[LevelExpert][0]->Date, 45000.0);
}

TEST_F(PlayerStore, SaveWritesTheValuesInOrderAndLoadsThemBack) {
    TPlayerList list;
    TPlayer p("Ann");
    p.LastSize = 3;
    p.CustomWidth = 30;
    p.CustomHeight = 20;
    p.CustomNum = 99;
    p.CenterWindow = p.Marks = p.AlwaysOnTop = p.StatusBar = p.OpenChunk = p.ErrorCorrection =
        p.RightClose = p.NoGuess = true;
    p.Zoom = 200;
    p.ClickStartsNewGame = p.UseSolveable = p.DisplayStatus = p.UseDefaultIcon = p.SoundON = false;
    p.SkinName = "Moss \"green\"";
    p.WADDir = "/home/ann/wads";
    p.IconModule = "/usr/share/icons/x.png";
    p.Sound = {true, false, true, false, true, false, true, false};
    p.MouseMetrics = {1, 2, 3};
    for (int t = 1; t <= 11; ++t) AddScore(p, LevelIntermediate, t * 3, 45000.0 + t, false);
    Mouse.Value = {11, 22, 1};  // the mouse configuration changed what is in force
    list.SavePlayer(p);
    EXPECT_EQ(p.MouseMetrics, (TMouseMetrics{11, 22, 1}));

    EXPECT_EQ(
        ValueNames("Players\\Ann"),
        (std::vector<std::string>{
            "LastSize",     "CenterWindow",  "Marks",      "AlwaysOnTop",    "ClickStartsNewGame",
            "OpenChunk",    "SkinName",      "WADDir",     "IconModule",     "CustomWidth",
            "CustomHeight", "CustomNum",     "SoundON",    "StatusBar",      "ErrorCorrection",
            "UseSolveable", "DisplayStatus", "RightClose", "UseDefaultIcon", "MouseMetrics",
            "Sound0",       "Sound1",        "Sound2",     "Sound3",         "Sound4",
            "Sound5",       "Sound6",        "Sound7",     "NoGuess", "Zoom"}));
    const auto* mm = StoredKey("Players\\Ann")->Values.Find("MouseMetrics");
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->Type, registry::REG_BINARY);
    EXPECT_EQ(mm->Data, std::string("\x0b\0\0\0\x16\0\0\0\x01\0\0\0", 12));
    // Places 1 to 10 only.
    const auto* inter = StoredKey("Players\\Ann\\Intermediate");
    ASSERT_NE(inter, nullptr);
    EXPECT_EQ(inter->Values.Items().size(), 20u);
    EXPECT_EQ(inter->Values.Find("11"), nullptr);

    auto q = list.LoadPlayer("Ann");
    EXPECT_EQ(q->LastSize, 3);
    EXPECT_EQ(q->CustomWidth, 30);
    EXPECT_EQ(q->CustomHeight, 20);
    EXPECT_EQ(q->CustomNum, 99);
    EXPECT_TRUE(q->CenterWindow && q->Marks && q->AlwaysOnTop && q->StatusBar && q->OpenChunk &&
                q->ErrorCorrection && q->RightClose && q->NoGuess);
    EXPECT_EQ(q->Zoom, 200);
    EXPECT_FALSE(q->ClickStartsNewGame || q->UseSolveable || q->DisplayStatus ||
                 q->UseDefaultIcon || q->SoundON);
    EXPECT_EQ(q->SkinName, p.SkinName);
    EXPECT_EQ(q->WADDir, p.WADDir);
    EXPECT_EQ(q->IconModule, p.IconModule);
    EXPECT_EQ(q->Sound, p.Sound);
    EXPECT_EQ(q->MouseMetrics, (TMouseMetrics{11, 22, 1}));
    ASSERT_EQ(q->BestTimes[1].size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(q->BestTimes[1][i]->Score, (i + 1) * 3);
        EXPECT_EQ(q->BestTimes[1][i]->Date, 45001.0 + i);
    }
    // A player without a key gets a new player's defaults.
    auto fresh = list.LoadPlayer("Nobody");
    EXPECT_TRUE(fresh->ClickStartsNewGame);
    EXPECT_EQ(fresh->SkinName, "<Default>");
    EXPECT_EQ(fresh->CustomNum, 10);
}

TEST_F(PlayerStore, SelectingSavesThePreviousPlayerFirstAndHandsBackTheNewOne) {
    std::string b = "\"LastSize\"=dword:00000002\n";  // stops at CustomHeight: Beginner after all
    WriteStore(kPlayersKey + "B]\n" + b + "\n");
    const std::string before = StoreText();
    TPlayerList list;
    list.LoadPlayers();

    TPlayer* a = list.SelectPlayer("A");  // new, not stored yet
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(list.CurrentPlayer, a);
    EXPECT_EQ(a->Name, "A");
    EXPECT_EQ(StoreText(), before);
    a->Marks = true;
    a->MouseMetrics = {9, 9, 9};
    Mouse.Value = {1, 1, 1};

    TPlayer* selected = list.SelectPlayer("B");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(list.CurrentPlayer, selected);
    EXPECT_EQ(selected->Name, "B");
    EXPECT_EQ(selected->LastSize, LevelBeginner);
    // A was written, with the parameters in force then; B's key is as it was.
    ASSERT_NE(StoredKey("Players\\A"), nullptr);
    EXPECT_EQ(StoredKey("Players\\A")->Values.Find("Marks")->Data, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(a->MouseMetrics, (TMouseMetrics{1, 1, 1}));
    EXPECT_EQ(ValueNames("Players\\B"), std::vector<std::string>{"LastSize"});
    // Selecting the current player saves it and hands it back again.
    selected->CustomNum = 33;
    EXPECT_EQ(list.SelectPlayer("B"), selected);
    TPlayerList reread;
    EXPECT_EQ(reread.LoadPlayer("B")->CustomNum, 33);
}

TEST_F(PlayerStore, NamesThatCreateNothing) {
    WriteStore(kPlayersKey + "Ann]\n\"LastSize\"=dword:00000000\n\n");
    TPlayerList list;
    list.LoadPlayers();
    ASSERT_TRUE(list.SelectPlayer("Ann"));
    list.CurrentPlayer->Marks = true;
    const std::string before = StoreText();

    struct Case {
        std::string Name;
        TNameUse Use;
    };
    const Case cases[] = {{"", TNameUse::Invalid},
                          {"<Overall>", TNameUse::Invalid},
                          {"a\\b", TNameUse::Invalid},
                          {"a/b", TNameUse::Invalid},
                          {"a:b", TNameUse::Invalid},
                          {"a*b", TNameUse::Invalid},
                          {"a?b", TNameUse::Invalid},
                          {"a\"b", TNameUse::Invalid},
                          {"a<b", TNameUse::Invalid},
                          {"a>b", TNameUse::Invalid},
                          {"a|b", TNameUse::Invalid},
                          {"a\tb", TNameUse::Invalid},
                          {std::string(2000, 'x'), TNameUse::Invalid},
                          {"ANN", TNameUse::SameKeyAsListed},
                          {"ann", TNameUse::SameKeyAsListed},
                          {"Ann", TNameUse::Listed},
                          {"Anna", TNameUse::New},
                          {"Ann (2)", TNameUse::New},
                          {"\xc3\x89mile", TNameUse::New}};
    for (const Case& c : cases) {
        const TPlayer* same = nullptr;
        EXPECT_EQ(list.ClassifyName(c.Name, &same), c.Use) << c.Name;
        if (c.Use == TNameUse::SameKeyAsListed) {
            EXPECT_EQ(same, list.Items()[0].get());
        }
        if (c.Use == TNameUse::Invalid || c.Use == TNameUse::SameKeyAsListed) {
            EXPECT_EQ(list.SelectPlayer(c.Name), nullptr) << c.Name;
        }
    }
    // Nothing was saved by the refused selections, and Ann is still Ann.
    EXPECT_EQ(StoreText(), before);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.CurrentPlayer->Name, "Ann");
    EXPECT_EQ(list.FindPlayer("ann"), nullptr);
    EXPECT_EQ(list.FindPlayerIgnoringCase("aNN"), list.CurrentPlayer);
}

TEST_F(PlayerStore, DeletingRemovesTheKeyTreeChildrenFirst) {
    WriteStore(kPlayersKey + "Ann]\n\"LastSize\"=dword:00000000\n\n" + kPlayersKey +
               "Ann\\Beginner]\n\"1\"=" + Dword(5) + "\n\n" + kPlayersKey +
               "Ann\\Beginner\\Notes]\n\"x\"=\"y\"\n\n" + kPlayersKey + "Ann\\Expert]\n\n" +
               kPlayersKey + "Bob]\n\"LastSize\"=dword:00000001\n\n");
    TPlayerList list;
    list.LoadPlayers();
    ASSERT_TRUE(list.SelectPlayer("Bob"));
    TPlayer* ann = list.FindPlayer("Ann");
    ASSERT_NE(ann, nullptr);

    // Only exact names of listed players are deleted: "ann" would address Ann's key.
    EXPECT_THROW(list.DeletePlayer("ann"), std::out_of_range);
    EXPECT_THROW(list.DeletePlayer("<Overall>"), std::out_of_range);
    EXPECT_THROW(list.DeletePlayer(""), std::out_of_range);
    // The player in use is not deleted: its next save would bring the key back.
    EXPECT_THROW(list.DeletePlayer("Bob"), std::runtime_error);
    EXPECT_NE(StoredKey("Players\\Ann\\Beginner\\Notes"), nullptr);
    EXPECT_NE(StoredKey("Players\\Bob"), nullptr);
    EXPECT_EQ(list.Count(), 2);

    // A parent cannot go before its children, so this only succeeds bottom-up.
    list.DeletePlayer("Ann");
    EXPECT_EQ(StoredKey("Players\\Ann"), nullptr);
    ASSERT_NE(StoredKey("Players"), nullptr);
    EXPECT_NE(StoredKey("Players\\Bob"), nullptr);
    EXPECT_EQ(Names(list), std::vector<std::string>{"Bob"});
    EXPECT_EQ(ann->Name, "Ann");  // still a valid record to the end of the run

    // Saving and closing do not bring Ann back; a new Ann starts from the defaults.
    list.Close();
    EXPECT_EQ(StoredKey("Players\\Ann"), nullptr);
    auto again = list.LoadPlayer("Ann");
    EXPECT_EQ(again->BestTimes[0][0]->Score, 999);
    EXPECT_TRUE(again->ClickStartsNewGame);

    list.DeleteKeyTree("\\Software\\Kestrove 2000\\Players\\Nobody");  // absent: nothing happens
    EXPECT_NE(StoredKey("Players\\Bob"), nullptr);
}

TEST_F(PlayerStore, TheOverallTableOfTwoPlayers) {
    TPlayerList list;
    list.SelectPlayer("A");
    list.SelectPlayer("B");
    TPlayer* a = list.FindPlayer("A");
    TPlayer* b = list.FindPlayer("B");
    AddScore(*a, LevelBeginner, 30, 45000.0, false);
    AddScore(*a, LevelBeginner, 50, 45001.0, false);
    AddScore(*b, LevelBeginner, 40, 45002.0, false);
    AddScore(*b, LevelExpert, 300, 45003.0, false);

    TPlayer* overall = list.FindPlayer("<Overall>");
    ASSERT_EQ(overall, &list.Overall());
    const TScoreList& t = overall->BestTimes[LevelBeginner];
    // Ten defaults of its own and the first ten of each player.
    ASSERT_EQ(t.size(), 30u);
    EXPECT_EQ(t[0].get(), a->BestTimes[0][0].get());  // the same entries, not copies
    EXPECT_EQ(t[0]->Name, "A");
    EXPECT_EQ(t[1]->Score, 40);
    EXPECT_EQ(t[1]->Name, "B");
    EXPECT_EQ(t[2]->Score, 50);
    EXPECT_EQ(t[2]->Name, "A");
    for (int i = 3; i < 10; ++i) EXPECT_EQ(t[i]->Score, 999);
    EXPECT_EQ(overall->BestTimes[LevelExpert][0]->Score, 300);
    EXPECT_EQ(overall->BestTimes[LevelIntermediate].size(), 30u);

    // Rebuilt from scratch at every lookup: nothing accumulates, new times appear.
    AddScore(*a, LevelBeginner, 20, 45004.0, false);
    TPlayer* again = list.FindPlayer("<Overall>");
    EXPECT_EQ(again->BestTimes[LevelBeginner].size(), 30u);
    EXPECT_EQ(again->BestTimes[LevelBeginner][0]->Score, 20);
    EXPECT_EQ(TableAverage(again->BestTimes[LevelBeginner]), (20 + 30 + 40 + 50 + 999 * 6) / 10);
}

TEST_F(PlayerStore, StartUpAndCloseRememberTheLastPlayer) {
    {  // First start: nobody is current, the player is to choose; the game's key now exists.
        TPlayerList list;
        EXPECT_TRUE(list.StartUp());
        EXPECT_EQ(list.CurrentPlayer, nullptr);
        ASSERT_TRUE(fs::exists(File));
        EXPECT_NE(StoredKey(""), nullptr);
        list.Close();  // no player: nothing written
        EXPECT_EQ(StoredKey("")->Values.Find("LastPlayer"), nullptr);

        ASSERT_TRUE(list.SelectPlayer("Ann"));
        list.CurrentPlayer->LastSize = 2;
        list.CurrentPlayer->CustomNum = 17;
        AddScore(*list.CurrentPlayer, LevelExpert, 123, 45000.0, false);
        list.Close();
    }
    {  // The restart brings Ann back with her settings and times.
        TPlayerList list;
        EXPECT_FALSE(list.StartUp());
        ASSERT_NE(list.CurrentPlayer, nullptr);
        EXPECT_EQ(list.CurrentPlayer->Name, "Ann");
        EXPECT_EQ(list.CurrentPlayer->CustomNum, 17);
        EXPECT_EQ(list.CurrentPlayer->BestTimes[LevelExpert][0]->Score, 123);
        EXPECT_EQ(list.CurrentPlayer->LastSize, LevelExpert);
    }

    struct Case {
        const char* What;
        std::string LastPlayer;
        bool Choice;
        const char* Current;
    };
    const Case cases[] = {
        {"a removed player comes back with the defaults", "\"Zoe\"", false, "Zoe"},
        {"another spelling of a listed player is that player", "\"ANN\"", false, "Ann"},
        {"an invalid name", "\"a|b\"", true, nullptr},
        {"<Overall>", "\"<Overall>\"", true, nullptr},
        {"empty", "\"\"", true, nullptr},
        {"of another type", "dword:00000001", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteStore("[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n\"LastPlayer\"=" + c.LastPlayer +
                   "\n\n" + kPlayersKey + "Ann]\n\"LastSize\"=dword:00000000\n\n");
        TPlayerList list;
        EXPECT_EQ(list.StartUp(), c.Choice);
        EXPECT_EQ(list.LastPlayerChoiceNeeded, c.Choice);
        if (c.Current) {
            ASSERT_NE(list.CurrentPlayer, nullptr);
            EXPECT_EQ(list.CurrentPlayer->Name, c.Current);
            EXPECT_EQ(list.Count(), c.Current == std::string("Ann") ? 1 : 2);
        } else {
            EXPECT_EQ(list.CurrentPlayer, nullptr);
        }
    }
}

TEST_F(PlayerStore, TwoProcessesSavingDifferentPlayersAtOnceBothSurvive) {
    constexpr int kRounds = 25;
    auto child = [&](const std::string& name) {
        TPlayerList list;
        TPlayer p(name);
        for (int round = 1; round <= kRounds; ++round) {
            p.CustomNum = round;
            AddScore(p, LevelBeginner, 1000 - round, 45000.0 + round, false);
            list.SavePlayer(p);
        }
    };
    std::vector<pid_t> pids;
    for (const char* name : {"Ann", "Bob"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int code = 0;
            try {
                child(name);
            } catch (...) {
                code = 1;
            }
            _exit(code);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TPlayerList list;
    list.LoadPlayers();
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Ann", "Bob"}));
    for (const auto& p : list.Items()) {
        EXPECT_EQ(p->CustomNum, kRounds) << p->Name;
        EXPECT_EQ(p->BestTimes[0][0]->Score, 1000 - kRounds) << p->Name;
    }
}

TEST_F(PlayerStore, TwoCopiesPlayingOnePlayerKeepEachOthersTimes) {
    WriteStore(kPlayersKey + "Ann]\n\"LastSize\"=dword:00000000\n\n" + kPlayersKey +
               "Ann\\Beginner]\n\"1\"=" + Dword(30) + "\n\"Date1\"=" + HexDouble(45000.0) + "\n\n");
    auto scores = [&] {
        TPlayerList reread;
        const auto ann = reread.LoadPlayer("Ann");
        std::vector<int> out;
        for (const auto& e : ann->BestTimes[LevelBeginner]) out.push_back(e->Score);
        return out;
    };
    {  // Both copies start with Ann; the one that closes last must not wipe the other's time.
        TPlayerList first, second;
        first.LoadPlayers();
        second.LoadPlayers();
        ASSERT_TRUE(first.SelectPlayer("Ann"));
        ASSERT_TRUE(second.SelectPlayer("Ann"));
        AddScore(*first.CurrentPlayer, LevelBeginner, 20, 45001.0, false);
        first.Close();
        AddScore(*second.CurrentPlayer, LevelBeginner, 40, 45002.0, false);
        second.CurrentPlayer->Marks = true;
        second.Close();
        // The loaded 30 and the default places are matched, not doubled.
        EXPECT_EQ(scores(), (std::vector<int>{20, 30, 40, 999, 999, 999, 999, 999, 999, 999}));
        EXPECT_TRUE(second.LoadPlayer("Ann")->Marks);  // settings: the later save wins
    }

    // Two processes that both loaded Ann save her after each of their wins, at once: every time
    // survives. Neither saves before both have loaded.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> pids;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            int code = 0;
            try {
                TPlayerList list;
                auto ann = list.LoadPlayer("Ann");
                char byte = 0;
                const bool told = write(ready[1], &byte, 1) == 1;
                close(ready[1]);
                if (!told || read(go[0], &byte, 1) != 1) _exit(2);
                for (int round = 0; round < 3; ++round) {
                    AddScore(*ann, LevelBeginner, 100 + 10 * copy + round,
                             46000.0 + 10 * copy + round, false);
                    list.SavePlayer(*ann);
                }
            } catch (...) {
                code = 1;
            }
            _exit(code);
        }
        pids.push_back(pid);
    }
    // Each side keeps only the ends it uses, so a child that fails early cannot leave anyone
    // waiting for ever.
    close(ready[1]);
    close(go[0]);
    char bytes[2] = {};
    const bool bothLoaded = read(ready[0], bytes, 1) == 1 && read(ready[0], bytes + 1, 1) == 1;
    if (bothLoaded) {
        EXPECT_EQ(write(go[1], bytes, 2), 2);
    }
    close(go[1]);
    close(ready[0]);
    EXPECT_TRUE(bothLoaded);
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(scores(), (std::vector<int>{20, 30, 40, 100, 101, 102, 110, 111, 112, 999}));
}

TEST_F(PlayerStore, ADamagedFileIsPutAsideReportedOnceAndTheGameGoesOn) {
    const std::string damaged =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove "
        "2000\\Players\\Ann]\n\"LastSize\"=dword:zz\n";
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << damaged;

    TPlayerList list;
    EXPECT_TRUE(list.StartUp());  // nothing readable: the player chooses
    EXPECT_EQ(list.Count(), 0);
    const std::string report = list.TakeDamageReport();
    EXPECT_NE(report.find("damaged"), std::string::npos) << report;
    EXPECT_EQ(list.TakeDamageReport(), "");

    // The damaged file was kept, byte for byte, under the name the notice gives.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(File.parent_path()))
        if (e.path().filename().string().starts_with("registry.reg.damaged-"))
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(report.find(aside[0].string()), std::string::npos);
    std::ifstream in(aside[0], std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), damaged);

    ASSERT_TRUE(list.SelectPlayer("Ann"));
    list.Close();
    TPlayerList again;
    EXPECT_FALSE(again.StartUp());
    EXPECT_EQ(again.CurrentPlayer->Name, "Ann");
    EXPECT_EQ(again.TakeDamageReport(), "");
}

TEST_F(PlayerStore, AStoreThatCannotBeWrittenIsPlayedFromAndToldOnce) {
    const auto storeAnn = [&] {
        fs::remove_all(File.parent_path());
        TPlayerList list;
        list.StartUp();
        list.SelectPlayer("Ann");
        list.Close();
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    struct Case {
        const char* What;
        std::function<void()> Prepare;
        const char* Start;   // what the start-up leads to
        std::string Reason;  // in both messages
    } const cases[] = {
        {"a read-only folder with no lock file yet",
         [&] {
             storeAnn();
             fs::remove(File.string() + ".lock");
             fs::permissions(File.parent_path(), readOnly);
         },
         "current Ann", File.parent_path().string()},
        {"a write-protected file",
         [&] {
             storeAnn();
             fs::permissions(File, fs::perms::owner_read);
         },
         "current Ann", "write-protected"},
        {"a file that cannot be read",
         [&] {
             storeAnn();
             fs::permissions(File, fs::perms::owner_write);
         },
         "choose", "Permission denied"},
        {"a folder where the file should be",
         [&] {
             fs::remove_all(File.parent_path());
             fs::create_directories(File);
         },
         "choose", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Prepare();
        const std::string before = fs::is_regular_file(File) ? StoreText() : "";
        const std::string result = unprivileged::Run(Dir, [&] {
            TPlayerList list;
            std::string log = list.StartUp() ? "choose" : "current " + list.CurrentPlayer->Name;
            log += "\n" + list.TakeDamageReport();
            // Switching saves the player left behind, which the store refuses without a word.
            const bool switched = list.SelectPlayer("Bob") && list.SelectPlayer("Ann");
            log += std::string("\n") + (switched ? list.CurrentPlayer->Name : "-");
            log += "\n" + list.TakeDamageReport();
            try {
                list.Close();
                log += "\nclosed";
            } catch (const ERegistryReadOnly& e) {
                log += std::string("\n") + e.what();
            }
            return log;
        });
        fs::permissions(File.parent_path(), fs::perms::owner_all);
        if (result == unprivileged::kCannotDrop) GTEST_SKIP() << result;
        std::vector<std::string> lines;
        std::stringstream ss(result);
        for (std::string line; std::getline(ss, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 5u) << result;
        EXPECT_EQ(lines[0], c.Start);
        EXPECT_NE(lines[1].find(c.Reason), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find("cannot be saved"), std::string::npos) << lines[1];
        EXPECT_EQ(lines[2], "Ann");
        EXPECT_EQ(lines[3], "") << "told once only";
        EXPECT_NE(lines[4].find(c.Reason), std::string::npos) << lines[4];
        EXPECT_NE(lines[4].find("not saved"), std::string::npos) << lines[4];
        if (before.empty())
            EXPECT_TRUE(fs::is_directory(File));
        else
            EXPECT_EQ(StoreText(), before);
    }
}
