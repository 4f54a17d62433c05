// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field's cells for the largest field, indexed [column][row]. The storage comes zeroed from
// the system, which hands out untouched pages without memory behind them: a small field costs
// the columns it uses, and the grid is ready for any size at the next new game.
#include <array>
#include <cstddef>

#include "field/FieldCell.h"

class TCellGrid {
public:
    using TColumn = std::array<TFieldCell, MaxFieldSize>;

    TCellGrid();
    ~TCellGrid();
    TCellGrid(const TCellGrid&) = delete;
    TCellGrid& operator=(const TCellGrid&) = delete;

    TColumn& operator[](std::size_t column) { return Columns[column]; }
    const TColumn& operator[](std::size_t column) const { return Columns[column]; }

private:
    TColumn* Columns;
};
