// SPDX-License-Identifier: GPL-3.0-or-later
// The WAD reader: opening, the map list, finding a map's lumps, the three decoders, and files that
// are cut short or lie about their sizes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <random>

#include "WadFiles.h"
#include "wad/WAD.h"

namespace {

// One small map: a square of vertices, two things, a 2 x 1 blockmap.
TWadBuilder OneMap(const std::string& signature = "PWAD") {
    TWadBuilder wad(signature);
    wad.Map("MAP01", ThingsLump({{0, 0, 1}, {64, 64, 3001}}),
            VertexesLump({{0, 0}, {256, 0}, {256, 128}, {0, 128}}),
            BlockMapLump(2, 1, {{0, 1}, {2}}));
    return wad;
}

std::string ErrorOf(const std::string& file) {
    try {
        TWad wad(file);
    } catch (const EWadError& e) {
        return e.what();
    }
    return "";
}

class WadReader : public ::testing::Test {
protected:
    TTempFolder Folder;
};

TEST_F(WadReader, OpensBothSignaturesAndRefusesAnyOther) {
    for (const std::string signature : {"IWAD", "PWAD"}) {
        TWad wad(Folder.Write("ok.wad", OneMap(signature).Bytes()));
        EXPECT_EQ(std::string(wad.Signature.data(), 4), signature);
        EXPECT_EQ(wad.LumpCount, 11);
        EXPECT_EQ(wad.Lumps.size(), 11u);
    }
    for (const std::string signature : {"pwad", "iwad", "Pwad", "PWAX", "WAD2"}) {
        const std::string file = Folder.Write("bad.wad", OneMap(signature).Bytes());
        try {
            TWad wad(file);
            ADD_FAILURE() << signature << " was accepted";
        } catch (const EWadSignature& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid WAD signature in " + file);
        }
    }
}

TEST_F(WadReader, AShortFileCountsItsMissingHeaderBytesAsZero) {
    // "PWAD" and part of the count: the count reads as 5, the missing offset as 0. The directory
    // that would be there does not fit the file, which is an error and not a signature matter.
    EXPECT_NE(ErrorOf(Folder.Write("short.wad", {'P', 'W', 'A', 'D', 5})).find("directory"),
              std::string::npos);
    // "PWAD" alone: no entries, a valid empty WAD.
    TWad empty(Folder.Write("empty.wad", {'P', 'W', 'A', 'D'}));
    EXPECT_EQ(empty.LumpCount, 0);
    EXPECT_TRUE(empty.Lumps.empty());
    // An empty file: the signature decides.
    const std::string none = Folder.Write("none.wad", {});
    EXPECT_EQ(ErrorOf(none), "Invalid WAD signature in " + none);
}

TEST_F(WadReader, NamesAreTheBytesBeforeTheFirstZeroAndAtMostEight) {
    TWadBuilder builder;
    builder.Lump("BLOCKMAP").Lump("AB").Lump("");
    TBytes bytes = builder.Bytes();
    // Bytes after the terminating zero do not belong to the name.
    bytes[DirEntryAt(bytes, 1) + 8 + 3] = 'Z';
    TWad wad(Folder.Write("names.wad", bytes));
    EXPECT_EQ(wad.Lumps[0].Name, "BLOCKMAP");
    EXPECT_EQ(wad.Lumps[1].Name, "AB");
    EXPECT_EQ(wad.Lumps[2].Name, "");
}

TEST_F(WadReader, ListsEveryMarkerNamedLikeAMapInDirectoryOrder) {
    TWadBuilder builder;
    for (const char* name :
         {"E1M1", "MAP07", "EXMX", "MAPINFO", "THINGS", "MA", "E1", "EM1M", "MAP07", "e1m1"})
        builder.Lump(name);
    TWad wad(Folder.Write("maps.wad", builder.Bytes()));
    std::vector<std::string> names = {"left over"};
    wad.ListMaps(names);
    EXPECT_EQ(names, (std::vector<std::string>{"E1M1", "MAP07", "EXMX", "MAPINFO", "MAP07"}));
}

TEST_F(WadReader, FindsAMapLumpOnlyAmongTheFirstMarkersMapLumps) {
    TWadBuilder builder;
    // The first MAP01 lacks VERTEXES; the second has it but is never tried. MAP02 has an extra
    // lump before its BLOCKMAP, which ends the walk. MAP03 is the last entry and has no lumps.
    builder.Lump("MAP01").Lump("THINGS", ThingsLump({{1, 1, 1}})).Lump("LINEDEFS");
    builder.Map("MAP01", ThingsLump({{2, 2, 2}}), VertexesLump({{0, 0}, {8, 8}}),
                BlockMapLump(1, 1, {{0}}));
    builder.Lump("MAP02").Lump("THINGS").Lump("VERTEXES").Lump("GL_VERT").Lump("BLOCKMAP");
    builder.Lump("MAP03");
    TWad wad(Folder.Write("find.wad", builder.Bytes()));

    TLump* things = wad.FindMapLump("MAP01", "THINGS");
    ASSERT_NE(things, nullptr);
    ASSERT_TRUE(things->Data);
    EXPECT_EQ(TThings(*things, "MAP01").GetThing(0).X, 1);  // the first marker's
    EXPECT_EQ(wad.FindMapLump("MAP01", "VERTEXES"), nullptr);
    EXPECT_EQ(wad.GetMapPart("MAP01", MapPartVertexes), nullptr);
    EXPECT_NE(wad.FindMapLump("MAP02", "VERTEXES"), nullptr);
    EXPECT_EQ(wad.FindMapLump("MAP02", "BLOCKMAP"), nullptr);
    EXPECT_EQ(wad.FindMapLump("MAP03", "THINGS"), nullptr);
    EXPECT_EQ(wad.FindMapLump("MAP09", "THINGS"), nullptr);
    EXPECT_EQ(wad.FindMapLump("map01", "THINGS"), nullptr);
    for (int part : {-1, 1, 2, 4, 8, 10}) EXPECT_EQ(wad.GetMapPart("MAP01", part), nullptr);
}

TEST_F(WadReader, ReadsHeaderAndDirectoryAtOpeningAndEachLumpOnceWhenAsked) {
    TWad wad(Folder.Write("lazy.wad", OneMap().Bytes()));
    EXPECT_EQ(wad.BytesRead(), 12u + 11u * 16u);
    for (const auto& lump : wad.Lumps) EXPECT_FALSE(lump.Data);
    ASSERT_NE(wad.GetMapPart("MAP01", MapPartThings), nullptr);
    EXPECT_EQ(wad.BytesRead(), 12u + 11u * 16u + 20u);
    ASSERT_NE(wad.GetMapPart("MAP01", MapPartThings), nullptr);
    EXPECT_EQ(wad.BytesRead(), 12u + 11u * 16u + 20u);
}

TEST_F(WadReader, DecodesThingsAndVertexesByWholeRecords) {
    TBytes things = ThingsLump({{-5, 7, 3004}, {300, -2, 2035}});
    things.resize(25, 0xAB);  // half a third record
    TBytes vertexes = VertexesLump({{-100, 50}, {200, -60}});
    vertexes.resize(10, 0x7F);
    TWadBuilder builder;
    builder.Map("E1M1", things, vertexes, BlockMapLump(1, 1, {{}}));
    TWad wad(Folder.Write("records.wad", builder.Bytes()));

    auto t = wad.GetMapPart("E1M1", MapPartThings);
    auto* decoded = dynamic_cast<TThings*>(t.get());
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->Count(), 2);
    const ThingRecord first = decoded->GetThing(0), second = decoded->GetThing(1);
    EXPECT_EQ(first.X, -5);
    EXPECT_EQ(first.Y, 7);
    EXPECT_EQ(first.Angle, 90);
    EXPECT_EQ(first.Type, 3004);
    EXPECT_EQ(first.Flags, 7);
    EXPECT_EQ(second.X, 300);
    EXPECT_EQ(second.Y, -2);
    EXPECT_EQ(second.Type, 2035);

