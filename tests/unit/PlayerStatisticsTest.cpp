// SPDX-License-Identifier: GPL-3.0-or-later
// A player's statistics: the figures of game sequences, the 3BV of boards, what an ended game
// leaves, the store (two running copies of the game included) and the players data file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "platform/Registry.h"
#include "players/GameStatistics.h"
#include "players/PlayerList.h"
#include "players/PlayersIni.h"
#include "players/Statistics.h"
#include "players/ThreeBV.h"

namespace {

// ---- the figures ----

TLevelStats Play(const std::string& results, std::int32_t firstTime = 10) {
    TLevelStats s;
    std::int32_t t = firstTime;
    for (const char r : results) s.Add(TGameResult{r == 'W', t++, 45000.0 + t, 5});
    return s;
}

TEST(LevelStatsTest, FiguresOfGameSequences) {
    struct Case {
        const char* Games;
        int Won, Lost, Current, Longest;
        double Rate;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0, 0.0},
        {"L", 0, 1, 0, 0, 0.0},
        {"W", 1, 0, 1, 1, 100.0},
        {"WWLW", 3, 1, 1, 2, 75.0},
        {"LWWWLWW", 5, 2, 2, 3, 500.0 / 7},
        {"WWWL", 3, 1, 0, 3, 75.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Games);
        const TLevelStats s = Play(c.Games);
        EXPECT_EQ(s.Played, static_cast<int>(std::string(c.Games).size()));
        EXPECT_EQ(s.Won, c.Won);
        EXPECT_EQ(s.Lost(), c.Lost);
        EXPECT_EQ(s.CurrentStreak, c.Current);
        EXPECT_EQ(s.LongestStreak, c.Longest);
        EXPECT_DOUBLE_EQ(s.WinRate(), c.Rate);
        EXPECT_EQ(s.Games.size(), static_cast<std::size_t>(c.Won));
    }
    // Times 10, 11, 12 (lost), 13: best 10, average of the won ones (10 + 11 + 13) / 3.
    const TLevelStats s = Play("WWLW");
    EXPECT_EQ(s.BestTime, 10);
    EXPECT_DOUBLE_EQ(s.AverageTime(), 34.0 / 3);
    EXPECT_EQ(Play("LL").BestTime, -1);
    EXPECT_DOUBLE_EQ((TWonGame{4, 0, 10}).ThreeBVPerSecond(), 2.5);
    EXPECT_DOUBLE_EQ((TWonGame{0, 0, 3}).ThreeBVPerSecond(), 3.0);  // within the first second
}

TEST(LevelStatsTest, KeepsTheLastWonGamesButCountsAll) {
    TLevelStats s;
    for (int i = 0; i < MaxKeptGames + 5; ++i) s.Add(TGameResult{true, i + 1, 45000.0 + i, 1});
    EXPECT_EQ(s.Won, MaxKeptGames + 5);
    ASSERT_EQ(s.Games.size(), static_cast<std::size_t>(MaxKeptGames));
    EXPECT_EQ(s.Games.front().Seconds, 6);  // the five oldest went
    EXPECT_EQ(s.BestTime, 1);               // the best time stays, though its game went
}

TEST(LevelStatsTest, HostileValuesAreBounded) {
    TLevelStats s;
    s.Played = -4;
    s.Won = 9;
    s.CurrentStreak = 50;
    s.LongestStreak = -1;
    s.WonSeconds = -7;
    s.Games = {{5, std::nan(""), 3}, {-2, 45000, 3}, {7, 45000, 3}};
    s.Bound();
    EXPECT_EQ(s.Played, 0);
    EXPECT_EQ(s.Won, 0);
    EXPECT_EQ(s.CurrentStreak, 0);
    EXPECT_EQ(s.LongestStreak, 0);
    EXPECT_EQ(s.WonSeconds, 0);
    EXPECT_TRUE(s.Games.empty());
    EXPECT_EQ(s.BestTime, -1);
}

TEST(LevelStatsTest, BucketsKeepReplaysAndMapsApart) {
    EXPECT_EQ(StatBucketOf(2, false, false), sbExpert);
    EXPECT_EQ(StatBucketOf(3, false, false), sbCustom);
    EXPECT_EQ(StatBucketOf(7, false, false), sbBeginner);
    EXPECT_EQ(StatBucketOf(1, true, false), sbReplay);
    EXPECT_EQ(StatBucketOf(1, false, true), sbWad);
}

