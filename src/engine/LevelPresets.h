// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field sizes and mines of the three preset levels, by level number.
#include "engine/PlayerSettings.h"

struct TLevelPreset {
    int Width, Height, Mines;
};

inline constexpr TLevelPreset LevelPresets[3] = {
    {8, 8, 10},    // LevelBeginner
    {16, 16, 40},  // LevelIntermediate
    {30, 16, 99},  // LevelExpert
};
