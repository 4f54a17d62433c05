// SPDX-License-Identifier: GPL-3.0-or-later
// The loss routine with its report, and the options of the rescue.
#include <cstdio>

#include "engine/Game.h"

std::string TGame::LossReportText() const {
    char text[96];
    switch (FSolveReason) {
        case 1:
            std::snprintf(text, sizeof text, "NOT SAVED - The field is actually solved [%d, %d]",
                          FHintX, FHintY);
            return text;
        case 2:
            std::snprintf(text, sizeof text, "NOT SAVED - You could solve indirectly [%d, %d]",
                          FHintX, FHintY);
            return text;
        case 3:
            return "NOT SAVED - You could solve using the number of mines left";
        default:
            return "";
    }
}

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
}
