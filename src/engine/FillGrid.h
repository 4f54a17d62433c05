// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flood fill's bit copy of the field, made once a fill has opened enough cells with few
// mines among them to pay for it: the rows of the field as bit sets, so that the long straight
// runs of a large area are found, opened and later given up a word at a time instead of a cell
// at a time.
//
// Bit x + ColumnBit of row y + 1 stands for cell (x, y). The margin of a row before column 0
// and after the last column is 0, and so are rows 0 and FieldHeight + 1: tests of neighbours
// need no bounds checks, as a margin is never covered and holds no mine. The margin before
// column 0 is a whole byte so that eight columns fill one byte of a row when the copy is made.
#include <array>
#include <cstdint>

#include "field/FieldCell.h"

struct TFillGrid {
    static constexpr int ColumnBit = 8;
    static constexpr int Words = 4;
    static_assert(ColumnBit + MaxFieldSize + 1 <= Words * 64,
                  "a row and its margins fit in one bit set");
    static_assert(MaxFieldSize <= 256, "a frame keeps columns and rows in a byte each");
    using TRow = std::array<std::uint64_t, Words>;

    std::array<TRow, MaxFieldSize + 2> Covered;  // covered or "?": what the fill may open
    std::array<TRow, MaxFieldSize + 2> Mines;
    std::array<TRow, MaxFieldSize + 2> Zero;  // no mine in the cell's 3 x 3 block
};

// A fill looks at the cells it has opened after this many, on fields of at least this size, and
// goes on over the copy when fewer than one in SparseShare of them have mines around: among
// more mines the runs are too short to pay for the copy and for the loop that looks for them.
constexpr int LargeFillCells = 512;
constexpr int LargeFieldCells = 4096;
constexpr int SparseShare = 8;
