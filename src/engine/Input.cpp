// SPDX-License-Identifier: GPL-3.0-or-later
// Press, move and release on the field, in cell coordinates with the buttons held.
#include "engine/Game.h"

void TGame::pbGameMouseDown(TShiftState shift, int c, int r) {
    if (FGameState == gsWon) return;
    if (FPostLossClicks == 1) {
        if (Player().ClickStartsNewGame) New1Click();
        return;
    }
    if (FGameState == gsLost) {
        ++FPostLossClicks;
        return;
    }
    if (Player().ErrorCorrection) FPressOrigin = TCellPos{c, r};
    const bool left = shift & ssLeft, right = shift & ssRight, middle = shift & ssMiddle;
    if (!left && !right && !middle) return;
    // A left or right press added to a middle-button chord turns it into a single or a right
    // press, neither of which draws over the 3 x 3 block: the block is taken back first, or its
    // covered cells would go on looking open. Every press starts the next block empty.
    if (FGameState == gsChordPress) UndoPreview();
    FPreviewCells.fill(TPreviewCell{});
    if (left && !right) {
        FGameState = gsSinglePress;
        HostRef.ShowFace(Face::Pressed);
        FPressedCell = TCellPos{};
        pbGameMouseMove(shift, c, r);
    } else if (right && !left) {
        FGameState = gsPlaying;
        if (Inside(c, r)) CycleMark(c, r);
    } else {  // both buttons, or the middle one
        FGameState = gsChordPress;
        HostRef.ShowFace(Face::Pressed);
        FPressedCell = TCellPos{};
        pbGameMouseMove(shift, c, r);
    }
}

void TGame::pbGameMouseMove(TShiftState, int c, int r) {
    if (FGameState == gsSinglePress)
        MoveSinglePress(c, r);
    else if (FGameState == gsChordPress)
        MoveChordPress(c, r);
}

void TGame::MoveSinglePress(int c, int r) {
    if (!FPressedCell.IsNone()) {
        const TFieldCell& old = FCells[FPressedCell.X][FPressedCell.Y];
        DrawCell(FPressedCell.X, FPressedCell.Y, old.QuestionMark ? Tile::Question : Tile::Covered);
    }
    if (Inside(c, r) && Tile::IsHidden(FCells[c][r].Image)) {
        DrawCell(c, r, FCells[c][r].Image == Tile::Question ? Tile::QuestionPressed : Tile::Empty);
        FPressedCell = TCellPos{c, r};
    } else {
        FPressedCell = TCellPos{};
    }
}

void TGame::MoveChordPress(int c, int r) {
    // The block shown so far, whatever its centre: a centre in column -1 (the pointer a whole
    // cell left of the field) reads as no pressed cell, but its block holds cells of column 0.
    UndoPreview();
    FPressedCell = TCellPos{c, r};
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            TPreviewCell& p = FPreviewCells[(i + 1) * 3 + (j + 1)];
            const int x = c + i, y = r + j;
            if (Inside(x, y) && Tile::IsHidden(FCells[x][y].Image)) {
                const int image = FCells[x][y].Image;
                p = TPreviewCell{x, y, image};
                DrawCell(x, y, image == Tile::Question ? Tile::QuestionPressed : Tile::Empty);
            } else {
                p.Image = -1;
            }
        }
}

// The release acts on the pressed cell, which the moves kept under the pointer; the release
// position itself is not needed.
void TGame::pbGameMouseUp(TShiftState, int, int) {
    if (FGameState == gsLost) return;
    ++FReleaseCount;
    if (FGameState == gsChordPress) {
        FGameState = gsPlaying;
        HostRef.ShowFace(Face::Normal);
        Chord();
        FPressedCell = TCellPos{};
    } else if (FGameState == gsSinglePress) {
        FGameState = gsPlaying;
        HostRef.ShowFace(Face::Normal);
        if (FPressedCell.IsNone()) return;
        const int x = FPressedCell.X, y = FPressedCell.Y;
        if (!ClockRunning() && !FirstReleaseDone && Inside(x, y)) {
            FirstReleaseDone = true;
            if (!MinesReady) PlaceMines(x, y);
            FElapsedSeconds = 0;
            HostRef.RepaintTime();
            StartClock();
        }
        if (Player().ErrorCorrection && !(FPressedCell == FPressOrigin)) {
            DrawCell(x, y, FCells[x][y].Image);
            // A cancelled first release keeps its opening; when that opened every safe cell no
            // move is left, so the game is won here rather than left solved and unfinished.
            if (AllSafeOpened()) WinGame();
            return;
        }
        if (FCells[x][y].Mine) {
            if (NotSolvable() && Player().UseSolveable) {
                // The forced guess is forgiven: the release becomes a right press on the cell whose
                // mine was found, which is the release position whenever the pointer's last move
                // and the release agree; a release reported elsewhere must not mark another cell.
                pbGameMouseDown(ssRight, x, y);
                FPressedCell = TCellPos{};
            } else {
                StopClock();
                LoseGame(x, y);
                ShowLastTime();
                FPressedCell = TCellPos{};
                return;
            }
        } else {
            if (Tile::IsHidden(FCells[x][y].Image)) {
                OpenCell(x, y);
            } else {
                // The first release already opened this cell while placing the mines.
                HostRef.RaiseSoundEvent(AdjacentMines(x, y) > 0 ? seSingleClick : seDoubleClick);
                ++FUsefulClicks;
            }
            if (AllSafeOpened()) WinGame();
            FPressedCell = TCellPos{};
        }
    }
    if (Player().UseSolveable) AnalyseField();
}

void TGame::EndPress() {
    if (FGameState != gsSinglePress && FGameState != gsChordPress) return;
    // Two cells off the field: even a chord's 3 x 3 block holds none of its cells.
    constexpr int Off = -2;
    pbGameMouseMove(0, Off, Off);
    pbGameMouseUp(0, Off, Off);
}
