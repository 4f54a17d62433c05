// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deduction analysis of the position on the field: could a careful player make a safe move?
// It owns the relation lists, the edge list, the tally and the verdict of the last pass, and
// works on the field model it is given; it knows nothing of the game that owns it.
#include <cstdint>
#include <memory>
#include <string>

#include "field/CellGrid.h"

struct TAnalysisLists;

// The cells around (c, r) that lie on the field: columns FirstCol..LastCol, rows FirstRow..LastRow.
struct TNeighbourBox {
    int FirstCol, LastCol, FirstRow, LastRow;
};
TNeighbourBox NeighbourBox(int c, int r, int width, int height);

class TAnalysis {
public:
    // The analysis marks the Frontier of the cells of `cells`, which must outlive it.
    explicit TAnalysis(TCellGrid& cells);
    ~TAnalysis();
    TAnalysis(const TAnalysis&) = delete;
    TAnalysis& operator=(const TAnalysis&) = delete;

    // The size of the field in use. The lists are sized to it and emptied when it changes; only
    // then does the analysis allocate.
    void SizeTo(int width, int height);

    // One pass over the field, with the game's counters of unresolved cells and mines left.
    void AnalyseField(std::int32_t unresolvedCount, std::int32_t minesLeft);
    // The direct rule for one cell: false when the number at (c, r) decides all its hidden
    // neighbours (and the hint names it); otherwise records its constraint.
    bool CheckCell(int c, int r);
    // The indirect rule for one recorded number: true when another number's hidden neighbours
    // are all among its own and decide the rest (and the hint names it).
    bool CheckRelations(int c, int r);
    TNeighbourBox GetNeighbourBox(int c, int r) const { return NeighbourBox(c, r, Width, Height); }
    void ClearRelationGrid();  // empties the relation lists of the cells in use

    // ---- the verdict of the last pass ----
    bool NotSolvable() const { return FNotSolvable; }
    std::int32_t SolveReason() const {
        return FSolveReason;
    }  // 0 none, 1 direct, 2 indirect, 3 mines left
    std::int32_t HintX() const { return FHintX; }
    std::int32_t HintY() const { return FHintY; }
    std::int32_t FrontierCells() const { return FFrontierCells; }
    std::int32_t FrontierMines() const { return FFrontierMines; }
    // A new game has no verdict yet; the hint stays where it was.
    void ResetVerdict() {
        FNotSolvable = false;
        FSolveReason = 0;
    }
    // The report a loss shows for the verdict, or "" when it shows none.
    std::string LossReportText() const;

private:
    friend struct TGameProbe;  // the tests' access to the lists and the verdict

    // Returns the hidden neighbours as bits of the number map.
    unsigned RecordConstraint(int x, int y, const TNeighbourBox& box, int hidden, int left);
    // The first recorded number, in the order of the edge list, whose CheckRelations succeeds,
    // found from the number map alone: its column * height + row, or -1.
    int FirstRelated() const;

    TCellGrid& Cells;
    int Width = 0, Height = 0;
    std::unique_ptr<TAnalysisLists> Lists;

    bool FNotSolvable = false;
    std::int32_t FSolveReason = 0;
    std::int32_t FHintX = -1;
    std::int32_t FHintY = -1;
    std::int32_t FFrontierCells = 0;
    std::int32_t FFrontierMines = 0;
};
