// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board's 3BV: the least number of clicks that clears it, one per opening (a connected region
// of cells without a mine next to them, with its border) and one per numbered cell that borders
// no opening.
#include <cstdint>
#include <vector>

// mines: width * height entries in row order, non-zero for a mine.
std::int32_t BoardThreeBV(int width, int height, const std::vector<std::uint8_t>& mines);
