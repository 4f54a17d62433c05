// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A skin folder's picture strips read without Qt: the one decision whether a file is a bitmap the
// game takes, made alike for the game and the inspector, and its pixels.
//
// Taken are BMP files with a header of 12, 40, 52, 56, 108 or 124 bytes, 1, 4, 8, 16, 24 or 32
// bits per pixel, plain, run-length (8 and 4 bits, bottom-up) or bit fields (16 and 32 bits), of
// at most 32767 pixels wide and high and MaxBmpPixels in all, whose palette and pixel data are in
// the file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skinfiles/SkinFolder.h"

inline constexpr std::uint32_t MaxBmpPixels = 1u << 20;  // 4 MiB of pixels; a strip has 4 Ki

// Pixels as 0xFFRRGGBB, row by row from the top.
struct TBmpPixels {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The bitmap's pixels, or why it is not one the game takes (a short clause: "not a bitmap",
// "its pixel data is cut short").
struct TBmpDecode {
    std::optional<TBmpPixels> Image;
    std::string Reason;
};
TBmpDecode DecodeBmp(std::string_view bytes);

// A strip file is read whole only up to this size; a larger one is not a strip.
inline constexpr std::uint64_t MaxStripFileSize = 1u << 20;

enum class TStripLoad { Loaded, Missing, Invalid };
struct TStripRead {
    TStripLoad Result = TStripLoad::Missing;
    TBmpPixels Image;        // when Loaded
    std::string Reason;      // why it is Missing (a pipe, a device...) or Invalid; "" for no file
    bool WrongSize = false;  // Invalid as a bitmap of another size, which Reason gives
};
// The strip at path ("" for no file): Loaded when it is a bitmap of exactly the strip's width and
// height. Anything but a regular file counts as missing.
TStripRead ReadSkinStrip(const std::string& path, const TSkinStrip& strip);
// The same for the file's bytes. A bitmap of another size is Invalid with its size as the reason
// ("16x257"), its pixels not decoded.
TStripRead DecodeSkinStrip(std::string_view bytes, const TSkinStrip& strip);
