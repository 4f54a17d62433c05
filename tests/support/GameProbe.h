// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' and benchmarks' way to the state a TGame keeps behind its operations: to set up a
// position the rules could only reach by long play, or to look at the analysis lists.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "analysis/AnalysisLists.h"
#include "engine/Game.h"

struct TGameProbe {
    static TCellGrid& Cells(TGame& g) { return g.FCells; }
    static std::int32_t& FieldWidth(TGame& g) { return g.FFieldWidth; }
    static std::int32_t& FieldHeight(TGame& g) { return g.FFieldHeight; }
    static std::uint8_t& GameState(TGame& g) { return g.FGameState; }
    static std::int32_t& MineCount(TGame& g) { return g.FMineCount; }
    static std::int32_t& MinesLeft(TGame& g) { return g.FMinesLeft; }
    static std::int32_t& SafeLeft(TGame& g) { return g.FSafeLeft; }
    static std::int32_t& UnresolvedCount(TGame& g) { return g.FUnresolvedCount; }
    static std::atomic<std::int32_t>& ElapsedSeconds(TGame& g) { return g.FElapsedSeconds; }
    static std::int32_t& UsefulClicks(TGame& g) { return g.FUsefulClicks; }
    static std::int32_t& ReleaseCount(TGame& g) { return g.FReleaseCount; }
    static std::int32_t& PostLossClicks(TGame& g) { return g.FPostLossClicks; }
    static TCellPos& PressedCell(TGame& g) { return g.FPressedCell; }
    static std::array<TPreviewCell, 9>& PreviewCells(TGame& g) { return g.FPreviewCells; }
    static TCellPos& PressOrigin(TGame& g) { return g.FPressOrigin; }
    static bool& NotSolvable(TGame& g) { return g.FAnalysis.FNotSolvable; }
    static std::int32_t& SolveReason(TGame& g) { return g.FAnalysis.FSolveReason; }
    static std::int32_t& HintX(TGame& g) { return g.FAnalysis.FHintX; }
    static std::int32_t& HintY(TGame& g) { return g.FAnalysis.FHintY; }
    static std::int32_t& FrontierCells(TGame& g) { return g.FAnalysis.FFrontierCells; }
    static std::int32_t& FrontierMines(TGame& g) { return g.FAnalysis.FFrontierMines; }
    static TAnalysisLists& Lists(TGame& g) { return *g.FAnalysis.Lists; }
    static std::int32_t& PrevEfficiency(TGame& g) { return g.FPrevEfficiency; }
    static std::int32_t& PrevTimeEstimate(TGame& g) { return g.FPrevTimeEstimate; }
    static std::int32_t& RunHours(TGame& g) { return g.FRunHours; }
    static std::int32_t& RunMinutes(TGame& g) { return g.FRunMinutes; }
    static std::int32_t& RunSeconds(TGame& g) { return g.FRunSeconds; }
    static std::vector<TMineDrawData>& OpenList(TGame& g) { return g.FOpenList; }
};
