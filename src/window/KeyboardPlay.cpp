// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyboardPlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "widgets/PaintBox.h"

namespace {
constexpr int CellSize = 16;

QRect CellRect(QPoint cell) {
    return {cell.x() * CellSize, cell.y() * CellSize, CellSize, CellSize};
}
}  // namespace

TKeyboardPlay::TKeyboardPlay(TPaintBox& field, std::function<QSize()> fieldSize,
                             std::function<bool()> pressHeld, TMouseHandler press,
                             TMouseHandler release)
    : Field(field),
      FieldSize(std::move(fieldSize)),
      PressHeld(std::move(pressHeld)),
      Press(std::move(press)),
      Release(std::move(release)) {
    Field.OnPaintOver = [this](QPainter& painter) { PaintOver(painter); };
}

bool TKeyboardPlay::KeyPress(const QKeyEvent& event) {
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    // A field no one sees takes no clicks, as the mouse cannot click it either; a hidden window's
    // clock is paused, and a first release there would start it.
    if (!Field.isVisible() || Field.window()->isMinimized()) return false;
    // Keys an open menu passes on (letters no item of it uses) stay out of the field.
    if (QApplication::activePopupWidget()) return false;
    const QSize size = FieldSize();
    if (size.width() <= 0 || size.height() <= 0) return false;  // no field yet
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_H:
            MoveBy(-1, 0);
            return true;
        case Qt::Key_Right:
        case Qt::Key_L:
            MoveBy(1, 0);
            return true;
        case Qt::Key_Up:
        case Qt::Key_K:
            MoveBy(0, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_J:
            MoveBy(0, 1);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A key held down acts once, as a button held down clicks once.
            if (!event.isAutoRepeat()) Click(TButton::Left);
            return true;
        case Qt::Key_F:
            if (!event.isAutoRepeat()) Click(TButton::Right);
            return true;
        case Qt::Key_D:
            if (!event.isAutoRepeat()) Click(TButton::Middle);
            return true;
        default:
            return false;
    }
}

void TKeyboardPlay::Hide() {
    if (!Visible) return;
    Visible = false;
    UpdateCell(Position);
    if (OnCursorChanged) OnCursorChanged();
}

void TKeyboardPlay::FieldResized() {
    const QPoint before = Position;
    ClampToField();
    if (!Visible || before == Position) return;
    UpdateCell(before);
    UpdateCell(Position);
    if (OnCursorChanged) OnCursorChanged();
}

void TKeyboardPlay::Show() {
    ClampToField();
    Visible = true;
    UpdateCell(Position);
    if (OnCursorChanged) OnCursorChanged();
}

void TKeyboardPlay::MoveBy(int dc, int dr) {
    // The first key only shows the cursor where it is, so the player sees it before it moves.
    if (!Visible) {
        Show();
        return;
    }
    ClampToField();
    const QSize size = FieldSize();
    const QPoint next(std::clamp(Position.x() + dc, 0, size.width() - 1),
                      std::clamp(Position.y() + dr, 0, size.height() - 1));
    if (next == Position) return;
    UpdateCell(Position);
    Position = next;
    UpdateCell(Position);
    if (OnCursorChanged) OnCursorChanged();
}

void TKeyboardPlay::Click(TButton button) {
    // While the cursor is hidden the key only shows it: nothing is done on a cell not seen.
    if (!Visible) {
        Show();
        return;
    }
    // While a mouse button is held, a key's click would end that button's press early and leave
    // its cells drawn pressed: the key does nothing until the button is released.
    if (PressHeld()) return;
    ClampToField();
    const Qt::MouseButton which = button == TButton::Left    ? Qt::LeftButton
                                  : button == TButton::Right ? Qt::RightButton
                                                             : Qt::MiddleButton;
    const QPointF centre(Field.OnScreen(CellRect(Position)).center());
    const QPointF global = Field.mapToGlobal(centre);
    QMouseEvent down(QEvent::MouseButtonPress, centre, global, which, which, Qt::NoModifier);
    Press(&down);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, global, which, Qt::NoButton, Qt::NoModifier);
    Release(&up);
    UpdateCell(Position);  // the cell may have been redrawn under the frame
}

void TKeyboardPlay::ClampToField() {
    const QSize size = FieldSize();
    Position.setX(std::clamp(Position.x(), 0, std::max(size.width() - 1, 0)));
    Position.setY(std::clamp(Position.y(), 0, std::max(size.height() - 1, 0)));
}

void TKeyboardPlay::UpdateCell(QPoint cell) {
    Field.update(Field.OnScreen(CellRect(cell)));
}

void TKeyboardPlay::PaintOver(QPainter& painter) const {
    if (!Visible) return;
    const QSize size = FieldSize();
    if (Position.x() >= size.width() || Position.y() >= size.height()) return;
    // Black outside, yellow inside: the frame stands out on every tile, dark or light, and no
    // tile's own bevel is drawn in these colours, so the cell never reads as opened or pressed.
    const QRect r = CellRect(Position);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    const auto frame = [&](QRect f, QColor colour) {
        painter.fillRect(QRect(f.left(), f.top(), f.width(), 1), colour);
        painter.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), colour);
        painter.fillRect(QRect(f.left(), f.top(), 1, f.height()), colour);
        painter.fillRect(QRect(f.right(), f.top(), 1, f.height()), colour);
    };
    frame(r, QColor::fromRgb(FrameOuter));
    frame(r.adjusted(1, 1, -1, -1), QColor::fromRgb(FrameInner));
    painter.restore();
}
