// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mine layouts that can be cleared from the first opened cell by deduction alone.
//
// A layout is drawn at random away from the clicked cell and its neighbours (so the first cell
// opens an area), then solved with the deductions of TDeductionSolver. Where the solver stops,
// the mines around one stuck number are moved to hidden cells the solver has not reached (or,
// when those cells cannot take them, the number's hidden cells are filled from there), which
// decides that number, and the solver goes on. Only when no such move is left is a new layout
// drawn. The mine count never changes.
#include <cstdint>
#include <functional>
#include <vector>

struct TNoGuessRequest {
    int Width = 0;
    int Height = 0;
    int Mines = 0;
    int Col = 0;  // the first released cell
    int Row = 0;
    // The first opening must open more than this many cells ("Open 5% on start"); after every
    // 1,001 layouts that do not, it drops by one, as the plain placement's target does. 0: any.
    int OpenTarget = 0;
    std::uint64_t Seed = 0;
    // Work allowed for a field the generator cannot finish (in solver steps; see Work()). A
    // field of up to MaxSureDensityPercent mines is given ten times as much before it gives up.
    long WorkBudget = DefaultWorkBudget;
    // Called now and then while generating (after each layout and every few hundred moves)
    // with a changing number, for a sign of activity on the screen.
    std::function<void(int)> Progress;

    static constexpr long DefaultWorkBudget = 8'000'000;
};

struct TNoGuessResult {
    std::vector<std::uint8_t> Mines;  // row * Width + column, 1 for a mine
    // Every cell follows by deduction from the first opening. False when the field is denser
    // than the generator can serve in its budget (or too dense for an empty first cell); the
    // layout is then the one the solver got furthest in.
    bool Guaranteed = false;
    int Layouts = 0;     // layouts drawn, those the open target refused included
    int Moves = 0;       // mine moves of the layout returned
    int HiddenLeft = 0;  // cells the solver left undecided on it
    long Work = 0;       // solver steps in all
};

// Fields up to this density (in percent of the cells) are always served.
constexpr int MaxSureDensityPercent = 22;

TNoGuessResult PlaceMinesWithoutGuessing(const TNoGuessRequest& request);
