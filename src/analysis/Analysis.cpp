// SPDX-License-Identifier: GPL-3.0-or-later
// Deduction analysis: could a careful player make a safe move in the position now on the field?
// Three rules in a fixed order, the first success ends the pass:
//   1. direct: one number decides all of its hidden neighbours (CheckCell);
//   2. indirect: the hidden neighbours of one number contain all of another's (CheckRelations);
//   3. mines left: the hidden cells that border no number are all safe or all mines.
// Which number a report names depends on the scan orders (columns outer, rows inner; the edge
// list in that order; the tally appended in the order numbers are met), so they are kept exactly.
#include <algorithm>
#include <array>
#include <cstdint>

#include "analysis/AnalysisLists.h"
#include "engine/Game.h"

void TGame::ClearRelationGrid() {
    FLists->RelationGrid.ClearBlock(FFieldWidth, FFieldHeight);
}

TNeighbourBox TGame::GetNeighbourBox(int c, int r) const {
    return TNeighbourBox{c - 1 < 0 ? 0 : c - 1, c + 1 == FFieldWidth ? FFieldWidth - 1 : c + 1,
                         r - 1 < 0 ? 0 : r - 1, r + 1 == FFieldHeight ? FFieldHeight - 1 : r + 1};
}

namespace {
// Box counts of one cell packed into one word, so that sums of up to nine cells stay exact per
// field: hidden cells in bits 0-7, flags in bits 8-15, mines in bits 16-23.
constexpr std::uint32_t HiddenUnit = 1, FlagUnit = 1u << 8, MineUnit = 1u << 16;

inline std::uint32_t CellCounts(const TFieldCell& cell) {
    const int image = cell.Image;
    return (Tile::IsHidden(image) ? HiddenUnit : 0) | (image == Tile::Flag ? FlagUnit : 0) |
           (cell.Mine ? MineUnit : 0);
}

// Not a number: covered, flag, "?" or empty. The loss images 3 to 5 left by a chord are examined
// like numbers.
inline bool IsExamined(int image) {
    return image > Tile::Question && image != Tile::Empty;
}

// What CheckCell records for a number that decides nothing alone: the number (x, y), with
// `hidden` hidden neighbours and `left` mines still to find among them, records its constraint in
// its own list, in the edge list and in the list of each hidden neighbour (box order: columns
// outer, rows inner), and marks the frontier.
void RecordConstraint(TCellGrid& cells, TAnalysisLists& lists, std::int32_t& frontierCells,
                      std::int32_t& frontierMines, int x, int y, const TNeighbourBox& box,
                      int hidden, int left) {
    TRelations own = lists.RelationGrid(x, y);
    own.Add(-1, hidden, left);
    lists.EdgeList.Add(x, y);
    const std::int32_t id = cells[x][y].CellId;
    for (int u = box.FirstCol; u <= box.LastCol; ++u) {
        auto& column = cells[u];
        for (int v = box.FirstRow; v <= box.LastRow; ++v) {
            TFieldCell& cell = column[v];
            if (!Tile::IsHidden(cell.Image)) continue;
            lists.RelationGrid(u, v).Add(id, hidden, left);
            own.Add(-1, u, v);
            if (cell.Frontier == 0) {
                cell.Frontier = 1;
                ++frontierCells;
                frontierMines += cell.Mine;
            }
        }
    }
}
}  // namespace

