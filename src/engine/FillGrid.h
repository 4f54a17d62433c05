#pragma once
// The flood fill's compact copy of the field, used once a fill has opened enough cells to pay
// for making it. One byte per cell, columns one after another like the grid itself, with a
// border of one cell all round so that neighbour tests need no bounds checks: bit 0 is set
// while the cell is covered (or "?"), and a mine adds 16, so the sum of the eight neighbours'
// bytes shifted right by four is the cell's number (at most eight covered neighbours never
// carry into the mine count). The whole copy of the largest field fits in a first-level cache,
// where the field itself does not.
#include <array>
#include <cstdint>

#include "engine/FieldCell.h"

struct TFillGrid {
    static constexpr std::uint8_t CoveredBit = 1;
    static constexpr std::uint8_t MineUnit = 16;
    std::array<std::uint8_t, (MaxFieldSize + 2) * (MaxFieldSize + 2)> Bytes;
};

// A fill switches to the compact copy after this many cells, on fields of at least this size.
constexpr int LargeFillCells = 512;
constexpr int LargeFieldCells = 4096;