    auto v = wad.GetMapPart("E1M1", MapPartVertexes);
    auto* box = dynamic_cast<TVertexes*>(v.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Count, 2);
    EXPECT_EQ(box->MinX, -100);
    EXPECT_EQ(box->MaxX, 200);
    EXPECT_EQ(box->MinY, -60);
    EXPECT_EQ(box->MaxY, 50);
    EXPECT_EQ(box->Width, 300);
    EXPECT_EQ(box->Height, 110);
}

TEST_F(WadReader, ThingsOutliveTheReader) {
    std::unique_ptr<TMapPart> things;
    {
        TWad wad(Folder.Write("alive.wad", OneMap().Bytes()));
        things = wad.GetMapPart("MAP01", MapPartThings);
    }
    EXPECT_EQ(static_cast<TThings&>(*things).GetThing(1).Type, 3001);
}

std::vector<std::vector<int>> BlocksOf(const TBlockMap& map) {
    std::vector<std::vector<int>> blocks;
    for (int b = 0; b < map.BlockCount(); ++b) {
        const auto lines = map.Block(b);
        blocks.emplace_back(lines.begin(), lines.end());
    }
    return blocks;
}

std::unique_ptr<TBlockMap> DecodeBlockMap(const TTempFolder& folder, const TBytes& lump) {
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{0, 0, 1}}), VertexesLump({{0, 0}, {1, 1}}), lump);
    TWad wad(folder.Write("blocks.wad", builder.Bytes()));
    auto part = wad.GetMapPart("MAP01", MapPartBlockMap);
    return std::unique_ptr<TBlockMap>(static_cast<TBlockMap*>(part.release()));
}

