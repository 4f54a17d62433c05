// SPDX-License-Identifier: GPL-3.0-or-later
// WAD maps as fields: the field size from the block grid, the shaping of a new game, and the open
// and close of a map through the engine.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "WadFiles.h"
#include "wad/MapField.h"

namespace {

// The window's side of a map, as the main window has it: the engine asks whether a map is open
// and lets it shape each new field.
class TMapHost : public TRecorderHost {
public:
    TOpenMap Map;
    bool WadOpen() const override { return Map.WadOpen; }
    void ShapeFieldFromMap(TGame& game) override { Map.Shape(game); }
};

// A screen with room for any grid up to the field's limit.
constexpr TMapScreen WideScreen{4000, 4000, 8, 50, 24, 86};

std::string Picture(const TGame& game) {
    std::string out;
    for (int r = 0; r < game.FieldHeight(); ++r) {
        for (int c = 0; c < game.FieldWidth(); ++c)
            out += game.Cells()[c][r].Mine ? '*' : game.Cells()[c][r].WadShaped ? '#' : '.';
        out += '\n';
    }
    return out;
}

int CountMines(const TGame& game) {
    int n = 0;
    for (int c = 0; c < game.FieldWidth(); ++c)
        for (int r = 0; r < game.FieldHeight(); ++r) n += game.Cells()[c][r].Mine;
    return n;
}

class MapField : public ::testing::Test {
protected:
    MapField() { host.Player = &player; }

    // Opens `file` with a chooser that takes `pick` (or the first name) and counts its calls.
    bool Open(const std::string& file, const std::string& pick = "") {
        return OpenWadFile(
            host.Map, game, file,
            [&](const std::vector<std::string>& names, std::string& chosen) {
                ++ChooserCalls;
                Offered = names;
                if (Cancel) return false;
                chosen = pick.empty() ? names.front() : pick;
                return true;
            },
            Screen);
    }
    void LeftClick(int c, int r) {
        game.pbGameMouseDown(ssLeft, c, r);
        game.pbGameMouseUp(0, c, r);
    }

    TTempFolder Folder;
    TMapHost host;
    TGame game{host};
    TPlayer player{"Ann"};
    TMapScreen Screen = WideScreen;
    int ChooserCalls = 0;
    std::vector<std::string> Offered;
    bool Cancel = false;
};

// Vertices spanning x 0..400 and y 0..300 (a 4 x 3 grid of 100-unit squares in thing terms).
TBytes Box() {
    return VertexesLump({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
}

TEST_F(MapField, ThingsTurnByAHalfTurnAndOnlyMonstersAndStartsBecomeMines) {
    // W x H = 4 x 3 from the 400 x 300 box: x -> round((400 - x) / 400 * 4), y -> round(y / 100).
    TWadBuilder builder;
    builder.Map("MAP01",
                ThingsLump({{350, 0, 1},       // (0.5 -> 0, 0)
                            {250, 100, 3001},  // (1.5 -> 2, 1)
                            {240, 110, 3002},  // (1.6 -> 2, 1.1 -> 1): the same cell
                            {100, 200, 2035},  // a barrel: nothing
                            {0, 200, 3003},    // the smallest x: column 4, off the field
                            {50, 250, 9}}),    // (3.5 -> 4): off the field
                Box(), BlockMapLump(1, 1, {{}}));
    ASSERT_TRUE(Open(Folder.Write("things.wad", builder.Bytes())));
    game.SetFieldSize(4, 3);
    game.New1Click();
    EXPECT_EQ(Picture(game),
              "*...\n"
              "..*.\n"
              "....\n");
    EXPECT_EQ(game.MineCount(), 2);
    EXPECT_EQ(player.CustomNum, 2);
    EXPECT_EQ(game.MinesLeft(), 2);
    EXPECT_EQ(game.SafeLeft(), 10);
}

TEST_F(MapField, BlocksWithLinesMarkTheirCellsColumnZeroOnTheRightRoundingHalvesToEven) {
    // 4 x 2 blocks on a 10 x 5 field: sx = 2.5, sy = 2.5. Column c lands on round(9 - 2.5 c):
    // 9, 6.5 -> 6, 4, 1.5 -> 2; row r on round(2.5 r): 0, 2.5 -> 2.
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{400, 0, 2035}}), Box(),
                BlockMapLump(4, 2, {{}, {1}}, {1, 1, 0, 1, 0, 1, 1, 0}));
    ASSERT_TRUE(Open(Folder.Write("blocks.wad", builder.Bytes())));
    game.SetFieldSize(10, 5);
    game.New1Click();
    EXPECT_EQ(Picture(game),
              "..#...#..#\n"
              "..........\n"
              "....#.#...\n"
              "..........\n"
              "..........\n");
    EXPECT_EQ(game.MineCount(), 0);
}

