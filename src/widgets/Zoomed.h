// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting a control at a whole zoom factor: it draws itself at 100% into an image of its size
// divided by the factor, and the image is shown that many times as large, each of its pixels a
// sharp square (no smoothing), so the control looks exactly as at 100%, only bigger.
#include <QImage>
#include <QPainter>
#include <QWidget>

template <typename TPaint>
void PaintZoomed(QWidget& widget, int zoom, TPaint&& paint) {
    if (zoom <= 1) {
        QPainter painter(&widget);
        paint(painter, widget.rect());
        return;
    }
    QImage image(widget.width() / zoom, widget.height() / zoom,
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paint(painter, image.rect());
    }
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, image.width() * zoom, image.height() * zoom), image);
}
