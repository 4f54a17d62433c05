// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game with a recorder host and a current player, and the mouse gestures tests play with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"

// The analysis reports one of its reasons 0..3 after every pass; a reason it never gives tells
// whether a release ran the analysis at all.
constexpr std::int32_t NoAnalysisYet = 99;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { host.Player = &player; }

    void LeftClick(int c, int r) {
        game.pbGameMouseDown(ssLeft, c, r);
        game.pbGameMouseUp(0, c, r);
    }
    void RightClick(int c, int r) {
        game.pbGameMouseDown(ssRight, c, r);
        game.pbGameMouseUp(0, c, r);
    }
    // Both buttons pressed together over (c, r), then both released.
    void ChordClick(int c, int r) {
        game.pbGameMouseDown(ssLeft, c, r);
        game.pbGameMouseDown(ssLeft | ssRight, c, r);
        game.pbGameMouseUp(ssRight, c, r);
        game.pbGameMouseUp(0, c, r);
    }
    void ArmAnalysisProbe() { TGameProbe::SolveReason(game) = NoAnalysisYet; }
    bool AnalysisRan() const { return game.SolveReason() != NoAnalysisYet; }

    int Count(const std::vector<int>& events, int event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    int MinesOnField() const {
        int n = 0;
        for (int c = 0; c < game.FieldWidth(); ++c)
            for (int r = 0; r < game.FieldHeight(); ++r) n += game.Cells()[c][r].Mine;
        return n;
    }
    int OpenCells() const {
        int n = 0;
        for (int c = 0; c < game.FieldWidth(); ++c)
            for (int r = 0; r < game.FieldHeight(); ++r)
                n += game.Cells()[c][r].Image >= Tile::Eight;
        return n;
    }
    std::vector<int> MineLayout() const {
        std::vector<int> cells;
        for (int r = 0; r < game.FieldHeight(); ++r)
            for (int c = 0; c < game.FieldWidth(); ++c)
                if (game.Cells()[c][r].Mine) cells.push_back(r * game.FieldWidth() + c);
        return cells;
    }
    // The board as LoadBoard's legend writes it (after a loss: X exploded, w wrong flag, m mine).
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int r = 0; r < game.FieldHeight(); ++r) {
            std::string row;
            for (int c = 0; c < game.FieldWidth(); ++c) {
                const TFieldCell& cell = game.Cells()[c][r];
                switch (cell.Image) {
                    case Tile::Covered:
                        row += cell.Mine ? '*' : '.';
                        break;
                    case Tile::Flag:
                        row += cell.Mine ? 'F' : 'f';
                        break;
                    case Tile::Question:
                        row += cell.Mine ? '!' : '?';
                        break;
                    case Tile::Exploded:
                        row += 'X';
                        break;
                    case Tile::WrongFlag:
                        row += 'w';
                        break;
                    case Tile::Mine:
                        row += 'm';
                        break;
                    case Tile::Empty:
                        row += ' ';
                        break;
                    default:
                        row += static_cast<char>('0' + 15 - cell.Image);
                }
            }
            rows.push_back(row);
        }
        return rows;
    }

    TRecorderHost host;
    TGame game{host};
    TPlayer player{"Ann"};
};