// The direct rule runs as one sweep in CheckCell's order (columns outer, rows inner) with the
// box counts taken from running sums of three columns instead of nine reads per cell; the
// emptying of the lists and frontier marks runs one column ahead of the sweep. Both give exactly
// the state of emptying everything first and then calling CheckCell on every cell: the box
// counts depend only on images and mines, which a pass never changes, and a column is emptied
// before any number can record into it.
void TGame::AnalyseField() {
    if (!Player().UseSolveable) return;
    FFrontierMines = 0;
    FFrontierCells = 0;
    FNotSolvable = false;
    FSolveReason = 0;

    const int width = FFieldWidth, height = FFieldHeight;
    TAnalysisLists& lists = *FLists;
    lists.EdgeList.Clear();

    // Vertical sums of three cells for columns x - 1, x and x + 1 (a zero column beyond the edges).
    std::array<std::uint32_t, MaxFieldSize> sums[3];
    std::uint32_t* previous = sums[0].data();
    std::uint32_t* current = sums[1].data();
    std::uint32_t* next = sums[2].data();
    auto prepareColumn = [&](int x, std::uint32_t* out) {
        auto& column = FCells[x];
        lists.RelationGrid.ClearColumn(x, height);
        std::uint32_t counts[MaxFieldSize + 1];
        for (int y = 0; y < height; ++y) {
            column[y].Frontier = 0;
            counts[y] = CellCounts(column[y]);
        }
        counts[height] = 0;
        out[0] = counts[0] + counts[1];
        for (int y = 1; y < height; ++y) out[y] = counts[y - 1] + counts[y] + counts[y + 1];
    };
    auto clearFrom = [&](int firstColumn) {
        for (int x = firstColumn; x < width; ++x) {
            lists.RelationGrid.ClearColumn(x, height);
            auto& column = FCells[x];
            for (int y = 0; y < height; ++y) column[y].Frontier = 0;
        }
    };

    if (width > 0 && height > 0) {
        std::fill_n(previous, height, 0u);
        prepareColumn(0, current);
        for (int x = 0; x < width; ++x) {
            if (x + 1 < width)
                prepareColumn(x + 1, next);
            else
                std::fill_n(next, height, 0u);
            const auto& column = FCells[x];
            for (int y = 0; y < height; ++y) {
                const TFieldCell& self = column[y];
                const std::uint32_t box = previous[y] + current[y] + next[y];
                const int hidden = static_cast<int>(box & 0xFF);
                if (hidden == 0 || !IsExamined(self.Image)) continue;
                const int flags = static_cast<int>((box >> 8) & 0xFF);
                const int left = static_cast<int>((box >> 16) & 0xFF) - self.Mine - flags;
                if (left == hidden || left <= 0) {
                    FHintX = x;
                    FHintY = y;
                    FSolveReason = 1;
                    clearFrom(x + 2);
                    return;
                }
                RecordConstraint(FCells, *FLists, FFrontierCells, FFrontierMines, x, y,
                                 GetNeighbourBox(x, y), hidden, left);
            }
            std::uint32_t* freed = previous;
            previous = current;
            current = next;
            next = freed;
        }
    }

    const TEdgeList& edges = lists.EdgeList;
    for (int i = 0; i < edges.Count(); ++i) {
        FNotSolvable = !CheckRelations(edges.Items(i).X, edges.Items(i).Y);
        if (!FNotSolvable) {
            FSolveReason = 2;
            break;
        }
    }
    // Also the case of an empty edge list: no number borders a hidden cell, so the pass reports
    // neither a deduction nor a position without one.
    if (!FNotSolvable) return;

    // The interior mines mix the mines counter, which trusts the player's flags, with the true
    // mines on the frontier; the rule uses both as they stand.
    const std::int32_t interiorCells = FUnresolvedCount - FFrontierCells;
    const std::int32_t interiorMines = FMinesLeft - FFrontierMines;
    const bool solvable =
        interiorCells != 0 && (interiorMines == 0 || interiorMines == interiorCells);
    FNotSolvable = !solvable;
    if (solvable) FSolveReason = 3;
}

bool TGame::CheckCell(int x, int y) {
    if (!Inside(x, y)) return true;
    const TFieldCell& self = FCells[x][y];
    if (!IsExamined(self.Image)) return true;

    const TNeighbourBox box = GetNeighbourBox(x, y);
    int hidden = 0, flags = 0, mines = 0;
    for (int u = box.FirstCol; u <= box.LastCol; ++u) {
        const auto& column = FCells[u];
        for (int v = box.FirstRow; v <= box.LastRow; ++v) {
            const int image = column[v].Image;
            hidden += Tile::IsHidden(image);
            flags += image == Tile::Flag;
            mines += column[v].Mine;
        }
    }
    // AdjacentMines of the cell is the box's mines without the cell's own.
    const int left = mines - self.Mine - flags;
    if (hidden == 0) return true;
    if (left == hidden || left <= 0) {
        FHintX = x;
        FHintY = y;
        return false;
    }
    RecordConstraint(FCells, *FLists, FFrontierCells, FFrontierMines, x, y, box, hidden, left);
    return true;
}

bool TGame::CheckRelations(int x, int y) {
    TRelations tally = FLists->RelationTally();
    tally.Clear();
    if (!Inside(x, y)) return false;
    TRelations own = FLists->RelationGrid(x, y);
    if (own.Count() == 0) return false;  // a cell CheckCell did not record holds no constraint
    const std::int32_t idA = FCells[x][y].CellId;
    const std::int32_t hidden = own.Items(0).Hidden;
    const std::int32_t left = own.Items(0).Mines;
    TTallyIndex& index = FLists->TallyIndex;
    const bool indexed = index.Prepare(FFieldWidth);

    for (int i = 1; i < own.Count(); ++i) {
        const TRelation& neighbour = own.Items(i);
        const TRelations list = FLists->RelationGrid(neighbour.Hidden, neighbour.Mines);
        const int count = list.Count();
        for (int j = 0; j < count; ++j) {
            const TRelation& r = list.Items(j);
            if (r.Key == idA) continue;
            // The same entry IndexOfKey finds (keys are unique in the tally), without the scan.
            std::int8_t* slot = indexed ? index.Find(r.Key, idA) : nullptr;
            int t = slot ? *slot : tally.IndexOfKey(r.Key);
            if (t < 0) {
                t = tally.Add(r.Key, 0, 0);
                if (t < 0) continue;
                if (slot) *slot = static_cast<std::int8_t>(t);
            }
            TRelation& seen = tally.Items(t);
            // seen.Hidden reaches r.Hidden only when every hidden neighbour of the other number is
            // also one of ours, and it does so once, at the last shared cell.
            if (++seen.Hidden == r.Hidden) {
                const std::int32_t rest = hidden - seen.Hidden;
                const std::int32_t restMines = left - r.Mines;
                if (rest > 0 && (restMines == rest || restMines == 0)) {
                    FHintX = x;
                    FHintY = y;
                    return true;
                }
            }
        }
    }
    return false;
}
