// SPDX-License-Identifier: GPL-3.0-or-later
// DEBUG.BIN as the inspector takes it: the records checked, the position loaded into the
// engine, analysed, and a few moves replayed on it, as `kestrove-debug FILE --play` does.
//
// Input: the file's bytes. An input one byte longer than whole records starts with the --width
// of a Custom field (1 to 201); the last bytes past the records pick the moves.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Game.h"
#include "engine/NullHost.h"
#include "tools/kestrove-debug/DebugFile.h"

namespace {
// One engine for every input: it is large, and a load clears what the last one left.
TNullHost Host;
TGame& Engine() {
    static auto game = std::make_unique<TGame>(Host);
    return *game;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int width = 0;
    if (size % 24 == 1) {
        width = 1 + data[0] % MaxFieldSize;
        ++data;
        --size;
    }
    TDebugPosition position;
    try {
        position = ParseDebugFile(data, size, width, "DEBUG.BIN");
    } catch (const TRefusal&) {
        return 0;
    }
    TGame& game = Engine();
    game.SeedRandom(0);
    TPlayerSettings player("");
    player.LastSize = static_cast<std::uint8_t>(position.Level);
    player.Marks = data[size - 1] & 1;
    player.ErrorCorrection = data[size - 1] & 2;
    player.UseSolveable = !(data[size - 1] & 4);
    Host.Player = &player;
    LoadPosition(game, position);
    game.AnalyseField();

    // Moves from the mine flags of the last records: a cell, a button and a release each.
    const int cells = position.Width * position.Height;
    for (int i = 0; i < 6 && i < cells; ++i) {
        const std::uint8_t b = data[size - 24 * (i + 1) + 20] ^ data[size - 24 * (i + 1) + 16];
        const int cell = (b * 131 + i * 17) % cells;
        const int c = cell % position.Width, r = cell / position.Width;
        const TShiftState buttons[] = {ssLeft, ssRight, ssMiddle, ssLeft | ssRight};
        game.pbGameMouseDown(buttons[b % 4], c, r);
        game.pbGameMouseMove(buttons[b % 4], c + (b >> 6) - 1, r);
        game.pbGameMouseUp(0, c, r);
    }
    Host.Player = nullptr;
    return 0;
}
