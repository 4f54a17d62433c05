// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image list: equally sized images cut from one strip, drawn by index.
#include <QImage>
#include <QString>
#include <cstring>
#include <vector>

class TImageList {
public:
    TImageList() = default;
    // Cuts a strip into images of width × height, left to right.
    TImageList(const QImage& strip, int width, int height);
    // Cuts a strip given as XPM data; a strip that does not decode is an error of the build.
    static TImageList FromXpm(const char* const* xpm, const char* name, int width, int height);
    // Cuts `count` images of width × height from a strip in which they are stacked top to bottom.
    static TImageList FromColumn(const QImage& strip, int width, int height, int count);

    int Count() const { return static_cast<int>(Images.size()); }
    int Width() const { return ImageWidth; }
    int Height() const { return ImageHeight; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    // An empty image for an index the list does not hold.
    const QImage& Image(int index) const;

    // Copies image `index` into target at (x, y), clipped to the target; an index the list does not
    // hold draws nothing. Both images are 32-bit RGB, so this is a plain row copy.
    void Draw(QImage& target, int x, int y, int index) const;

private:
    std::vector<QImage> Images;
    int ImageWidth = 0;
    int ImageHeight = 0;
};

// Draws many images of image lists onto one 32-bit RGB image with its pixel rows taken once, for
// painting a whole field: taking them per image costs a check of the image's sharing each time.
// Nothing else may write to the target while the writer is in use.
class TImageWriter {
public:
    explicit TImageWriter(QImage& target);
    // As list.Draw(target, x, y, index).
    void Draw(const TImageList& list, int x, int y, int index) {
        const QImage* source = list.Valid(index) ? &list.Image(index) : nullptr;
        if (source && Bits && list.Width() == 16 && x >= 0 && y >= 0 && x + 16 <= Width &&
            y + list.Height() <= Height && source->format() == QImage::Format_RGB32) {
            uchar* to = Bits + y * Stride + x * 4;
            const uchar* from = source->constBits();
            const qsizetype fromStride = source->bytesPerLine();
            for (int row = list.Height(); row > 0; --row, to += Stride, from += fromStride)
                std::memcpy(to, from, 64);
        } else {
            list.Draw(Target, x, y, index);
        }
    }

    // Cell tiles of 16 × 16 for a grid of columns × rows cells, tiles[r * columns + c] (nullptr
    // draws nothing), written pixel row by pixel row, so the target is written front to back.
    // Every tile must be a 16 × 16 image of an image list; false (nothing drawn) when the grid
    // does not fit the target.
    bool DrawCellRows(const std::vector<const QImage*>& tiles, int columns, int rows);

private:
    QImage& Target;
    uchar* Bits = nullptr;  // nullptr: not a 32-bit RGB target; every image goes through Draw
    qsizetype Stride = 0;
    int Width = 0, Height = 0;
};

// The built-in sets, loaded once from the program's resources.
struct TBuiltInImages {
    TImageList imgMines;      // 16 classic cell tiles, 16 × 16
    TImageList imgNumbers;    // 12 counter digits, 13 × 23
    TImageList imgSmily;      // 5 classic faces, 17 × 18
    TImageList imgMinesDoom;  // 16 "<Doom>" cell tiles, 16 × 16
    TImageList imgSmilyDoom;  // 5 "<Doom>" faces, 16 × 16
    TImageList imgWAD;  // the "<Doom>" tiles on reddish-brown stone, for cells shaped by a map
};
const TBuiltInImages& BuiltInImages();

// A picture given as XPM data of the form the art generators write (one character per pixel,
// colours as #RRGGBB); a null image for anything else.
QImage BuiltInPicture(const char* const* xpm);
