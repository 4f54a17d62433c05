// SPDX-License-Identifier: GPL-3.0-or-later
// Deduction analysis: could a careful player make a safe move in the position now on the field?
// Three rules in a fixed order, the first success ends the pass:
//   1. direct: one number decides all of its hidden neighbours (CheckCell);
//   2. indirect: the hidden neighbours of one number contain all of another's (CheckRelations);
//   3. mines left: the hidden cells that border no number are all safe or all mines.
// Which number a report names depends on the scan orders (columns outer, rows inner; the edge
// list in that order; the tally appended in the order numbers are met), so they are kept exactly.
#include "analysis/Analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>

#include "analysis/AnalysisLists.h"
#include "platform/Translate.h"

TNeighbourBox NeighbourBox(int c, int r, int width, int height) {
    return TNeighbourBox{c - 1 < 0 ? 0 : c - 1, c + 1 == width ? width - 1 : c + 1,
                         r - 1 < 0 ? 0 : r - 1, r + 1 == height ? height - 1 : r + 1};
}

TAnalysis::TAnalysis(TCellGrid& cells) : Cells(cells), Lists(std::make_unique<TAnalysisLists>()) {}

TAnalysis::~TAnalysis() = default;

void TAnalysis::SizeTo(int width, int height) {
    if (width == Width && height == Height) return;
    Width = width;
    Height = height;
    Lists->SizeTo(width, height);
}

void TAnalysis::ClearRelationGrid() {
    Lists->RelationGrid.ClearAll();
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
}  // namespace

// What CheckCell records for a number that decides nothing alone: the number (x, y), with
// `hidden` hidden neighbours and `left` mines still to find among them, records its constraint in
// its own list, in the edge list and in the list of each hidden neighbour (box order: columns
// outer, rows inner), and marks the frontier.
unsigned TAnalysis::RecordConstraint(int x, int y, const TNeighbourBox& box, int hidden, int left) {
    unsigned mask = 0;
    TAnalysisLists& lists = *Lists;
    TRelations own = lists.RelationGrid(x, y);
    own.Add(-1, hidden, left);
    lists.EdgeList.Add(x, y);
    const std::int32_t id = Cells[x][y].CellId;
    for (int u = box.FirstCol; u <= box.LastCol; ++u) {
        auto& column = Cells[u];
        for (int v = box.FirstRow; v <= box.LastRow; ++v) {
            TFieldCell& cell = column[v];
            if (!Tile::IsHidden(cell.Image)) continue;
            lists.RelationGrid(u, v).Add(id, hidden, left);
            own.Add(-1, u, v);
            mask |= 1u << ((u - x + 1) * 3 + (v - y + 1));
            if (cell.Frontier == 0) {
                cell.Frontier = 1;
                ++FFrontierCells;
                FFrontierMines += cell.Mine;
            }
        }
    }
    return mask;
}

