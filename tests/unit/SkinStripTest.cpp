// SPDX-License-Identifier: GPL-3.0-or-later
// Skin strips as the game and the inspector both take them: the pixels of each bitmap form, and
// the refusals of files that are no strip (cut short, pointing past their end, pipes, devices).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SkinFixture.h"
#include "TempFolder.h"
#include "skinfiles/SkinStrip.h"

namespace {
namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::uint32_t Checker(int x, int y) {
    return ((x + y) % 2) ? 0x1234FEu : 0x00A0B0u;
}

TEST(SkinStrip, EveryFormDecodesToItsPixels) {
    for (const TBmpForm form : {TBmpForm{24, false, false}, TBmpForm{32, false, false},
                                TBmpForm{24, true, false}, TBmpForm{8, false, true}}) {
        const TBmpDecode d = DecodeBmp(Text(MakeBmp(5, 3, Checker, form)));
        ASSERT_TRUE(d.Image) << form.Bits << ": " << d.Reason;
        ASSERT_EQ(d.Image->Width, 5);
        ASSERT_EQ(d.Image->Height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                std::uint32_t want = Checker(x, y);
                if (form.Bits == 8) {  // a grey palette, indexed by the colour's low byte
                    const std::uint32_t g = want & 0xFF;
                    want = g << 16 | g << 8 | g;
                }
                EXPECT_EQ(d.Image->Pixels[y * 5 + x], 0xFF000000u | want)
                    << form.Bits << " bits at " << x << "," << y;
            }
    }
}

// An 8-bit run-length picture of 2 x 2: the bottom row in colour 1, the top one in colour 2.
std::vector<std::uint8_t> Rle8(std::vector<std::uint8_t> runs) {
    std::vector<std::uint8_t> bmp = MakeBmp(2, 2, [](int, int) { return 0u; }, {8, false, false});
    bmp.resize(14 + 40 + 1024);
    bmp[30] = 1;  // compression
    bmp.insert(bmp.end(), runs.begin(), runs.end());
    return bmp;
}

TEST(SkinStrip, RunLengthPicturesAreTakenOnlyWhole) {
    const TBmpDecode whole = DecodeBmp(Text(Rle8({2, 1, 0, 0, 2, 2, 0, 1})));
    ASSERT_TRUE(whole.Image) << whole.Reason;
    EXPECT_EQ(whole.Image->Pixels,
              (std::vector<std::uint32_t>{0xFF020202u, 0xFF020202u, 0xFF010101u, 0xFF010101u}));
    // Without its last row and end mark, and with an absolute run longer than what follows.
    for (const std::vector<std::uint8_t>& runs :
         {std::vector<std::uint8_t>{2, 1, 0, 0}, std::vector<std::uint8_t>{0, 200, 1, 2}}) {
        const TBmpDecode cut = DecodeBmp(Text(Rle8(runs)));
        EXPECT_FALSE(cut.Image);
        EXPECT_EQ(cut.Reason, "its pixel data is cut short");
    }
}

TEST(SkinStrip, AStripIsTakenOnlyWithAllItsPixels) {
    const std::vector<std::uint8_t> strip = MakeStrip(16, 16, 16);
    std::vector<std::uint8_t> cut = strip;
    cut.resize(6171);  // two thirds of the rows
    std::vector<std::uint8_t> pastTheEnd = strip;
    pastTheEnd[10] = 0xFF, pastTheEnd[11] = 0xFF;  // pixel offset beyond the file
    std::vector<std::uint8_t> v2 = strip;
    // A 52-byte header (with its three masks) in place of the 40-byte one: the same picture.
    v2[14] = 52;
    v2.insert(v2.begin() + 54, 12, 0);
    v2[10] = 54 + 12;
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Reason;  // "" when taken
    } cases[] = {
        {"whole", strip, ""},
        {"cut", cut, "its pixel data is cut short"},
        {"offset past the end", pastTheEnd, "not a bitmap"},
        {"52-byte header", v2, ""},
        {"no signature", std::vector<std::uint8_t>{'X', 'M'}, "not a bitmap"},
    };
    for (const auto& c : cases) {
        const TBmpDecode d = DecodeBmp(Text(c.Bytes));
        EXPECT_EQ(d.Reason, c.Reason) << c.Name;
        EXPECT_EQ(d.Image.has_value(), c.Reason[0] == '\0') << c.Name;
        if (d.Image) {
            EXPECT_EQ(d.Image->Pixels, DecodeBmp(Text(strip)).Image->Pixels) << c.Name;
        }
    }
}

TEST(SkinStrip, PipesAndDevicesCountAsMissingAndSayWhy) {
    const TTempFolder temp("strip");
    const fs::path& dir = temp.Path();
    ASSERT_EQ(::mkfifo((dir / "MINES.BMP").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "SMILES.BMP");
    std::ofstream(dir / "NUMBERS.BMP", std::ios::binary) << std::string(MaxStripFileSize + 1, 'B');
    const TStripRead pipe = ReadSkinStrip((dir / "MINES.BMP").string(), MinesStrip);
    EXPECT_EQ(pipe.Result, TStripLoad::Missing);
    EXPECT_NE(pipe.Reason.find("is a named pipe, not a regular file"), std::string::npos);
    const TStripRead zero = ReadSkinStrip((dir / "SMILES.BMP").string(), SmilesStrip);
    EXPECT_EQ(zero.Result, TStripLoad::Missing);
    EXPECT_NE(zero.Reason.find("is a device, not a regular file"), std::string::npos);
    const TStripRead large = ReadSkinStrip((dir / "NUMBERS.BMP").string(), NumbersStrip);
    EXPECT_EQ(large.Result, TStripLoad::Invalid);
    EXPECT_EQ(large.Reason, "larger than 1048576 bytes");
    EXPECT_EQ(ReadSkinStrip("", MinesStrip).Result, TStripLoad::Missing);
}

}  // namespace
