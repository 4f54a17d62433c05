// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpeedButton.h"

#include <QPainter>

#include "widgets/BevelPanel.h"
#include "widgets/Zoomed.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGlyph(const QImage& glyph) {
    GlyphImage = glyph;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    PaintZoomed(*this, Zoom, [this](QPainter& painter, const QRect whole) {
        const bool down = isDown();
        QRect r = whole;
        if (down) {
            r = Frame3D(painter, r, Classic::BtnShadow, Classic::BtnShadow, 1);
        } else {
            r = Frame3D(painter, r, Classic::BtnHighlight, Classic::DarkShadow, 1);
            r = Frame3D(painter, r, Classic::BtnFace, Classic::BtnShadow, 1);
        }
        painter.fillRect(r, Classic::BtnFace);
        if (!GlyphImage.isNull()) {
            // Centred; a held button shifts its glyph one pixel down and right.
            const int x = (whole.width() - GlyphImage.width()) / 2 + (down ? 1 : 0);
            const int y = (whole.height() - GlyphImage.height()) / 2 + (down ? 1 : 0);
            painter.drawImage(x, y, GlyphImage);
        }
    });
}

TShape::TShape(QWidget* parent) : QWidget(parent), Pen(Classic::BtnShadow) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    PaintZoomed(*this, Zoom, [this](QPainter& painter, QRect r) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Pen);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Pen);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Pen);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Pen);
    });
}