// The direct rule runs as one sweep in CheckCell's order (columns outer, rows inner) with the
// box counts taken from running sums of three columns instead of nine reads per cell; the
// emptying of the lists and frontier marks runs one column ahead of the sweep. Both give exactly
// the state of emptying everything first and then calling CheckCell on every cell: the box
// counts depend only on images and mines, which a pass never changes, and a column is emptied
// before any number can record into it.
void TAnalysis::AnalyseField(std::int32_t unresolvedCount, std::int32_t minesLeft) {
    FFrontierMines = 0;
    FFrontierCells = 0;
    FNotSolvable = false;
    FSolveReason = 0;

    const int width = Width, height = Height;
    TAnalysisLists& lists = *Lists;
    lists.EdgeList.Clear();

    // Vertical sums of three cells for columns x - 1, x and x + 1 (a zero column beyond the edges).
    std::array<std::uint32_t, MaxFieldSize> sums[3];
    std::uint32_t* previous = sums[0].data();
    std::uint32_t* current = sums[1].data();
    std::uint32_t* next = sums[2].data();
    auto prepareColumn = [&](int x, std::uint32_t* out) {
        auto& column = Cells[x];
        lists.RelationGrid.ClearColumn(x);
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
            lists.RelationGrid.ClearColumn(x);
            auto& column = Cells[x];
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
            const auto& column = Cells[x];
            std::uint16_t* numbers = lists.NumberMap.Column(x);
            for (int y = 0; y < height; ++y) {
                const TFieldCell& self = column[y];
                const std::uint32_t box = previous[y] + current[y] + next[y];
                const int hidden = static_cast<int>(box & 0xFF);
                numbers[y] = 0;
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
                numbers[y] = TNumberMap::Pack(
                    RecordConstraint(x, y, GetNeighbourBox(x, y), hidden, left), hidden, left);
            }
            std::uint32_t* freed = previous;
            previous = current;
            current = next;
            next = freed;
        }
    }

    const TEdgeList& edges = lists.EdgeList;
    const int related = FirstRelated();
    for (int i = 0; i < edges.Count(); ++i) {
        const int x = edges.Items(i).X, y = edges.Items(i).Y;
        // Every number before the first that relates fails CheckRelations. The tally is built
        // only for that one, or for the last when none relates, which leaves the lists as
        // examining every number in turn does.
        if (i + 1 < edges.Count() && x * height + y != related) {
            FNotSolvable = true;
            continue;
        }
        FNotSolvable = !CheckRelations(x, y);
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
    const std::int32_t interiorCells = unresolvedCount - FFrontierCells;
    const std::int32_t interiorMines = minesLeft - FFrontierMines;
    const bool solvable =
        interiorCells != 0 && (interiorMines == 0 || interiorMines == interiorCells);
    FNotSolvable = !solvable;
    if (solvable) FSolveReason = 3;
}

bool TAnalysis::CheckCell(int x, int y) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return true;
    const TFieldCell& self = Cells[x][y];
    if (!IsExamined(self.Image)) return true;

    const TNeighbourBox box = GetNeighbourBox(x, y);
    int hidden = 0, flags = 0, mines = 0;
    for (int u = box.FirstCol; u <= box.LastCol; ++u) {
        const auto& column = Cells[u];
        for (int v = box.FirstRow; v <= box.LastRow; ++v) {
            const int image = column[v].Image;
            hidden += Tile::IsHidden(image);
            flags += image == Tile::Flag;
            mines += column[v].Mine;
        }
    }
    // The cell's own mine is not one of its neighbours'.
    const int left = mines - self.Mine - flags;
    if (hidden == 0) return true;
    if (left == hidden || left <= 0) {
        FHintX = x;
        FHintY = y;
        return false;
    }
    RecordConstraint(x, y, box, hidden, left);
    return true;
}

