// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include <algorithm>

#include "engine/FillGrid.h"
#include "engine/LevelPresets.h"
#include "platform/Translate.h"

TGame::TGame(TGameHost& host) : HostRef(host), Random(std::random_device{}()) {}

TGame::~TGame() = default;

const TPlayerSettings& TGame::Player() const {
    return PlayerOrDefaults<TPlayerSettings>(CurrentPlayer());
}

void TGame::SetPresetLevel(int level) {
    HostRef.SetLevelChecks(level);
    if (TPlayerSettings* p = CurrentPlayer()) p->LastSize = static_cast<std::uint8_t>(level);
    FFieldWidth = LevelPresets[level].Width;
    FFieldHeight = LevelPresets[level].Height;
    FMineCount = LevelPresets[level].Mines;
    ShowBestTime(level);
    New1Click();
}

bool TGame::ApplyCustomLevel() {
    const TPlayerSettings& p = Player();
    if (TPlayerSettings* current = CurrentPlayer()) current->LastSize = LevelCustom;
    HostRef.SetLevelChecks(LevelCustom);
    // Stored values are not bounded by the store: keep the field inside the grid and the
    // mines within what it can hold (one cell always stays free for the first release).
    FFieldWidth = std::clamp<std::int32_t>(p.CustomWidth, 1, MaxFieldSize);
    FFieldHeight = std::clamp<std::int32_t>(p.CustomHeight, 1, MaxFieldSize);
    FMineCount = std::clamp<std::int32_t>(p.CustomNum, 0, FFieldWidth * FFieldHeight - 1);
    for (int level = 0; level < 3; ++level) {
        const TLevelPreset& preset = LevelPresets[level];
        if (FFieldWidth == preset.Width && FFieldHeight == preset.Height &&
            FMineCount == preset.Mines) {
            SetPresetLevel(level);
            return true;
        }
    }
    ShowBestTime(LevelCustom);
    New1Click();
    return false;
}

void TGame::SetFieldSize(int width, int height) {
    FFieldWidth = std::clamp(width, 0, MaxFieldSize);
    FFieldHeight = std::clamp(height, 0, MaxFieldSize);
}

void TGame::ShapeCell(int c, int r, bool mine) {
    if (!Inside(c, r)) return;
    TFieldCell& cell = FCells[c][r];
    cell.WadShaped = 1;
    if (mine) cell.Mine = 1;
}

void TGame::RestorePosition(int width, int height, std::int32_t mineCount, std::int32_t minesLeft,
                            std::int32_t unresolvedCount, const std::uint8_t* mines,
                            const std::uint8_t* images) {
    SetFieldSize(width, height);
    FMineCount = mineCount;
    ClearField();
    std::int32_t safeLeft = 0;
    for (int r = 0; r < FFieldHeight; ++r)
        for (int c = 0; c < FFieldWidth; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * width + c;
            TFieldCell& cell = FCells[c][r];
            cell.Mine = mines[i];
            cell.Image = images[i];
            cell.QuestionMark = cell.Image == Tile::Question;
            if (!cell.Mine && !(cell.Image >= Tile::Eight && cell.Image <= Tile::Empty)) ++safeLeft;
        }
    FMinesLeft = minesLeft;
    FUnresolvedCount = unresolvedCount;
    FSafeLeft = safeLeft;
    FUsefulClicks = 0;
    FReleaseCount = 1;
    FElapsedSeconds = 0;
    FGameState = gsPlaying;
    FPaused = false;
    FPressedCell = TCellPos{};
    StartClock();
}

void TGame::ResetStatistics() {
    FReleaseCount = 1;
    FAnalysis.ResetVerdict();
    FRunHours = FRunMinutes = FRunSeconds = 0;
}

void TGame::ShowBestTime(int level) {
    HostRef.SetStatusText(1, "");
    if (level == LevelCustom) return;
    if (const TScore* best = GetScore(CurrentPlayer(), level, 0))
        //: Status bar, short: the best ("high score") time in seconds of this level.
        HostRef.SetStatusText(1, KsArg(KsTr("TGame", "H:%1"), {std::to_string(best->Score)}));
}

void TGame::ShowLastTime() {
    //: Status bar, short: the last game's time in seconds.
    HostRef.SetStatusText(0,
                          KsArg(KsTr("TGame", "L:%1"), {std::to_string(FElapsedSeconds.load())}));
}

std::int32_t TGame::AdjacentMines(int c, int r) const {
    if (!Inside(c, r)) return -1;
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, FFieldWidth - 1);
    const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, FFieldHeight - 1);
    int n = 0;
    for (int x = c0; x <= c1; ++x) {
        const auto& column = FCells[x];
        for (int y = r0; y <= r1; ++y) n += column[y].Mine;
    }
    return n - FCells[c][r].Mine;
}

std::int32_t TGame::AdjacentFlags(int c, int r) const {
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, FFieldWidth - 1);
    const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, FFieldHeight - 1);
    int n = 0;
    for (int x = c0; x <= c1; ++x)
        for (int y = r0; y <= r1; ++y) n += FCells[x][y].Image == Tile::Flag;
    if (Inside(c, r) && FCells[c][r].Image == Tile::Flag) --n;
    return n;
}

void TGame::DrawCell(int c, int r, int tile) {
    HostRef.DrawTile(c, r, tile, FCells[c][r].WadShaped != 0);
    if (HintMarkShown()) HostRef.DrawTile(HintX(), HintY(), FCells[HintX()][HintY()].Image, true);
}

bool TGame::HintMarkShown() const {
    return FGameState == gsLost && !NotSolvable() && Player().UseSolveable &&
           Inside(HintX(), HintY());
}

void TGame::AnalyseField() {
    if (!Player().UseSolveable) return;
    FAnalysis.SizeTo(FFieldWidth, FFieldHeight);
    FAnalysis.AnalyseField(FUnresolvedCount, FMinesLeft);
}
