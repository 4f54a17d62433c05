// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a skin is made of and where its pieces are found. Free of Qt, so that the game and the
// inspector read a skin folder alike.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr char DefaultSkinName[] = "<Default>";
inline constexpr char DoomSkinName[] = "<Doom>";

enum class TSkinKind { Default, Doom, Folder };
// The two built-in names are matched exactly, letter case included; any other name is a folder.
TSkinKind SkinKindOf(const std::string& name);

// A picture strip of a skin folder: TileCount tiles stacked top to bottom.
struct TSkinStrip {
    const char* BaseName;
    int TileWidth, TileHeight, TileCount;

    int Width() const { return TileWidth; }
    int Height() const { return TileHeight * TileCount; }
    bool Fits(int width, int height) const { return width == Width() && height == Height(); }
    std::string FileName() const { return std::string(BaseName) + ".BMP"; }
};
inline constexpr TSkinStrip MinesStrip{"MINES", 16, 16, 16};
inline constexpr TSkinStrip SmilesStrip{"SMILES", 17, 18, 5};
inline constexpr TSkinStrip NumbersStrip{"NUMBERS", 13, 23, 12};

// The WAV files of sound events 0 to 7, in event order.
inline constexpr std::array<const char*, 8> SkinWaveFiles{
    "START.WAV",  "NOWAY.WAV", "SETMINE.WAV",  "SINGLE.WAV",
    "DOUBLE.WAV", "DEAD.WAV",  "BESTTIME.WAV", "VICTORY.WAV"};
inline constexpr char SkinColorFile[] = "DATA.INI";

// The folder of skin `name` under skinsDir (which ends in a separator), with a trailing separator.
// The folder's name may differ from `name` in letter case, the exact spelling winning. The empty
// name is skinsDir itself. "" when there is no such folder, and for a name that could lead out of
// skinsDir ("..", ".", or one holding "/" or "\"): such a skin has every file missing.
std::string SkinFolderPath(const std::string& skinsDir, const std::string& name);

// The same over several skins folders, the first holding a folder for `name` winning, so a
// per-user skin hides a shipped one whose name differs from it at most in letter case. The empty
// name is the first of skinsDirs that exists (the last when none does).
std::string SkinFolderPath(const std::vector<std::string>& skinsDirs, const std::string& name);

// The skin names the skins window lists: FileBaseName of every folder of each skins folder in the
// order EnumFiles gives them, "." and ".." and folders whose name is all extension (".old") left
// out. A name from a later folder that equals an earlier folder's name but for letter case is
// left out (the earlier folder wins); within one folder every entry is listed ("Blue" and
// "Blue.old" both as "Blue").
std::vector<std::string> SkinNames(const std::vector<std::string>& skinsDirs);

// The file `fileName` of a skin folder whatever the letter case of its name, the exact spelling
// first; "" when the folder is "" or holds no such file.
std::string SkinFilePath(const std::string& folder, const std::string& fileName);

// ---- the background colour ----

// Keys of section "Colors" and their defaults, which together give the button-face system colour.
inline constexpr std::int32_t DefaultBaseColorR = 15;
inline constexpr std::int32_t DefaultBaseColorG = 0;
inline constexpr std::int32_t DefaultBaseColorB = -32768;
inline constexpr std::int32_t ButtonFaceColorValue = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr int SystemColorButtonFace = 15;

// R + G × 256 + B × 65536 in 32-bit two's-complement arithmetic, wrapping.
constexpr std::int32_t SkinColorValue(std::int32_t r, std::int32_t g, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r) +
                                     static_cast<std::uint32_t>(g) * 256u +
                                     static_cast<std::uint32_t>(b) * 65536u);
}

// Reads an integer key of an INI section, giving the default when the key is absent or not a
// number.
using TIniIntegerReader =
    std::function<std::int32_t(const std::string& section, const std::string& key, std::int32_t)>;
// The colour value from the three keys of section "Colors".
std::int32_t SkinColorValueFrom(const TIniIntegerReader& readInteger);
// The colour value of a "DATA.INI" file; the defaults' value for "" or a file that cannot be read.
std::int32_t ReadSkinColorValue(const std::string& iniPath);

// A colour value: a plain colour, red in the low byte, then green, then blue (the top byte is not
// looked at), or, with the top bit set, the system colour named by the low byte.
struct TColorValue {
    bool System = false;
    int SystemIndex = 0;
    std::uint8_t R = 0, G = 0, B = 0;
};
TColorValue DecodeColorValue(std::int32_t value);