bool TAnalysis::CheckRelations(int x, int y) {
    TRelations tally = Lists->RelationTally();
    tally.Clear();
    if (x < 0 || y < 0 || x >= Width || y >= Height) return false;
    TRelations own = Lists->RelationGrid(x, y);
    if (own.Count() == 0) return false;  // a cell CheckCell did not record holds no constraint
    const std::int32_t idA = Cells[x][y].CellId;
    const TPackedRelation header = own.Packed(0);
    const std::int32_t hidden = TRelations::HiddenOf(header);
    const std::int32_t left = TRelations::MinesOf(header);
    TTallyIndex& index = Lists->TallyIndex;
    const bool indexed = index.Prepare(Width);

    for (int i = 1; i < own.Count(); ++i) {
        const TPackedRelation neighbour = own.Packed(i);
        const TRelations list =
            Lists->RelationGrid(TRelations::HiddenOf(neighbour), TRelations::MinesOf(neighbour));
        const int count = list.Count();
        for (int j = 0; j < count; ++j) {
            const TPackedRelation r = list.Packed(j);
            const std::int32_t key = TRelations::KeyOf(r);
            if (key == idA) continue;
            // The same entry IndexOfKey finds (keys are unique in the tally), without the scan.
            std::int8_t* slot = indexed ? index.Find(key, idA) : nullptr;
            int t = slot ? *slot : tally.IndexOfKey(key);
            if (t < 0) {
                t = tally.Add(key, 0, 0);
                if (t < 0) continue;
                if (slot) *slot = static_cast<std::int8_t>(t);
            }
            // The count reaches the other number's Hidden only when every hidden neighbour of
            // the other number is also one of ours, and it does so once, at the last shared cell.
            const std::int32_t shared = tally.AddHidden(t);
            if (shared == TRelations::HiddenOf(r)) {
                const std::int32_t rest = hidden - shared;
                const std::int32_t restMines = left - TRelations::MinesOf(r);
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

namespace {
// For a number B with hidden neighbours `mask` (bits (i + 1) * 3 + (j + 1) for offsets i, j), the
// numbers A whose 3 x 3 block holds all of them, as bits (dx + 2) * 5 + (dy + 2) of their offsets
// dx, dy from B; B itself left out.
constexpr std::array<std::uint32_t, 512> Containers = [] {
    std::array<std::uint32_t, 512> containers{};
    for (unsigned mask = 0; mask < 512; ++mask)
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                if (dx == 0 && dy == 0) continue;
                bool holds = true;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j)
                        if (mask >> ((i + 1) * 3 + (j + 1)) & 1)
                            holds =
                                holds && i - dx >= -1 && i - dx <= 1 && j - dy >= -1 && j - dy <= 1;
                if (holds) containers[mask] |= 1u << ((dx + 2) * 5 + dy + 2);
            }
    return containers;
}();
}  // namespace

// CheckRelations of A succeeds exactly when a number B that it meets has all of its hidden
// neighbours among A's (the tally then reaches B's count) and the rest decides. Such a B lies
// within two cells of A, and A is one of the numbers whose block holds all of B's hidden
// neighbours: going through the B's finds every such A at once.
int TAnalysis::FirstRelated() const {
    const TNumberMap& map = Lists->NumberMap;
    const TEdgeList& edges = Lists->EdgeList;
    int first = -1;
    for (int i = 0; i < edges.Count(); ++i) {
        const int x = edges.Items(i).X, y = edges.Items(i).Y;
        const std::uint16_t b = map.Column(x)[y];
        const int hiddenB = TNumberMap::HiddenOf(b), leftB = TNumberMap::LeftOf(b);
        for (std::uint32_t bits = Containers[TNumberMap::MaskOf(b)]; bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const int u = x + k / 5 - 2, v = y + k % 5 - 2;
            if (u < 0 || v < 0 || u >= Width || v >= Height) continue;
            const std::uint16_t a = map.Column(u)[v];
            if (a == 0) continue;
            const int rest = TNumberMap::HiddenOf(a) - hiddenB;
            const int restMines = TNumberMap::LeftOf(a) - leftB;
            const int at = u * Height + v;
            if (rest > 0 && (restMines == rest || restMines == 0) && (first < 0 || at < first))
                first = at;
        }
    }
    return first;
}

std::string TAnalysis::LossReportText() const {
    const std::string x = std::to_string(FHintX), y = std::to_string(FHintY);
    switch (FSolveReason) {
        case 1:
            //: Loss report; %1, %2: column and row of a cell that could be opened safely.
            return KsArg(KsTr("TAnalysis", "NOT SAVED - The field is actually solved [%1, %2]"),
                         {x, y});
        case 2:
            //: Loss report; %1, %2: column and row of a cell that could be opened safely.
            return KsArg(KsTr("TAnalysis", "NOT SAVED - You could solve indirectly [%1, %2]"),
                         {x, y});
        case 3:
            return KsTr("TAnalysis", "NOT SAVED - You could solve using the number of mines left");
        default:
            return "";
    }
}
