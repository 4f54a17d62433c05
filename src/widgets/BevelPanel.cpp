// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BevelPanel.h"

#include <QPainter>

#include "widgets/WidgetAccessible.h"
#include "widgets/Zoomed.h"

QRect Frame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
              int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        painter.fillRect(QRect(l, t, r - l, 1), topLeft);  // top, without the top-right corner
        painter.fillRect(QRect(l, t, 1, b - t), topLeft);  // left, without the bottom-left corner
        painter.fillRect(QRect(r, t, 1, b - t + 1), bottomRight);  // right
        painter.fillRect(QRect(l, b, r - l + 1, 1), bottomRight);  // bottom
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

TBevelPanel::TBevelPanel(QWidget* parent) : QWidget(parent) {
    InstallWidgetAccessibility();
}

void TBevelPanel::SetBevel(TBevelCut outer, TBevelCut inner, int bevelWidth, int borderWidth) {
    BevelOuter = outer;
    BevelInner = inner;
    BevelWidth = bevelWidth;
    BorderWidth = borderWidth;
    update();
}

int TBevelPanel::FrameInset() const {
    return Zoom * ((BevelOuter != TBevelCut::None ? BevelWidth : 0) + BorderWidth +
                   (BevelInner != TBevelCut::None ? BevelWidth : 0));
}

QRect TBevelPanel::ClientRect() const {
    const int inset = FrameInset();
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    PaintZoomed(*this, Zoom,
                [this](QPainter& painter, QRect whole) { PaintFrame(painter, whole); });
}

void TBevelPanel::PaintFrame(QPainter& painter, QRect whole) const {
    auto bevel = [&](QRect r, TBevelCut cut) {
        if (cut == TBevelCut::None) return r;
        const bool raised = cut == TBevelCut::Raised;
        return Frame3D(painter, r, raised ? Classic::BtnHighlight : Classic::BtnShadow,
                       raised ? Classic::BtnShadow : Classic::BtnHighlight, BevelWidth);
    };
    QRect r = bevel(whole, BevelOuter);
    painter.fillRect(r, Color);  // the border and the face share the panel's colour
    r = r.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    bevel(r, BevelInner);
}