TEST_F(MapField, OpeningAMapSelectsItsGridAsTheCustomLevelAndShapesEveryNewGame) {
    // A 40 x 30 grid with lines in its first and last block, and three monsters.
    std::vector<int> listOf(40 * 30, 0);
    listOf.front() = listOf.back() = 1;
    TWadBuilder builder;
    builder.Map("E1M1", ThingsLump({{10, 10, 3004}, {390, 290, 3001}, {200, 150, 2035}}), Box(),
                BlockMapLump(40, 30, {{}, {3}}, listOf));
    ASSERT_TRUE(Open(Folder.Write("one.wad", builder.Bytes())));

    EXPECT_EQ(ChooserCalls, 1);
    EXPECT_TRUE(host.Map.WadOpen);
    EXPECT_EQ(host.Map.MapName, "E1M1");
    EXPECT_EQ(player.LastSize, LevelCustom);
    EXPECT_EQ(player.CustomWidth, 40);
    EXPECT_EQ(player.CustomHeight, 30);
    EXPECT_EQ(game.FieldWidth(), 40);
    EXPECT_EQ(game.FieldHeight(), 30);
    EXPECT_TRUE(game.Cells()[39][0].WadShaped);  // block 0
    EXPECT_TRUE(game.Cells()[0][29].WadShaped);  // the last block
    EXPECT_TRUE(game.Cells()[39][1].Mine);       // (10, 10): round(39.0), round(1.0)
    EXPECT_TRUE(game.Cells()[1][29].Mine);       // (390, 290): round(1.0), round(29.0)
    EXPECT_EQ(game.MineCount(), 2);
    EXPECT_EQ(player.CustomNum, 2);

    // Expert while the map is open: 30 x 16, squeezed into it, mines from the things.
    game.Expert1Click();
    EXPECT_EQ(game.FieldWidth(), 30);
    EXPECT_EQ(game.FieldHeight(), 16);
    EXPECT_TRUE(game.Cells()[29][0].WadShaped);
    EXPECT_EQ(game.MineCount(), 2);
    EXPECT_EQ(CountMines(game), 2);
}

TEST_F(MapField, TheFirstReleasePlacesNoMinesWithTheOpeningGuaranteeOnOrOff) {
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{350, 50, 3001}}), Box(),
                BlockMapLump(2, 2, {{1}}, {0, 0, 0, 0}));
    ASSERT_TRUE(Open(Folder.Write("first.wad", builder.Bytes())));
    for (bool openChunk : {false, true}) {
        player.OpenChunk = openChunk;
        game.Beginner1Click();
        const std::string before = Picture(game);
        LeftClick(7, 7);  // far from the one mine
        EXPECT_EQ(CountMines(game), 1) << openChunk;
        EXPECT_EQ(game.MineCount(), 1);
        EXPECT_NE(game.GameState(), gsLost);
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r)
                EXPECT_EQ(game.Cells()[c][r].Mine, before[r * 9 + c] == '*') << c << "," << r;
    }
    // A first release on the mine's cell is a hit.
    game.New1Click();
    int mc = -1, mr = -1;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if (game.Cells()[c][r].Mine) mc = c, mr = r;
    ASSERT_GE(mc, 0);
    player.UseSolveable = false;
    LeftClick(mc, mr);
    EXPECT_EQ(game.GameState(), gsLost);
}

