// New game, mine placement, opening and the flood fill.
#include <cmath>
#include <numeric>

#include "engine/Game.h"

void TGame::New1Click() {
    SolveReason = 0;
    NotSolvable = false;
    PostLossClicks = 0;
    PrevEfficiency = Efficiency();
    PrevTimeEstimate = TimeEstimate();
    ReleaseCount = 1;
    UsefulClicks = 0;
    HostRef.PlaySoundEvent(seStartGame);
    ClearField();
    HostRef.LayoutWindow();
    HostRef.ShowFace(Face::Normal);
    MinesLeft = MineCount;
    // The clock stops before its counter is reset, so a tick in flight cannot survive the reset.
    StopClock();
    ElapsedSeconds = 0;
    GameSerial.fetch_add(1);
    GameState = gsPlaying;
    PressedCell = TCellPos{};
    SafeLeft = FieldWidth * FieldHeight - MineCount;
    StopClock();
    HostRef.RepaintField();
    HostRef.RepaintMines();
    HostRef.RepaintTime();
}

void TGame::ClearField() {
    for (int r = 0; r < FieldHeight; ++r)
        for (int c = 0; c < FieldWidth; ++c) {
            TFieldCell& cell = Cells[c][r];
            cell.WadShaped = cell.Mine = cell.QuestionMark = cell.Frontier = cell.Image = 0;
            cell.CellId = r * FieldWidth + c;
        }
    ClearRelationGrid();
    UnresolvedCount = FieldWidth * FieldHeight;
    if (HostRef.WadOpen()) HostRef.ShapeFieldFromMap(*this);
}

void TGame::PlaceMines(int c, int r) {
    if (HostRef.WadOpen()) return;
    const int cells = FieldWidth * FieldHeight;
    int target = 0;
    if (Player().LastSize != LevelCustom)
        target = static_cast<int>(std::nearbyint(cells * 5 / 100.0));  // ties to even
    int attempts = 0;
    LastPlacementAttempts = 0;
    std::vector<std::int32_t> candidates;
    candidates.reserve(cells);

    struct TRepaintOnExit {
        TGameHost& Host;
        ~TRepaintOnExit() {
            Host.RepaintField();
            Host.RepaintMines();
        }
    } repaint{HostRef};

    const int mines = std::min(MineCount, cells - 1);
    const std::int32_t clicked = r * FieldWidth + c;
    for (;;) {
        ClearField();
        SafeLeft = cells - MineCount;
        MinesLeft = MineCount;
        candidates.resize(cells);
        std::iota(candidates.begin(), candidates.end(), 0);
        candidates[clicked] = candidates.back();  // the clicked cell is never a candidate
        candidates.pop_back();
        // Partial shuffle: each draw takes one of the remaining candidates with equal chance.
        std::int32_t last = clicked;
        for (int i = 0; i < mines; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, candidates.size() - 1);
            std::swap(candidates[i], candidates[pick(Random)]);
            last = candidates[i];
            Cells[last % FieldWidth][last / FieldWidth].Mine = 1;
        }
        OpenList.clear();
        OpenArea(c, r);
        HostRef.DrawFaceOnField(c, r, last % 4);
        ++LastPlacementAttempts;
        if (++attempts > 1000) {
            attempts = 0;
            if (target > 0) --target;
        }
        if (!Player().OpenChunk || static_cast<int>(OpenList.size()) > target) break;
    }
    DrawOpenList();
}

void TGame::OpenCell(int c, int r) {
    const int n = AdjacentMines(c, r);
    if (n > 0) {
        HostRef.PlaySoundEvent(seSingleClick);
        ++UsefulClicks;
        --SafeLeft;
        --UnresolvedCount;
        Cells[c][r].Image = static_cast<std::uint8_t>(15 - n);
        DrawCell(c, r, 15 - n);
    } else {
        HostRef.PlaySoundEvent(seDoubleClick);
        ++UsefulClicks;
        OpenList.clear();
        OpenArea(c, r);
        DrawOpenList();
    }
}

// Depth-first fill in the neighbour order NW, N, NE, W, E, SW, S, SE, each neighbour handled
// completely before the next. The recursion is kept on an explicit stack of (cell, next
// neighbour) frames, so the order is that of the recursive fill without its stack depth.
void TGame::OpenArea(int c, int r) {
    static constexpr int DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    const int width = FieldWidth, height = FieldHeight;

    // Opens one cell; returns true when the fill goes on through its neighbours.
    auto open = [&](int x, int y) -> bool {
        TFieldCell& cell = Cells[x][y];
        if (!Tile::IsHidden(cell.Image)) return false;
        int n;
        if (x > 0 && y > 0 && x + 1 < width && y + 1 < height) {
            const auto& left = Cells[x - 1];
            const auto& mid = Cells[x];
            const auto& right = Cells[x + 1];
            n = left[y - 1].Mine + left[y].Mine + left[y + 1].Mine + mid[y - 1].Mine + mid[y + 1].Mine +
                right[y - 1].Mine + right[y].Mine + right[y + 1].Mine;
        } else {
            n = AdjacentMines(x, y);
        }
        cell.Image = static_cast<std::uint8_t>(15 - n);
        --SafeLeft;
        --UnresolvedCount;
        OpenList.push_back(TMineDrawData{x, y, 15 - n});
        return n == 0;
    };

    if (!Inside(c, r)) return;
    if (!open(c, r)) return;
    // A frame packs column, row (both below 256) and the index of the next neighbour to visit.
    OpenStack.clear();
    OpenStack.push_back(static_cast<std::uint32_t>(c | r << 8));
    while (!OpenStack.empty()) {
        std::uint32_t& frame = OpenStack.back();
        const int k = static_cast<int>(frame >> 16);
        const int x = static_cast<int>(frame & 0xFF) + DX[k];
        const int y = static_cast<int>((frame >> 8) & 0xFF) + DY[k];
        if (k == 7)
            OpenStack.pop_back();
        else
            frame += 1u << 16;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        if (open(x, y)) OpenStack.push_back(static_cast<std::uint32_t>(x | y << 8));
    }
}

void TGame::DrawOpenList() {
    for (const TMineDrawData& d : OpenList) DrawCell(d.Col, d.Row, d.Image);
}