// ---- 3BV ----

// An independent count: every cell without a mine is a click of its own unless a flood from an
// earlier opening (a zero cell) reached it; the floods are found by labelling zero regions with
// a union of neighbours, over the board as text ('*' mine, '.' safe).
int CountClicks(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    auto mine = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < w && r < h && rows[r][c] == '*';
    };
    auto zero = [&](int c, int r) {
        if (mine(c, r)) return false;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (mine(c + dc, r + dr)) return false;
        return true;
    };
    std::vector<int> label(w * h, -1);
    int regions = 0;
    // Repeated relaxation instead of a flood: labels spread until nothing changes.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (zero(c, r)) label[r * w + c] = r * w + c;
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                if (label[r * w + c] < 0) continue;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int x = c + dc, y = r + dr;
                        if (x < 0 || y < 0 || x >= w || y >= h || label[y * w + x] < 0) continue;
                        if (label[y * w + x] < label[r * w + c]) {
                            label[r * w + c] = label[y * w + x];
                            changed = true;
                        }
                    }
            }
    }
    for (int i = 0; i < w * h; ++i)
        if (label[i] == i) ++regions;
    int lone = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            if (mine(c, r) || zero(c, r)) continue;
            bool byOpening = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int x = c + dc, y = r + dr;
                    if (x >= 0 && y >= 0 && x < w && y < h && zero(x, y)) byOpening = true;
                }
            if (!byOpening) ++lone;
        }
    return regions + lone;
}

std::int32_t ThreeBVOf(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<std::uint8_t> mines;
    for (const std::string& row : rows)
        for (const char ch : row) mines.push_back(ch == '*');
    return BoardThreeBV(w, h, mines);
}

TEST(ThreeBVTest, HandMadeBoards) {
    struct Case {
        std::vector<std::string> Rows;
        int Expected;
    };
    const Case cases[] = {
        {{"....", "....", "...."}, 1},                       // one opening clears all
        {{"*..", "...", "..."}, 1},                          // the corner mine borders the opening
        {{".*.", "*.*", ".*."}, 5},                          // no opening: every safe cell a click
        {{"*.*.*", ".....", ".....", ".....", "*.*.*"}, 5},  // one opening, four lone cells
        {{"..*..", "..*..", "..*..", "..*..", "..*.."}, 2},  // two openings, one each side
        {{"*"}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThreeBVOf(c.Rows), c.Expected) << c.Rows[0];
        EXPECT_EQ(ThreeBVOf(c.Rows), CountClicks(c.Rows)) << c.Rows[0];
    }
    // Random boards against the independent count.
    std::mt19937 random(7);
    for (int n = 0; n < 40; ++n) {
        std::vector<std::string> rows(9, std::string(11, '.'));
        for (auto& row : rows)
            for (char& ch : row)
                if (random() % 5 == 0) ch = '*';
        EXPECT_EQ(ThreeBVOf(rows), CountClicks(rows));
    }
}

// ---- what an ended game leaves ----

class EndedGameHost : public TRecorderHost {
public:
    std::vector<bool> Ended;
    bool Wad = false;
    void GameEnded(bool won) override { Ended.push_back(won); }
    bool WadOpen() const override { return Wad; }
};

class EndedGameTest : public ::testing::Test {
protected:
    EndedGameHost host;
    TGame game{host};
    TPlayer player{"Ann"};
    EndedGameTest() { host.Player = &player; }
    void LeftClick(int c, int r) {
        game.pbGameMouseDown(ssLeft, c, r);
        game.pbGameMouseUp(0, c, r);
    }
};

