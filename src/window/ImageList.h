#pragma once
// An image list: equally sized images cut from one strip, drawn by index.
#include <QImage>
#include <QString>
#include <vector>

class TImageList {
public:
    TImageList() = default;
    // Cuts a strip into images of width × height, left to right.
    TImageList(const QImage& strip, int width, int height);
    static TImageList FromResource(const QString& path, int width, int height);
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
