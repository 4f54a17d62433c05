// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse events of --play, in cell coordinates.
#include <string>
#include <vector>

#include "engine/GameTypes.h"

struct TMouseEvent {
    enum TKind { Down, Move, Up } Kind;
    TShiftState Buttons;  // held after the press (Down only)
    int C, R;
};

// Parses a space-separated list of down:B:C,R, move:C,R, up:C,R and the shorthands L:C,R,
// R:C,R and C:C,R (each a press and its release). Throws TRefusal on a malformed move.
std::vector<TMouseEvent> ParseMoves(const std::string& moves);