TEST_F(EndedGameTest, AGameEndsOnceAfterItsFirstRelease) {
    player.UseSolveable = false;
    game.SeedRandom(3);
    game.Beginner1Click();
    // A loss: the first release places the mines, the next release hits one.
    LeftClick(0, 0);
    int mc = -1, mr = -1;
    for (int c = 0; c < 8 && mc < 0; ++c)
        for (int r = 0; r < 8 && mc < 0; ++r)
            if (game.Cell(c, r).Mine && Tile::IsHidden(game.Cell(c, r).Image)) mc = c, mr = r;
    ASSERT_GE(mc, 0);
    LeftClick(mc, mr);
    ASSERT_EQ(host.Ended, std::vector<bool>{false});
    EXPECT_EQ(EndedGameBucket(game), sbBeginner);

    // A win: every safe cell opened.
    game.New1Click();
    LeftClick(0, 0);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if (!game.Cell(c, r).Mine && Tile::IsHidden(game.Cell(c, r).Image)) LeftClick(c, r);
    ASSERT_EQ(game.GameState(), gsWon);
    ASSERT_EQ(host.Ended, (std::vector<bool>{false, true}));
    const TGameResult result = EndedGameResult(game, true, 45000.5);
    std::vector<std::string> rows;
    for (int r = 0; r < 8; ++r) {
        rows.emplace_back();
        for (int c = 0; c < 8; ++c) rows.back() += game.Cell(c, r).Mine ? '*' : '.';
    }
    EXPECT_EQ(result.ThreeBV, CountClicks(rows));
    EXPECT_TRUE(result.Won);

    // A new game without a release ends nothing; a replay and a map game have their buckets.
    game.New1Click();
    game.New1Click();
    EXPECT_EQ(host.Ended.size(), 2u);
    game.ReplayBoard();
    EXPECT_EQ(EndedGameBucket(game), sbReplay);
    host.Wad = true;
    EXPECT_EQ(EndedGameBucket(game), sbWad);
}

// ---- the store ----

