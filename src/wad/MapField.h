// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A WAD map as the shape of the field: the open map, the field size its block grid asks for on a
// given screen, and the shaping of every new game (outline as marked cells, player starts and
// monsters as mines).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wad/WAD.h"

class TGame;

// Thing types whose position receives a mine: the player starts, the deathmatch start and the
// monsters.
inline constexpr std::array<std::int16_t, 25> MineThingTypes = {
    1,  2,  3,  4,  7,  9,  11,   16,   58,   64,   65,   66,  67,
    68, 69, 71, 84, 88, 89, 3001, 3002, 3003, 3004, 3005, 3006};

bool IsMineThing(int type);

// What the screen leaves for the main window, and what the window adds around a field.
struct TMapScreen {
    int ScreenWidth = 0;  // the screen's available area
    int ScreenHeight = 0;
    int FrameWidth = 0;          // the window's outer width minus its client width
    int FrameHeight = 0;         // outer height minus client height (title, menu bar, frame)
    int ClientExtraWidth = 24;   // client width of a field of n columns minus 16 n
    int ClientExtraHeight = 67;  // client height of a field of n rows minus 16 n
    int CellSize = 16;           // a cell's size on the screen: 16 times the window's zoom
};

struct TMapFieldSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TMapFieldSize&) const = default;
};

// The field for a block grid of columns x rows: the grid itself when the window it needs fits the
// screen, otherwise as many columns (rows) as fit; never more than the field's 201 and never less
// than one.
TMapFieldSize MapFieldSize(int columns, int rows, const TMapScreen& screen);

// Marks the cells under blocks that hold lines and sets the mines of the things, scaled to the
// game's FieldWidth x FieldHeight and turned by a half turn (the map's west edge on the right, its
// south edge at the top). Then MineCount (and the current player's CustomNum) is the number of
// mines set. Runs on a cleared field.
void ShapeFieldFromMap(TGame& game, const TThings& things, const TVertexes& vertexes,
                       const TBlockMap& blockMap);

// Shows the map names and returns true with `chosen` set when the player picked one.
using TSelectMap = std::function<bool(const std::vector<std::string>& names, std::string& chosen)>;

// The open map: the reader of its file and the map's three decoded lumps. Either all of it is
// there and WadOpen is true, or none of it.
class TOpenMap {
public:
    TOpenMap() = default;
    ~TOpenMap() { Release(); }
    TOpenMap(const TOpenMap&) = delete;
    TOpenMap& operator=(const TOpenMap&) = delete;

    bool WadOpen = false;
    std::unique_ptr<TWad> CurrentWad;
    std::unique_ptr<TThings> MapThings;
    std::unique_ptr<TVertexes> MapVertexes;
    std::unique_ptr<TBlockMap> MapBlockMap;
    std::string MapName;

    // Frees the block map, the things, the vertices and the reader, in this order. Returns true
    // when a map was open.
    bool Release();
    // Opens the file, lets selectMap choose among its maps and decodes the chosen one. Returns
    // false when the file lists no map or none was chosen. Throws EWadError (EWadSignature for a
    // file that is no WAD) for a file or map that cannot be used. A map open before is released
    // first in every case.
    bool Open(const std::string& fileName, const TSelectMap& selectMap);
    // ShapeFieldFromMap with the open map; nothing while none is open.
    void Shape(TGame& game) const;
};

// Opening a WAD file for the game: the map is opened as above, the field size worked out from its
// block grid for the screen and stored as the player's custom size, and the custom level selected,
// whose new game the map shapes. Returns true when a map is open.
bool OpenWadFile(TOpenMap& map, TGame& game, const std::string& fileName,
                 const TSelectMap& selectMap, const TMapScreen& screen);
