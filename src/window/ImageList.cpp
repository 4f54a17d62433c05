#include "window/ImageList.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <stdexcept>

TImageList::TImageList(const QImage& strip, int width, int height)
    : ImageWidth(width), ImageHeight(height) {
    if (width <= 0 || height <= 0) return;
    const QImage rgb = strip.convertToFormat(QImage::Format_RGB32);
    const int count = rgb.height() >= height ? rgb.width() / width : 0;
    Images.reserve(count);
    for (int i = 0; i < count; ++i) Images.push_back(rgb.copy(i * width, 0, width, height));
}

TImageList TImageList::FromResource(const QString& path, int width, int height) {
    QImage strip(path);
    if (strip.isNull())
        throw std::runtime_error("Cannot load the built-in image " + path.toStdString());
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
        set.imgMines = TImageList::FromResource(QStringLiteral(":/assets/mines.xpm"), 16, 16);
        set.imgNumbers = TImageList::FromResource(QStringLiteral(":/assets/numbers.xpm"), 13, 23);
        set.imgSmily = TImageList::FromResource(QStringLiteral(":/assets/smily.xpm"), 17, 18);
        set.imgMinesDoom =
            TImageList::FromResource(QStringLiteral(":/assets/mines_doom.xpm"), 16, 16);
        set.imgSmilyDoom =
            TImageList::FromResource(QStringLiteral(":/assets/smily_doom.xpm"), 16, 16);
        set.imgWAD = TImageList::FromResource(QStringLiteral(":/assets/wad.xpm"), 16, 16);
        return set;
    }();
    return images;
}
