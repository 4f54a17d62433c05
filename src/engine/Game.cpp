// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include <algorithm>

#include "analysis/AnalysisLists.h"
#include "engine/FillGrid.h"

namespace {
struct TPreset {
    int Width, Height, Mines;
};
constexpr TPreset Presets[3] = {{8, 8, 10}, {16, 16, 40}, {30, 16, 99}};
}  // namespace

TGame::TGame(TGameHost& host)
    : Lists(std::make_unique<TAnalysisLists>()), HostRef(host), Random(std::random_device{}()) {}

TGame::~TGame() = default;

const TPlayerSettings& TGame::Player() const {
    static const TPlayerSettings Defaults;
    const TPlayerSettings* current = CurrentPlayer();
    return current ? *current : Defaults;
}

void TGame::SetPresetLevel(int level) {
    HostRef.SetLevelChecks(level);
    if (TPlayerSettings* p = CurrentPlayer()) p->LastSize = static_cast<std::uint8_t>(level);
    FieldWidth = Presets[level].Width;
    FieldHeight = Presets[level].Height;
    MineCount = Presets[level].Mines;
    ShowBestTime(level);
    New1Click();
}

bool TGame::ApplyCustomLevel() {
    const TPlayerSettings& p = Player();
    if (TPlayerSettings* current = CurrentPlayer()) current->LastSize = LevelCustom;
    HostRef.SetLevelChecks(LevelCustom);
    // Stored values are not bounded by the store: keep the field inside the grid and the
    // mines within what it can hold (one cell always stays free for the first release).
    FieldWidth = std::clamp<std::int32_t>(p.CustomWidth, 1, MaxFieldSize);
    FieldHeight = std::clamp<std::int32_t>(p.CustomHeight, 1, MaxFieldSize);
    MineCount = std::clamp<std::int32_t>(p.CustomNum, 0, FieldWidth * FieldHeight - 1);
    for (int level = 0; level < 3; ++level) {
        const TPreset& preset = Presets[level];
        if (FieldWidth == preset.Width && FieldHeight == preset.Height &&
            MineCount == preset.Mines) {
            SetPresetLevel(level);
            return true;
        }
    }
    ShowBestTime(LevelCustom);
    New1Click();
    return false;
}

void TGame::ShowBestTime(int level) {
    HostRef.SetStatusText(1, "");
    if (level == LevelCustom) return;
    if (const TScore* best = GetScore(CurrentPlayer(), level, 0))
        HostRef.SetStatusText(1, "H:" + std::to_string(best->Score));
}

void TGame::ShowLastTime() {
    HostRef.SetStatusText(0, "L:" + std::to_string(ElapsedSeconds.load()));
}

std::int32_t TGame::AdjacentMines(int c, int r) const {
    if (!Inside(c, r)) return -1;
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, FieldWidth - 1);
    const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, FieldHeight - 1);
    int n = 0;
    for (int x = c0; x <= c1; ++x) {
        const auto& column = Cells[x];
        for (int y = r0; y <= r1; ++y) n += column[y].Mine;
    }
    return n - Cells[c][r].Mine;
}

std::int32_t TGame::AdjacentFlags(int c, int r) const {
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, FieldWidth - 1);
    const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, FieldHeight - 1);
    int n = 0;
    for (int x = c0; x <= c1; ++x)
        for (int y = r0; y <= r1; ++y) n += Cells[x][y].Image == Tile::Flag;
    if (Inside(c, r) && Cells[c][r].Image == Tile::Flag) --n;
    return n;
}

void TGame::DrawCell(int c, int r, int tile) {
    HostRef.DrawTile(c, r, tile, Cells[c][r].WadShaped != 0);
    if (HintMarkShown()) HostRef.DrawTile(HintX, HintY, Cells[HintX][HintY].Image, true);
}

bool TGame::HintMarkShown() const {
    return GameState == gsLost && !NotSolvable && Player().UseSolveable && Inside(HintX, HintY);
}