TEST_F(WadReader, BlockListsKeepLineZeroAndNegativeNumbers) {
    // The lists as stored: (0, 0, 5, 0xFFFF), (0, 0xFFFF), (0, -2, 0xFFFF).
    auto map = DecodeBlockMap(Folder, BlockMapLump(3, 1, {{0, 5}, {}, {-2}}));
    EXPECT_EQ(map->Columns, 3);
    EXPECT_EQ(map->Rows, 1);
    EXPECT_EQ(BlocksOf(*map), (std::vector<std::vector<int>>{{0, 5}, {}, {-2}}));
    EXPECT_TRUE(map->Block(-1).empty());
    EXPECT_TRUE(map->Block(3).empty());
}

TEST_F(WadReader, BlocksThatShareListsEachGetTheListTheirOffsetNames) {
    // 3 x 2 blocks over 4 stored lists: the empty list is shared by three blocks, as node
    // builders store it. Read in order, the lists would land in the wrong blocks.
    auto map =
        DecodeBlockMap(Folder, BlockMapLump(3, 2, {{}, {4, 7}, {0}, {9}}, {1, 0, 2, 0, 0, 3}));
    EXPECT_EQ(map->BlockCount(), 6);
    EXPECT_EQ(BlocksOf(*map), (std::vector<std::vector<int>>{{4, 7}, {}, {0}, {}, {}, {9}}));
}

TEST_F(WadReader, BlockListsWithoutTheLeadingMarkerOrTheEndMarker) {
    // Offsets name words directly: block 0 points at "3, 0xFFFF" (no leading 0), block 1 at the
    // last two words "0, 6" with no 0xFFFF before the lump ends.
    auto map = DecodeBlockMap(Folder, Words({0, 0, 2, 1, 6, 8, 3, -1, 0, 6}));
    EXPECT_EQ(BlocksOf(*map), (std::vector<std::vector<int>>{{3}, {6}}));
}

// A file made from OneMap() with one change, and a word expected in the error.
struct THostileCase {
    const char* What;
    void (*Change)(TBytes&);
    const char* Expected;
};

