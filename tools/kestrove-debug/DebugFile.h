// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a DEBUG.BIN back: 24-byte little-endian records, one per cell in row order, each with a
// copy of the level and of MineCount, MinesLeft and UnresolvedCount.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class TGame;

// Input the inspector will not work on; the text is the one-line reason shown to the user.
class TRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TDebugPosition {
    int Level = 0;  // 0 Beginner, 1 Intermediate, 2 Expert, 3 Custom
    std::int32_t MineCount = 0;
    std::int32_t MinesLeft = 0;
    std::int32_t UnresolvedCount = 0;
    int Width = 0;
    int Height = 0;
    // Per cell, in row order (index row * Width + column).
    std::vector<std::uint8_t> Mine;
    std::vector<std::uint8_t> Image;
};

// Reads and checks the file, or standard input for "-"; anything but a regular file is refused.
// `width` is the --width option, 0 when none was given; the presets know their width, Custom
// needs it. The counters must be ones a game can reach: 0 <= MineCount <= cells,
// MineCount - cells <= MinesLeft <= MineCount, 0 <= UnresolvedCount <= cells. Throws TRefusal.
TDebugPosition ReadDebugFile(const std::string& path, int width);
// The same checks on the file's bytes; `name` names the file in the reasons.
TDebugPosition ParseDebugFile(const unsigned char* data, std::size_t length, int width,
                              const std::string& name);

// The loaded position as a game in progress: the clock counts as running (no placement), the
// counters as the file gives them, SafeLeft from the cells.
void LoadPosition(TGame& game, const TDebugPosition& position);
