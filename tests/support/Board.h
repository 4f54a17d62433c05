// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small ASCII positions for tests. One string per row, one character per cell:
//   .  covered safe cell        *  covered mine
//   f  flag on a safe cell      F  flag on a mine
//   ?  "?" on a safe cell       !  "?" on a mine
//   0-8 or space: an opened safe cell; a digit must match the cell's real count.
// What a loss leaves (the counters count these cells as they stood before the loss):
//   X  the exploded mine (was covered)   m  a mine shown after the loss (was covered)
//   w  a wrong flag (a flag on a safe cell)
// The loaded position is a game in progress (clock counted as running, so no placement),
// with every counter consistent with the cells.
#include <stdexcept>
#include <string>
#include <vector>

#include "GameProbe.h"
#include "engine/Game.h"

inline void LoadBoard(TGame& game, const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    game.SetFieldSize(width, height);
    game.ClearField();
    int mines = 0, flags = 0, safeCovered = 0, unresolved = 0;
    for (int r = 0; r < height; ++r) {
        if (static_cast<int>(rows[r].size()) != width) throw std::invalid_argument("ragged board");
        for (int c = 0; c < width; ++c) {
            const char ch = rows[r][c];
            TGameProbe::Cells(game)[c][r].Mine =
                (ch == '*' || ch == 'F' || ch == '!' || ch == 'X' || ch == 'm');
            mines += game.Cells()[c][r].Mine;
        }
    }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            TFieldCell& cell = TGameProbe::Cells(game)[c][r];
            const char ch = rows[r][c];
            switch (ch) {
                case '.':
                case '*':
                    cell.Image = Tile::Covered;
                    break;
                case 'f':
                case 'F':
                    cell.Image = Tile::Flag;
                    ++flags;
                    break;
                case '?':
                case '!':
                    cell.Image = Tile::Question;
                    cell.QuestionMark = 1;
                    break;
                case 'X':
                    cell.Image = Tile::Exploded;
                    ++unresolved;
                    break;
                case 'm':
                    cell.Image = Tile::Mine;
                    ++unresolved;
                    break;
                case 'w':
                    cell.Image = Tile::WrongFlag;
                    ++flags;
                    ++safeCovered;
                    break;
                default: {
                    const int n = game.AdjacentMines(c, r);
                    if (ch != ' ' && ch - '0' != n)
                        throw std::invalid_argument(
                            "board digit does not match its mines at column " + std::to_string(c) +
                            ", row " + std::to_string(r));
                    cell.Image = static_cast<std::uint8_t>(15 - n);
                }
            }
            if (!cell.Mine && Tile::IsHidden(cell.Image)) ++safeCovered;
            if (!cell.Mine && cell.Image == Tile::Flag) ++safeCovered;
            if (Tile::IsHidden(cell.Image)) ++unresolved;
        }
    game.SetMineCount(mines);
    TGameProbe::MinesLeft(game) = mines - flags;
    TGameProbe::SafeLeft(game) = safeCovered;
    TGameProbe::UnresolvedCount(game) = unresolved;
    TGameProbe::GameState(game) = gsPlaying;
    TGameProbe::PressedCell(game) = TCellPos{};
    game.StartClock();
}
