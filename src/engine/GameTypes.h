// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game and its host speak in besides the cells: the game's states, the sound events,
// the faces, the mouse buttons and the records of opened and pressed cells.
#include <cstdint>

enum TGameState : std::uint8_t {
    gsNone = 0,
    gsPlaying = 1,
    gsSinglePress = 2,
    gsChordPress = 3,
    gsLost = 4,
    gsWon = 5,
};

// The sound events the game raises.
enum TSoundEvent : int {
    seStartGame = 0,
    seNoWay = 1,
    seSetMine = 2,
    seSingleClick = 3,
    seDoubleClick = 4,
    seDeath = 5,
    seBestTimes = 6,
    seVictory = 7,
};

// Faces of the start button.
namespace Face {
constexpr int Normal = 0;
constexpr int Won = 1;
constexpr int Lost = 2;
constexpr int Pressed = 3;
}  // namespace Face

// Mouse buttons held, as the shift state of a mouse event lists them.
enum TShiftButton : unsigned {
    ssLeft = 1u << 0,
    ssRight = 1u << 1,
    ssMiddle = 1u << 2,
};
using TShiftState = unsigned;

struct TCellPos {
    std::int32_t X = -1;  // column; -1 means none
    std::int32_t Y = -1;  // row
    bool IsNone() const { return X == -1; }
    bool operator==(const TCellPos&) const = default;
};

// One cell opened by the current move.
struct TMineDrawData {
    std::int32_t Col;
    std::int32_t Row;
    std::int32_t Image;
};

// One of the nine cells of the chord preview; Image is -1 when the position holds no pressed cell.
struct TPreviewCell {
    std::int32_t Col = -1;
    std::int32_t Row = -1;
    std::int32_t Image = -1;
};

// Cell under a paint-box pixel coordinate (truncation toward zero, as integer division does).
inline constexpr int PixelToCell(int pixel) {
    return pixel / 16;
}
