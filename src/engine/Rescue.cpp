// SPDX-License-Identifier: GPL-3.0-or-later
// The loss routine: the field uncovered, and the analysis's report of a move that was there.
#include "engine/Game.h"

void TGame::LoseGame(int c, int r) {
    HostRef.RaiseSoundEvent(seDeath);
    for (int y = 0; y < FFieldHeight; ++y)
        for (int x = 0; x < FFieldWidth; ++x) {
            TFieldCell& cell = FCells[x][y];
            if (cell.Mine && Tile::IsHidden(cell.Image))
                cell.Image = Tile::Mine;
            else if (!cell.Mine && cell.Image == Tile::Flag)
                cell.Image = Tile::WrongFlag;
        }
    FCells[c][r].Image = Tile::Exploded;
    HostRef.ShowFace(Face::Lost);
    FGameState = gsLost;
    const std::string report = LossReportText();
    if (!report.empty()) HostRef.ShowInfo(report);
    HostRef.RepaintField();
    TellGameEnded(false);
}
