// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/CellGrid.h"

#include <cstdlib>
#include <new>

// A cell of all zero bytes is a cell as TFieldCell's initialisers make it, so zeroed storage
// holds MaxFieldSize fresh columns. calloc takes a block this large straight from the system,
// zeroed and untouched, instead of clearing it.
static_assert(TFieldCell{}.WadShaped == 0 && TFieldCell{}.Mine == 0 &&
              TFieldCell{}.QuestionMark == 0 && TFieldCell{}.Frontier == 0 &&
              TFieldCell{}.Image == 0 && TFieldCell{}.CellId == 0);

TCellGrid::TCellGrid()
    : Columns(static_cast<TColumn*>(std::calloc(MaxFieldSize, sizeof(TColumn)))) {
    if (!Columns) throw std::bad_alloc();
}

TCellGrid::~TCellGrid() {
    std::free(Columns);
}
