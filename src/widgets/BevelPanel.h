// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic 3-D panel: an outer bevel, a border in the panel's colour, an inner bevel, and the
// face inside them. Raised bevels are light on the top and left, dark on the bottom and right;
// lowered ones the other way round.
#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

namespace Classic {
inline const QColor BtnFace{0xC0, 0xC0, 0xC0};
inline const QColor BtnHighlight{0xFF, 0xFF, 0xFF};
inline const QColor BtnShadow{0x80, 0x80, 0x80};
inline const QColor DarkShadow{0x00, 0x00, 0x00};
}  // namespace Classic

enum class TBevelCut { None, Lowered, Raised };

// Draws `width` rings inside rect, top-left in `topLeft`, bottom-right in `bottomRight` (the
// top-right and bottom-left corner pixels belong to the bottom-right colour), and returns the
// rectangle left inside them.
QRect Frame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
              int width);

class TBevelPanel : public QWidget {
public:
    explicit TBevelPanel(QWidget* parent = nullptr);

    TBevelCut BevelOuter = TBevelCut::Raised;
    TBevelCut BevelInner = TBevelCut::None;
    int BevelWidth = 1;
    int BorderWidth = 0;
    QColor Color = Classic::BtnFace;
    // Whole factor the bevels and the border are drawn at, and FrameInset measured at.
    int Zoom = 1;

    void SetBevel(TBevelCut outer, TBevelCut inner, int bevelWidth, int borderWidth);
    // The area inside the bevels and the border, where child controls are aligned.
    QRect ClientRect() const;
    int FrameInset() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void PaintFrame(QPainter& painter, QRect whole) const;
};
