// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// One cell of the field. Image is both the display state and the index of its tile.
struct TFieldCell {
    std::uint8_t WadShaped = 0;  // drawn from the map tile set
    std::uint8_t Mine = 0;
    std::uint8_t QuestionMark = 0;
    std::uint8_t Frontier = 0;  // owned by the analysis pass
    std::uint8_t Image = 0;
    std::int32_t CellId = 0;  // row * FieldWidth + column
};

constexpr int MaxFieldSize = 201;  // the grid's capacity in columns and rows

enum TGameState : std::uint8_t {
    gsNone = 0,
    gsPlaying = 1,
    gsSinglePress = 2,
    gsChordPress = 3,
    gsLost = 4,
    gsWon = 5,
};

// Display states (tile indices).
namespace Tile {
constexpr int Covered = 0;
constexpr int Flag = 1;
constexpr int Question = 2;
constexpr int Exploded = 3;
constexpr int WrongFlag = 4;
constexpr int Mine = 5;
constexpr int QuestionPressed = 6;
constexpr int Eight = 7;  // 7..14 show 15 - value
constexpr int One = 14;
constexpr int Empty = 15;  // also the pressed look of a covered cell
constexpr int Count = 16;
inline constexpr bool IsHidden(int image) {
    return image == Covered || image == Question;
}
inline constexpr bool IsNumber(int image) {
    return image >= Eight && image <= One;
}
}  // namespace Tile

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
