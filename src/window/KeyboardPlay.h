// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Play from the keyboard: a cell cursor on the field, shown and moved with the arrow keys or
// h j k l and stopping at the edges, and keys that act on its cell as the mouse buttons do:
// Space or Enter a left click, F a right click, D a middle click (the chord). Each goes through
// the field's own mouse handlers, with a press and a release at the cell's centre, so whatever a
// click does (previews, error correction, the rescue, the analysis, the sounds) happens alike.
// The cursor is a frame drawn over the field on the screen only; the field's canvas never holds
// it. A mouse press hides it again.
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class TPaintBox;

class TKeyboardPlay {
public:
    using TMouseHandler = std::function<void(QMouseEvent*)>;

    // fieldSize gives the field's columns and rows; pressHeld tells whether a mouse button is held;
    // press and release are the field's mouse handlers. The cursor paints itself over `field`.
    TKeyboardPlay(TPaintBox& field, std::function<QSize()> fieldSize,
                  std::function<bool()> pressHeld, TMouseHandler press, TMouseHandler release);

    // True when the key belongs to keyboard play and was handled. Keys held with Ctrl, Alt or
    // Meta never do, so the menus' shortcuts and mnemonics keep theirs; nor does any key while
    // the field is not on the screen (hidden into the tray, minimised) or a menu is open.
    bool KeyPress(const QKeyEvent& event);
    // Hides the cursor (a mouse press); it comes back where it was at the next cursor key.
    void Hide();
    // The field changed its size: the cursor moves inside it at once.
    void FieldResized();

    // The frame's two rings, one pixel each: the outer on the cell's edge, the inner within it.
    static constexpr QRgb FrameOuter = 0xff000000, FrameInner = 0xffffd800;

    bool Shown() const { return Visible; }
    QPoint Cell() const { return Position; }

    // Told whenever the cursor is shown, hidden or moved to another cell.
    std::function<void()> OnCursorChanged;

private:
    enum class TButton { Left, Right, Middle };
    void Show();
    void MoveBy(int dc, int dr);
    void Click(TButton button);
    // The cursor's cell kept inside the field, which may have shrunk since it was placed.
    void ClampToField();
    void UpdateCell(QPoint cell);
    void PaintOver(QPainter& painter) const;

    TPaintBox& Field;
    std::function<QSize()> FieldSize;
    std::function<bool()> PressHeld;
    TMouseHandler Press, Release;
    QPoint Position{0, 0};
    bool Visible = false;
};