int EntryOf(const TBytes& bytes, const std::string& name) {
    for (int i = 0; i < Int32Of(bytes, 4); ++i) {
        std::string entry(bytes.begin() + DirEntryAt(bytes, i) + 8,
                          bytes.begin() + DirEntryAt(bytes, i) + 16);
        if (entry.c_str() == name) return i;
    }
    return -1;
}
void SetLumpSize(TBytes& b, const char* name, std::int64_t size) {
    PatchInt32(b, DirEntryAt(b, EntryOf(b, name)) + 4, size);
}
void SetLumpPos(TBytes& b, const char* name, std::int64_t pos) {
    PatchInt32(b, DirEntryAt(b, EntryOf(b, name)), pos);
}
std::size_t LumpAt(const TBytes& b, const char* name) {
    return static_cast<std::size_t>(Int32Of(b, DirEntryAt(b, EntryOf(b, name))));
}
void SetBlockMapWord(TBytes& b, int word, int value) {
    const std::size_t at = LumpAt(b, "BLOCKMAP") + 2 * word;
    b[at] = static_cast<std::uint8_t>(value & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

const THostileCase HostileCases[] = {
    {"directory past the end", [](TBytes& b) { PatchInt32(b, 8, Int32Of(b, 8) + 1); }, "directory"},
    {"two billion entries", [](TBytes& b) { PatchInt32(b, 4, 2000000000); }, "directory"},
    {"directory at a negative offset", [](TBytes& b) { PatchInt32(b, 8, -16); }, "directory"},
    {"directory offset past the file", [](TBytes& b) { PatchInt32(b, 8, INT32_MAX); }, "directory"},
    {"lump past the end", [](TBytes& b) { SetLumpPos(b, "THINGS", b.size() - 4); },
     "beyond the end"},
    {"lump at a negative offset", [](TBytes& b) { SetLumpPos(b, "VERTEXES", -4); },
     "beyond the end"},
    {"lump larger than the file", [](TBytes& b) { SetLumpSize(b, "BLOCKMAP", INT32_MAX); },
     "more than the whole file"},
    {"lump of negative size", [](TBytes& b) { SetLumpSize(b, "THINGS", -10); }, "negative"},
    {"things shorter than one record", [](TBytes& b) { SetLumpSize(b, "THINGS", 9); },
     "no complete thing"},
    {"vertexes shorter than one record", [](TBytes& b) { SetLumpSize(b, "VERTEXES", 3); },
     "no complete vertex"},
    {"blockmap shorter than its header", [](TBytes& b) { SetLumpSize(b, "BLOCKMAP", 7); },
     "too short"},
    {"no columns", [](TBytes& b) { SetBlockMapWord(b, 2, 0); }, "no blocks"},
    {"negative rows", [](TBytes& b) { SetBlockMapWord(b, 3, -1); }, "no blocks"},
    {"negative columns and rows",
     [](TBytes& b) {
         SetBlockMapWord(b, 2, -2);
         SetBlockMapWord(b, 3, -3);
     },
     "no blocks"},
    {"more blocks than offsets", [](TBytes& b) { SetBlockMapWord(b, 3, 30000); }, "cut short"},
    {"block list outside the lump", [](TBytes& b) { SetBlockMapWord(b, 5, 0xFFF0); },
     "outside the lump"},
    {"vertices on one vertical line",
     [](TBytes& b) {
         const std::size_t at = LumpAt(b, "VERTEXES");
         for (int v = 0; v < 4; ++v) b[at + 4 * v] = b[at + 4 * v + 1] = 0;
     },
     "one line"},
    {"vertices on one horizontal line",
     [](TBytes& b) {
         const std::size_t at = LumpAt(b, "VERTEXES");
         for (int v = 0; v < 4; ++v) b[at + 4 * v + 2] = b[at + 4 * v + 3] = 0;
     },
     "one line"},
};

TEST_F(WadReader, HostileFilesGiveAnErrorNamingTheFileAndTheFault) {
    for (const THostileCase& c : HostileCases) {
        TBytes bytes = OneMap().Bytes();
        c.Change(bytes);
        const std::string file = Folder.Write("hostile.wad", bytes);
        std::string error;
        try {
            TWad wad(file);
            for (int part : {MapPartThings, MapPartVertexes, MapPartBlockMap})
                wad.GetMapPart("MAP01", part);
        } catch (const EWadError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.What << ": " << error;
        EXPECT_NE(error.find(file), std::string::npos) << c.What << ": " << error;
    }
}

TEST_F(WadReader, ANameThatIsNoFileIsAnError) {
    EXPECT_NE(ErrorOf((Folder.Path() / "missing.wad").string()).find("Cannot open"),
              std::string::npos);
    EXPECT_NE(ErrorOf(Folder.Path().string()).find("is a folder, not a regular file"),
              std::string::npos);
    // A named pipe has no writer: opening it must not wait for one.
    const std::string pipe = (Folder.Path() / "pipe.wad").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(ErrorOf(pipe).find("is a named pipe, not a regular file"), std::string::npos);
}

// A lump is read only as far as a map can use it: a sparse file claiming a 256 MB BLOCKMAP costs
// no memory and is refused with the lump's message.
TEST_F(WadReader, AMapLumpLargerThanAMapCanUseIsRefused) {
    TBytes bytes = OneMap().Bytes();
    const std::int64_t huge = 256 << 20;
    SetLumpPos(bytes, "BLOCKMAP", static_cast<std::int64_t>(bytes.size()));
    SetLumpSize(bytes, "BLOCKMAP", huge);
    const std::string file = Folder.Write("huge.wad", bytes);
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(bytes.size() + huge)), 0);
    std::string error;
    try {
        TWad wad(file);
        wad.GetMapPart("MAP01", MapPartBlockMap);
    } catch (const EWadError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("Lump BLOCKMAP of \"" + file +
                         "\" holds 268435456 bytes, more than a "
                         "map can use (262148)"),
              std::string::npos)
        << error;
    EXPECT_EQ(MaxMapLumpSize("THINGS"), 655360);
    EXPECT_EQ(MaxMapLumpSize("VERTEXES"), 262144);
}

// Every cut of a valid file and random damage to it either reads or is refused with EWadError;
// nothing else escapes.
TEST_F(WadReader, CutAndDamagedFilesAreReadOrRefused) {
    const TBytes whole = OneMap().Bytes();
    std::mt19937 random(12);
    for (int round = 0; round < 600; ++round) {
        TBytes bytes = whole;
        if (round < static_cast<int>(whole.size())) {
            bytes.resize(round);
        } else {
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        const std::string file = Folder.Write("damaged.wad", bytes);
        try {
            TWad wad(file);
            std::vector<std::string> names;
            wad.ListMaps(names);
            for (const std::string& name : names)
                for (int part : {MapPartThings, MapPartVertexes, MapPartBlockMap})
                    if (auto decoded = wad.GetMapPart(name, part))
                        if (auto* blocks = dynamic_cast<TBlockMap*>(decoded.get()))
                            for (int b = 0; b < blocks->BlockCount(); ++b) blocks->Block(b);
        } catch (const EWadError&) {
        }
    }
}

}  // namespace
