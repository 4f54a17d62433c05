// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Skin folders made on the fly: a temporary SKINS folder, BMP strips of any size and form, WAV
// files and DATA.INI.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WavFixture.h"

struct TBmpForm {
    int Bits = 24;         // 1, 4, 8, 24 or 32
    bool TopDown = false;  // a negative height in the header
    bool CoreHeader = false;
};

// A BMP whose pixel (x, y) has the colour colour(x, y) (0xRRGGBB); palette bitmaps use the
// colour's low bits as their index into a grey palette.
template <typename Colour>
std::vector<std::uint8_t> MakeBmp(int w, int h, Colour colour, TBmpForm form = {}) {
    const int paletteSize = form.Bits <= 8 ? 1 << form.Bits : 0;
    const int infoSize = form.CoreHeader ? 12 : 40;
    const int entry = form.CoreHeader ? 3 : 4;
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * form.Bits + 31) / 32 * 4;
    const std::uint32_t offset = 14 + infoSize + paletteSize * entry;
    std::vector<std::uint8_t> out{'B', 'M'};
    PutLE(out, offset + stride * h, 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, infoSize, 4);
    if (form.CoreHeader) {
        PutLE(out, w, 2);
        PutLE(out, h, 2);
        PutLE(out, 1, 2);
        PutLE(out, form.Bits, 2);
    } else {
        PutLE(out, w, 4);
        PutLE(out, static_cast<std::uint32_t>(form.TopDown ? -h : h), 4);
        PutLE(out, 1, 2);
        PutLE(out, form.Bits, 2);
        for (int i = 0; i < 6; ++i) PutLE(out, 0, 4);
    }
    for (int i = 0; i < paletteSize; ++i) {
        const auto grey = static_cast<std::uint8_t>(i * 255 / (paletteSize - 1));
        for (int c = 0; c < entry; ++c) out.push_back(c < 3 ? grey : 0);
    }
    for (int row = 0; row < h; ++row) {
        const int y = form.TopDown ? row : h - 1 - row;
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colour(x, y);
            if (form.Bits >= 24) {
                const int at = x * form.Bits / 8;
                line[at] = c & 0xFF;
                line[at + 1] = (c >> 8) & 0xFF;
                line[at + 2] = (c >> 16) & 0xFF;
                if (form.Bits == 32) line[at + 3] = 0xFF;
            } else {
                const std::uint32_t index = c & ((1u << form.Bits) - 1);
                const int bit = x * form.Bits;
                line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - form.Bits - bit % 8));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// A strip of n tiles of w × h, tile k filled with colour k + 1 (as 0x0k0k0k grey steps), so each
// tile can be told apart.
inline std::vector<std::uint8_t> MakeStrip(int w, int h, int n, int extraRows = 0) {
    return MakeBmp(w, h * n + extraRows, [h](int, int y) {
        const std::uint32_t k = static_cast<std::uint32_t>(y / h + 1) * 12;
        return k << 16 | k << 8 | k;
    });
}

// A SKINS folder of its own for one test.
class TTempSkins {
public:
    TTempSkins() { std::filesystem::create_directories(Temp / "SKINS"); }

    // The SKINS folder, with its trailing separator, as the game keeps it.
    std::string SkinsDir() const { return (Temp / "SKINS").string() + "/"; }

    // Writes `bytes` at `relative` under the SKINS folder, creating the folders on the way.
    template <typename Bytes>
    std::string Write(const std::string& relative, const Bytes& bytes) const {
        return Temp.Write(std::filesystem::path("SKINS") / relative, bytes);
    }
    void Folder(const std::string& relative) const {
        std::filesystem::create_directories(Temp / "SKINS" / relative);
    }

private:
    TTempFolder Temp{"skins"};
};
