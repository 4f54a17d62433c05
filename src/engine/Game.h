// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game engine: the field, the counters, the rules and the input handling, with the analysis
// of the position (TAnalysis) as a part of it. Its state is private: others read it through the
// accessors and change it through the operations. It talks to the outside only through TGameHost.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "engine/GameHost.h"
#include "engine/GameTypes.h"
#include "engine/PlayerSettings.h"
#include "field/CellGrid.h"
#include "field/FieldCell.h"

struct TFillGrid;  // the flood fill's compact copy of the field, for large areas

class TGame {
public:
    explicit TGame(TGameHost& host);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // ---- field model and counters (read) ----
    const TCellGrid& Cells() const { return FCells; }  // [column][row]
    const TFieldCell& Cell(int c, int r) const { return FCells[c][r]; }
    std::int32_t FieldWidth() const { return FFieldWidth; }
    std::int32_t FieldHeight() const { return FFieldHeight; }
    std::uint8_t GameState() const { return FGameState; }
    std::int32_t MineCount() const { return FMineCount; }
    std::int32_t MinesLeft() const { return FMinesLeft; }
    std::int32_t SafeLeft() const { return FSafeLeft; }
    std::int32_t UnresolvedCount() const { return FUnresolvedCount; }
    std::int32_t ElapsedSeconds() const { return FElapsedSeconds.load(); }
    std::int32_t UsefulClicks() const { return FUsefulClicks; }
    std::int32_t ReleaseCount() const { return FReleaseCount; }
    std::int32_t PostLossClicks() const { return FPostLossClicks; }

    // ---- input state (read) ----
    TCellPos PressedCell() const { return FPressedCell; }
    // Record (i + 1) * 3 + (j + 1) for offsets i, j.
    const std::array<TPreviewCell, 9>& PreviewCells() const { return FPreviewCells; }
    TCellPos PressOrigin() const { return FPressOrigin; }

    // ---- analysis verdict (read) ----
    bool NotSolvable() const { return FAnalysis.NotSolvable(); }
    // 0 none, 1 direct, 2 indirect, 3 mines left
    std::int32_t SolveReason() const { return FAnalysis.SolveReason(); }
    std::int32_t HintX() const { return FAnalysis.HintX(); }
    std::int32_t HintY() const { return FAnalysis.HintY(); }
    std::int32_t FrontierCells() const { return FAnalysis.FrontierCells(); }
    std::int32_t FrontierMines() const { return FAnalysis.FrontierMines(); }

    // ---- statistics (read) ----
    std::int32_t PrevEfficiency() const { return FPrevEfficiency; }
    std::int32_t PrevTimeEstimate() const { return FPrevTimeEstimate; }
    std::int32_t RunHours() const { return FRunHours; }
    std::int32_t RunMinutes() const { return FRunMinutes; }
    std::int32_t RunSeconds() const { return FRunSeconds; }

    // The cells opened by the current move, in opening order.
    const std::vector<TMineDrawData>& OpenList() const { return FOpenList; }

