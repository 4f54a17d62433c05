// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

// The built-in strips, compiled in from the XPM files the art generators write.
namespace art {
#include "mines.xpm"
#include "mines_doom.xpm"
#include "numbers.xpm"
#include "smily.xpm"
#include "smily_doom.xpm"
#include "wad.xpm"
}  // namespace art

TImageList::TImageList(const QImage& strip, int width, int height)
    : ImageWidth(width), ImageHeight(height) {
    if (width <= 0 || height <= 0) return;
    const QImage rgb = strip.convertToFormat(QImage::Format_RGB32);
    const int count = rgb.height() >= height ? rgb.width() / width : 0;
    Images.reserve(count);
    for (int i = 0; i < count; ++i) Images.push_back(rgb.copy(i * width, 0, width, height));
}

// Cheaper than the general XPM reader, which scans its text with the C library's formatted input.
QImage BuiltInPicture(const char* const* xpm) {
    const auto number = [](const char*& at, int& value) {
        while (*at == ' ') ++at;
        const auto [end, error] = std::from_chars(at, at + std::strlen(at), value);
        if (error != std::errc{}) return false;
        at = end;
        return true;
    };
    const char* header = xpm[0];
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (!number(header, width) || !number(header, height) || !number(header, colours) ||
        !number(header, perPixel) || perPixel != 1 || width <= 0 || height <= 0 || colours <= 0 ||
        colours > 256)
        return {};
    std::array<QRgb, 256> palette{};
    std::array<bool, 256> known{};
    for (int i = 0; i < colours; ++i) {
        const char* line = xpm[1 + i];
        if (std::strlen(line) != 11 || std::strncmp(line + 1, " c #", 4) != 0) return {};
        unsigned rgb = 0;
        if (std::from_chars(line + 5, line + 11, rgb, 16).ptr != line + 11) return {};
        const auto key = static_cast<unsigned char>(line[0]);
        palette[key] = 0xFF000000u | rgb;
        known[key] = true;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) != static_cast<std::size_t>(width)) return {};
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto key = static_cast<unsigned char>(row[x]);
            if (!known[key]) return {};
            to[x] = palette[key];
        }
    }
    return image;
}

TImageList TImageList::FromXpm(const char* const* xpm, const char* name, int width, int height) {
    const QImage strip = BuiltInPicture(xpm);
    if (strip.isNull())
        throw std::runtime_error(std::string("Cannot load the built-in image ") + name);
    return TImageList(strip, width, height);
}

TImageList TImageList::FromColumn(const QImage& strip, int width, int height, int count) {
    TImageList list;
    list.ImageWidth = width;
    list.ImageHeight = height;
    if (width <= 0 || height <= 0) return list;
    const QImage rgb = strip.convertToFormat(QImage::Format_RGB32);
    list.Images.reserve(count);
    for (int k = 0; k < count; ++k) list.Images.push_back(rgb.copy(0, k * height, width, height));
    return list;
}

const QImage& TImageList::Image(int index) const {
    static const QImage None;
    return Valid(index) ? Images[index] : None;
}

void TImageList::Draw(QImage& target, int x, int y, int index) const {
    if (!Valid(index) || target.format() != QImage::Format_RGB32) return;
    const QImage& source = Images[index];
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + ImageWidth, target.width()),
              y1 = std::min(y + ImageHeight, target.height());
    if (x0 >= x1 || y0 >= y1) return;
    // Whole-field paints copy thousands of tiles: take the row pointers once, not per row.
    const qsizetype toStride = target.bytesPerLine(), fromStride = source.bytesPerLine();
    uchar* to = target.bits() + y0 * toStride + x0 * 4;
    const uchar* from = source.constBits() + (y0 - y) * fromStride + (x0 - x) * 4;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
    if (bytes == 64) {
        for (int row = y0; row < y1; ++row, to += toStride, from += fromStride)
            std::memcpy(to, from, 64);
    } else {
        for (int row = y0; row < y1; ++row, to += toStride, from += fromStride)
            std::memcpy(to, from, bytes);
    }
}

TImageWriter::TImageWriter(QImage& target) : Target(target) {
    if (target.format() != QImage::Format_RGB32) return;
    Bits = target.bits();
    Stride = target.bytesPerLine();
    Width = target.width();
    Height = target.height();
}

bool TImageWriter::DrawCellRows(const std::vector<const QImage*>& tiles, int columns, int rows) {
    if (!Bits || columns < 0 || rows < 0 || 16 * columns > Width || 16 * rows > Height ||
        tiles.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return false;
    for (int r = 0; r < rows; ++r) {
        const QImage* const* row = tiles.data() + static_cast<std::ptrdiff_t>(r) * columns;
        for (int y = 0; y < 16; ++y) {
            uchar* to = Bits + (16 * r + y) * Stride;
            for (int c = 0; c < columns; ++c, to += 64)
                if (const QImage* tile = row[c]) std::memcpy(to, tile->constScanLine(y), 64);
        }
    }
    return true;
}

const TBuiltInImages& BuiltInImages() {
    static const TBuiltInImages images = [] {
        TBuiltInImages set;
        set.imgMines = TImageList::FromXpm(art::mines, "mines", 16, 16);
        set.imgNumbers = TImageList::FromXpm(art::numbers, "numbers", 13, 23);
        set.imgSmily = TImageList::FromXpm(art::smily, "smily", 17, 18);
        set.imgMinesDoom = TImageList::FromXpm(art::mines_doom, "mines_doom", 16, 16);
        set.imgSmilyDoom = TImageList::FromXpm(art::smily_doom, "smily_doom", 16, 16);
        set.imgWAD = TImageList::FromXpm(art::wad, "wad", 16, 16);
        return set;
    }();
    return images;
}
