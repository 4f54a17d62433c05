// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of the main window: the field as a table of named cells with
// the keyboard cursor's cell focused, the two counters as labelled read-only values and the face
// as the "New game" button that tells how the last game ended. The window tells this object what
// changed; it sends the matching accessibility events, and only while a reader listens.
#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QTimer;
class QObject;
class QWidget;
class TGame;
class TKeyboardPlay;
class TPaintBox;
class TSpeedButton;

class TMainAccessible {
    Q_DECLARE_TR_FUNCTIONS(TMainAccessible)

public:
    // `counters` is the panel that holds the counters and the face.
    TMainAccessible(const TGame& game, TPaintBox& field, TPaintBox& mines, TPaintBox& time,
                    TSpeedButton& face, QWidget& counters);
    ~TMainAccessible();
    TMainAccessible(const TMainAccessible&) = delete;
    TMainAccessible& operator=(const TMainAccessible&) = delete;

    // The window's object this serves for, or nullptr.
    static const TMainAccessible* For(const QObject* object);

    void SetKeyboard(const TKeyboardPlay* keyboard) { Keyboard = keyboard; }

    // ---- what the window tells ----
    // Cells were drawn or the field was repainted or resized: the changed names go out once
    // control returns to the event loop.
    void FieldChanged();
    void CursorChanged();
    void CounterChanged(const TPaintBox& counter);
    // The face the button shows now (Face::...).
    void FaceShown(int face);

    // ---- what the interfaces read ----
    const TGame& Game() const { return GameRef; }
    // The cell the keyboard cursor shows; (-1, -1) while it is hidden.
    QPoint CursorCell() const;
    // What the player sees on cell (c, r), in words.
    QString CellName(int c, int r) const;
    // The number a counter shows (it holds three places: -99 to 999).
    std::int64_t CounterValue(const QObject* counter) const;
    bool IsField(const QObject* object) const;

    // What a tile shows, in words; the counters' reach.
    static QString TileName(int tile);
    static std::int64_t CounterShown(std::int64_t value);
    static constexpr int CounterLowest = -99, CounterHighest = 999;

private:
    void SendCellChanges();
    int ShownTile(int c, int r) const;

    const TGame& GameRef;
    TPaintBox& Field;
    TPaintBox& Mines;
    TPaintBox& Time;
    TSpeedButton& FaceButton;
    const TKeyboardPlay* Keyboard = nullptr;
    std::unique_ptr<QTimer> Pending;  // sends the cells' changes from the event loop
    // The tiles last announced, row by row, and the field size they belong to.
    std::vector<std::uint8_t> Announced;
    int AnnouncedWidth = 0, AnnouncedHeight = 0;
    std::int64_t LastMines = 0, LastTime = 0;
    int FaceState = -1;
};
