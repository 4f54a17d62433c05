// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewBoard.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "DebugFile.h"
#include "engine/Game.h"
#include "engine/NullHost.h"

namespace {

struct TNewBoard {
    int Width = 0, Height = 0, Mines = 0, Col = -1, Row = -1;
    bool NoGuess = false, Open5 = false, HaveSeed = false;
    std::uint64_t Seed = 0;
    std::string Out;
};

long Number(const std::string& text, const char* what, long low, long high) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < low || value > high)
        throw TRefusal(std::string(what) + " takes a number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

TNewBoard Parse(int argc, char** argv) {
    TNewBoard b;
    bool haveSize = false, haveFirst = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto need = [&](int count) {
            if (i + count >= argc)
                throw TRefusal(arg + " needs " + std::to_string(count) +
                               (count == 1 ? " value" : " values"));
        };
        if (arg == "--new") {
            need(3);
            b.Width = static_cast<int>(Number(argv[++i], "the width", 1, MaxFieldSize));
            b.Height = static_cast<int>(Number(argv[++i], "the height", 1, MaxFieldSize));
            b.Mines = static_cast<int>(
                Number(argv[++i], "the mine count", 0, static_cast<long>(b.Width) * b.Height - 1));
            haveSize = true;
        } else if (arg == "--first") {
            need(2);
            b.Col = static_cast<int>(Number(argv[++i], "the first column", 0, MaxFieldSize - 1));
            b.Row = static_cast<int>(Number(argv[++i], "the first row", 0, MaxFieldSize - 1));
            haveFirst = true;
        } else if (arg == "--seed") {
            need(1);
            const std::string text = argv[++i];
            std::size_t used = 0;
            try {
                b.Seed = std::stoull(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != text.size() || text[0] == '-')
                throw TRefusal("--seed takes a whole number, not \"" + text + "\"");
            b.HaveSeed = true;
        } else if (arg == "--out") {
            need(1);
            b.Out = argv[++i];
        } else if (arg == "--no-guess") {
            b.NoGuess = true;
        } else if (arg == "--open5") {
            b.Open5 = true;
        } else {
            throw TRefusal("unknown option " + arg + " for --new (see --help)");
        }
    }
    if (!haveSize) throw TRefusal("--new needs the width, the height and the mine count");
    if (!haveFirst) throw TRefusal("--new needs --first C R, the cell of the first release");
    if (b.Col >= b.Width || b.Row >= b.Height)
        throw TRefusal("the first cell " + std::to_string(b.Col) + "," + std::to_string(b.Row) +
                       " lies outside the field");
    if (b.Out.empty()) throw TRefusal("--new needs --out FILE");
    return b;
}

}  // namespace

bool IsNewBoardCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == std::string("--new")) return true;
    return false;
}

int RunNewBoardCommand(int argc, char** argv) {
    const TNewBoard b = Parse(argc, argv);
    TNullHost host;
    auto game = std::make_unique<TGame>(host);
    // The level as the game takes it: a size equal to a preset plays as that preset.
    TPlayerSettings player("");
    player.CustomWidth = b.Width;
    player.CustomHeight = b.Height;
    player.CustomNum = b.Mines;
    player.OpenChunk = b.Open5;
    player.NoGuess = b.NoGuess;
    host.Player = &player;
    game->ApplyCustomLevel();
    const std::uint64_t seed = b.HaveSeed ? b.Seed : std::random_device{}();
    game->SeedRandom(seed);

    const auto t0 = std::chrono::steady_clock::now();
    game->pbGameMouseDown(ssLeft, b.Col, b.Row);
    game->pbGameMouseUp(0, b.Col, b.Row);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    try {
        game->DumpDebugFile(b.Out);
    } catch (const std::exception& e) {
        throw TRefusal(std::string("cannot write the board: ") + e.what());
    }
    std::cout << "placement: " << ms << " ms layouts=" << game->LastPlacementAttempts()
              << " seed=" << seed;
    if (b.NoGuess) std::cout << " guess-free=" << (game->BoardMayNeedGuess() ? "no" : "yes");
    std::cout << '\n';
    std::cout.flush();
    return std::cout ? 0 : 2;
}
