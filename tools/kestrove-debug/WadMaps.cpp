// SPDX-License-Identifier: GPL-3.0-or-later
#include "WadMaps.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "DebugFile.h"
#include "engine/Game.h"
#include "engine/NullHost.h"
#include "wad/MapField.h"

namespace {
struct TWadArguments {
    std::string File;
    std::string Map;
    bool HaveMap = false;
    bool HaveSize = false;
    int Width = 0, Height = 0;
};

int ParseCells(const std::string& text, const char* what) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
        std::stoi(text) > MaxFieldSize)
        throw TRefusal(std::string("--size takes ") + what + " from 1 to 201, not \"" + text +
                       "\"");
    return std::stoi(text);
}

TWadArguments ParseWadArguments(int argc, char** argv) {
    TWadArguments args;
    bool haveFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) throw TRefusal(arg + " needs " + what);
            return argv[++i];
        };
        if (arg == "--wad") {
            if (haveFile) throw TRefusal("--wad given twice");
            args.File = value("a file name");
            haveFile = true;
        } else if (arg == "--map") {
            args.Map = value("a map name");
            args.HaveMap = true;
        } else if (arg == "--size") {
            args.Width = ParseCells(value("a width and a height"), "a width");
            args.Height = ParseCells(value("a height"), "a height");
            args.HaveSize = true;
        } else {
            throw TRefusal("unknown argument " + arg + " with --wad (see --help)");
        }
    }
    if (args.File.empty()) throw TRefusal("--wad needs a file name");
    if (args.HaveSize && !args.HaveMap) throw TRefusal("--size needs --map NAME");
    return args;
}

char CellChar(const TFieldCell& cell) {
    return cell.Mine ? '*' : cell.WadShaped ? '#' : '.';
}

// The engine with the map open, as the main window has it.
class TMapHost : public TNullHost {
public:
    TOpenMap Map;
    bool WadOpen() const override { return Map.WadOpen; }
    void ShapeFieldFromMap(TGame& game) override { Map.Shape(game); }
};
}  // namespace

bool IsWadCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--wad") == 0) return true;
    return false;
}

int RunWadCommand(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << usage;
            return 0;
        }
    const TWadArguments args = ParseWadArguments(argc, argv);
    try {
        if (!args.HaveMap) {
            TWad wad(args.File);
            std::vector<std::string> names;
            wad.ListMaps(names);
            for (const std::string& name : names) std::cout << name << '\n';
        } else {
            TMapHost host;
            const bool listed = host.Map.Open(
                args.File, [&](const std::vector<std::string>& names, std::string& chosen) {
                    chosen = args.Map;
                    return std::find(names.begin(), names.end(), args.Map) != names.end();
                });
            if (!listed) throw TRefusal("\"" + args.File + "\" lists no map " + args.Map);
            const TBlockMap& blocks = *host.Map.MapBlockMap;
            TGame game(host);
            TPlayerSettings player("");
            host.Player = &player;
            game.SetFieldSize(
                args.HaveSize ? args.Width : std::min<int>(blocks.Columns, MaxFieldSize),
                args.HaveSize ? args.Height : std::min<int>(blocks.Rows, MaxFieldSize));
            game.ClearField();
            std::string line;
            for (int r = 0; r < game.FieldHeight(); ++r) {
                line.clear();
                for (int c = 0; c < game.FieldWidth(); ++c) line += CellChar(game.Cells()[c][r]);
                std::cout << line << '\n';
            }
            std::cout << "mines: " << game.MineCount() << '\n';
            std::cout << "grid: " << blocks.Columns << " x " << blocks.Rows << '\n';
        }
    } catch (const EWadError& e) {
        throw TRefusal(e.what());
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