TEST(StatisticsStoreTest, StoredAcrossARestartAndTwoCopiesLoseNoGame) {
    TTempFolder folder("stats");
    const auto file = folder.Path() / "registry.reg";
    {
        TPlayerList list(file);
        list.LoadPlayers();
        TPlayer* ann = list.SelectPlayer("Ann");
        ASSERT_TRUE(ann);
        // Not in the store yet: the game waits for the player's first save.
        list.RecordGame(*ann, sbBeginner, TGameResult{true, 30, 45000.25, 12});
        list.SavePlayer(*ann);
    }
    // Two running copies of the game play Ann at once.
    TPlayerList one(file), two(file);
    one.LoadPlayers();
    two.LoadPlayers();
    TPlayer* a = one.SelectPlayer("Ann");
    TPlayer* b = two.SelectPlayer("Ann");
    ASSERT_EQ(a->Statistics.Shown(sbBeginner).Played, 1);
    one.RecordGame(*a, sbBeginner, TGameResult{true, 20, 45001.0, 10});
    two.RecordGame(*b, sbBeginner, TGameResult{false, 7, 45001.5, 9});
    two.RecordGame(*b, sbBeginner, TGameResult{true, 25, 45002.0, 11});
    one.RecordGame(*a, sbExpert, TGameResult{true, 200, 45002.5, 150});
    one.SavePlayer(*a);  // a save of the older copy's figures takes nothing back
    two.Close();
    one.Close();

    TPlayerList again(file);
    again.LoadPlayers();
    TPlayer* ann = again.SelectPlayer("Ann");
    const TLevelStats s = ann->Statistics.Shown(sbBeginner);
    EXPECT_EQ(s.Played, 4);
    EXPECT_EQ(s.Won, 3);
    EXPECT_EQ(s.BestTime, 20);
    EXPECT_EQ(s.CurrentStreak, 1);
    ASSERT_EQ(s.Games.size(), 3u);
    EXPECT_EQ(s.Games[0], (TWonGame{30, 45000.25, 12}));
    EXPECT_EQ(s.Games[2], (TWonGame{25, 45002.0, 11}));
    EXPECT_EQ(ann->Statistics.Shown(sbExpert).Won, 1);
    EXPECT_TRUE(ann->Statistics.Shown(sbCustom).Empty());

    // The settings and best-time keys stay as they were; the figures have a key of their own.
    TRegistry reg(file);
    EXPECT_TRUE(reg.KeyExists("\\Software\\Kestrove 2000\\Players\\Ann\\Statistics\\Beginner"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\Kestrove 2000\\Players\\Ann\\Beginner"));
    reg.OpenKey("\\Software\\Kestrove 2000\\Players\\Ann", false);
    EXPECT_EQ(reg.ReadInteger("LastSize"), 0);

    // A reset clears one bucket, in the store too.
    again.ResetStatistics(*ann, sbBeginner);
    TPlayerList after(file);
    after.LoadPlayers();
    TPlayer* reloaded = after.SelectPlayer("Ann");
    EXPECT_TRUE(reloaded->Statistics.Shown(sbBeginner).Empty());
    EXPECT_EQ(reloaded->Statistics.Shown(sbExpert).Won, 1);
}

TEST(StatisticsStoreTest, AStoreWithoutThemOrWithDamagedValuesReadsBounded) {
    TTempFolder folder("stats");
    const auto file = folder.Path() / "registry.reg";
    std::ofstream(file) << "REGEDIT4\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Bo]\n"
                           "\"LastSize\"=dword:00000001\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Cy]\n"
                           "\"LastSize\"=dword:00000001\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Cy\\Statistics\\"
                           "Expert]\n"
                           "\"Played\"=dword:ffffffff\n\"Won\"=\"many\"\n\"Games\"=hex:01,02,03\n";
    TPlayerList list(file);
    list.LoadPlayers();
    for (const char* name : {"Bo", "Cy"}) {
        const TPlayer* p = list.FindPlayer(name);
        ASSERT_TRUE(p);
        for (int b = 0; b < StatBucketCount; ++b) EXPECT_TRUE(p->Statistics.Shown(b).Empty());
    }
}

// ---- the players data file ----

TEST(StatisticsIniTest, RoundTripAndFilesWithoutThem) {
    TTempFolder folder("stats");
    const auto ini = folder.Path() / "players.ini";
    {
        TPlayerList list(folder.Path() / "a.reg");
        list.LoadPlayers();
        TPlayer* ann = list.SelectPlayer("Ann");
        for (const TGameResult& g :
             {TGameResult{true, 40, 45000.75, 20}, TGameResult{false, 3, 45001.0, 7},
              TGameResult{true, 35, 45002.0, 18}})
            list.RecordGame(*ann, sbIntermediate, g);
        list.RecordGame(*ann, sbReplay, TGameResult{true, 9, 45003.0, 4});
        ExportPlayers(list, ini);
    }
    std::string text;
    {
        std::ifstream in(ini);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(text.find("[StatisticsIntermediate0]"), std::string::npos);
    EXPECT_NE(text.find("[StatisticsReplay0]"), std::string::npos);
    EXPECT_EQ(text.find("[StatisticsExpert0]"), std::string::npos);  // nothing played there

    TPlayerList other(folder.Path() / "b.reg");
    other.LoadPlayers();
    ImportPlayers(other, ini);
    const TLevelStats s = other.FindPlayer("Ann")->Statistics.Shown(sbIntermediate);
    EXPECT_EQ(s.Played, 3);
    EXPECT_EQ(s.Won, 2);
    EXPECT_EQ(s.LongestStreak, 1);
    EXPECT_EQ(s.BestTime, 35);
    ASSERT_EQ(s.Games.size(), 2u);
    EXPECT_EQ(s.Games[0], (TWonGame{40, 45000.75, 20}));
    // Importing the same file again changes nothing; the figures reached the store.
    ImportPlayers(other, ini);
    EXPECT_EQ(other.FindPlayer("Ann")->Statistics.Shown(sbIntermediate), s);
    TPlayerList reread(folder.Path() / "b.reg");
    reread.LoadPlayers();
    EXPECT_EQ(reread.FindPlayer("Ann")->Statistics.Shown(sbIntermediate), s);
    EXPECT_EQ(reread.FindPlayer("Ann")->Statistics.Shown(sbReplay).Won, 1);

    // A file without the sections, and one with hostile values, import as before.
    const auto old = folder.Path() / "old.ini";
    std::ofstream(old) << "[Players]\nCount=2\nPlayer0=Bo\nPlayer1=Cy\n[HiScoreBeginner0]\n"
                          "Score0=12\nDate0=45000\n"
                          "[StatisticsExpert1]\nPlayed=-5\nWon=99999\nCount=2000000000\n"
                          "Game0=abc\nGame1=5,45000,2,extra\nFutureKey=1\n";
    TPlayerList third(folder.Path() / "c.reg");
    third.LoadPlayers();
    ImportPlayers(third, old);
    const TPlayer* bo = third.FindPlayer("Bo");
    ASSERT_TRUE(bo);
    EXPECT_EQ(bo->BestTimes[0][0]->Score, 12);
    for (int b = 0; b < StatBucketCount; ++b) EXPECT_TRUE(bo->Statistics.Shown(b).Empty());
    const TLevelStats cy = third.FindPlayer("Cy")->Statistics.Shown(sbExpert);
    EXPECT_GE(cy.Played, 0);
    EXPECT_LE(cy.Won, cy.Played);
    EXPECT_LE(cy.Games.size(), 1u);
}

}  // namespace
