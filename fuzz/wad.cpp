// SPDX-License-Identifier: GPL-3.0-or-later
// A WAD file as "Open WAD file" takes it: the header and directory read, the map list, every
// map's lumps looked up and the three the game uses decoded, then the map a byte of the input
// picks opened for the game, which shapes a new Custom field from it and plays a release on it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/NullHost.h"
#include "fuzz/FuzzFolder.h"
#include "wad/MapField.h"
#include "wad/WAD.h"

namespace {
// Shapes every new game from the open map, as the main window does.
class TMapHost : public TNullHost {
public:
    bool WadOpen() const override { return Map && Map->WadOpen; }
    void ShapeFieldFromMap(TGame& game) override { Map->Shape(game); }
    const TOpenMap* Map = nullptr;
};

TMapHost Host;
TGame& Engine() {
    static auto game = std::make_unique<TGame>(Host);  // large: one for every input
    return *game;
}

constexpr const char* LumpNames[] = {"THINGS",   "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                     "SSECTORS", "NODES",    "SECTORS",  "REJECT",   "BLOCKMAP"};

// Everything the reader offers, on every map (the first few of a long list).
void ReadEverything(const std::string& file) {
    TWad wad(file);
    std::vector<std::string> names;
    wad.ListMaps(names);
    if (names.size() > 8) names.resize(8);
    for (const std::string& name : names) {
        for (int part = 0; part < 10; ++part) {
            try {
                wad.FindMapLump(name, LumpNames[part]);
                const std::unique_ptr<TMapPart> decoded = wad.GetMapPart(name, part);
                if (const auto* blocks = dynamic_cast<const TBlockMap*>(decoded.get())) {
                    volatile int lines = 0;
                    for (int b = -1; b <= blocks->BlockCount(); ++b)
                        for (const std::int16_t line : blocks->Block(b)) lines = lines + line;
                } else if (const auto* things = dynamic_cast<const TThings*>(decoded.get())) {
                    for (int i = -1; i <= things->Count(); ++i) things->GetThing(i);
                }
            } catch (const EWadError&) {
                // a lump that lies or cannot be decoded: the next one
            }
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::TFolder::Write("map.wad", data, size);
    try {
        ReadEverything(file);
    } catch (const EWadError&) {
        return 0;  // not opened: the game would say why
    }

    const std::uint8_t pick = size ? data[size - 1] : 0;
    TGame& game = Engine();
    game.SeedRandom(pick);
    TPlayerSettings player("");
    player.UseSolveable = pick & 1;
    Host.Player = &player;
    TOpenMap map;
    Host.Map = &map;
    const TMapScreen screen{3400, 3400, 10, 60};
    try {
        const bool opened = OpenWadFile(
            map, game, file,
            [pick](const std::vector<std::string>& names, std::string& chosen) {
                chosen = names[pick % names.size()];
                return true;
            },
            screen);
        if (opened) {
            const int c = (pick * 7) % game.FieldWidth(), r = (pick * 13) % game.FieldHeight();
            game.pbGameMouseDown(ssLeft, c, r);
            game.pbGameMouseUp(0, c, r);
        }
    } catch (const EWadError&) {
    }
    Host.Map = nullptr;
    Host.Player = nullptr;
    return 0;
}
