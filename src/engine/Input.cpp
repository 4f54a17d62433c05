// Press, move and release on the field, in cell coordinates with the buttons held.
#include "engine/Game.h"

void TGame::pbGameMouseDown(TShiftState shift, int c, int r) {
    if (GameState == gsWon) return;
    if (PostLossClicks == 1) {
        if (Player().ClickStartsNewGame) New1Click();
        return;
    }
    if (GameState == gsLost) {
        ++PostLossClicks;
        return;
    }
    if (Player().ErrorCorrection) PressOrigin = TCellPos{c, r};
    const bool left = shift & ssLeft, right = shift & ssRight, middle = shift & ssMiddle;
    if (!left && !right && !middle) return;
    // A left or right press added to a middle-button chord turns it into a single or a right
    // press, neither of which draws over the 3 x 3 block: the block is taken back first, or its
    // covered cells would go on looking open. Every press starts the next block empty.
    if (GameState == gsChordPress) UndoPreview();
    PreviewCells.fill(TPreviewCell{});
    if (left && !right) {
        GameState = gsSinglePress;
        HostRef.ShowFace(Face::Pressed);
        PressedCell = TCellPos{};
        pbGameMouseMove(shift, c, r);
    } else if (right && !left) {
        GameState = gsPlaying;
        if (Inside(c, r)) CycleMark(c, r);
    } else {  // both buttons, or the middle one
        GameState = gsChordPress;
        HostRef.ShowFace(Face::Pressed);
        PressedCell = TCellPos{};
        pbGameMouseMove(shift, c, r);
    }
}

void TGame::pbGameMouseMove(TShiftState, int c, int r) {
    if (GameState == gsSinglePress)
        MoveSinglePress(c, r);
    else if (GameState == gsChordPress)
        MoveChordPress(c, r);
}

void TGame::MoveSinglePress(int c, int r) {
    if (!PressedCell.IsNone()) {
        const TFieldCell& old = Cells[PressedCell.X][PressedCell.Y];
        DrawCell(PressedCell.X, PressedCell.Y, old.QuestionMark ? Tile::Question : Tile::Covered);
    }
    if (Inside(c, r) && Tile::IsHidden(Cells[c][r].Image)) {
        DrawCell(c, r, Cells[c][r].Image == Tile::Question ? Tile::QuestionPressed : Tile::Empty);
        PressedCell = TCellPos{c, r};
    } else {
        PressedCell = TCellPos{};
    }
}

void TGame::MoveChordPress(int c, int r) {
    // The block shown so far, whatever its centre: a centre in column -1 (the pointer a whole
    // cell left of the field) reads as no pressed cell, but its block holds cells of column 0.
    UndoPreview();
    PressedCell = TCellPos{c, r};
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            TPreviewCell& p = PreviewCells[(i + 1) * 3 + (j + 1)];
            const int x = c + i, y = r + j;
            if (Inside(x, y) && Tile::IsHidden(Cells[x][y].Image)) {
                const int image = Cells[x][y].Image;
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
    if (GameState == gsLost) return;
    ++ReleaseCount;
    if (GameState == gsChordPress) {
        GameState = gsPlaying;
        HostRef.ShowFace(Face::Normal);
        Chord();
        PressedCell = TCellPos{};
    } else if (GameState == gsSinglePress) {
        GameState = gsPlaying;
        HostRef.ShowFace(Face::Normal);
        if (PressedCell.IsNone()) return;
        const int x = PressedCell.X, y = PressedCell.Y;
        if (!ClockRunning() && !FirstReleaseDone && Inside(x, y)) {
            FirstReleaseDone = true;
            PlaceMines(x, y);
            ElapsedSeconds = 0;
            HostRef.RepaintTime();
            StartClock();
        }
        if (Player().ErrorCorrection && !(PressedCell == PressOrigin)) {
            DrawCell(x, y, Cells[x][y].Image);
            // A cancelled first release keeps its opening; when that opened every safe cell no
            // move is left, so the game is won here rather than left solved and unfinished.
            if (AllSafeOpened()) WinGame();
            return;
        }
        if (Cells[x][y].Mine) {
            if (NotSolvable && Player().UseSolveable) {
                // The forced guess is forgiven: the release becomes a right press on the cell whose
                // mine was found, which is the release position whenever the pointer's last move
                // and the release agree; a release reported elsewhere must not mark another cell.
                pbGameMouseDown(ssRight, x, y);
                PressedCell = TCellPos{};
            } else {
                StopClock();
                LoseGame(x, y);
                ShowLastTime();
                PressedCell = TCellPos{};
                return;
            }
        } else {
            if (Tile::IsHidden(Cells[x][y].Image)) {
                OpenCell(x, y);
            } else {
                // The first release already opened this cell while placing the mines.
                HostRef.PlaySoundEvent(AdjacentMines(x, y) > 0 ? seSingleClick : seDoubleClick);
                ++UsefulClicks;
            }
            if (AllSafeOpened()) WinGame();
            PressedCell = TCellPos{};
        }
    }
    if (Player().UseSolveable) AnalyseField();
}

void TGame::EndPress() {
    if (GameState != gsSinglePress && GameState != gsChordPress) return;
    // Two cells off the field: even a chord's 3 x 3 block holds none of its cells.
    constexpr int Off = -2;
    pbGameMouseMove(0, Off, Off);
    pbGameMouseUp(0, Off, Off);
}
