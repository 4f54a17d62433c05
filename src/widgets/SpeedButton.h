// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start button (a push button that shows one glyph and takes no focus) and the plain frame
// drawn around it.
#include <QAbstractButton>
#include <QColor>
#include <QImage>

class TSpeedButton : public QAbstractButton {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    void SetGlyph(const QImage& glyph);
    const QImage& Glyph() const { return GlyphImage; }
    // Whole factor the button is drawn at; its size is the caller's.
    int Zoom = 1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage GlyphImage;
};

// A rectangle outline with no fill.
class TShape : public QWidget {
public:
    explicit TShape(QWidget* parent = nullptr);
    QColor Pen;
    int Zoom = 1;  // whole factor the outline is drawn at

protected:
    void paintEvent(QPaintEvent*) override;
};
