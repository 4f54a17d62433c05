// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where dark pixels (text, in the classic light look) stand in a picture of a painted control.
#include <QImage>
#include <QList>

// Dark pixels in a band of rows of an image, as the columns they occupy.
inline QList<int> InkColumns(const QImage& image, int top, int bottom, int left, int right) {
    QList<int> columns;
    for (int x = left; x <= right && x < image.width(); ++x)
        for (int y = top; y <= bottom && y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                columns << x;
                break;
            }
    return columns;
}
