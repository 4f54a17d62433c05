// SPDX-License-Identifier: GPL-3.0-or-later
// New game, mine placement, opening and the flood fill.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/FillGrid.h"
#include "engine/Game.h"

void TGame::New1Click() {
    FAnalysis.ResetVerdict();
    FPostLossClicks = 0;
    FPrevEfficiency = Efficiency();
    FPrevTimeEstimate = TimeEstimate();
    FReleaseCount = 1;
    FUsefulClicks = 0;
    HostRef.RaiseSoundEvent(seStartGame);
    ClearField();
    HostRef.LayoutWindow();
    HostRef.ShowFace(Face::Normal);
    FMinesLeft = FMineCount;
    // The clock stops before its counter is reset, so a tick in flight cannot survive the reset.
    StopClock();
    FElapsedSeconds = 0;
    GameSerial.fetch_add(1);
    FGameState = gsPlaying;
    FirstReleaseDone = false;
    FPaused = false;
    FPressedCell = TCellPos{};
    FSafeLeft = FFieldWidth * FFieldHeight - FMineCount;
    MinesReady = ReplayGame = MayNeedGuess = EndTold = false;
    if (NoteShown) {
        NoteShown = false;
        ShowBestTime(Player().LastSize);
    }
    StopClock();
    HostRef.RepaintField();
    HostRef.RepaintMines();
    HostRef.RepaintTime();
}

void TGame::ClearField() {
    for (int r = 0; r < FFieldHeight; ++r)
        for (int c = 0; c < FFieldWidth; ++c) {
            TFieldCell& cell = FCells[c][r];
            cell.WadShaped = cell.Mine = cell.QuestionMark = cell.Frontier = cell.Image = 0;
            cell.CellId = r * FFieldWidth + c;
        }
    ClearRelationGrid();
    FUnresolvedCount = FFieldWidth * FFieldHeight;
    if (HostRef.WadOpen()) HostRef.ShapeFieldFromMap(*this);
}

void TGame::PlaceMines(int c, int r) {
    if (HostRef.WadOpen()) return;
    const int cells = FFieldWidth * FFieldHeight;
    int target = 0;
    if (Player().LastSize != LevelCustom)
        target = static_cast<int>(std::nearbyint(cells * 5 / 100.0));  // ties to even
    int attempts = 0;
    FLastPlacementAttempts = 0;
    std::vector<std::int32_t> candidates;
    candidates.reserve(cells);

    struct TRepaintOnExit {
        TGameHost& Host;
        ~TRepaintOnExit() {
            Host.RepaintField();
            Host.RepaintMines();
        }
    } repaint{HostRef};

    if (Player().NoGuess) {
        PlaceMinesWithoutGuessing(c, r, target);
        KeepBoard(c, r);
        return;
    }
    MayNeedGuess = false;
    const int mines = std::min(FMineCount, cells - 1);
    const std::int32_t clicked = r * FFieldWidth + c;
    for (;;) {
        ClearField();
        FSafeLeft = cells - FMineCount;
        FMinesLeft = FMineCount;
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
            FCells[last % FFieldWidth][last / FFieldWidth].Mine = 1;
        }
        FOpenList.clear();
        OpenArea(c, r);
        HostRef.DrawFaceOnField(c, r, last % 4);
        ++FLastPlacementAttempts;
        if (++attempts > 1000) {
            attempts = 0;
            if (target > 0) --target;
        }
        if (!Player().OpenChunk || static_cast<int>(FOpenList.size()) > target) break;
    }
    DrawOpenList();
    KeepBoard(c, r);
}

void TGame::OpenCell(int c, int r) {
    const int n = AdjacentMines(c, r);
    if (n > 0) {
        HostRef.RaiseSoundEvent(seSingleClick);
        ++FUsefulClicks;
        --FSafeLeft;
        --FUnresolvedCount;
        FCells[c][r].Image = static_cast<std::uint8_t>(15 - n);
        DrawCell(c, r, 15 - n);
    } else {
        HostRef.RaiseSoundEvent(seDoubleClick);
        ++FUsefulClicks;
        FOpenList.clear();
        OpenArea(c, r);
        DrawOpenList();
    }
}

