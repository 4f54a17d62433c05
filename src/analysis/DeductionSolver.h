// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deductions a player can make from the numbers shown, run over a mine layout from one
// opened cell until nothing more follows:
//  - a number alone decides its hidden neighbours when the mines still to find around it are
//    none (all safe) or as many as its hidden neighbours (all mines);
//  - a number whose hidden neighbours include every hidden neighbour of another number decides
//    the difference when the difference of their mines to find is none or all of it;
//  - the mines counter decides where it alone does: no mine left (every hidden cell is safe),
//    or as many mines left as hidden cells (every one is a mine).
// Decided mines count as flagged. Cells the solver opens are opened one by one; an empty cell's
// neighbours follow from the first rule, as the flood fill opens them on the field.
//
// The layout may change under the cells not yet decided (MoveMine). That leaves every deduction
// made so far valid on the new layout: a number that decided its hidden neighbours has none of
// the moved cells around it, and a pair of numbers that decided a difference has each moved
// cell around both or around neither, so the difference of their mines is unchanged. The solver
// goes on from where it stopped.
#include <cstdint>
#include <vector>

// A set of cell numbers with constant-time insertion, removal and membership.
class TCellSet {
public:
    void Reset(int cells) {
        Items.clear();
        Where.assign(static_cast<std::size_t>(cells), -1);
    }
    bool Has(int cell) const { return Where[cell] >= 0; }
    void Insert(int cell) {
        if (Has(cell)) return;
        Where[cell] = static_cast<std::int32_t>(Items.size());
        Items.push_back(cell);
    }
    void Erase(int cell) {
        const std::int32_t at = Where[cell];
        if (at < 0) return;
        const std::int32_t last = Items.back();
        Items[at] = last;
        Where[last] = at;
        Items.pop_back();
        Where[cell] = -1;
    }
    int Size() const { return static_cast<int>(Items.size()); }
    int operator[](int index) const { return Items[index]; }

private:
    std::vector<std::int32_t> Items;
    std::vector<std::int32_t> Where;  // index in Items, or -1
};

class TDeductionSolver {
public:
    enum TState : std::uint8_t { Hidden = 0, Open = 1, Mine = 2 };

    // The layout is one byte per cell (row * width + column), 1 for a mine; the solver reads it
    // only for the numbers of the cells it opens, and MoveMine changes it.
    TDeductionSolver(int width, int height, std::vector<std::uint8_t>& mines);

    // Opens the first cell, which holds no mine.
    void Start(int cell);
    // Deduces until nothing more follows; true when every cell is decided.
    bool Run();
    // Moves the mine of one hidden cell to another hidden cell without a mine.
    void MoveMine(int from, int to);

    bool Solved() const { return HiddenCount == 0; }
    int HiddenCells() const { return HiddenCount; }
    TState State(int cell) const { return static_cast<TState>(States[cell]); }
    int Width() const { return W; }
    int Height() const { return H; }
    // Opened numbers with hidden neighbours: where the solver stopped.
    const TCellSet& Frontier() const { return FrontierSet; }
    // Hidden cells next to no opened cell, without and with a mine: the cells not reached.
    const TCellSet& UnreachedFree() const { return FreeSet; }
    const TCellSet& UnreachedMines() const { return MineSet; }
    // Every hidden cell.
    const TCellSet& HiddenSet() const { return HiddenAll; }
    // Steps taken so far (cells examined and decided), a measure of the time spent.
    long Work() const { return Steps; }

    // Calls fn(neighbour) for the up to eight neighbours of the cell.
    template <typename TFn>
    void ForEachNeighbour(int cell, TFn&& fn) const {
        const int c = cell % W, r = cell / W;
        const int c0 = c > 0 ? c - 1 : 0, c1 = c + 1 < W ? c + 1 : W - 1;
        const int r0 = r > 0 ? r - 1 : 0, r1 = r + 1 < H ? r + 1 : H - 1;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x)
                if (x != c || y != r) fn(y * W + x);
    }

private:
    void Examine(int cell);
    // Decides the hidden neighbours of `cell` that are not next to `except` (-1: all of them).
    void DecideAround(int cell, int except, bool mines);
    void OpenCell(int cell);
    void MarkMine(int cell);
    void Touch(int cell);  // queues the opened neighbours of a changed cell
    void Queue(int cell);
    bool Near(int a, int b) const;  // within one cell of each other (or the same)

    int W, H;
    std::vector<std::uint8_t>& Mines;
    std::vector<std::uint8_t> States;
    std::vector<std::uint8_t> Number;        // mines around, from the layout
    std::vector<std::uint8_t> HiddenAround;  // hidden neighbours
    std::vector<std::uint8_t> MinesAround;   // decided mines around
    std::vector<std::uint8_t> OpenAround;    // opened neighbours
    std::vector<std::uint8_t> Queued;
    std::vector<std::int32_t> Pending;
    TCellSet FrontierSet, FreeSet, MineSet, HiddenAll;
    int HiddenCount;
    int MineTotal;
    int MinesFound = 0;
    long Steps = 0;
};
