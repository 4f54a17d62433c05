// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record picture: the main window's picture with a new first place hidden in the lowest bit
// of its colour channels, saved as a 32-bit BMP.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Pixels row by row from the top, each 0xAARRGGBB (the layout of a 32-bit image in memory on a
// little-endian machine: blue, green, red, unused).
struct TPixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    TPixelImage() = default;
    TPixelImage(int width, int height, std::uint32_t fill = 0xFFFFFFFFu);
    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t& At(std::size_t p) { return Pixels[p]; }
};

// Hides count bits of data, least significant bit of each byte first, in the lowest bit of colour
// channels: channel c (0 red, 1 green, 2 blue) of pixel start + o, advancing the channel by stride
// after each bit. Returns the pixel where the next run starts. Bits that fall past the last pixel
// are dropped, so the picture is never written outside.
std::uint64_t EmbedBits(TPixelImage& image, std::uint64_t start, std::uint64_t stride,
                        std::uint64_t count, const std::uint8_t* data);

// Hides the record in the picture; false (and the picture unchanged) when it has too few channels.
bool EmbedRecord(TPixelImage& image, const std::string& name, int level, std::int32_t seconds);

// The file name of a player's record picture: the name, the level digit and ".bmp".
std::string RecordPictureFileName(const std::string& name, int level);

// Writes the record picture into dir (WritableDataDir() when empty) and returns its path, or ""
// when nothing is to be written (a name that cannot be a file name, a picture too small to hold
// the record, a level without a table). Throws std::runtime_error when the file cannot be written;
// an existing picture of the same name is then left as it was.
std::string SaveRecordPicture(const std::string& name, int level, std::int32_t seconds,
                              TPixelImage image, const std::string& dir = "");

// The BMP of 32 bits per pixel (bottom-up rows, no compression) for the image, and its reverse.
std::string EncodeBmp32(const TPixelImage& image);
// Reads what EncodeBmp32 writes (and any uncompressed 32-bit BMP); false when the bytes are not
// one.
bool DecodeBmp32(const std::string& bytes, TPixelImage& image);
