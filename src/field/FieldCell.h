// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field model the rules and the analysis share: one cell, the grid's capacity and the
// display states a cell shows.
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
