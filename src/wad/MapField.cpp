// SPDX-License-Identifier: GPL-3.0-or-later
#include "wad/MapField.h"

#include <algorithm>
#include <cmath>

#include "engine/Game.h"

bool IsMineThing(int type) {
    return std::find(MineThingTypes.begin(), MineThingTypes.end(), type) != MineThingTypes.end();
}

namespace {
constexpr int TileSize = 16;

// n when the window for n cells fits `room`, otherwise as many cells as fit; within 1..201.
int FitCells(int n, int room, int windowExtra, int cellSize) {
    const int fit = std::max(1, (room - windowExtra) / cellSize);
    const int cells = n * cellSize + windowExtra <= room ? n : fit;
    return std::clamp(cells, 1, MaxFieldSize);
}

// Rounds to the nearest integer, exact halves to the even neighbour; false for a value outside
// 0..limit-1 (a cell off the field).
bool RoundToCell(double value, int limit, int& cell) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= 0.0 && rounded < limit)) return false;
    cell = static_cast<int>(rounded);
    return true;
}
}  // namespace

TMapFieldSize MapFieldSize(int columns, int rows, const TMapScreen& screen) {
    // Clamp first, so that a hostile grid cannot overflow the pixel sums.
    columns = std::clamp(columns, 1, 1 << 16);
    rows = std::clamp(rows, 1, 1 << 16);
    const int cell = std::clamp(screen.CellSize, 1, 4 * TileSize);
    return {
        FitCells(columns, screen.ScreenWidth, screen.FrameWidth + screen.ClientExtraWidth, cell),
        FitCells(rows, screen.ScreenHeight, screen.FrameHeight + screen.ClientExtraHeight, cell)};
}

void ShapeFieldFromMap(TGame& game, const TThings& things, const TVertexes& vertexes,
                       const TBlockMap& blockMap) {
    const int w = game.FieldWidth(), h = game.FieldHeight();
    const int columns = blockMap.Columns;
    if (w <= 0 || h <= 0 || columns <= 0 || blockMap.Rows <= 0) return;
    const double sx = static_cast<double>(w) / columns;
    const double sy = static_cast<double>(h) / blockMap.Rows;

    for (int j = 0; j < blockMap.BlockCount(); ++j) {
        if (blockMap.Block(j).empty()) continue;
        const int c = j % columns, r = j / columns;
        int x, y;
        if (RoundToCell(w - c * sx - 1, w, x) && RoundToCell(r * sy, h, y))
            game.ShapeCell(x, y, false);
    }

    if (vertexes.Width != 0 && vertexes.Height != 0) {
        for (int i = 0; i < things.Count(); ++i) {
            const ThingRecord t = things.GetThing(i);
            if (!IsMineThing(t.Type)) continue;
            const double fx = static_cast<double>(vertexes.MaxX - t.X) / vertexes.Width * w;
            const double fy = static_cast<double>(t.Y - vertexes.MinY) / vertexes.Height * h;
            int x, y;
            if (!RoundToCell(fx, w, x) || !RoundToCell(fy, h, y)) continue;
            game.ShapeCell(x, y, true);
        }
    }

    int mines = 0;
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) mines += game.Cell(c, r).Mine;
    game.SetMineCount(mines);
    if (TPlayerSettings* player = game.CurrentPlayer()) player->CustomNum = mines;
}

// ---- the open map ----

bool TOpenMap::Release() {
    const bool wasOpen = WadOpen || CurrentWad;
    MapBlockMap.reset();
    MapThings.reset();
    MapVertexes.reset();
    CurrentWad.reset();
    MapName.clear();
    WadOpen = false;
    return wasOpen;
}

bool TOpenMap::Open(const std::string& fileName, const TSelectMap& selectMap) {
    Release();
    auto wad = std::make_unique<TWad>(fileName);
    std::vector<std::string> names;
    wad->ListMaps(names);
    std::string chosen;
    if (names.empty() || !selectMap || !selectMap(names, chosen)) return false;

    // Decoded into locals first: a lump that is missing or unusable leaves nothing open.
    const std::string where = chosen + " in \"" + fileName + "\"";
    auto take = [&](int part, const char* lump) {
        std::unique_ptr<TMapPart> decoded = wad->GetMapPart(chosen, part);
        if (!decoded) throw EWadError(where + " has no " + lump + " lump");
        return decoded;
    };
    std::unique_ptr<TMapPart> things = take(MapPartThings, "THINGS");
    std::unique_ptr<TMapPart> vertexes = take(MapPartVertexes, "VERTEXES");
    std::unique_ptr<TMapPart> blockMap = take(MapPartBlockMap, "BLOCKMAP");

    MapThings.reset(static_cast<TThings*>(things.release()));
    MapVertexes.reset(static_cast<TVertexes*>(vertexes.release()));
    MapBlockMap.reset(static_cast<TBlockMap*>(blockMap.release()));
    CurrentWad = std::move(wad);
    MapName = chosen;
    WadOpen = true;
    return true;
}

void TOpenMap::Shape(TGame& game) const {
    if (!WadOpen || !MapThings || !MapVertexes || !MapBlockMap) return;
    ShapeFieldFromMap(game, *MapThings, *MapVertexes, *MapBlockMap);
}

bool OpenWadFile(TOpenMap& map, TGame& game, const std::string& fileName,
                 const TSelectMap& selectMap, const TMapScreen& screen) {
    if (!map.Open(fileName, selectMap)) return false;
    const TMapFieldSize size =
        MapFieldSize(map.MapBlockMap->Columns, map.MapBlockMap->Rows, screen);
    if (TPlayerSettings* player = game.CurrentPlayer()) {
        player->CustomWidth = size.Width;
        player->CustomHeight = size.Height;
    }
    game.ApplyCustomLevel();
    return true;
}