// Depth-first fill in the neighbour order NW, N, NE, W, E, SW, S, SE, each neighbour handled
// completely before the next, kept on an explicit stack so the order is that of the recursive
// fill without its stack depth.
//
// A frame needs no "next neighbour" index: every neighbour before the one being resumed has
// been opened or found not covered by then, and an opened cell never becomes covered again, so
// the frame goes on with the first covered neighbour in order. For a cell away from the edges
// the eight tests are constant offsets from the cell, written as a chain of branches: in the
// long straight runs of a large area they are predicted, so the next cell is known before the
// tests that confirm it have been read.
void TGame::OpenArea(int c, int r) {
    if (!Inside(c, r)) return;
    static constexpr int DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    const int width = FFieldWidth, height = FFieldHeight;
    // Columns and rows away from the edges, as one unsigned test each (none on a field under 3
    // cells).
    const unsigned innerWidth = width > 2 ? width - 2 : 0,
                   innerHeight = height > 2 ? height - 2 : 0;
    int opened = 0;

    auto covered = [this](int x, int y) { return (FCells[x][y].Image & ~Tile::Question) == 0; };
    // Opens one covered cell; returns true when the fill goes on through its neighbours.
    auto open = [&](int x, int y) -> bool {
        int n;
        if (static_cast<unsigned>(x - 1) < innerWidth &&
            static_cast<unsigned>(y - 1) < innerHeight) {
            n = FCells[x - 1][y - 1].Mine + FCells[x - 1][y].Mine + FCells[x - 1][y + 1].Mine +
                FCells[x][y - 1].Mine + FCells[x][y + 1].Mine + FCells[x + 1][y - 1].Mine +
                FCells[x + 1][y].Mine + FCells[x + 1][y + 1].Mine;
        } else {
            n = AdjacentMines(x, y);
        }
        FCells[x][y].Image = static_cast<std::uint8_t>(15 - n);
        ++opened;
        FOpenList.push_back(TMineDrawData{x, y, 15 - n});
        return n == 0;
    };

    // Fewer than one in SparseShare of the cells opened so far (the last ones of the open list)
    // have mines around.
    auto fewMinesSoFar = [&] {
        const auto numbers =
            std::count_if(FOpenList.end() - opened, FOpenList.end(),
                          [](const TMineDrawData& d) { return d.Image != Tile::Empty; });
        return numbers * SparseShare < opened;
    };

    if (covered(c, r) && open(c, r)) {
        OpenStack.clear();
        int x = c, y = r;
        for (;;) {
            int nx, ny;
            if (static_cast<unsigned>(x - 1) < innerWidth &&
                static_cast<unsigned>(y - 1) < innerHeight) {
                if (covered(x - 1, y - 1))
                    nx = x - 1, ny = y - 1;
                else if (covered(x, y - 1))
                    nx = x, ny = y - 1;
                else if (covered(x + 1, y - 1))
                    nx = x + 1, ny = y - 1;
                else if (covered(x - 1, y))
                    nx = x - 1, ny = y;
                else if (covered(x + 1, y))
                    nx = x + 1, ny = y;
                else if (covered(x - 1, y + 1))
                    nx = x - 1, ny = y + 1;
                else if (covered(x, y + 1))
                    nx = x, ny = y + 1;
                else if (covered(x + 1, y + 1))
                    nx = x + 1, ny = y + 1;
                else
                    nx = -1, ny = -1;
            } else {
                nx = ny = -1;
                for (int d = 0; d < 8; ++d) {
                    const int tx = x + DX[d], ty = y + DY[d];
                    if (tx >= 0 && ty >= 0 && tx < width && ty < height && covered(tx, ty)) {
                        nx = tx;
                        ny = ty;
                        break;
                    }
                }
            }
            if (nx < 0) {
                // No covered neighbour left: this cell is done, resume the one it was reached from.
                if (OpenStack.empty()) break;
                const std::uint32_t frame = OpenStack.back();
                OpenStack.pop_back();
                x = static_cast<int>(frame & 0xFF);
                y = static_cast<int>(frame >> 8);
            } else if (open(nx, ny)) {
                OpenStack.push_back(static_cast<std::uint32_t>(x | y << 8));
                x = nx;
                y = ny;
                // A fill that turns out large, among few mines so far, goes on over a bit copy of
                // the field.
                if (opened == LargeFillCells && width * height >= LargeFieldCells &&
                    fewMinesSoFar()) {
                    FillOnGrid(x, y, opened);
                    break;
                }
            }
        }
    }
    FSafeLeft -= opened;
    FUnresolvedCount -= opened;
}

void TGame::DrawOpenList() {
    for (const TMineDrawData& d : FOpenList) DrawCell(d.Col, d.Row, d.Image);
}
