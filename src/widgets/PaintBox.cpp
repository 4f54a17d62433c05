// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "widgets/BevelPanel.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // The canvas covers the box: Qt need not clear it before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

bool TPaintBox::SetCanvasSize(int width, int height) {
    std::lock_guard guard(CanvasLock);
    if (Canvas.width() == width && Canvas.height() == height && !Canvas.isNull()) return false;
    Canvas = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    Canvas.fill(Classic::BtnFace);
    return true;
}

void TPaintBox::SetZoom(int zoom) {
    if (zoom < 1 || zoom == ZoomFactor) return;
    ZoomFactor = zoom;
    update();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On a high-density screen, and zoomed, the canvas is scaled by whole pixels; it must stay
    // sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(ZoomFactor, ZoomFactor);
    // The canvas pixels the widget's area shows, partly shown ones included.
    const QRect shown = event->rect();
    const QRect area(QPoint(shown.left() / ZoomFactor, shown.top() / ZoomFactor),
                     QPoint(shown.right() / ZoomFactor, shown.bottom() / ZoomFactor));
    {
        std::lock_guard guard(CanvasLock);
        const QRect drawn = area & Canvas.rect();
        if (!drawn.isEmpty()) painter.drawImage(drawn, Canvas, drawn);
    }
    // Whatever the canvas does not cover shows the button face.
    const QRegion rest = QRegion(area) - QRegion(Canvas.rect());
    for (const QRect& r : rest) painter.fillRect(r, Classic::BtnFace);
    if (OnPaintOver) {
        painter.setClipRect(area);
        OnPaintOver(painter);
    }
    Paints.fetch_add(1);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(event);
}