    // ---- shaping the field from outside the rules ----
    // The size and the mines of the next field (ClearField, New1Click), bypassing the levels:
    // for maps and tools. The size is kept inside the grid.
    void SetFieldSize(int width, int height);
    void SetMineCount(int mines) { FMineCount = mines; }
    // A map's mark on the field being cleared: the cell is drawn from the map tile set, and
    // holds a mine when `mine`. Cells outside the field are ignored.
    void ShapeCell(int c, int r, bool mine);
    // A game in progress from a saved position (width x height cells in row order, mines and
    // images per cell) with its counters: the clock counts as running, so no placement follows;
    // SafeLeft is counted from the cells.
    void RestorePosition(int width, int height, std::int32_t mineCount, std::int32_t minesLeft,
                         std::int32_t unresolvedCount, const std::uint8_t* mines,
                         const std::uint8_t* images);
    // The statistics counters, the run clock and the analysis verdict as a new window starts
    // them.
    void ResetStatistics();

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
        return c >= 0 && r >= 0 && c < FFieldWidth && r < FFieldHeight;
    }
    std::int32_t AdjacentMines(int c, int r) const;
    std::int32_t AdjacentFlags(int c, int r) const;
    bool AllSafeOpened() const { return FSafeLeft == 0; }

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
    int LastPlacementAttempts() const { return FLastPlacementAttempts; }

    // ---- boards without a guess, and the same board again ----
    // Whether the last placement was made without a guess where it promised one: false when the
    // no-guess board could not be had (a field too dense), and the status bar says so.
    bool BoardMayNeedGuess() const { return MayNeedGuess; }
    // A new game on the mines of the last placed game, with its first release made again on
    // the same cell; the clock starts at the next release and the game enters no best time.
    // Possible once a game of this field size had its first release (and no map is open).
    bool CanReplay() const;
    void ReplayBoard();
    bool IsReplay() const { return ReplayGame; }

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
        for (int r = 0; r < FFieldHeight; ++r)
            for (int c = 0; c < FFieldWidth; ++c) {
                const TFieldCell& cell = FCells[c][r];
                draw(c, r, FPaused ? Tile::Covered : static_cast<int>(cell.Image),
                     cell.WadShaped != 0);
            }
        if (HintMarkShown() && !FPaused)
            draw(HintX(), HintY(), static_cast<int>(FCells[HintX()][HintY()].Image), true);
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

    // ---- the player's pause ----
    // A game under way: its first release made, not yet won or lost, no button held.
    bool CanPause() const;
    bool Paused() const { return FPaused; }
    // Stops the clock, covers every cell and says "Paused" until Resume; nothing happens when no
    // game is under way. A new game ends the pause.
    void Pause();
    void Resume();

    // ---- game clock ----
    bool ClockRunning() const { return ClockOn; }
    void StartClock();
    void StopClock();
    // The window's pause (minimised, in the tray). While the player's pause holds the clock
    // these leave it to the player's resume.
    void PauseClock();
    void ResumeClock();
    // The game clock's tick; runs on the clock's thread.
    void ClockTick();

    // ---- analysis (TAnalysis, on the field in use) ----
    void AnalyseField();  // when the player uses the analysis
    bool CheckCell(int c, int r) {
        FAnalysis.SizeTo(FFieldWidth, FFieldHeight);
        return FAnalysis.CheckCell(c, r);
    }
    bool CheckRelations(int c, int r) {
        FAnalysis.SizeTo(FFieldWidth, FFieldHeight);
        return FAnalysis.CheckRelations(c, r);
    }
    TNeighbourBox GetNeighbourBox(int c, int r) const {
        return NeighbourBox(c, r, FFieldWidth, FFieldHeight);
    }
    void ClearRelationGrid() {  // empties the relation lists of the cells in use
        FAnalysis.SizeTo(FFieldWidth, FFieldHeight);
        FAnalysis.ClearRelationGrid();
    }

    // ---- statistics ----
    std::int32_t Efficiency() const;
    std::int32_t TimeEstimate() const;
    void PlayTimerTimer();
    std::string TrayStatusText() const;
    // The report LoseGame shows for the current SolveReason, or "" when it shows none.
    std::string LossReportText() const { return FAnalysis.LossReportText(); }

    // ---- debug dump ----
    void DumpDebugFile();  // DEBUG.BIN in the game's writable folder
    void DumpDebugFile(const std::string& path);

private:
    friend struct TGameProbe;  // the tests' access to the state behind the operations

    // ---- field model ----
    TCellGrid FCells;  // [column][row]
    std::int32_t FFieldWidth = 0;
    std::int32_t FFieldHeight = 0;
    std::uint8_t FGameState = gsNone;

    std::int32_t FMineCount = 0;
    std::int32_t FMinesLeft = 0;
    std::int32_t FSafeLeft = 0;
    std::int32_t FUnresolvedCount = 0;
    std::atomic<std::int32_t> FElapsedSeconds{0};  // advanced on the clock's thread
    std::int32_t FUsefulClicks = 0;
    std::int32_t FReleaseCount = 1;
    std::int32_t FPostLossClicks = 0;

    // ---- input state ----
    TCellPos FPressedCell;
    std::array<TPreviewCell, 9> FPreviewCells{};
    TCellPos FPressOrigin;

    // ---- the analysis of the position, its lists and its verdict ----
    TAnalysis FAnalysis{FCells};

    // ---- statistics ----
    std::int32_t FPrevEfficiency = 0;
    std::int32_t FPrevTimeEstimate = 0;
    std::int32_t FRunHours = 0, FRunMinutes = 0, FRunSeconds = 0;

    std::vector<TMineDrawData> FOpenList;
    int FLastPlacementAttempts = 0;

    void PlaceMinesWithoutGuessing(int c, int r, int target);
    void KeepBoard(int c, int r);
    void ShowNote(const char* text);
    // Panel 1 as the game had it before a pause: its note, or the best time.
    void RestoreNote();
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
    // The mines stand before the first release (a replay): that release only starts the clock.
    bool MinesReady = false;
    bool ReplayGame = false;
    bool MayNeedGuess = false;
    bool FPaused = false;    // the player's pause
    bool EndTold = false;  // the host was told that this game ended
    void TellGameEnded(bool won);
    bool NoteShown = false;  // status panel 1 shows a note instead of the best time
    // The last placed board, for a replay.
    struct TKeptBoard {
        int Width = 0, Height = 0, Mines = -1;
        int Col = -1, Row = -1;
        std::vector<std::uint8_t> Layout;  // row * Width + column
    } Kept;
    std::atomic<std::uint32_t> GameSerial{0};
    std::vector<std::uint32_t> OpenStack;  // work list of the flood fill, reused
    std::unique_ptr<TFillGrid> FillGrid;   // made at the first large fill, then reused
    void FillOnGrid(int x, int y, int& opened);
};

std::string PadLeft(const std::string& text, int width, char fill);
std::string IntToPadded(std::int64_t value, int width, char fill);
