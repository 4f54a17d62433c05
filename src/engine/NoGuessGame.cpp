// SPDX-License-Identifier: GPL-3.0-or-later
// The first release on a board that never needs a guess, and the replay of the last board.
#include "engine/Game.h"
#include "engine/NoGuessPlacement.h"
#include "platform/Translate.h"

namespace {
// Status panel 1 (the best time's) while such a game lasts: a replay is not ranked, and a board
// the generator could not make guess-free is said to be one.
//: Status bar, short: this game replays the last board (not ranked).
constexpr const char* ReplayNote = KS_TRANSLATE_NOOP("TGame", "Replay");
//: Status bar, short: this board may need a guess.
constexpr const char* MayGuessNote = KS_TRANSLATE_NOOP("TGame", "Guess?");
}  // namespace

void TGame::ShowNote(const char* text) {
    NoteShown = true;
    HostRef.SetStatusText(1, KsTr("TGame", text));
}

void TGame::RestoreNote() {
    if (ReplayGame)
        ShowNote(ReplayNote);
    else if (MayNeedGuess)
        ShowNote(MayGuessNote);
    else {
        NoteShown = false;
        ShowBestTime(Player().LastSize);
    }
}

void TGame::PlaceMinesWithoutGuessing(int c, int r, int target) {
    ClearField();
    FSafeLeft = FFieldWidth * FFieldHeight - FMineCount;
    FMinesLeft = FMineCount;
    TNoGuessRequest request;
    request.Width = FFieldWidth;
    request.Height = FFieldHeight;
    request.Mines = FMineCount;
    request.Col = c;
    request.Row = r;
    request.OpenTarget = Player().OpenChunk ? target : 0;
    request.Seed = Random();
    // The sign of activity of the plain placement, drawn as the generator goes.
    request.Progress = [&](int q) { HostRef.DrawFaceOnField(c, r, q & 3); };
    const TNoGuessResult board = ::PlaceMinesWithoutGuessing(request);
    for (int y = 0; y < FFieldHeight; ++y)
        for (int x = 0; x < FFieldWidth; ++x)
            FCells[x][y].Mine = board.Mines[static_cast<std::size_t>(y) * FFieldWidth + x];
    FLastPlacementAttempts = board.Layouts;
    MayNeedGuess = !board.Guaranteed;
    FOpenList.clear();
    OpenArea(c, r);
    DrawOpenList();
    if (MayNeedGuess) ShowNote(MayGuessNote);
}

void TGame::KeepBoard(int c, int r) {
    Kept.Width = FFieldWidth;
    Kept.Height = FFieldHeight;
    Kept.Mines = FMineCount;
    Kept.Col = c;
    Kept.Row = r;
    Kept.Layout.assign(static_cast<std::size_t>(FFieldWidth) * FFieldHeight, 0);
    for (int y = 0; y < FFieldHeight; ++y)
        for (int x = 0; x < FFieldWidth; ++x)
            Kept.Layout[static_cast<std::size_t>(y) * FFieldWidth + x] = FCells[x][y].Mine;
}

bool TGame::CanReplay() const {
    return !HostRef.WadOpen() && Kept.Width == FFieldWidth && Kept.Height == FFieldHeight &&
           Kept.Mines == FMineCount && Inside(Kept.Col, Kept.Row) && FGameState != gsNone;
}

void TGame::ReplayBoard() {
    if (!CanReplay()) return;
    New1Click();
    for (int y = 0; y < FFieldHeight; ++y)
        for (int x = 0; x < FFieldWidth; ++x)
            FCells[x][y].Mine = Kept.Layout[static_cast<std::size_t>(y) * FFieldWidth + x];
    FOpenList.clear();
    OpenArea(Kept.Col, Kept.Row);
    DrawOpenList();
    // The first release is made; the next one starts the clock.
    MinesReady = ReplayGame = true;
    ShowNote(ReplayNote);
    if (AllSafeOpened()) {
        WinGame();
        return;
    }
    if (Player().UseSolveable) AnalyseField();
}
