// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint box with a backing image: drawing goes into Canvas, and a paint of the widget only
// copies the canvas to the screen. CanvasLock guards the canvas for every paint, since paints
// may be asked for while another surface is being drawn on the clock's behalf.
#include <QImage>
#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>

class QMouseEvent;
class QPainter;

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    QImage Canvas;          // 32-bit RGB, one pixel per logical pixel
    std::mutex CanvasLock;  // held by the paint handler that redraws the canvas and by every copy
                            // to the screen

    // A new canvas of this size, filled with the button-face colour; no-op when the size is the
    // same.
    bool SetCanvasSize(int width, int height);

    // Whole factor the canvas is shown at (each canvas pixel a zoom × zoom square); the widget's
    // size is the caller's. Mouse positions stay in widget pixels.
    void SetZoom(int zoom);
    int Zoom() const { return ZoomFactor; }
    // The widget area a canvas area is shown in.
    QRect OnScreen(const QRect& canvasArea) const {
        return {canvasArea.topLeft() * ZoomFactor, canvasArea.size() * ZoomFactor};
    }

    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
    // Draws over the canvas on the screen only (the keyboard's cell cursor), in canvas pixels;
    // the canvas keeps what the cells drew.
    std::function<void(QPainter&)> OnPaintOver;

    // How often the widget has been painted (start-up measurements).
    int PaintCount() const { return Paints.load(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::atomic<int> Paints{0};
    int ZoomFactor = 1;
};
