#pragma once
// The game engine: the field, the counters, the rules, the input handling and the
// analysis state. It talks to the outside only through TGameHost.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/CellGrid.h"
#include "engine/FieldCell.h"
#include "engine/GameHost.h"
#include "engine/PlayerSettings.h"

struct TAnalysisLists;  // the relation grid, edge list and tally of the analysis pass
struct TFillGrid;       // the flood fill's compact copy of the field, for large areas

struct TNeighbourBox {
    int FirstCol, LastCol, FirstRow, LastRow;
};

class TGame {
public:
    explicit TGame(TGameHost& host);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // ---- field model ----
    TCellGrid Cells;  // [column][row]
    std::int32_t FieldWidth = 0;
    std::int32_t FieldHeight = 0;
    std::uint8_t GameState = gsNone;

    std::int32_t MineCount = 0;
    std::int32_t MinesLeft = 0;
    std::int32_t SafeLeft = 0;
    std::int32_t UnresolvedCount = 0;
    std::atomic<std::int32_t> ElapsedSeconds{0};  // advanced on the clock's thread
    std::int32_t UsefulClicks = 0;
    std::int32_t ReleaseCount = 1;
    std::int32_t PostLossClicks = 0;

    // ---- input state ----
    TCellPos PressedCell;
    std::array<TPreviewCell, 9> PreviewCells{};  // record (i + 1) * 3 + (j + 1) for offsets i, j
    TCellPos PressOrigin;

    // ---- analysis results ----
    bool NotSolvable = false;
    std::int32_t SolveReason = 0;  // 0 none, 1 direct, 2 indirect, 3 mines left
    std::int32_t HintX = -1;
    std::int32_t HintY = -1;
    std::int32_t FrontierCells = 0;
    std::int32_t FrontierMines = 0;
    std::unique_ptr<TAnalysisLists> Lists;

    // ---- statistics ----
    std::int32_t PrevEfficiency = 0;
    std::int32_t PrevTimeEstimate = 0;
    std::int32_t RunHours = 0, RunMinutes = 0, RunSeconds = 0;

    std::vector<TMineDrawData> OpenList;  // cells opened by the current move, in opening order

    // The player whose settings apply, as the host knows it (the engine keeps no copy of its
    // own); nullptr before a player is chosen. Player() gives a new player's defaults then.
    TPlayerSettings* CurrentPlayer() const { return HostRef.CurrentPlayer(); }
    const TPlayerSettings& Player() const;

    TGameHost& Host() { return HostRef; }

    // ---- levels ----
    void Beginner1Click() { SetPresetLevel(LevelBeginner); }
    void Intermediate1Click() { SetPresetLevel(LevelIntermediate); }
    void Expert1Click() { SetPresetLevel(LevelExpert); }
    void SetPresetLevel(int level);
    bool ApplyCustomLevel();
    void ShowBestTime(int level);
    void ShowLastTime();

    bool Inside(int c, int r) const {
        return c >= 0 && r >= 0 && c < FieldWidth && r < FieldHeight;
    }
    std::int32_t AdjacentMines(int c, int r) const;
    std::int32_t AdjacentFlags(int c, int r) const;
    bool AllSafeOpened() const { return SafeLeft == 0; }

    // ---- new game, placement, opening ----
    void New1Click();
    void ClearField();
    void PlaceMines(int c, int r);
    void OpenCell(int c, int r);
    void OpenArea(int c, int r);
    void DrawOpenList();
    // Fixes the mine layouts of the following placements (tests, replays).
    void SeedRandom(std::uint64_t seed) { Random.seed(seed); }
    // Attempts the last PlaceMines needed.
    int LastPlacementAttempts = 0;

    // ---- flags, chords, end of game ----
    void CycleMark(int c, int r);
    void Chord();
    void WinGame();
    void LoseGame(int c, int r);

    // ---- drawing ----
    void DrawCell(int c, int r, int tile);
    // What the field shows, for a whole-field paint: draw(c, r, tile, fromWadSet) for every cell
    // in row order with its own Image (from the map tile set where the map shaped it), then the
    // hint mark of a lost game once more from the map tile set. Live changes come through the
    // host's DrawTile instead.
    template <typename TDraw>
    void ForEachShownTile(TDraw&& draw) const {
        for (int r = 0; r < FieldHeight; ++r)
            for (int c = 0; c < FieldWidth; ++c) {
                const TFieldCell& cell = Cells[c][r];
                draw(c, r, static_cast<int>(cell.Image), cell.WadShaped != 0);
            }
        if (HintMarkShown()) draw(HintX, HintY, static_cast<int>(Cells[HintX][HintY].Image), true);
    }
    // Whether a lost game marks its hint cell.
    bool HintMarkShown() const;

    // ---- mouse input (cell coordinates, buttons held) ----
    void pbGameMouseDown(TShiftState shift, int c, int r);
    void pbGameMouseMove(TShiftState shift, int c, int r);
    void pbGameMouseUp(TShiftState shift, int c, int r);
    // A press whose release will never come (the window hidden or minimised, the pointer taken
    // by another window) ends as a release outside the field does: nothing stays drawn pressed
    // and the face closes its mouth. Does nothing when no button press is under way.
    void EndPress();

    // ---- game clock ----
    bool ClockRunning() const { return ClockOn; }
    void StartClock();
    void StopClock();
    void PauseClock();
    void ResumeClock();
    // The game clock's tick; runs on the clock's thread.
    void ClockTick();

    // ---- analysis ----
    void AnalyseField();
    bool CheckCell(int c, int r);
    bool CheckRelations(int c, int r);
    TNeighbourBox GetNeighbourBox(int c, int r) const;
    void ClearRelationGrid();  // empties the relation lists of the cells in use

    // ---- statistics ----
    std::int32_t Efficiency() const;
    std::int32_t TimeEstimate() const;
    void PlayTimerTimer();
    std::string TrayStatusText() const;
    // The report LoseGame shows for the current SolveReason, or "" when it shows none.
    std::string LossReportText() const;

    // ---- debug dump ----
    void DumpDebugFile();  // DEBUG.BIN in the game's writable folder
    void DumpDebugFile(const std::string& path);

private:
    void MoveSinglePress(int c, int r);
    void MoveChordPress(int c, int r);
    void UndoPreview();
    void CheckBestTimeSound(std::int32_t seconds, std::uint32_t game);

    TGameHost& HostRef;
    std::mt19937_64 Random;
    bool ClockOn = false;          // the clock was started for this game and not stopped since
    bool ClockWasRunning = false;  // remembered across a pause
    // The current game has had its first release. A stopped clock alone does not tell: two
    // pauses in a row leave it stopped for the rest of a game that is well under way.
    bool FirstReleaseDone = false;
    std::atomic<std::uint32_t> GameSerial{0};
    std::vector<std::uint32_t> OpenStack;  // work list of the flood fill, reused
    std::unique_ptr<TFillGrid> FillGrid;   // made at the first large fill, then reused
    void FillOnGrid(int x, int y, int& opened);
};

std::string PadLeft(const std::string& text, int width, char fill);
std::string IntToPadded(std::int64_t value, int width, char fill);