TEST_F(MapField, AChooserPicksAmongSeveralMapsAndCancelLeavesNoMapAndTheGameAsItWas) {
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{100, 100, 1}}), Box(),
                BlockMapLump(20, 10, {{}}, std::vector<int>(200, 0)));
    builder.Map("MAP02", ThingsLump({{100, 100, 1}}), Box(),
                BlockMapLump(12, 9, {{2}}, std::vector<int>(108, 0)));
    builder.Lump("MAPINFO");
    const std::string file = Folder.Write("two.wad", builder.Bytes());
    ASSERT_TRUE(Open(file, "MAP02"));
    EXPECT_EQ(Offered, (std::vector<std::string>{"MAP01", "MAP02", "MAPINFO"}));
    EXPECT_EQ(game.FieldWidth(), 12);
    EXPECT_EQ(game.FieldHeight(), 9);

    // Cancel: the open map is released, no new game starts, the cells stay shaped.
    const std::string shaped = Picture(game);
    const int sounds = static_cast<int>(host.Sounds.size());
    Cancel = true;
    EXPECT_FALSE(Open(file));
    EXPECT_FALSE(host.Map.WadOpen);
    EXPECT_FALSE(host.Map.CurrentWad);
    EXPECT_EQ(Picture(game), shaped);
    EXPECT_EQ(static_cast<int>(host.Sounds.size()), sounds);
    // The next new game is not shaped.
    game.New1Click();
    EXPECT_EQ(Picture(game).find_first_of("#*"), std::string::npos);

    // Choosing MAPINFO, which has no lumps: refused, nothing open.
    Cancel = false;
    try {
        Open(file, "MAPINFO");
        ADD_FAILURE() << "MAPINFO opened";
    } catch (const EWadError& e) {
        EXPECT_NE(std::string(e.what()).find("MAPINFO"), std::string::npos);
    }
    EXPECT_FALSE(host.Map.WadOpen);
    EXPECT_FALSE(host.Map.CurrentWad);
}

TEST_F(MapField, AFileWithoutMapsOrThatIsRefusedLeavesNoMapOpen) {
    TWadBuilder good;
    good.Map("MAP01", ThingsLump({{100, 100, 1}}), Box(), BlockMapLump(1, 1, {{1}}));
    TWadBuilder noMaps;
    noMaps.Lump("PLAYPAL", TBytes(30, 1));
    TWadBuilder noBlockMap;
    noBlockMap.Lump("MAP01").Lump("THINGS", ThingsLump({{1, 1, 1}})).Lump("VERTEXES", Box());
    const std::string goodFile = Folder.Write("good.wad", good.Bytes());

    ASSERT_TRUE(Open(goodFile));
    ChooserCalls = 0;
    EXPECT_FALSE(Open(Folder.Write("nomaps.wad", noMaps.Bytes())));
    EXPECT_EQ(ChooserCalls, 0);
    EXPECT_FALSE(host.Map.WadOpen);

    ASSERT_TRUE(Open(goodFile));
    EXPECT_THROW(Open(Folder.Write("bad.wad", {'p', 'w', 'a', 'd', 0, 0, 0, 0, 0, 0, 0, 0})),
                 EWadSignature);
    EXPECT_FALSE(host.Map.WadOpen);
    EXPECT_FALSE(host.Map.CurrentWad);

    ASSERT_TRUE(Open(goodFile));
    const int width = game.FieldWidth();
    EXPECT_THROW(Open(Folder.Write("noblock.wad", noBlockMap.Bytes())), EWadError);
    EXPECT_FALSE(host.Map.WadOpen);
    EXPECT_FALSE(host.Map.MapThings);
    EXPECT_FALSE(host.Map.MapVertexes);
    EXPECT_FALSE(host.Map.CurrentWad);
    EXPECT_EQ(game.FieldWidth(), width);
}

TEST_F(MapField, AfterTheMapIsReleasedTheCustomLevelKeepsItsSizeAndMineCount) {
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{100, 100, 1}, {300, 200, 3005}, {200, 50, 3006}}), Box(),
                BlockMapLump(9, 7, {{1}}, std::vector<int>(63, 0)));
    ASSERT_TRUE(Open(Folder.Write("keep.wad", builder.Bytes())));
    EXPECT_EQ(game.MineCount(), 3);
    EXPECT_TRUE(host.Map.Release());
    EXPECT_FALSE(host.Map.Release());
    game.ApplyCustomLevel();
    EXPECT_EQ(game.FieldWidth(), 9);
    EXPECT_EQ(game.FieldHeight(), 7);
    EXPECT_EQ(game.MineCount(), 3);
    EXPECT_EQ(Picture(game).find('#'), std::string::npos);
    LeftClick(4, 3);
    EXPECT_EQ(CountMines(game), 3);  // placed at random now
}

