// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/RecordPicture.h"

#include <stdexcept>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Translate.h"
#include "players/uPlayer.h"

TPixelImage::TPixelImage(int width, int height, std::uint32_t fill)
    : Width(width > 0 ? width : 0),
      Height(height > 0 ? height : 0),
      Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), fill) {}

std::uint64_t EmbedBits(TPixelImage& image, std::uint64_t start, std::uint64_t stride,
                        std::uint64_t count, const std::uint8_t* data) {
    const std::uint64_t pixels =
        image.Empty() ? 0 : static_cast<std::uint64_t>(image.Width) * image.Height;
    std::uint64_t o = 0, c = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t bit = (data[i / 8] >> (i % 8)) & 1u;
        const std::uint64_t p = start + o;
        // When the capacity only just exceeds the need, the last runs can reach past the picture;
        // such bits are dropped, as a canvas ignores pixels outside it.
        if (p < pixels) {
            // Channel 0 is red, the low byte of the colour as the record reads it, which is
            // bits 16..23 of a pixel held as 0xAARRGGBB.
            const unsigned shift = 16u - 8u * static_cast<unsigned>(c);
            std::uint32_t& px = image.At(static_cast<std::size_t>(p));
            px = (px & ~(1u << shift)) | (bit << shift);
        }
        c += stride;
        o += c / 3;
        c %= 3;
    }
    return start + o + 1;
}

namespace {
void LittleEndian(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
}  // namespace

bool EmbedRecord(TPixelImage& image, const std::string& name, int level, std::int32_t seconds) {
    if (image.Empty()) return false;
    const std::uint64_t length = name.size();
    const std::uint64_t need = (length + 8) * 8;
    const std::uint64_t capacity = static_cast<std::uint64_t>(image.Width) * image.Height * 3;
    if (capacity < need) return false;
    const std::uint64_t step = capacity / need;

    std::uint8_t stepBytes[2], lengthByte[1], levelByte[1], secondBytes[4];
    LittleEndian(stepBytes, step, 2);
    LittleEndian(lengthByte, length, 1);
    LittleEndian(levelByte, static_cast<std::uint64_t>(level), 1);
    LittleEndian(secondBytes, static_cast<std::uint32_t>(seconds), 4);

    std::uint64_t at = EmbedBits(image, 0, 1, 16, stepBytes);
    at = EmbedBits(image, at, step, 8, lengthByte);
    at = EmbedBits(image, at, step, 8 * length, reinterpret_cast<const std::uint8_t*>(name.data()));
    at = EmbedBits(image, at, step, 8, levelByte);
    EmbedBits(image, at, step, 32, secondBytes);
    return true;
}

std::string RecordPictureFileName(const std::string& name, int level) {
    return name + static_cast<char>('0' + level) + ".bmp";
}

std::string EncodeBmp32(const TPixelImage& image) {
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(image.Width) * 4;
    const std::uint64_t dataBytes = rowBytes * image.Height;
    if (dataBytes + 54 > 0x7FFFFFFFu)
        throw std::runtime_error(KsTr("RecordPicture", "The picture is too large for a BMP file."));
    std::string out(54 + dataBytes, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(out.data());
    b[0] = 'B';
    b[1] = 'M';
    LittleEndian(b + 2, 54 + dataBytes, 4);
    LittleEndian(b + 10, 54, 4);  // offset of the pixels
    LittleEndian(b + 14, 40, 4);  // BITMAPINFOHEADER
    LittleEndian(b + 18, static_cast<std::uint32_t>(image.Width), 4);
    LittleEndian(b + 22, static_cast<std::uint32_t>(image.Height), 4);  // positive: rows bottom-up
    LittleEndian(b + 26, 1, 2);                                         // planes
    LittleEndian(b + 28, 32, 2);                                        // bits per pixel
    LittleEndian(b + 30, 0, 4);                                         // no compression
    LittleEndian(b + 34, dataBytes, 4);
    LittleEndian(b + 38, 3780, 4);  // 96 dots per inch
    LittleEndian(b + 42, 3780, 4);
    std::uint8_t* px = b + 54;
    for (int row = image.Height - 1; row >= 0; --row) {
        const std::uint32_t* src =
            image.Pixels.data() + static_cast<std::size_t>(row) * image.Width;
        for (int x = 0; x < image.Width; ++x, px += 4) {
            LittleEndian(px, src[x] & 0x00FFFFFFu, 4);  // blue, green, red, unused
        }
    }
    return out;
}

namespace {
std::uint32_t ReadLE(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
    return v;
}
}  // namespace

bool DecodeBmp32(const std::string& bytes, TPixelImage& image) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t offset = ReadLE(bytes, 10, 4);
    const std::uint32_t header = ReadLE(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(ReadLE(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(ReadLE(bytes, 22, 4));
    if (header < 40 || ReadLE(bytes, 28, 2) != 32 || ReadLE(bytes, 30, 4) != 0) return false;
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    const std::uint64_t need = static_cast<std::uint64_t>(width) * 4 * rows;
    if (offset > bytes.size() || bytes.size() - offset < need) return false;
    image = TPixelImage(width, static_cast<int>(rows), 0);
    for (std::int64_t r = 0; r < rows; ++r) {
        const std::int64_t fileRow = height > 0 ? rows - 1 - r : r;
        const std::size_t at = offset + static_cast<std::size_t>(fileRow) * width * 4;
        for (int x = 0; x < width; ++x)
            image.Pixels[static_cast<std::size_t>(r) * width + x] =
                ReadLE(bytes, at + 4 * x, 4) | 0xFF000000u;
    }
    return true;
}

std::string SaveRecordPicture(const std::string& name, int level, std::int32_t seconds,
                              TPixelImage image, const std::string& dir) {
    if (!IsValidPlayerName(name) || level < LevelBeginner || level > LevelExpert) return "";
    if (!EmbedRecord(image, name, level, seconds)) return "";
    std::string folder = dir.empty() ? WritableDataDir() : dir;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + RecordPictureFileName(name, level);
    // Written beside the target and renamed over it, so a failure never leaves a cut-off picture
    // in place of an older one.
    const fileio::TReplaceResult result = fileio::ReplaceFile(path, EncodeBmp32(image), 0644);
    if (!result.Ok())
        //: %1: the picture's file name; %2: why, a clause.
        throw std::runtime_error(
            KsArg(KsTr("RecordPicture", "The record picture could not be written to \"%1\": %2"),
                  {path, result.Reason}));
    return path;
}
