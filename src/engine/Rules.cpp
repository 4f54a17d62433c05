// SPDX-License-Identifier: GPL-3.0-or-later
// Flags and marks, chords, victory, and the option commands of the rules.
#include "engine/Game.h"

void TGame::CycleMark(int c, int r) {
    TFieldCell& cell = FCells[c][r];
    int next;
    switch (cell.Image) {
        case Tile::Covered:
            next = Tile::Flag;
            --FMinesLeft;
            --FUnresolvedCount;
            HostRef.RaiseSoundEvent(seSetMine);
            ++FUsefulClicks;
            break;
        case Tile::Flag:
            if (Player().Marks) {
                next = Tile::Question;
                cell.QuestionMark = 1;
            } else {
                next = Tile::Covered;
                cell.QuestionMark = 0;
            }
            ++FMinesLeft;
            ++FUnresolvedCount;
            break;
        case Tile::Question:
            next = Tile::Covered;
            cell.QuestionMark = 0;
            break;
        default:
            return;  // an open cell takes no mark
    }
    DrawCell(c, r, next);
    HostRef.RepaintMines();
    cell.Image = static_cast<std::uint8_t>(next);
}

void TGame::UndoPreview() {
    for (const TPreviewCell& p : FPreviewCells)
        if (p.Image != -1) DrawCell(p.Col, p.Row, p.Image);
}

void TGame::Chord() {
    const int c = FPressedCell.X, r = FPressedCell.Y;
    if (!Inside(c, r) || Tile::IsHidden(FCells[c][r].Image) || FCells[c][r].Image == Tile::Flag ||
        AdjacentMines(c, r) != AdjacentFlags(c, r)) {
        HostRef.RaiseSoundEvent(seNoWay);
        UndoPreview();
        return;
    }
    if (Player().ErrorCorrection && !(FPressedCell == FPressOrigin)) {
        UndoPreview();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (FGameState == gsWon) return;
        for (int j = 0; j < 3; ++j) {
            const TPreviewCell& p = FPreviewCells[i * 3 + j];
            if (p.Image == -1) continue;
            if (FCells[p.Col][p.Row].Mine) {
                StopClock();
                LoseGame(p.Col, p.Row);
                ShowLastTime();
                continue;
            }
            HostRef.RaiseSoundEvent(seDoubleClick);
            ++FUsefulClicks;
            FOpenList.clear();
            OpenArea(p.Col, p.Row);
            DrawOpenList();
            // A chord that has already lost opens what it must but never wins.
            if (AllSafeOpened() && FGameState != gsLost) {
                WinGame();
                break;
            }
        }
    }
}

void TGame::WinGame() {
    // The clock stops before the "L:" panel reads it: a tick in between would leave the time
    // counter one second past the game's last time.
    StopClock();
    ShowLastTime();
    for (int c = 0; c < FFieldWidth; ++c)
        for (int r = 0; r < FFieldHeight; ++r) {
            TFieldCell& cell = FCells[c][r];
            if (cell.Mine)
                cell.Image = Tile::Flag;
            else if (cell.Image == Tile::Covered)
                cell.Image = Tile::Empty;
        }
    HostRef.RepaintField();
    HostRef.ShowFace(Face::Won);
    FMinesLeft = 0;
    HostRef.RepaintMines();
    // The player knows a replayed board: it is cheered but not ranked.
    if (ReplayGame)
        HostRef.PlaySoundEvent(seVictory);
    else
        HostRef.RecordBestTime();
    FGameState = gsWon;
    TellGameEnded(true);
}

void TGame::TellGameEnded(bool won) {
    // A chord may open several mines, each a LoseGame: the game ends once.
    if (EndTold || !(FirstReleaseDone || ReplayGame)) return;
    EndTold = true;
    HostRef.GameEnded(won);
}
