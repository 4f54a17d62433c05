// Deduction analysis (placeholder until the pass is written: it finds nothing).
#include "analysis/AnalysisLists.h"
#include "engine/Game.h"

void TGame::ClearRelationGrid() {}

void TGame::AnalyseField() {
    if (!Player().UseSolveable) return;
    FrontierMines = FrontierCells = 0;
    NotSolvable = false;
    SolveReason = 0;
}

bool TGame::CheckCell(int, int) { return true; }
bool TGame::CheckRelations(int, int) { return false; }

TNeighbourBox TGame::GetNeighbourBox(int c, int r) const {
    return TNeighbourBox{c - 1 < 0 ? 0 : c - 1, c + 1 == FieldWidth ? FieldWidth - 1 : c + 1,
                         r - 1 < 0 ? 0 : r - 1, r + 1 == FieldHeight ? FieldHeight - 1 : r + 1};
}