TEST(MapFieldSize, TheGridWhenItFitsOtherwiseAsManyCellsAsTheScreenHolds) {
    struct TCase {
        int Columns, Rows;
        TMapScreen Screen;
        TMapFieldSize Expected;
    };
    const TCase cases[] = {
        // 40 x 30 on 1280 x 1024: 664 + 8 and 480 + 86 + 50 fit.
        {40, 30, {1280, 1024, 8, 50, 24, 86}, {40, 30}},
        // Exactly fits: 16 * 77 + 24 + 8 = 1264.
        {77, 10, {1264, 1024, 8, 50, 24, 86}, {77, 10}},
        // One pixel short: (1263 - 32) / 16 = 76.
        {77, 10, {1263, 1024, 8, 50, 24, 86}, {76, 10}},
        // Too tall without the status bar: (600 - 50 - 67) / 16 = 30.
        {20, 60, {1280, 600, 8, 50, 24, 67}, {20, 30}},
        // Larger than the field's 201 on a screen that holds it: limited to 201.
        {300, 250, {8000, 8000, 8, 50, 24, 86}, {201, 201}},
        // A screen too small for even one cell still gives one.
        {10, 10, {20, 20, 8, 50, 24, 86}, {1, 1}},
        // A grid of one block.
        {1, 1, {1280, 1024, 8, 50, 24, 86}, {1, 1}},
    };
    for (const TCase& c : cases) {
        const TMapFieldSize size = MapFieldSize(c.Columns, c.Rows, c.Screen);
        EXPECT_EQ(size.Width, c.Expected.Width) << c.Columns << "x" << c.Rows;
        EXPECT_EQ(size.Height, c.Expected.Height) << c.Columns << "x" << c.Rows;
    }
}

TEST_F(MapField, AGridLargerThanTheFieldIsSqueezedIntoIt) {
    // 250 x 220 blocks, every block crossed by a line: the field is 201 x 201, fully marked.
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{200, 150, 3001}}), Box(),
                BlockMapLump(250, 220, {{1}}, std::vector<int>(250 * 220, 0)));
    ASSERT_TRUE(Open(Folder.Write("huge.wad", builder.Bytes())));
    EXPECT_EQ(game.FieldWidth(), 201);
    EXPECT_EQ(game.FieldHeight(), 201);
    int marked = 0;
    for (int c = 0; c < 201; ++c)
        for (int r = 0; r < 201; ++r) marked += game.Cells()[c][r].WadShaped;
    EXPECT_EQ(marked, 201 * 201);
    EXPECT_EQ(game.MineCount(), 1);
}

// ---- the freedoom WADs, where installed ----

const char* const FreedoomDir = "/usr/share/games/doom/";

TEST(FreedoomMaps, EveryMapOfBothFilesOpensAndShapesAField) {
    struct TFile {
        const char* Name;
        const char* First;
        int Maps;
    };
    for (const TFile& f :
         {TFile{"freedoom1.wad", "E1M1", 36}, TFile{"freedoom2.wad", "MAP01", 32}}) {
        const std::string file = std::string(FreedoomDir) + f.Name;
        if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not installed";
        TWad wad(file);
        std::vector<std::string> names;
        wad.ListMaps(names);
        ASSERT_EQ(static_cast<int>(names.size()), f.Maps) << f.Name;
        EXPECT_EQ(names.front(), f.First);

        TMapHost host;
        TGame game(host);
        TPlayer player("Ann");
        host.Player = &player;
        for (const std::string& name : names) {
            ASSERT_TRUE(host.Map.Open(file, [&](const auto&, std::string& chosen) {
                chosen = name;
                return true;
            })) << name;
            const TBlockMap& blocks = *host.Map.MapBlockMap;
            ASSERT_EQ(blocks.BlockCount(), blocks.Columns * blocks.Rows) << name;
            game.SetFieldSize(std::min<int>(blocks.Columns, MaxFieldSize),
                              std::min<int>(blocks.Rows, MaxFieldSize));
            game.New1Click();
            int marked = 0, withLines = 0;
            for (int c = 0; c < game.FieldWidth(); ++c)
                for (int r = 0; r < game.FieldHeight(); ++r) marked += game.Cells()[c][r].WadShaped;
            for (int b = 0; b < blocks.BlockCount(); ++b) withLines += !blocks.Block(b).empty();
            // At the grid's own size each block is one cell; things mark a few more.
            EXPECT_GE(marked, withLines) << name;
            EXPECT_LT(withLines, blocks.BlockCount()) << name;  // real maps have empty blocks
            EXPECT_GT(game.MineCount(), 0) << name;
            // Reading the map took its three lumps, not the file.
            EXPECT_LT(host.Map.CurrentWad->BytesRead(), 1u << 20) << name;
        }
    }
}

}  // namespace
