// SPDX-License-Identifier: GPL-3.0-or-later
// What a skin folder gives: which kind of skin a name is, where its files are whatever their
// case, the colour of DATA.INI, and the folder search behind the skins window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinFixture.h"
#include "platform/FileSearch.h"
#include "skinfiles/SkinFolder.h"

namespace {
std::string Text(const char* s) {
    return s;
}

TEST(SkinKind, BuiltInNamesMatchOnlyExactly) {
    EXPECT_EQ(SkinKindOf("<Default>"), TSkinKind::Default);
    EXPECT_EQ(SkinKindOf("<Doom>"), TSkinKind::Doom);
    for (const char* folder : {"<doom>", "<DEFAULT>", "<Doom> ", "Doom", "", "Blueprint"})
        EXPECT_EQ(SkinKindOf(folder), TSkinKind::Folder) << folder;
}

TEST(SkinColor, ValueIsRPlusGTimes256PlusBTimes65536Wrapping) {
    struct TCase {
        std::int32_t R, G, B;
        std::uint32_t Bits;
    };
    const TCase cases[] = {
        {15, 0, -32768, 0x8000000Fu},   // the defaults: the button face system colour
        {192, 0, -32768, 0x800000C0u},  // only R given: 192 - 2147483648, system colour 192
        {255, 0, 0, 0x000000FFu},       // pure red
        {0, 0, 255, 0x00FF0000u},       // pure blue
        {88, 128, 184, 0x00B88058u},
        {0, 0, 40000, 0x9C400000u},  // past the top: wraps instead of overflowing
        {-1, 0, 0, 0xFFFFFFFFu},
        {256, -1, 0, 0x00000000u},  // a carry cancelled by a borrow
    };
    for (const TCase& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(SkinColorValue(c.R, c.G, c.B)), c.Bits)
            << c.R << ',' << c.G << ',' << c.B;
    static_assert(SkinColorValue(DefaultBaseColorR, DefaultBaseColorG, DefaultBaseColorB) ==
                  ButtonFaceColorValue);
}

TEST(SkinColor, DecodesSystemColoursAndPlainOnes) {
    const TColorValue face = DecodeColorValue(ButtonFaceColorValue);
    EXPECT_TRUE(face.System);
    EXPECT_EQ(face.SystemIndex, 15);
    EXPECT_EQ(DecodeColorValue(SkinColorValue(192, 0, -32768)).SystemIndex, 192);
    const TColorValue plain = DecodeColorValue(SkinColorValue(88, 128, 184));
    EXPECT_FALSE(plain.System);
    EXPECT_EQ(plain.R, 88);
    EXPECT_EQ(plain.G, 128);
    EXPECT_EQ(plain.B, 184);
    // The top byte of a plain value names nothing: the low three bytes are the colour.
    const TColorValue high = DecodeColorValue(0x12345678);
    EXPECT_FALSE(high.System);
    EXPECT_EQ(high.R, 0x78);
    EXPECT_EQ(high.B, 0x34);
}

TEST(SkinColor, ReadFromDataIniEachKeyFallingBackOnItsOwn) {
    TTempSkins skins;
    struct TCase {
        const char* Ini;
        std::uint32_t Bits;
    };
    const TCase cases[] = {
        {"[Colors]\nBaseColorR=192\n", 0x800000C0u},
        {"[Colors]\r\nBaseColorR=255\r\nBaseColorG=0\r\nBaseColorB=0\r\n", 0x000000FFu},
        {"[colors]\nbasecolorr=1\nBASECOLORG=2\nBaseColorB=3\n", 0x00030201u},     // any case
        {"[Colors]\nBaseColorR=red\nBaseColorG=0\nBaseColorB=0\n", 0x0000000Fu},   // R default
        {"[Colours]\nBaseColorR=255\nBaseColorG=0\nBaseColorB=0\n", 0x8000000Fu},  // no section
        {"", 0x8000000Fu},
    };
    for (const TCase& c : cases) {
        const std::string path = skins.Write("Blue/DATA.INI", std::string(c.Ini));
        EXPECT_EQ(static_cast<std::uint32_t>(ReadSkinColorValue(path)), c.Bits) << c.Ini;
    }
    EXPECT_EQ(ReadSkinColorValue(""), ButtonFaceColorValue);
    EXPECT_EQ(ReadSkinColorValue(skins.SkinsDir() + "Blue/NONE.INI"), ButtonFaceColorValue);
}

TEST(SkinFolderPath, FoldersFoundWhateverTheirCaseButNeverOutsideTheSkinsFolder) {
    TTempSkins skins;
    skins.Folder("Blueprint");
    skins.Folder("Blue.old");
    skins.Folder("blue");
    skins.Folder("BLUE");
    skins.Write("MINES.BMP", MakeStrip(16, 16, 16));  // in SKINS itself
    skins.Write("Outside/MINES.BMP", MakeStrip(16, 16, 16));
    skins.Folder("..\\Outside");  // a path where the skin was made, a plain name here
    const std::string dir = skins.SkinsDir();

    EXPECT_EQ(SkinFolderPath(dir, "Blueprint"), dir + "Blueprint/");
    EXPECT_EQ(SkinFolderPath(dir, "BLUEPRINT"), dir + "Blueprint/");
    EXPECT_EQ(SkinFolderPath(dir, "Blue"), dir + "BLUE/");  // the first of two in byte order
    EXPECT_EQ(SkinFolderPath(dir, "blue"), dir + "blue/");  // the exact spelling wins
    EXPECT_EQ(SkinFolderPath(dir, "Blue.old"), dir + "Blue.old/");
    EXPECT_EQ(SkinFolderPath(dir, "Red"), "");
    // The empty name (nothing was selected in the skins window) is the SKINS folder itself.
    EXPECT_EQ(SkinFolderPath(dir, ""), dir);
    EXPECT_EQ(SkinFilePath(SkinFolderPath(dir, ""), "MINES.BMP"), dir + "MINES.BMP");
    for (const char* escape :
         {"..", ".", "../Outside", "Blueprint/..", "/tmp", "..\\Outside", "a/b", "Blueprint/"})
        EXPECT_EQ(SkinFolderPath(dir, escape), "") << escape;
    EXPECT_EQ(SkinFilePath("", "MINES.BMP"), "");
}

// A per-user SKINS folder before the shipped one, as an installed copy has them.
TEST(SkinFolderPath, TheFirstSkinsFolderHoldingTheSkinWinsWhateverItsCase) {
    TTempSkins user, shipped;
    user.Folder("blueprint");
    user.Folder("Mine");
    shipped.Folder("Blueprint");
    shipped.Folder("Red");
    shipped.Folder("Outside");
    const std::string u = user.SkinsDir(), s = shipped.SkinsDir();
    const std::vector<std::string> dirs{u, s};

    EXPECT_EQ(SkinFolderPath(dirs, "Blueprint"), u + "blueprint/");  // per-user, though s is exact
    EXPECT_EQ(SkinFolderPath(dirs, "mine"), u + "Mine/");
    EXPECT_EQ(SkinFolderPath(dirs, "RED"), s + "Red/");
    EXPECT_EQ(SkinFolderPath(dirs, "Gone"), "");
    for (const char* escape : {"..", ".", "../Outside", "/tmp", "..\\Outside"})
        EXPECT_EQ(SkinFolderPath(dirs, escape), "") << escape;
    // The empty name is the first SKINS folder there is.
    EXPECT_EQ(SkinFolderPath(dirs, ""), u);
    const std::vector<std::string> noUser{u + "none/", s};
    EXPECT_EQ(SkinFolderPath(noUser, ""), s);
    EXPECT_EQ(SkinFolderPath(noUser, "red"), s + "Red/");
    EXPECT_EQ(SkinFolderPath(std::vector<std::string>{}, "Red"), "");
}

TEST(SkinNames, AnEarlierFolderHidesALaterOnesNamesWhateverTheirCase) {
    TTempSkins user, shipped;
    for (const char* folder : {"blueprint", "Mine", "Zed.old", ".old", "Zed"}) user.Folder(folder);
    user.Write("notes.txt", Text("not a skin"));
    for (const char* folder : {"Blueprint", "MINE", "Red", "RED", "Red.v2"}) shipped.Folder(folder);
    const std::vector<std::string> dirs{user.SkinsDir(), shipped.SkinsDir()};

    // Per-user names first in EnumFiles' order; a shipped name the per-user folder already gives
    // in any letter case is hidden, while one folder lists every entry: two spellings (each
    // reached by its exact name) and a folder with an extension beside its plain namesake.
    EXPECT_EQ(SkinNames(dirs),
              (std::vector<std::string>{"blueprint", "Mine", "Zed", "Zed", "RED", "Red", "Red"}));
    EXPECT_EQ(SkinNames({user.SkinsDir() + "none/", shipped.SkinsDir()}),
              (std::vector<std::string>{"Blueprint", "MINE", "RED", "Red", "Red"}));
    EXPECT_TRUE(SkinNames({user.SkinsDir() + "none/"}).empty());
}

TEST(SkinFilePath, TheExactSpellingFirstThenAnyCaseNeverAFolder) {
    TTempSkins skins;
    skins.Write("A/mines.bmp", Text("x"));
    skins.Write("A/Start.wav", Text("x"));
    skins.Write("A/data.ini", Text("x"));
    skins.Write("B/NOWAY.WAV", Text("exact"));
    skins.Write("B/noway.wav", Text("other"));
    skins.Folder("B/DEAD.WAV");  // a folder of that name is no file
    skins.Folder("B/dead.wav");
    const std::string a = skins.SkinsDir() + "A/", b = skins.SkinsDir() + "B/";

    EXPECT_EQ(SkinFilePath(a, "MINES.BMP"), a + "mines.bmp");
    EXPECT_EQ(SkinFilePath(a, "START.WAV"), a + "Start.wav");
    EXPECT_EQ(SkinFilePath(a, "DATA.INI"), a + "data.ini");
    EXPECT_EQ(SkinFilePath(a, "SMILES.BMP"), "");
    EXPECT_EQ(SkinFilePath(b, "NOWAY.WAV"), b + "NOWAY.WAV");
    EXPECT_EQ(SkinFilePath(b, "DEAD.WAV"), "");
}

TEST(EnumFiles, ListsMatchingEntriesWithTheirAttributesSortedWithoutRegardToCase) {
    TTempSkins skins;
    for (const char* folder : {"beta", "Alpha", "Gamma.old", ".hidden"}) skins.Folder(folder);
    skins.Write("readme.txt", Text("abc"));
    skins.Write("Colors.INI", Text("x"));
    const std::string dir = skins.SkinsDir();

    std::vector<std::string> folders;
    EnumFiles(dir + "*.*", faDirectory, [&](const std::string& folder, const TSearchRec& entry) {
        EXPECT_EQ(folder, dir);
        EXPECT_TRUE(entry.Attr & faDirectory);
        folders.push_back(entry.Name);
    });
    EXPECT_EQ(folders,
              (std::vector<std::string>{".", "..", ".hidden", "Alpha", "beta", "Gamma.old"}));

    std::vector<std::string> names;
    std::vector<int> attributes;
    EnumFiles(dir + "*.ini", 0, [&](const std::string&, const TSearchRec& entry) {
        names.push_back(entry.Name);
        attributes.push_back(entry.Attr);
        EXPECT_EQ(entry.Size, 1);
    });
    EXPECT_EQ(names, std::vector<std::string>{"Colors.INI"});
    EXPECT_EQ(attributes, std::vector<int>{faArchive});

    int hidden = 0, any = 0;
    EnumFiles(dir + "*", faDirectory | faHidden,
              [&](const std::string&, const TSearchRec&) { ++hidden; });
    EXPECT_EQ(hidden, 3);  // ".", ".." and ".hidden"
    EnumFiles(dir + "?eta", 0, [&](const std::string&, const TSearchRec&) { ++any; });
    EXPECT_EQ(any, 1);
    EnumFiles(dir + "nowhere/*.*", 0, [&](const std::string&, const TSearchRec&) { ++any; });
    EnumFiles(dir + "*.*", 0, nullptr);
    EXPECT_EQ(any, 1);
}
}  // namespace
